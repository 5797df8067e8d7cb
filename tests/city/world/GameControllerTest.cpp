#include <gtest/gtest.h>

#include "CityWorldFixture.h"
#include "city/CityMapParts.h"
#include "city/screens/LoadingViewHandler.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/screens/TutorialContent.h"
#include "city/screens/TutorialManager.h"
#include "city/world/GameController.h"
#include "platform/core/Assets.h"
#include "profile/GameData.h"
#include "profile/UserProfile.h"

namespace game::testing {
namespace {

class CityStart : public CityWorld {
 protected:
  void SetUp() override {
    CityWorld::SetUp();
    platform::Assets::RegisterTemplate(std::string(GameController::kCityFolder) + GameController::CurrentCityName(),
                                       [](platform::SceneObject& root) { content::AddCityMapParts(root); });
    battle = &Battle(1);
  }
  GameController& Controller() { return platform::SceneObject::Create("GameController").Add<GameController>(); }
  BattleManager* battle = nullptr;
};

TEST_F(CityStart, AReturningPlayerLoadsTheMapWithAtMostThreeShopsAndStartsTheCar) {
  StaticHelper::GetUserProfile()->setUserNewPlayer(false);
  GameData::setTargetShopCount(5);
  GameController& city = Controller();
  Frames(2);
  EXPECT_FALSE(battle->cityGroup.get());  // still behind the overlay
  Frames(60);
  ASSERT_TRUE(battle->cityGroup.get());
  EXPECT_EQ(city.loadedMaps, 1);
  EXPECT_EQ(GameData::targetShopCount(), 3);
  EXPECT_EQ(battle->status, BattleManager::Status::NonBattle);
  EXPECT_EQ(car->status, AIStatus::Idle);
}

TEST_F(CityStart, ANewPlayerGetsTheAccountSetUpFirstAndTheCityAfterIt) {
  ASSERT_TRUE(StaticHelper::GetUserProfile()->getUserNewPlayer());
  auto& setupObject = platform::SceneObject::Create("setup");
  auto& setup = setupObject.Add<SetupNewAccountHandler>();
  setup.group = platform::SceneObject::Create("group");
  setup.group->SetActive(false);
  GameController& city = Controller();
  Frames(60);
  EXPECT_TRUE(setup.group->activeSelf());
  EXPECT_FALSE(battle->cityGroup.get());
  ASSERT_TRUE(setup.onConfirmed);
  setup.onConfirmed();
  Frames(60);
  EXPECT_TRUE(battle->cityGroup.get());
  EXPECT_EQ(city.loadedMaps, 1);
}

TEST_F(CityStart, AFirstLoginOpensTheTutorialWhoseOpeningStartsTheCar) {
  StaticHelper::GetUserProfile()->setUserNewPlayer(false);
  ASSERT_EQ(GameData::localTutorialIndex(), 0);
  TutorialManager& tutorial = content::BuildTutorial(platform::SceneObject::Create("ui"));
  car->status = AIStatus::Waiting;
  Controller();
  Frames(60);
  ASSERT_TRUE(battle->cityGroup.get());
  EXPECT_EQ(tutorial.status, TutorialType::Introduction);
  EXPECT_TRUE(tutorial.group->activeSelf());
  EXPECT_EQ(car->status, AIStatus::Waiting);  // the car waits for the opening
  Frames(300);  // the story camera's flight and the first message
  tutorial.NextButton();
  Frames(70);
  tutorial.NextButton();  // the character opening
  EXPECT_EQ(GameData::localTutorialIndex(), 1);
  EXPECT_EQ(car->status, AIStatus::Waiting);
  Frames(static_cast<int>(content::kCharacterOpeningLength * 60) + 5);
  EXPECT_EQ(GameData::localTutorialIndex(), 2);
  EXPECT_EQ(car->status, AIStatus::Idle);
  EXPECT_EQ(battle->status, BattleManager::Status::NonBattle);
}

TEST_F(CityStart, AMissingMapFallsBackToTheFirstCity) {
  StaticHelper::GetUserProfile()->setUserNewPlayer(false);
  platform::Assets::RegisterTemplate("Prefabs/City/City_1", [](platform::SceneObject& root) {
    root.SetName("first");
    content::AddCityMapParts(root);
  });
  GameData::AddCurrentFloor(200);  // a city model no map is built for
  Controller();
  Frames(60);
  ASSERT_TRUE(battle->cityGroup.get());
  EXPECT_EQ(battle->cityGroup->name(), "first");
}

}  // namespace
}  // namespace game::testing
