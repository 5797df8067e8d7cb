#include "GameScene.h"

#include "CityStartStandIn.h"
#include "GameSceneParts.h"
#include "SpriteContent.h"
#include "app/AchievementManager.h"
#include "city/world/GameController.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"

namespace content {

void BuildGameScene() {
  AddSceneServices();
  if (auto sprites = platform::Assets::LoadTemplate(kSpriteDataBaseTemplate)) platform::Clone(*sprites);
  platform::SceneObject::Create("AchievementManager").Add<game::AchievementManager>();
  platform::SceneObject& city = platform::SceneObject::Create("GameController");
  city.Add<game::GameController>();
  city.Add<CityStartStandIn>();
}

}  // namespace content
