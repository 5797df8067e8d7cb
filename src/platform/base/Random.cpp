/*
 * Keeps one xorshift128 state in a file-local variable and derives integers, floats, points and
 * rotations from its raw 32-bit draws. The derived draws go through NextUInt, directly or by way
 * of Unit and FloatRange. The shape methods retry until a candidate fits, so the number of raw
 * draws they use varies with the state.
 */
#include "platform/base/Random.h"

#include <cmath>

#include "platform/base/Log.h"

namespace platform {

namespace {
constinit Random::State g_state = Random::StateForSeed(Random::kDefaultSeed);

// Uniform in [-1, 1].
float Signed() { return Random::FloatRange(-1.0f, 1.0f); }
}  // namespace

void Random::Seed(int32_t seed) { g_state = StateForSeed(seed); }

Random::State Random::GetState() { return g_state; }

void Random::SetState(State state) {
  if (state == State{}) {
    Log::Error("Random: an all-zero state cannot be restored; using the default seed");
    state = StateForSeed(kDefaultSeed);
  }
  g_state = state;
}

uint32_t Random::NextUInt() {
  State& s = g_state;
  uint32_t t = s.s0 ^ (s.s0 << 11);
  s.s0 = s.s1;
  s.s1 = s.s2;
  s.s2 = s.s3;
  s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
  return s.s3;
}

int32_t Random::IntRange(int32_t min, int32_t max) {
  if (max <= min) return min;
  // The span may need all 32 bits (min = INT32_MIN, max = INT32_MAX).
  uint32_t span = static_cast<uint32_t>(int64_t(max) - int64_t(min));
  // Adding in 64 bits avoids overflow: for min = -5, max = 5 the span is 10, and a raw draw of 27
  // gives -5 + 7 = 2.
  return static_cast<int32_t>(int64_t(min) + int64_t(NextUInt() % span));
}

// The mask leaves 23 bits and the divisor is 2^23 - 1, so the largest masked draw gives exactly 1.
float Random::Unit() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float Random::FloatRange(float min, float max) {
  float t = Unit();
  // This form gives min and max exactly at t = 0 and t = 1.
  return min * (1.0f - t) + max * t;
}

Vec2 Random::InsideUnitCircle() {
  while (true) {
    float x = Signed();
    float y = Signed();
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

Vec3 Random::InsideUnitSphere() {
  while (true) {
    // Braces evaluate left to right, which fixes x, y, z as successive draws.
    Vec3 v{Signed(), Signed(), Signed()};
    if (v.sqrMagnitude() <= 1.0f) return v;
  }
}

Vec3 Random::OnUnitSphere() {
  while (true) {
    Vec3 v{Signed(), Signed(), Signed()};
    float sq = v.sqrMagnitude();
    // Points near the centre have no reliable direction.
    if (sq <= 1.0f && sq > 1e-6f) return v / std::sqrt(sq);
  }
}

Quat Random::Rotation() {
  while (true) {
    float x = Signed(), y = Signed(), z = Signed(), w = Signed();
    float sq = x * x + y * y + z * z + w * w;
    if (sq <= 1.0f && sq > 1e-6f) {
      float inv = 1.0f / std::sqrt(sq);
      return {x * inv, y * inv, z * inv, w * inv};
    }
  }
}

}  // namespace platform
