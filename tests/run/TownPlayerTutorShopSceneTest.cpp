// The runner's town scene on a profile that reaches the weapon shop's
// tutorial with both gun slots already worn (as after the stages): the
// tutorial's buy-and-equip cannot fill a full slot, so the scripted player
// frees slot 2 through the lower box's badge and equips through the box's
// equip button until the shop shows its exit, and leaves the shop with the
// tutorial on the mission step and both slots still worn. A fall in the
// mission tutorial's first mission is answered as elsewhere in the town.
#include <gtest/gtest.h>

#include "TownSceneFixture.h"
#include "platform/base/Log.h"
#include "shooter/base/NewShopUIScript.h"
#include "shooter/base/OneShopScript.h"
#include "shooter/run/PlayerController.h"
#include "shooter/run/KavoCenter.h"
#include "shooter/worldmap/NewTutorScript.h"

namespace {

class TownPlayerTutorShop : public testrun::TownSceneFixture {
 protected:
  static bool ShopOpen() {
    auto* hub = game::NewShopUIScript::GetInstance().get();
    auto* shop = hub ? hub->oneShop.get() : nullptr;
    return shop && shop->object().activeInHierarchy();
  }
};

TEST_F(TownPlayerTutorShop, BothSlotsWornTheTutorialsEquipGoesThroughAFreedSecondSlot) {
  auto profile = game::StaticHelper::GetUserProfile();
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setIntValue(10);
  auto& weapons = *profile->getUserWeaponMap();
  auto hand = weapons.at(1), second = weapons.at(101);
  hand->setLevel(1);
  second->setLevel(1);
  auto& slots = *profile->getUserEquiped();
  slots[1] = hand;
  slots[2] = second;
  platform::Scenes::LoadNow(content::kGameScene);
  Frames(60);
  platform::Log::Clear();

  bool shopSeen = false;
  for (int i = 0; i < 360 && game::KavoCenter::Status() == 10; ++i) {
    Played(0.5);
    shopSeen = shopSeen || ShopOpen();
  }
  EXPECT_TRUE(shopSeen);
  ASSERT_EQ(game::KavoCenter::Status(), 20);
  for (int i = 0; i < 20 && ShopOpen(); ++i) Played(0.5);
  EXPECT_FALSE(ShopOpen());
  auto* tutor = game::NewTutorScript::GetInstance().get();
  ASSERT_NE(tutor, nullptr);
  EXPECT_GE(tutor->stageNo, 3550);
  // Slot 1 keeps its gun; slot 2 holds an owned gun again.
  ASSERT_TRUE(slots.count(1) && slots.count(2));
  EXPECT_EQ(slots.at(1), hand);
  EXPECT_EQ(slots.at(2), second);
  EXPECT_EQ(Line("storyGivenUp"), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace

namespace {

class TownPlayerStoryFall : public testrun::TownSceneFixture {};

// The mission tutorial's first mission on a high floor with the first hand
// gun: the player falls in it, and taps the death cover's button while the
// story still waits for that mission's result, so the mission fails and is
// taken again.
TEST_F(TownPlayerStoryFall, AFallInTheFirstMissionIsAnsweredAndTheMissionTakenAgain) {
  auto profile = game::StaticHelper::GetUserProfile();
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setIntValue(20);
  game::StaticHelper::AddFloor(77);
  (*profile->getUserEquiped())[1] = profile->getUserWeaponMap()->at(1);
  platform::Scenes::LoadNow(content::kGameScene);
  Frames(60);
  platform::Log::Clear();

  auto* p = game::PlayerController::GetInstance().get();
  ASSERT_NE(p, nullptr);
  bool fell = false;
  for (int i = 0; i < 400 && !fell; ++i) {
    Played(0.5);
    fell = !p->IsAlive;
  }
  ASSERT_TRUE(fell);
  for (int i = 0; i < 120 && Line("missionsTaken") < 2; ++i) Played(0.5);
  EXPECT_EQ(Line("storyGivenUp"), 0);
  EXPECT_GE(Line("missionsLeft"), 1);
  EXPECT_GE(Line("missionsTaken"), 2);
  EXPECT_EQ(game::KavoCenter::Status(), 20);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
