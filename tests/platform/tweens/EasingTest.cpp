/*
 * Checks the platform's float easing curves against reference formulas computed in double. A table
 * pairs each standard curve with its formula, and the first test compares the two at five
 * fractions. Punch has no entry in the table and is checked by its shape instead. The last test
 * compares the two ways to run a curve, Evaluate and the function that Function returns, and
 * allows no difference at all.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/tweens/Easing.h"

using platform::Ease;
using platform::Easing;

namespace {
constexpr double kPi = 3.14159265358979323846;

// Four parabolas of the same steepness, each shifted to its own low point. Because n1 equals d1
// squared, each arc reaches exactly 1 where it meets the next. For t = 0.5 the second arc applies:
// 7.5625 * (0.5 - 0.5455)^2 + 0.75 = 0.765625.
double OutBounce(double t) {
  const double n1 = 7.5625, d1 = 2.75;
  if (t < 1 / d1) return n1 * t * t;
  if (t < 2 / d1) return n1 * (t - 1.5 / d1) * (t - 1.5 / d1) + 0.75;
  if (t < 2.5 / d1) return n1 * (t - 2.25 / d1) * (t - 2.25 / d1) + 0.9375;
  return n1 * (t - 2.625 / d1) * (t - 2.625 / d1) + 0.984375;
}

struct Case {
  Ease ease;
  std::function<double(double)> formula;
};

// The standard formulas, written independently in double.
const Case kCases[] = {
    {Ease::Linear, [](double t) { return t; }},
    {Ease::InQuad, [](double t) { return t * t; }},
    {Ease::OutQuad, [](double t) { return t * (2 - t); }},
    {Ease::InOutQuad, [](double t) { return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t; }},
    {Ease::InCubic, [](double t) { return t * t * t; }},
    {Ease::OutCubic, [](double t) { return (t - 1) * (t - 1) * (t - 1) + 1; }},
    {Ease::InOutCubic, [](double t) { return t < 0.5 ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1; }},
    {Ease::InQuart, [](double t) { return t * t * t * t; }},
    {Ease::OutQuart, [](double t) { return 1 - std::pow(t - 1, 4); }},
    {Ease::InOutQuart, [](double t) { return t < 0.5 ? 8 * std::pow(t, 4) : 1 - 8 * std::pow(t - 1, 4); }},
    {Ease::InQuint, [](double t) { return std::pow(t, 5); }},
    {Ease::OutQuint, [](double t) { return 1 + std::pow(t - 1, 5); }},
    {Ease::InOutQuint, [](double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 1 + 16 * std::pow(t - 1, 5); }},
    {Ease::InSine, [](double t) { return 1 - std::cos(t * kPi / 2); }},
    {Ease::OutSine, [](double t) { return std::sin(t * kPi / 2); }},
    {Ease::InOutSine, [](double t) { return 0.5 * (1 - std::cos(kPi * t)); }},
    {Ease::InExpo, [](double t) { return t == 0 ? 0 : std::pow(2, 10 * (t - 1)); }},
    {Ease::OutExpo, [](double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }},
    {Ease::InOutExpo,
     [](double t) {
       // The powers never reach the ends by themselves: at t = 0 the first half would give 0.5 *
       // 2^-10, about 0.0005, far outside the test's tolerance.
       if (t == 0 || t == 1) return t;
       return t < 0.5 ? 0.5 * std::pow(2, 20 * t - 10) : 1 - 0.5 * std::pow(2, -20 * t + 10);
     }},
    {Ease::InCirc, [](double t) { return 1 - std::sqrt(1 - t * t); }},
    {Ease::OutCirc, [](double t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
    {Ease::InOutCirc,
     [](double t) {
       return t < 0.5 ? 0.5 * (1 - std::sqrt(1 - 4 * t * t)) : 0.5 * (std::sqrt(1 - std::pow(2 * t - 2, 2)) + 1);
     }},
    {Ease::InBack, [](double t) { return t * t * (2.70158 * t - 1.70158); }},
    {Ease::OutBack, [](double t) { return 1 + std::pow(t - 1, 2) * (2.70158 * (t - 1) + 1.70158); }},
    {Ease::InOutBack,
     [](double t) {
       // A larger overshoot than the one-sided curves use, about 2.595. At t = 0.25 the result is
       // about -0.0997, so the curve dips below its start.
       const double s = 1.70158 * 1.525;
       return t < 0.5 ? 0.5 * (4 * t * t * ((s + 1) * 2 * t - s))
                      : 0.5 * (std::pow(2 * t - 2, 2) * ((s + 1) * (2 * t - 2) + s) + 2);
     }},
    {Ease::InElastic,
     [](double t) {
       // Without this, t = 0 would give about -0.0005 instead of 0.
       if (t == 0 || t == 1) return t;
       return -std::pow(2, 10 * t - 10) * std::sin((10 * t - 10.75) * 2 * kPi / 3);
     }},
    {Ease::OutElastic,
     [](double t) {
       // Here t = 1 is the end that needs it: the sine term would still leave about 1.0005.
       if (t == 0 || t == 1) return t;
       return std::pow(2, -10 * t) * std::sin((10 * t - 0.75) * 2 * kPi / 3) + 1;
     }},
    {Ease::InOutElastic,
     [](double t) {
       if (t == 0 || t == 1) return t;
       // With this factor the sine is -1 at t = 0.5, so both halves give 0.5 there and join
       // without a jump.
       double c5 = 2 * kPi / 4.5;
       return t < 0.5 ? -0.5 * std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * c5)
                      : 0.5 * std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * c5) + 1;
     }},
    {Ease::InBounce, [](double t) { return 1 - OutBounce(1 - t); }},
    {Ease::OutBounce, [](double t) { return OutBounce(t); }},
    {Ease::InOutBounce,
     [](double t) { return t < 0.5 ? 0.5 * (1 - OutBounce(1 - 2 * t)) : 0.5 * (1 + OutBounce(2 * t - 1)); }},
};
}  // namespace

TEST(Easing, MatchesStandardFormulasAtFixedPoints) {
  for (const Case& c : kCases) {
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      // These fractions are exact in float, so the tolerance covers only the curve's own rounding,
      // not the conversion of t.
      EXPECT_NEAR(Easing::Evaluate(c.ease, float(t)), c.formula(t), 2e-5)
          << Easing::Name(c.ease) << " at " << t;
    }
  }
}

TEST(Easing, PunchStartsAndEndsAtRestWithCrestOne) {
  EXPECT_EQ(Easing::Evaluate(Ease::Punch, 0.0f), 0.0f);
  EXPECT_EQ(Easing::Evaluate(Ease::Punch, 1.0f), 0.0f);
  EXPECT_NEAR(Easing::Evaluate(Ease::Punch, 0.1f), 1.0f, 1e-5);
  EXPECT_LT(Easing::Evaluate(Ease::Punch, 0.3f), 0.0f);  // wobbles back past rest
}

// A tween steps through its curve's own function: it must give Evaluate's
// very numbers, also when fractions come again (kept values) or share a
// kept place with others.
TEST(Easing, FunctionGivesEvaluatesNumbersBitForBit) {
  std::vector<float> ts;
  for (int i = 0; i <= 4000; ++i) ts.push_back(float(i) / 4000.0f);
  // Fractions outside 0 to 1, a tiny one, and the largest float below 1, where a curve must not
  // yet be taken as finished.
  for (float t : {-0.25f, 1.5f, 1e-30f, 0.99999994f}) ts.push_back(t);
  for (int pass = 0; pass < 3; ++pass) {  // again, and then backwards
    // Relies on Punch being the last curve and the values running from 0 without gaps; a curve
    // added after Punch would not be tested.
    for (size_t e = 0; e <= size_t(Ease::Punch); ++e) {
      const Ease ease = Ease(e);
      const Easing::Fn fn = Easing::Function(ease);
      ASSERT_NE(fn, nullptr) << Easing::Name(ease);
      for (size_t i = 0; i < ts.size(); ++i) {
        const float t = pass == 2 ? ts[ts.size() - 1 - i] : ts[i];
        const float want = Easing::Evaluate(ease, t), got = fn(t);
        // Comparing bits is stricter than comparing floats: 0 and -0 count as different, and a NaN
        // matches only the same NaN.
        EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(want)) << Easing::Name(ease) << " at " << t;
      }
    }
  }
}
