/*
 * Keeps the city's weather and time of day and switches the scene to match. RandomWeather draws a
 * type and hands it to SetWeather, which sets the particle effects; SetDayTime moves the street
 * lighting and the tower between day and night looks. The two meet in Draw, where the stored time
 * of day decides whether a storm may come.
 */
#include "city/world/WeatherManager.h"

#include "city/buildings/tower/TowerBuildingBoxData.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "platform/base/Color.h"
#include "platform/base/Random.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "profile/UserUnlockItem.h"
#include "profile/GameData.h"

namespace game {
namespace {

void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->SetActive(on);
}

}  // namespace

WeatherType WeatherManager::Draw(int32_t r, WeatherType current, DayTime time) {
  // Bands of a roll from 0 to 100. A roll of 80 brings the storm at night but by day keeps the
  // current weather, as does a roll above 95.
  if (r <= 60) return WeatherType::Sun;
  if (r <= 70) return WeatherType::Raining;
  if (r <= 85) return time == DayTime::Night ? WeatherType::RaingingAndLighting : current;
  if (r <= 95) return WeatherType::Fog;
  return current;
}

void WeatherManager::RandomWeather() {
  // Until the tutorial index reaches 18 the weather stays as it is.
  if (GameData::localTutorialIndex() < 18) return;
  SetWeather(Draw(platform::Random::IntRange(0, 100), weatherType, dayTime));
}

void WeatherManager::SetWeather(WeatherType type) {
  weatherType = type;
  // Each case sets all three effects, so nothing of the previous weather stays on.
  switch (type) {
    case WeatherType::Sun: Show(psRaining, false); Show(psLighting, false); Show(psFog, false); break;
    case WeatherType::Raining: Show(psRaining, true); Show(psLighting, false); Show(psFog, false); break;
    case WeatherType::RaingingAndLighting: Show(psRaining, true); Show(psLighting, true); Show(psFog, false); break;
    case WeatherType::Fog: Show(psRaining, false); Show(psLighting, false); Show(psFog, true); break;
  }
}

void WeatherManager::SetDayTime(DayTime time) {
  dayTime = time;
  // Other times are stored, and count in Draw, but leave the look as it was.
  if (time != DayTime::Night && time != DayTime::Afternoon) return;
  const bool night = time == DayTime::Night;
  Show(lighting, night);
  // The tower view follows: its sky and ground darken at night, and the
  // roof, the ground box and every floor without a room take the material
  // of that time of day (the named materials and the tints agree; the
  // city's light is the night's street lighting).
  TowerViewHandler* tower = TowerViewHandler::instance.get();
  if (!tower) return;
  const platform::Color tint = night ? platform::Color{0.2f, 0.2f, 0.2f, 1.0f} : platform::Color::white();
  if (auto* sky = tower->skyImage.get()) sky->SetColor(tint);
  if (auto* ground = tower->groundImage.get()) ground->SetColor(tint);
  const std::shared_ptr<platform::Material>& material = night ? tower->nightMaterial : tower->dayMaterial;
  // The tints are already applied here; without a material the boxes keep theirs.
  if (!material) return;
  auto give = [&material](TowerBuildingBoxData* box) {
    if (platform::MeshRenderer* r = box ? box->meshRenderer.get() : nullptr) r->SetSharedMaterial(material);
  };
  give(tower->topTower.get());
  give(tower->groundTower.get());
  for (const auto& ref : tower->boxes)
    if (TowerBuildingBoxData* box = ref.get(); box && box->data && box->data->getItemId() < 0) give(box);
}

}  // namespace game
