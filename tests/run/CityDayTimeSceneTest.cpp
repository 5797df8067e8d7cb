// The runner's city scene: the time of day switches the city's light and
// gives the tower view its look: the sky and ground tints, and the time's
// material on the roof, the ground box and every floor without a room.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "city/buildings/tower/TowerBuildingBoxData.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/world/WeatherManager.h"
#include "platform/base/Color.h"
#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "profile/GameData.h"
#include "profile/UserUnlockItem.h"

namespace {

using game::DayTime;

class CityDayTimeScene : public testrun::GameSceneFixture {};

TEST_F(CityDayTimeScene, TheTimeOfDayGivesTheTowerItsLook) {
  game::WeatherManager* weather = game::WeatherManager::instance.get();
  game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
  ASSERT_NE(weather, nullptr);
  ASSERT_NE(tower, nullptr);
  ASSERT_TRUE(weather->lighting);
  ASSERT_TRUE(tower->skyImage && tower->groundImage && tower->dayMaterial && tower->nightMaterial);
  ASSERT_TRUE(tower->topTower && tower->groundTower);
  ASSERT_GE(tower->boxes.size(), 2u);
  // Floor slot 0 holds a room, slot 1 none; the tower draws its boxes from the profile.
  game::GameData::localTowerMap->at(0)->setItemId(9);
  game::GameData::localTowerMap->at(1)->setItemId(-1);
  tower->Refresh();
  game::TowerBuildingBoxData& room = *tower->boxes[0];
  game::TowerBuildingBoxData& empty = *tower->boxes[1];
  ASSERT_TRUE(room.data && empty.data && room.meshRenderer && empty.meshRenderer);
  const auto roomMaterial = room.meshRenderer->sharedMaterial();

  struct Case {
    DayTime time;
    bool light;
    platform::Color tint;
    const std::shared_ptr<platform::Material>* material;
  };
  const Case cases[] = {
      {DayTime::Night, true, {0.2f, 0.2f, 0.2f, 1.0f}, &tower->nightMaterial},
      {DayTime::Afternoon, false, platform::Color::white(), &tower->dayMaterial},
  };
  for (const Case& c : cases) {
    const int t = static_cast<int>(c.time);
    weather->SetDayTime(c.time);
    EXPECT_EQ(weather->dayTime, c.time) << t;
    EXPECT_EQ(weather->lighting->activeSelf(), c.light) << t;
    EXPECT_EQ(tower->skyImage->color(), c.tint) << t;
    EXPECT_EQ(tower->groundImage->color(), c.tint) << t;
    EXPECT_EQ(tower->topTower->meshRenderer->sharedMaterial(), *c.material) << t;
    EXPECT_EQ(tower->groundTower->meshRenderer->sharedMaterial(), *c.material) << t;
    EXPECT_EQ(empty.meshRenderer->sharedMaterial(), *c.material) << t;
    EXPECT_EQ(room.meshRenderer->sharedMaterial(), roomMaterial) << t;  // a room keeps its own
  }
  // Any other value is only stored.
  weather->SetDayTime(static_cast<DayTime>(5));
  EXPECT_EQ(static_cast<int>(weather->dayTime), 5);
  EXPECT_FALSE(weather->lighting->activeSelf());
  EXPECT_EQ(tower->skyImage->color(), platform::Color::white());
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
