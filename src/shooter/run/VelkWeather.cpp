/*
 * Picks a sky by index, with every choice passing through the range check in SetSkyBox.
 */
#include "shooter/run/VelkWeather.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/SkySettings.h"

namespace game {

// IntRange leaves out its upper bound: (0, 2) draws 0 or 1, and the day range (2, 4) draws 2 or 3.
void VelkWeather::SetSkyNight() { SetSkyBox(platform::Random::IntRange(0, 2)); }

void VelkWeather::SetSkyDay() { SetSkyBox(platform::Random::IntRange(2, 4)); }

void VelkWeather::SetSkyRand() { SetSkyBox(platform::Random::IntRange(0, 4)); }

void VelkWeather::SetSkyBox(int32_t Id) {
  // A scene with fewer skies keeps the sky it shows.
  if (Id < 0 || Id >= static_cast<int32_t>(TheSky.size())) {
    platform::Log::Errorf("VelkWeather: no sky {} of {}", Id, TheSky.size());
    return;
  }
  platform::SkySettings::skybox = TheSky[static_cast<size_t>(Id)];
}

}  // namespace game
