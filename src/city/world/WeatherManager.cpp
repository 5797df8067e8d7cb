#include "city/world/WeatherManager.h"

#include "platform/base/Random.h"
#include "profile/GameData.h"

namespace game {
namespace {

void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->SetActive(on);
}

}  // namespace

WeatherType WeatherManager::Draw(int32_t r, WeatherType current, DayTime time) {
  if (r <= 60) return WeatherType::Sun;
  if (r <= 70) return WeatherType::Raining;
  if (r <= 85) return time == DayTime::Night ? WeatherType::RaingingAndLighting : current;
  if (r <= 95) return WeatherType::Fog;
  return current;
}

void WeatherManager::RandomWeather() {
  if (GameData::localTutorialIndex() < 18) return;
  SetWeather(Draw(platform::Random::IntRange(0, 100), weatherType, dayTime));
}

void WeatherManager::SetWeather(WeatherType type) {
  weatherType = type;
  switch (type) {
    case WeatherType::Sun: Show(psRaining, false); Show(psLighting, false); Show(psFog, false); break;
    case WeatherType::Raining: Show(psRaining, true); Show(psLighting, false); Show(psFog, false); break;
    case WeatherType::RaingingAndLighting: Show(psRaining, true); Show(psLighting, true); Show(psFog, false); break;
    case WeatherType::Fog: Show(psRaining, false); Show(psLighting, false); Show(psFog, true); break;
  }
}

void WeatherManager::SetDayTime(DayTime time) {
  dayTime = time;
  if (time == DayTime::Night) Show(lighting, true);
  if (time == DayTime::Afternoon) Show(lighting, false);
}

}  // namespace game
