// The runner's town scene with the scripted town player and one fight
// waiting at the first town's giver. A street fight whose guns run dry goes
// on with the melee weapon (the switch button past a spent gun) instead of
// standing before its enemies until the end; a chase's gunner turns its sight on the car
// the screen's arrow points at and shoots it out.
#include <gtest/gtest.h>

#include "TownPlayer.h"
#include "TownSceneFixture.h"
#include "platform/base/Log.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/CityMissionScript.h"

namespace {

class TownPlayerFight : public testrun::TownSceneFixture {
 protected:
  void Watch() override {
    auto* p = game::PlayerController::GetInstance().get();
    if (p && p->gun_type == game::PlayerController::kCQBType) meleeInHand = true;
  }
  bool meleeInHand = false;
};

TEST_F(TownPlayerFight, AStreetFightWithItsGunsSpentGoesOnWithTheMeleeWeapon) {
  ASSERT_GT(MissionAtFirstGiver(5), 0);
  platform::Log::Clear();
  auto* missions = game::CityMissionScript::GetInstance().get();
  ASSERT_NE(missions, nullptr);
  for (int i = 0; i < 60 && !missions->IsPlayingMission(); ++i) Played(1);
  ASSERT_TRUE(missions->IsPlayingMission());
  Played(12);  // past the street tour, in the fight
  ASSERT_FALSE(meleeInHand) << "the melee weapon came before the guns ran dry";
  // Every bullet gone, in the magazine and in reserve: the HUD reads "0/0".
  auto* p = game::PlayerController::GetInstance().get();
  p->bullet = 0;
  p->weapon1_MaxCap = 0;
  p->weapon2_MaxCap = 0;
  p->displayBulletNum();
  const float spentAt = missions->currentProgress;
  const bool wonBefore = missions->isMissionOver;
  ASSERT_FALSE(wonBefore);
  for (int i = 0; i < 120 && missions->IsPlayingMission() && missions->currentProgress <= spentAt; ++i) Played(1);
  EXPECT_TRUE(meleeInHand) << "the player never took the melee weapon";
  // The fight goes on: an enemy falls to the blade, or the player falls to
  // them and the mission ends (taken again later with full guns).
  EXPECT_TRUE(missions->currentProgress > spentAt || !missions->IsPlayingMission())
      << "the fight stood still after the guns ran dry";
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(TownPlayerFight, TheChasesGunnerShootsOutTheCarTheArrowShows) {
  const int32_t id = MissionAtFirstGiver(4);
  ASSERT_GT(id, 0);
  platform::Log::Clear();
  for (int i = 0; i < 200 && Line("missionsWon") < 1; ++i) Played(1);
  EXPECT_EQ(Line("missionsWon"), 1);
  EXPECT_EQ(Line("missionsLeft"), 0);
  EXPECT_NE(game::StaticHelper::GetUserProfile()->getUserCityMap()->at(1)->getMissionMap()->at(0)->getIntValue(), id);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
