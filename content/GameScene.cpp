#include "GameScene.h"

#include "CityStartStandIn.h"
#include "GameSceneParts.h"
#include "SpriteContent.h"
#include "app/AchievementManager.h"
#include "platform/Assets.h"
#include "platform/SceneObject.h"

namespace content {

void BuildGameScene() {
  AddSceneServices();
  if (auto sprites = platform::Assets::LoadTemplate(kSpriteDataBaseTemplate)) platform::Clone(*sprites);
  platform::SceneObject::Create("AchievementManager").Add<game::AchievementManager>();
  platform::SceneObject::Create("GameController").Add<CityStartStandIn>();
}

}  // namespace content
