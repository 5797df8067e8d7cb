/*
 * Builds, combines and blends rotations held as quaternions, where w is the cosine of half the
 * angle and x, y, z are the axis times its sine. A quaternion and its negative are the same
 * rotation, so blending and measuring must allow for both signs. Most builders end in
 * normalized(), because rotating a vector assumes unit length. Input with no usable direction or
 * length gives the identity.
 */
#include "platform/base/Quat.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Math.h"

namespace platform {

// The right factor is applied first: (a * b) * v turns v by b, then by a.
Quat Quat::operator*(Quat o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
          w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Expands the quaternion into its rotation matrix; without unit length the vector would be
// distorted.
Vec3 Quat::operator*(Vec3 v) const {
  float x2 = x * 2, y2 = y * 2, z2 = z * 2;
  float xx = x * x2, yy = y * y2, zz = z * z2;
  float xy = x * y2, xz = x * z2, yz = y * z2;
  float wx = w * x2, wy = w * y2, wz = w * z2;
  return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
          (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
          (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.normalized();
  if (n.sqrMagnitude() == 0) return identity();
  float h = degrees * Math::Deg2Rad * 0.5f;
  // No turn (two of three Euler angles, mostly): sin(+-0) is +-0 and cos 1.
  if (h == 0.0f) return {n.x * h, n.y * h, n.z * h, 1.0f};
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

namespace {
// AngleAxis about a unit axis of the frame: normalising it gives it back
// bit for bit (a magnitude of exactly 1), so that step is left out.
Quat AboutUnitAxis(float degrees, Vec3 n) {
  float h = degrees * Math::Deg2Rad * 0.5f;
  if (h == 0.0f) return {n.x * h, n.y * h, n.z * h, 1.0f};
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}
}  // namespace

Quat Quat::Euler(float ex, float ey, float ez) {
  // Read from the right: z turns first, then x, then y. eulerAngles relies on this order.
  return AboutUnitAxis(ey, Vec3::up()) * AboutUnitAxis(ex, Vec3::right()) * AboutUnitAxis(ez, Vec3::forward());
}

Quat Quat::normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-12f) return identity();
  return {x / m, y / m, z / m, w / m};
}

Quat Quat::Inverse(Quat q) {
  // The conjugate divided by the squared length, so it also holds for quaternions that aren't unit
  // length.
  float n = Dot(q, q);
  if (n < 1e-20f) return identity();
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

static float Wrap360(float a) {
  a = std::fmod(a, 360.0f);
  // fmod keeps the sign, so -90 becomes 270. A tiny negative can round up to exactly 360, which
  // the next check turns into 0.
  if (a < 0) a += 360.0f;
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

Vec3 Quat::eulerAngles() const {
  // Inverse of Ry * Rx * Rz: read the rotation matrix entries.
  Quat q = normalized();
  float sinx = 2.0f * (q.w * q.x - q.y * q.z);
  // Rounding can push the sine just past 1, where asin would return NaN.
  sinx = std::clamp(sinx, -1.0f, 1.0f);
  float ex, ey, ez;
  if (std::fabs(sinx) > 0.99999f) {
    // Gimbal lock: put all of the remaining turn into y.
    ex = std::copysign(90.0f, sinx);
    ey = std::atan2(2.0f * (q.w * q.y - q.x * q.z), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * Math::Rad2Deg;
    ez = 0;
  } else {
    ex = std::asin(sinx) * Math::Rad2Deg;
    ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * Math::Rad2Deg;
    ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * Math::Rad2Deg;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.normalized();
  if (f.sqrMagnitude() == 0) return identity();
  // Zero when forward and up are parallel, as no right axis follows from them.
  Vec3 r = Vec3::Cross(up, f).normalized();
  if (r.sqrMagnitude() == 0) {
    // Forward parallel to up: pick any right axis.
    r = Vec3::Cross(Vec3::forward(), f).normalized();
    if (r.sqrMagnitude() == 0) r = Vec3::right();
  }
  Vec3 u = Vec3::Cross(f, r);
  // Matrix columns are r, u, f.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  // The branches choose a component that isn't near zero to divide by. A half turn about y has
  // diagonal -1, 1, -1 and trace -1, so the m11 branch gives s = 4 and y = 1.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quat Quat::FromToRotation(Vec3 from, Vec3 to) {
  Vec3 a = from.normalized(), b = to.normalized();
  float d = Vec3::Dot(a, b);
  if (d > 0.999999f) return identity();
  // Opposite directions have a zero cross product, so any perpendicular axis will do. Up replaces
  // right when a lies along right.
  if (d < -0.999999f) {
    Vec3 axis = Vec3::Cross(Vec3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vec3::Cross(Vec3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  Vec3 c = Vec3::Cross(a, b);
  // The parts are the sine and 1 + cosine of the full angle; normalising halves the angle. At 90
  // degrees w is 1 of length 1.414, or 0.707, the cosine of 45.
  return Quat{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quat Quat::SlerpUnclamped(Quat a, Quat b, float t) {
  float d = Dot(a, b);
  // Negating b keeps its rotation but makes the blend go the short way.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Near-equal rotations have a sine close to 0, too small to divide by below, so blend in a
  // straight line.
  if (d > 0.9995f) {
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
  }
  float theta = std::acos(std::min(d, 1.0f));
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quat Quat::Slerp(Quat a, Quat b, float t) { return SlerpUnclamped(a, b, Math::Clamp01(t)); }

// Cheaper than Slerp, but the turning speed varies along the way.
Quat Quat::Lerp(Quat a, Quat b, float t) {
  t = Math::Clamp01(t);
  if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .normalized();
}

float Quat::Angle(Quat a, Quat b) {
  // The absolute value treats q and -q as equal, and the minimum keeps acos in its range.
  float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
  // acos gives half the angle, hence the doubling. Turns under about 0.16 degrees read as 0.
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Math::Rad2Deg;
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegrees) {
  float angle = Angle(from, to);
  // Finishes exactly on the target and avoids dividing by zero.
  if (angle == 0.0f) return to;
  // With 90 degrees to go and 30 allowed, t is one third.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace platform
