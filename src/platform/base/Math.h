/*
 * Gathers stateless scalar functions, so calls can come in any order; the one value carried
 * between calls is the velocity that the caller of SmoothDamp keeps. The short ones are defined
 * here and the wrapping, angle and easing ones elsewhere. Functions that interpolate clamp t to 0
 * to 1 unless their name says Unclamped.
 */
#pragma once
// Scalar helpers with the engine's usual semantics (angles in degrees).
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

struct Math {
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest positive float, a denormal, so it is far too small to serve as a general
  // tolerance.
  static constexpr float Epsilon = 1.401298e-45f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // A NaN fails both comparisons and is returned as it is.
  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static double Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Equal ends give 0 instead of a division by zero. A reversed range works too: a = 20, b = 10, v
  // = 15 gives 0.5.
  static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
  // Shortest difference between two angles, in (-180, 180].
  static float DeltaAngle(float current, float target);
  static float LerpAngle(float a, float b, float t);
  static float MoveTowards(float current, float target, float maxDelta);
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  // Critically damped spring towards target; velocity is carried between calls.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                          float maxSpeed = Infinity);
  // Eases in and out: from 0 to 1, t = 0.25 gives 0.15625 while t = 0.5 gives 0.5.
  static float SmoothStep(float from, float to, float t);
  // length must be above zero, as t is divided by it.
  static float Repeat(float t, float length);
  static float PingPong(float t, float length);
  static bool Approximately(float a, float b);
  // Zero counts as positive, so the result is never 0.
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
  static float Abs(float v) { return std::fabs(v); }
  static int32_t Abs(int32_t v) { return v < 0 ? -v : v; }
  // If either value is NaN the comparison fails and b is returned; Max does the same.
  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
  static int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Sqrt(float f) { return std::sqrt(f); }
  static float Sin(float f) { return std::sin(f); }
  static float Cos(float f) { return std::cos(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }
  // Halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
  static float Round(float f) { return std::nearbyint(f); }
  static double RoundHalfEven(double v) { return std::nearbyint(v); }
  // Uses the current rounding mode, which by default takes halves to even. The rounded value must
  // fit in int32_t.
  static int32_t RoundToInt(float f) { return static_cast<int32_t>(std::nearbyint(f)); }
  static int32_t RoundHalfEvenToInt(double v) { return static_cast<int32_t>(std::nearbyint(v)); }
  // A plain cast drops the fraction towards zero, so floor comes first: -1.5 gives -2, not -1.
  static int32_t FloorToInt(float f) { return static_cast<int32_t>(std::floor(f)); }
  static int32_t CeilToInt(float f) { return static_cast<int32_t>(std::ceil(f)); }
  static int32_t FloorToInt(double f) { return static_cast<int32_t>(std::floor(f)); }
  static int32_t CeilToInt(double f) { return static_cast<int32_t>(std::ceil(f)); }
};

}  // namespace platform
