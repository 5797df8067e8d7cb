#include "GameScene.h"

#include "GameSceneParts.h"
#include "SpriteContent.h"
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
  AddSceneServices();
  if (auto sprites = platform::Assets::LoadTemplate(kSpriteDataBaseTemplate)) platform::Clone(*sprites);
  platform::SceneObject::Create("AchievementManager").Add<game::AchievementManager>();
  const WorldEntry* world = Worlds::Chosen();
  if (!world) {
    platform::Log::Errorf("Game: no world '{}' (worlds: {}); the city is placed", platform::Settings::Get(platform::Settings::kWorld),
                          Worlds::Names());
    world = Worlds::Find(kCityWorld);
  }
  if (world && world->placeRoot) world->placeRoot();
}

void PlaceCityRoot() {
  PlaceCityWorld(platform::SceneObject::Create("GameController"));
}

void PlaceShooterRoot() { PlaceShooterStage(); }

}  // namespace content
