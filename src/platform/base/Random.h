#pragma once
// The one shared random generator (xorshift128). Every caller draws from the
// same stream, so re-seeding changes every later draw of every caller.
// Only integer and plain float arithmetic (and sqrt) is used, never std
// distributions or trigonometry, so a seed gives the same draws on every
// run, compiler and machine. Main thread only.
//
// Engine::Reset puts the generator back to the state of Seed(kDefaultSeed),
// which is also its state at start-up.
#include <cstdint>

#include "platform/base/Quat.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vec3.h"

namespace platform {

struct Random {
  struct State {
    uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    constexpr bool operator==(const State&) const = default;
  };

  static constexpr int32_t kDefaultSeed = 5489;

  // s0 = seed, then each word = previous * 1812433253 + 1 (modulo 2^32).
  static constexpr State StateForSeed(int32_t seed) {
    State s;
    s.s0 = static_cast<uint32_t>(seed);
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
  }

  static void Seed(int32_t seed);
  static State GetState();
  // An all-zero state would yield zeros forever: it is logged and replaced
  // by the default seed.
  static void SetState(State state);

  // The next raw 32-bit draw.
  static uint32_t NextUInt();
  // Uniform in [min, max) (the raw draw modulo the span: a bias below
  // span / 2^32); min when max <= min.
  static int32_t IntRange(int32_t min, int32_t max);
  // Uniform in [0, 1], both ends included (23 bits of resolution).
  static float Unit();
  // Uniform in [min, max], both ends included.
  static float FloatRange(float min, float max);
  // Uniform points in the unit disc / ball (by rejection), and a uniform
  // direction on the unit sphere.
  static Vec2 InsideUnitCircle();
  static Vec3 InsideUnitSphere();
  static Vec3 OnUnitSphere();
  // A uniformly distributed rotation (a uniform point on the unit 3-sphere).
  static Quat Rotation();
};

}  // namespace platform
