// The runner's town scene with the scripted town player and one car mission
// waiting at the first town's giver: the player takes it, rides as the
// gunner to the points, turns its sight on each point's guards through the
// view pad and clears them. Its view pad's finger stays down through the
// ride (lifted and put down again each frame it tapped the gun switch
// under it, leaving the gunner with the knife), and it keeps no thumb on
// the stick in the gunner's seat. In a car hunt it takes the wheel: the
// accelerator and the stick, after the fleeing vehicle, until it is wrecked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TownPlayer.h"
#include "TownSceneFixture.h"
#include "data/UserSetting.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/DriverScript.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/CityMissionScript.h"

namespace {

class TownPlayerCarMission : public testrun::TownSceneFixture {
 protected:
  void Watch() override {
    if (auto* missions = game::CityMissionScript::GetInstance().get())
      if (missions->IsPlayingMission()) builtType = missions->PlayingType();
    auto* p = game::PlayerController::GetInstance().get();
    if (p && p->CheckIsCarFighter()) {
      seated = true;
      if (p->gun_type == game::PlayerController::kCQBType) knifeInTheCar = true;
    }
    if (p && p->GetIsDrivingCar()) {
      atTheWheel = true;
      auto* driver = game::DriverScript::GetInstance().get();
      if (driver && driver->stepping) stepped = true;
      if (driver) topSpeed = std::max(topSpeed, driver->speed);
    }
  }

  // A mission of this type in the first town's slot 0, played until won.
  void RideAndWin(int32_t type, int32_t from = 6, int32_t to = 60) {
    auto profile = game::StaticHelper::GetUserProfile();
    // Past the story, with the gun the weapon shop's tutorial hands over.
    game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setIntValue(30);
    profile->setUserLevel(3);
    (*profile->getUserEquiped())[1] = profile->getUserWeaponMap()->at(1);
    int32_t id = -1;
    for (int32_t i = from; i < to && id < 0; ++i)
      if (game::CityMissionScript::GetMissionTypeById(i) == type && game::CityMissionScript::GetMissionCityPosById(i) == 1)
        id = i;
    ASSERT_GT(id, 0);
    for (auto& [key, city] : *profile->getUserCityMap())
      if (city)
        for (auto& [slot, row] : *city->getMissionMap())
          if (row) row->setIntValue(-1);
    auto& slot = *profile->getUserCityMap()->at(1)->getMissionMap()->at(0);
    slot.setIntValue(id);
    platform::Scenes::LoadNow(content::kGameScene);
    Frames(60);
    platform::Log::Clear();

    for (int i = 0; i < 120 && Line("missionsWon") < 1; ++i) Played(1);
    EXPECT_EQ(Line("missionsWon"), 1);
    EXPECT_EQ(Line("missionsLeft"), 0);
    // The kind the game built is the one the player counts as won; taking it
    // from the built mission leaves the shared generator untouched.
    EXPECT_EQ(builtType, type);
    EXPECT_EQ(TypesWonLine(), std::to_string(type));
    if (type == 6) {
      EXPECT_TRUE(atTheWheel);
      EXPECT_TRUE(stepped);
      EXPECT_GT(topSpeed, 3.0f);
      EXPECT_GT(Line("drivenSeconds"), 0);
      // Down from the car by its leave button once the hunt is won.
      auto* p = game::PlayerController::GetInstance().get();
      ASSERT_NE(p, nullptr);
      for (int i = 0; i < 10 && p->GetIsDrivingCar(); ++i) Played(1);
      EXPECT_FALSE(p->GetIsDrivingCar());
      EXPECT_EQ(Line("carsLeft"), 1);
    } else {
      EXPECT_TRUE(seated);
      EXPECT_FALSE(knifeInTheCar);
    }
    // The ride's slot was cleared by the win.
    EXPECT_NE(slot.getIntValue(), id);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  }

  std::string TypesWonLine() const {
    for (const auto& l : town.SummaryLines())
      if (l.key == "missionTypesWon") return std::get<std::string>(l.value);
    return "missing";
  }

  int32_t builtType = -1;
  bool seated = false, knifeInTheCar = false, atTheWheel = false, stepped = false;
  float topSpeed = 0;
};

// Shops by car (type 1) and boxes by car (type 3).
TEST_F(TownPlayerCarMission, TheGunnerClearsTheShopsGuardsAndWinsTheRide) { RideAndWin(1); }
TEST_F(TownPlayerCarMission, TheGunnerClearsTheBoxesGuardsAndWinsTheRide) { RideAndWin(3); }
// The car hunt, dealt from the late mission ids on.
TEST_F(TownPlayerCarMission, TheDriverRunsDownTheFleeingCarAndWinsTheHunt) { RideAndWin(6, 98, 400); }

}  // namespace
