/*
 * Checks WeatherManager from two sides: its static Draw against a table of fixed rolls, and a
 * component whose effect objects must follow SetWeather and whose weather must outlast
 * RandomWeather early in the tutorial.
 */
#include <gtest/gtest.h>

#include "CityWorldFixture.h"
#include "city/world/WeatherManager.h"

namespace game::testing {
namespace {

using Weather = CityWorld;
using W = WeatherType;

TEST_F(Weather, DrawsByTheRingsAndTheStormOnlyAtNight) {
  struct Case {
    int32_t r;
    W current;
    DayTime time;
    W expected;
  };
  // Rolls sit on both sides of each edge: 60/61, 70/71, 85/86 and 95/96. A 71 keeps the current
  // weather in the afternoon but brings the storm at night, while 99 keeps it even at night.
  const Case cases[] = {
      {0, W::Fog, DayTime::Afternoon, W::Sun},       {60, W::Fog, DayTime::Afternoon, W::Sun},
      {61, W::Sun, DayTime::Afternoon, W::Raining},  {70, W::Sun, DayTime::Afternoon, W::Raining},
      {71, W::Fog, DayTime::Afternoon, W::Fog},      {85, W::Sun, DayTime::Afternoon, W::Sun},
      {71, W::Sun, DayTime::Night, W::RaingingAndLighting},
      {86, W::Sun, DayTime::Afternoon, W::Fog},      {95, W::Sun, DayTime::Afternoon, W::Fog},
      {96, W::Raining, DayTime::Afternoon, W::Raining}, {99, W::Sun, DayTime::Night, W::Sun},
  };
  for (const Case& c : cases) EXPECT_EQ(WeatherManager::Draw(c.r, c.current, c.time), c.expected) << c.r;
}

TEST_F(Weather, EffectsFollowTheWeatherAndTheTutorialHoldsIt) {
  auto& w = platform::SceneObject::Create("weather").Add<WeatherManager>();
  w.psRaining = platform::SceneObject::Create("rain");
  w.psLighting = platform::SceneObject::Create("lightning");
  w.psFog = platform::SceneObject::Create("fog");
  w.SetWeather(W::RaingingAndLighting);
  EXPECT_TRUE(w.psRaining->activeSelf());
  EXPECT_TRUE(w.psLighting->activeSelf());
  w.SetWeather(W::Fog);
  EXPECT_FALSE(w.psRaining->activeSelf());
  EXPECT_FALSE(w.psLighting->activeSelf());
  EXPECT_TRUE(w.psFog->activeSelf());
  ASSERT_LT(GameData::localTutorialIndex(), 18);
  // One draw could land on Fog by chance (86 to 95 does), so many calls are needed to show that
  // the weather is held.
  for (int i = 0; i < 50; ++i) w.RandomWeather();
  EXPECT_EQ(w.weatherType, W::Fog);
}

}  // namespace
}  // namespace game::testing
