/*
 * Three floats with componentwise arithmetic plus the geometry built on it: Dot, Cross and the
 * magnitudes feed the angle, projection and clamping helpers. The helpers return new values and
 * guard their divisions against near-zero lengths. The named directions take y as up and z as
 * forward.
 */
#pragma once
#include <cmath>

namespace platform {

struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  Vec3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  // Any index other than 0 or 1 reaches z; there is no range check.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // A length of 1e-5 or less gives the zero vector, not a unit one.
  Vec3 normalized() const { float m = magnitude(); return m > 1e-5f ? *this / m : Vec3{}; }

  static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters: Cross(right(), up()) is forward(), and swapping the arguments negates it.
  static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return LerpUnclamped(a, b, t);
  }
  static constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float m = d.magnitude();
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
  }
  // Unsigned angle in degrees between two directions.
  static float Angle(Vec3 a, Vec3 b) {
    // One root of the product gives both lengths multiplied. If either vector is nearly zero there
    // is no direction to compare, and the angle reads 0.
    float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    float d = Dot(a, b) / denom;
    // Rounding can push the cosine of parallel vectors just past 1, where acos would return NaN.
    d = d < -1 ? -1 : (d > 1 ? 1 : d);
    return std::acos(d) * 57.29578f;
  }
  // The sign comes from which side of axis the cross product lies on: right() to up() is +90 about
  // forward() and -90 about back(). A cross product at right angles to axis gives a positive
  // angle.
  static float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    float a = Angle(from, to);
    return Dot(axis, Cross(from, to)) < 0 ? -a : a;
  }
  // Dividing by the squared length means n need not be a unit vector: v (3,4,0) on n (2,0,0) gives
  // 6/4 times n, which is (3,0,0). A near-zero n gives zero, so ProjectOnPlane then returns v
  // unchanged.
  static Vec3 Project(Vec3 v, Vec3 n) {
    float s = n.sqrMagnitude();
    return s < 1e-15f ? Vec3{} : n * (Dot(v, n) / s);
  }
  static Vec3 ProjectOnPlane(Vec3 v, Vec3 n) { return v - Project(v, n); }
  static Vec3 ClampMagnitude(Vec3 v, float max) {
    float m = v.magnitude();
    // Scales only when too long, keeping the direction: (3,4,0) with max 2 becomes (1.2, 1.6, 0).
    return m > max ? v / m * max : v;
  }
  static Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 down() { return {0, -1, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }
  static constexpr Vec3 back() { return {0, 0, -1}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }
  static constexpr Vec3 left() { return {-1, 0, 0}; }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

}  // namespace platform
