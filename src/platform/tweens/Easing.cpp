/*
 * Turns a tween's fraction of time into its eased fraction. One switch holds the formulas, and a
 * template stamps out a separate function per curve from it, gathered in a table indexed by the
 * enum's value. A tween asks for its function once and then calls that pointer each frame, while a
 * direct evaluation goes through the switch. Punch is handed out through a per-thread cache
 * instead of its table entry.
 */
#include "platform/tweens/Easing.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace platform {

namespace {
constexpr float kPi = 3.14159265358979323846f;

// Four parabolas of the same steepness, each shifted to its own centre and lifted so that
// neighbours meet at 1. The second is centred on 1.5/2.75 and reaches 0.5/2.75 to each side:
// 7.5625 * (0.5/2.75)^2 = 0.25, plus 0.75 gives 1.
float OutBounce(float t) {
  const float n1 = 7.5625f, d1 = 2.75f;
  if (t < 1.0f / d1) return n1 * t * t;
  if (t < 2.0f / d1) {
    t -= 1.5f / d1;
    return n1 * t * t + 0.75f;
  }
  if (t < 2.5f / d1) {
    t -= 2.25f / d1;
    return n1 * t * t + 0.9375f;
  }
  t -= 2.625f / d1;
  return n1 * t * t + 0.984375f;
}
// Inlined into each curve's own function below, where the switch folds away.
[[gnu::always_inline]] inline float Eval(Ease ease, float t) {
  // c3 is c1 + 1 so that InBack ends at c3 - c1 = 1; its dip is about -0.1, near t = 0.42.
  const float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1.0f;
  const float c4 = 2.0f * kPi / 3.0f, c5 = 2.0f * kPi / 4.5f;
  switch (ease) {
    // Default is plain linear here: the service's own default must be put in its place before the
    // call, as PickEase does.
    case Ease::Default:
    case Ease::Linear: return t;
    // Linear, InQuad, OutQuad and InCubic are written out again in EasedFraction (Tweens.cpp), so
    // a change to one must be made in both places.
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    // Without the test the curve would start at 2^-10, about 0.001, and the target would jump on
    // its first step.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    // The circle curves need t within [0, 1]: here a t above 1 puts a negative number under the
    // root and gives NaN.
    case Ease::InCirc: return 1 - std::sqrt(1 - std::pow(t, 2.0f));
    case Ease::OutCirc: return std::sqrt(1 - std::pow(t - 1, 2.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - std::pow(2 * t, 2.0f))) / 2
                      : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InBack: return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    case Ease::InOutBack:
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    case Ease::InElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
    case Ease::OutElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    case Ease::InOutElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                      : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    // Each half is a full bounce at double speed and half height: t = 0.75 gives (1 +
    // OutBounce(0.5)) / 2, about 0.883.
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::Punch: {
      // Damped sine: five half-waves, scaled so the first crest is exactly 1.
      if (t <= 0 || t >= 1) return 0;
      const float norm = 0.6561f;  // (1 - 0.1)^4
      // Every other half-wave is negative, so the value swings below rest: at t = 0.3 it is
      // -0.2401 / 0.6561, about -0.37.
      return std::pow(1 - t, 4.0f) * std::sin(5 * kPi * t) / norm;
    }
  }
  // Reached only by a value outside the enum, which eases as linear.
  return t;
}

template <uint8_t E>
float EvalOf(float t) {
  return Eval(Ease(E), t);
}

template <uint8_t... E>
constexpr std::array<Easing::Fn, sizeof...(E)> MakeTable(std::integer_sequence<uint8_t, E...>) {
  return {&EvalOf<E>...};
}

// Holds only while Punch stays the last enumerator and the values run from 0 without gaps.
constexpr size_t kEaseCount = size_t(Ease::Punch) + 1;
constexpr auto kTable = MakeTable(std::make_integer_sequence<uint8_t, kEaseCount>{});

// Punch is the dearest curve (a power and a sine), and its tweens mostly run
// in step (the same lengths, started on frame starts), so they ask for the
// same fractions: the latest values are kept by fraction. Every entry starts
// as t = +0, whose value is 0.
float PunchKept(float t) {
  struct Entry {
    uint32_t bits = 0;
    float value = 0;
  };
  constexpr uint32_t kBits = 12;
  thread_local std::array<Entry, size_t(1) << kBits> kept{};
  // Compared as bits, so only the very same float counts as a hit; -0 differs from the +0 of a
  // fresh entry and is worked out.
  const uint32_t bits = std::bit_cast<uint32_t>(t);
  // The top 12 bits of the product pick one of 4096 entries. Two fractions may share an entry: the
  // later one replaces the earlier, which costs a new evaluation but never returns a wrong value.
  Entry& e = kept[(bits * 2654435761u) >> (32 - kBits)];
  if (e.bits != bits) e = {bits, Eval(Ease::Punch, t)};
  return e.value;
}
}  // namespace

float Easing::Evaluate(Ease ease, float t) { return Eval(ease, t); }

Easing::Fn Easing::Function(Ease ease) {
  size_t i = size_t(ease);
  // Must come before the table lookup, whose Punch entry would work without the cache.
  if (ease == Ease::Punch) return &PunchKept;
  return i < kEaseCount ? kTable[i] : kTable[size_t(Ease::Linear)];
}

std::string_view Easing::Name(Ease ease) {
  // In the enum's order, since the value is the index: a new curve needs its name at the same
  // position.
  static constexpr std::string_view names[] = {
      "Default",   "Linear",     "InQuad",       "OutQuad",  "InOutQuad",  "InCubic",     "OutCubic",
      "InOutCubic", "InQuart",   "OutQuart",     "InOutQuart", "InQuint",  "OutQuint",    "InOutQuint",
      "InSine",    "OutSine",    "InOutSine",    "InExpo",   "OutExpo",    "InOutExpo",   "InCirc",
      "OutCirc",   "InOutCirc",  "InBack",       "OutBack",  "InOutBack",  "InElastic",   "OutElastic",
      "InOutElastic", "InBounce", "OutBounce",   "InOutBounce", "Punch"};
  auto i = static_cast<size_t>(ease);
  return i < std::size(names) ? names[i] : "?";
}

}  // namespace platform
