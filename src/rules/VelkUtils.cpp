/*
 * Stateless helpers that turn numbers into colours, dice rolls, duration texts and rounded values.
 * Both duration texts go through the same split into hours, minutes and seconds. The dice, the
 * random points and the fixed draws all consume one shared generator, so a re-seed here changes
 * what later callers draw. The fixed draws chain from the shortest overload to the one taking a
 * seed, which restarts the generator and replays it up to a position.
 */
#include "rules/VelkUtils.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/base/Random.h"
#include "platform/device/Clock.h"
#include "platform/device/DateTime.h"
#include "platform/physics/Collider.h"
#include "data/IntMap.h"
#include "rules/StaticHelper.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "data/UserSetting.h"

namespace game {

namespace {
struct Hms {
  int64_t hours, minutes, seconds;
};
// Whole seconds toward zero; hours within a day (whole days are dropped).
Hms Split(float second) {
  int64_t total = static_cast<int64_t>(second);
  // 93784 seconds is 26 hours, 3 minutes and 4 seconds; 26 % 24 leaves 2 hours.
  return {(total / 3600) % 24, (total / 60) % 60, total % 60};
}
std::string TwoDigits(int64_t v) { return v < 10 ? fmt::format("0{}", v) : fmt::format("{}", v); }
}  // namespace

platform::Color VelkUtils::MakeColor(float _r, float _g, float _b) {
  return {_r / 255.0f, _g / 255.0f, _b / 255.0f, 1.0f};
}

platform::Color VelkUtils::MakeColor(float _r, float _g, float _b, float _a) {
  return {_r / 255.0f, _g / 255.0f, _b / 255.0f, _a};
}

// The upper bound is exclusive, so 101 is needed to make 100 possible.
int32_t VelkUtils::Throw100D() { return platform::Random::IntRange(1, 101); }

// A _lower of 30 succeeds on 1 to 29, a 29 percent chance; 1 or less never succeeds and 101 or
// more always does.
bool VelkUtils::Throw100D(int32_t _lower) { return Throw100D() < _lower; }

std::string VelkUtils::SecondToTime(float _second, int32_t format) {
  Hms t = Split(_second);
  if (format == 0) return TwoDigits(t.hours) + ":" + TwoDigits(t.minutes) + ":" + TwoDigits(t.seconds);
  if (format == 1) {
    std::string text = fmt::format("{}h", t.hours);
    if (t.minutes >= 1) text += ":" + TwoDigits(t.minutes) + "m";
    return text;
  }
  return {};
}

// 7205 seconds gives "2h5s"; anything under one second gives an empty text.
std::string VelkUtils::SecondToLeftTime(float _second) {
  Hms t = Split(_second);
  std::string text;
  if (t.hours > 0) text += fmt::format("{}h", t.hours);
  if (t.minutes > 0) text += fmt::format("{}m", t.minutes);
  if (t.seconds >= 1) text += fmt::format("{}s", t.seconds);
  return text;
}

platform::Vec3 VelkUtils::GetRandomPoint(const platform::Collider& bc) {
  // The draw covers the bounding box, so with a round or rotated collider the point can lie
  // outside the shape itself.
  platform::Bounds b = bc.bounds();
  platform::Vec3 c = b.center, e = b.extents;
  float x = platform::Random::FloatRange(c.x - e.x, c.x + e.x);
  float y = platform::Random::FloatRange(c.y - e.y, c.y + e.y);
  float z = platform::Random::FloatRange(c.z - e.z, c.z + e.z);
  return {x, y, z};
}

std::string VelkUtils::FlexibleTimeCheck() {
  platform::DateTime now = platform::Clock::Now();
  return fmt::format("{}:{}:{}", now.Hour(), now.Minute(), now.Second());
}

float VelkUtils::floatGetDp(double _f, int32_t dp) {
  // Scale, round halves to even, scale back: the same steps (and the same
  // binary surprises) as the rounding the game was tuned with.
  if (dp < 0) dp = 0;
  if (dp > 15) dp = 15;
  // Doubles this large have no fractional part left to round; infinities and NaN also skip the
  // scaling.
  if (std::fabs(_f) < 1e16) {
    // 0.125 at 2 decimals scales to 12.5, rounds to the even 12 and comes back as 0.12.
    double power10 = std::pow(10.0, dp);
    _f = std::nearbyint(_f * power10) / power10;
  }
  return static_cast<float>(_f);
}

float VelkUtils::floatGetDp(float _f, int32_t dp) { return floatGetDp(static_cast<double>(_f), dp); }

void VelkUtils::ResetRandom() {
  platform::DateTime now = platform::Clock::LocalNow();
  platform::DateTime newYear(now.Year(), 1, 1, 0, 0, 0);
  float s = static_cast<float>((now - newYear).TotalSeconds());
  // The modulus keeps the value within int32_t, so the cast below is defined.
  double seed = std::fmod(std::fabs(static_cast<double>(s)), 2147483648.0);
  platform::Random::Seed(static_cast<int32_t>(seed));
}

int32_t VelkUtils::GetFixRandomInt(int32_t _seed, int32_t pos, int32_t _min, int32_t _max) {
  // Seeding comes before the check, so even a call that returns -999 restarts the shared
  // generator.
  platform::Random::Seed(_seed);
  if (pos < 0) return -999;
  // With pos 2 this discards three draws and the fourth is returned.
  for (int32_t i = 0; i <= pos; ++i) platform::Random::IntRange(_min, _max);
  return platform::Random::IntRange(_min, _max);
}

int32_t VelkUtils::GetFixRandomInt(int32_t pos, int32_t _min, int32_t _max) {
  const auto& settings = StaticHelper::GetUserProfile()->getUserSettingMap();
  int32_t seed = At(settings, UserKey::MissionRandFlag, "userSettingMap")->getIntValue();
  return GetFixRandomInt(seed, pos, _min, _max);
}

int32_t VelkUtils::GetFixRandomInt(int32_t pos) { return GetFixRandomInt(pos, 1, 1000); }

}  // namespace game
