#pragma once
// Helpers of the shooter world: the 1-to-100 dice, colours from 0-255
// components, duration texts, random points in a box, rounding to decimals
// and the re-seeding of the shared random generator (from the clock, or from
// the profile's seed for repeatable draws).
#include <cstdint>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Vec3.h"

namespace platform {
class Collider;
}

namespace game {

struct VelkUtils {
  static platform::Color MakeColor(float _r, float _g, float _b);
  // The alpha is used as it stands, not divided.
  static platform::Color MakeColor(float _r, float _g, float _b, float _a);

  // True when a roll of 1 to 100 is strictly below _lower.
  static bool Throw100D(int32_t _lower);
  static int32_t Throw100D();

  // format 0: "HH:mm:ss"; format 1: "1h" or "1h:02m"; others: "".
  static std::string SecondToTime(float _second, int32_t format);
  // "1h2m5s", leaving out zero parts.
  static std::string SecondToLeftTime(float _second);

  static platform::Vec3 GetRandomPoint(const platform::Collider& bc);
  // The time of day without leading zeros, e.g. "9:5:3".
  static std::string FlexibleTimeCheck();

  // Rounded to dp decimals (0 to 15), halves to even.
  static float floatGetDp(float _f, int32_t dp);
  static float floatGetDp(double _f, int32_t dp);

  // Re-seeds the shared generator from the seconds since New Year.
  static void ResetRandom();
  // The (pos + 2)-th draw in [_min, _max) after seeding with _seed; -999 for
  // a negative pos. The generator is left seeded: call ResetRandom after.
  static int32_t GetFixRandomInt(int32_t _seed, int32_t pos, int32_t _min, int32_t _max);
  // The same with the profile's mission seed.
  static int32_t GetFixRandomInt(int32_t pos, int32_t _min, int32_t _max);
  // The same in 1 to 999.
  static int32_t GetFixRandomInt(int32_t pos);
};

}  // namespace game
