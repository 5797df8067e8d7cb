/*
 * Builds the "Game" scene in a fixed order: shared objects, the chosen world's root, then the
 * wiring check. An unknown world name is logged and replaced by the city. The two Place functions
 * are the root builders that the world entries point to.
 */
#include "GameScene.h"

#include "SpriteContent.h"
#include "WiringCheck.h"
#include "WorldNeeds.h"
#include "Worlds.h"
#include "app/AchievementManager.h"
#include "city/CityWorldScene.h"
#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Settings.h"
#include "shooter/ShooterStage.h"

namespace content {

void BuildGameScene() {
  // A missing template is skipped without stopping the scene.
  if (auto sprites = platform::Assets::LoadTemplate(kSpriteDataBaseTemplate)) platform::Clone(*sprites);
  platform::SceneObject::Create("AchievementManager").Add<game::AchievementManager>();
  const WorldEntry* world = Worlds::Chosen();
  if (!world) {
    platform::Log::Errorf("Game: no world '{}' (worlds: {}); the city is placed", platform::Settings::Get(platform::Settings::kWorld),
                          Worlds::Names());
    world = Worlds::Find(kCityWorld);
  }
  if (world && world->placeRoot) world->placeRoot();
  // Last, so that its check runs after every other object's first run.
  auto& check = platform::SceneObject::Create("WiringCheck").Add<WiringCheck>();
  // Service needs are checked even when no world was found; the world's own are appended to them,
  // so one check covers both.
  check.needs = ServiceNeeds();
  if (world) {
    check.world = world->name;
    if (world->needs)
      for (auto& need : world->needs()) check.needs.push_back(std::move(need));
  }
}

void PlaceCityRoot() {
  PlaceCityWorld(platform::SceneObject::Create("GameController"));
}

void PlaceShooterRoot() { PlaceShooterStage(); }

}  // namespace content
