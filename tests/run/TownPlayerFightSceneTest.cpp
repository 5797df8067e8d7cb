// The runner's town scene with the scripted town player and one fight
// waiting at the first town's giver. A street fight whose guns run dry goes
// on with the melee weapon (the switch button past a spent gun) instead of
// standing before its enemies until the end; a chase's gunner turns its sight on the car
// the screen's arrow points at and shoots it out; a gun with rounds is
// taken up in the car and after the melee weapon.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TownPlayer.h"
#include "TownSceneFixture.h"
#include "platform/base/Log.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "profile/UserKey.h"
#include "rules/StaticHelper.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/core/Scenes.h"
#include "profile/UserCity.h"
#include "data/UserSetting.h"
#include "shooter/actors/NPCStandScript.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/BuildingBuyer.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/town/CityObjectScript.h"
#include "shooter/worldmap/MissionOpenerScript.h"

namespace {

class TownPlayerFight : public testrun::TownSceneFixture {
 protected:
  void Watch() override {
    auto* p = game::PlayerController::GetInstance().get();
    if (p && p->gun_type == game::PlayerController::kCQBType) meleeInHand = true;
  }
  bool meleeInHand = false;
  void GunTakenUp(int32_t type, int32_t hand);
  void ChaseAlone(int32_t floor, bool played);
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
  // Every bullet gone, in the magazines (also the stored one of a spare the
  // player may have bought) and in reserve: the HUD reads "0/0".
  auto* p = game::PlayerController::GetInstance().get();
  p->bullet = 0;
  p->weapon1_frontCap = 0;
  p->weapon2_frontCap = 0;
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

// The weapon in hand set as a fight may leave it (`hand` 1: the second gun,
// spent; -1: the melee weapon, the guns loaded); the player's switch button
// brings the loaded first gun.
void TownPlayerFight::GunTakenUp(int32_t type, int32_t hand) {
  ASSERT_GT(MissionAtFirstGiver(type), 0);
  // A second gun worn beside the first (the mission's set-up reads both).
  auto profile = game::StaticHelper::GetUserProfile();
  auto& worn = *profile->getUserEquiped();
  for (const auto& [id, w] : *profile->getUserWeaponMap())
    if (w && w->getType() == game::UserKey::ItemType::Gun && w != worn[1] && w->getUnlockLevel() <= 999) {
      if (w->getLevel() < 1) w->setLevel(1);
      worn[2] = w;
      break;
    }
  platform::Log::Clear();
  auto* missions = game::CityMissionScript::GetInstance().get();
  ASSERT_NE(missions, nullptr);
  for (int i = 0; i < 60 && !missions->IsPlayingMission(); ++i) Played(1);
  ASSERT_TRUE(missions->IsPlayingMission());
  Played(12);  // past the street tour
  auto* p = game::PlayerController::GetInstance().get();
  ASSERT_TRUE(p->theWeapon2) << "no second gun worn";
  // The hand set as the fight left it, by the game's own switch.
  for (int i = 0; i < 3 && p->currentWeaponNumber != hand; ++i) {
    p->PressSwitchGun();
    for (int k = 0; k < 120 && p->IsSwitchingWeapon; ++k) Played(1.0 / 60);
  }
  ASSERT_EQ(p->currentWeaponNumber, hand);
  if (hand == 1) {
    p->bullet = 0;
    p->weapon2_frontCap = 0;
    p->weapon2_MaxCap = 0;
    p->displayBulletNum();
  }
  for (int i = 0; i < 20 && missions->IsPlayingMission() && p->currentWeaponNumber != 0; ++i) Played(1);
  EXPECT_EQ(p->currentWeaponNumber, 0) << "the loaded first gun was not taken up";
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// Seated in a car the melee weapon reaches no one: the spent gun goes for
// the loaded one.
TEST_F(TownPlayerFight, ASeatedGunnerTakesUpTheLoadedGunPastASpentOne) {
  GunTakenUp(1, 1);
  EXPECT_TRUE(game::PlayerController::GetInstance()->IsCarSeated());
}

// A new mission fills the guns, not the hand.
TEST_F(TownPlayerFight, TheMeleeWeaponGivesWayToAGunWithRounds) { GunTakenUp(5, -1); }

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

// A second giver waits while a mission runs: walked into then, it opens no
// popup (whose Play would build a second mission over the first and leave
// the first one's points and guards standing in the street). Once the
// mission is over the giver offers its mission again.
TEST_F(TownPlayerFight, AGiverWalkedIntoDuringAMissionOffersNothing) {
  const int32_t first = MissionAtFirstGiver(5);
  ASSERT_GT(first, 0);
  const int32_t second = MissionAtSecondGiver(first);
  ASSERT_GT(second, 0);
  auto* stands = game::CityObjectScript::GetInstance().get();
  ASSERT_NE(stands, nullptr);
  ASSERT_GE(stands->MissionNPC_Stand.size(), 2u);
  ASSERT_TRUE(stands->MissionNPC_Stand[1].get() && stands->MissionNPC_Stand[1]->object().activeInHierarchy());
  auto* missions = game::CityMissionScript::GetInstance().get();
  for (int i = 0; i < 60 && !missions->IsPlayingMission(); ++i) Played(1);
  ASSERT_TRUE(missions->IsPlayingMission());
  Played(12);  // past the street tour
  ASSERT_TRUE(missions->IsPlayingMission());
  // Into the second giver's place, as a walk past it would bring the player.
  auto* p = game::PlayerController::GetInstance().get();
  auto* opener = game::MissionOpenerScript::GetInstance().get();
  ASSERT_NE(opener, nullptr);
  auto intoGiver = [&] {
    // Read afresh: the mission's end (a fall reloads the town) may have
    // made the scene's objects again.
    stands = game::CityObjectScript::GetInstance().get();
    p = game::PlayerController::GetInstance().get();
    opener = game::MissionOpenerScript::GetInstance().get();
    EXPECT_TRUE(stands && p && opener);
    if (!stands || !p || !opener || stands->MissionNPC_Stand.size() < 2 || !stands->MissionNPC_Stand[1].get()) return false;
    bool popup = false;
    const platform::Vec3 giver = stands->MissionNPC_Stand[1]->object().transform().position();
    platform::Transform& body = p->MoveBody.get() ? p->MoveBody->transform() : p->object().transform();
    auto put = [&](platform::Vec3 to) {
      body.SetPosition(to);
      if (auto* agent = p->nma.get()) agent->Warp(to);
    };
    for (int i = 0; i < 30; ++i) {
      put(giver + platform::Vec3{6, 0, 0});
      platform::Engine::Step(1.0f / 60);
    }
    for (int i = 0; i < 60; ++i) {
      put(giver);
      platform::Engine::Step(1.0f / 60);
      if (opener->Scaler && opener->Scaler->object().activeInHierarchy()) popup = true;
    }
    const platform::Vec3 root = p->object().transform().position();
    EXPECT_LT(std::hypot(root.x - giver.x, root.z - giver.z), 1.0f) << "the player was not brought to the giver";
    return popup;
  };
  EXPECT_FALSE(intoGiver()) << "a giver's popup opened during a mission";
  EXPECT_EQ(missions->playingMission->getIntValue(), first);
  // Once the mission is over (won, or the player fell) the giver offers again.
  auto playing = [] {
    auto* m = game::CityMissionScript::GetInstance().get();
    return m && m->IsPlayingMission();
  };
  for (int i = 0; i < 240 && playing(); ++i) Played(1);
  ASSERT_FALSE(playing());
  Frames(8 * 60);  // the end's cover and camera, the player left alone
  ASSERT_FALSE(playing());
  auto giverShown = [] {
    auto* st = game::CityObjectScript::GetInstance().get();
    return st && st->MissionNPC_Stand.size() > 1 && st->MissionNPC_Stand[1].get() &&
           st->MissionNPC_Stand[1]->object().activeInHierarchy();
  };
  // A won mission's result waits for the player's tap on its exit.
  for (int i = 0; i < 240 && !giverShown(); ++i) Played(0.25);
  ASSERT_TRUE(giverShown());
  ASSERT_FALSE(playing());
  EXPECT_TRUE(intoGiver()) << "the giver's popup never opened after the mission";
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace

namespace {

// A mission that beat the player (it fell) leaves its giver for last on
// the map: the next mission taken is the other giver's, not the same one
// again.
TEST_F(TownPlayerFight, AGiverWhoseMissionBeatThePlayerIsTriedLast) {
  const int32_t first = MissionAtFirstGiver(5);
  ASSERT_GT(first, 0);
  const int32_t second = MissionAtSecondGiver(first);
  ASSERT_GT(second, 0);
  auto* missions = game::CityMissionScript::GetInstance().get();
  ASSERT_NE(missions, nullptr);
  for (int i = 0; i < 60 && !missions->IsPlayingMission(); ++i) Played(1);
  ASSERT_TRUE(missions->IsPlayingMission() && missions->playingMission);
  const int32_t beaten = missions->playingMission->getIntValue();
  Played(12);  // past the street tour
  // A blow the player does not survive.
  auto* p = game::PlayerController::GetInstance().get();
  ASSERT_NE(p, nullptr);
  p->FakeBulletPlayer(p->Health + 1);
  for (int i = 0; i < 60 && missions->IsPlayingMission(); ++i) Played(1);
  ASSERT_FALSE(missions->IsPlayingMission());
  for (int i = 0; i < 120; ++i) {
    missions = game::CityMissionScript::GetInstance().get();
    if (missions && missions->IsPlayingMission()) break;
    Played(1);
  }
  ASSERT_TRUE(missions && missions->IsPlayingMission() && missions->playingMission);
  EXPECT_NE(missions->playingMission->getIntValue(), beaten);
  EXPECT_EQ(missions->playingMission->getIntValue(), beaten == first ? second : first);
  EXPECT_EQ(Line("missionsLeft"), 1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace

namespace {

// A chase from the self-driving car that the worn guns cannot carry (the
// floor's police cars need more than their rounds) is declined at its
// giver's popup: the other giver's mission is played and the chase stays in
// its slot for stronger guns.
TEST_F(TownPlayerFight, AChaseTheGunsCannotCarryIsDeclinedForTheOtherGiversMission) {
  const int32_t chase = MissionAtFirstGiver(4);
  ASSERT_GT(chase, 0);
  game::StaticHelper::GetUserProfile()->setUserCurrentFloor(60);
  const int32_t other = MissionAtSecondGiver(chase);
  ASSERT_GT(other, 0);
  ASSERT_NE(game::CityMissionScript::GetMissionTypeById(other), 4);
  ASSERT_NE(game::CityMissionScript::GetMissionTypeById(other), 8);
  auto playing = [] {
    auto* m = game::CityMissionScript::GetInstance().get();
    return m && m->IsPlayingMission() && m->playingMission;
  };
  for (int i = 0; i < 120 && !playing(); ++i) Played(1);
  ASSERT_TRUE(playing());
  EXPECT_EQ(game::CityMissionScript::GetInstance()->playingMission->getIntValue(), other);
  EXPECT_EQ(Line("chasesDeclined"), 1);
  EXPECT_EQ(game::StaticHelper::GetUserProfile()->getUserCityMap()->at(1)->getMissionMap()->at(0)->getIntValue(), chase);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// The popup does not say how many police cars a chase draws: the player
// weighs its guns against the most the floor's range may draw. The new
// profile's guns carry all three of floor 15's cars, but at floor 33 only
// three of the four the range may draw there (a fourth was left at 147 HP
// with both guns spent, the mission neither won nor lost).
struct ChaseFloor {
  int32_t floor;
  bool declined;
};

class TownPlayerChaseFloor : public TownPlayerFight, public ::testing::WithParamInterface<ChaseFloor> {};

TEST_P(TownPlayerChaseFloor, AChaseIsTakenOnlyWhenTheGunsCarryTheMostCarsItMayDraw) {
  const ChaseFloor c = GetParam();
  const int32_t chase = MissionAtFirstGiver(4);
  ASSERT_GT(chase, 0);
  game::StaticHelper::GetUserProfile()->setUserCurrentFloor(c.floor);
  const auto range = game::CityMissionScript::getMinMaxByStage(4, c.floor);
  ASSERT_LT(range[0], range[1] - 1) << "the floor's range draws one count only";
  const int32_t other = MissionAtSecondGiver(chase);
  ASSERT_GT(other, 0);
  auto playing = [] {
    auto* m = game::CityMissionScript::GetInstance().get();
    return m && m->IsPlayingMission() && m->playingMission;
  };
  for (int i = 0; i < 120 && !playing(); ++i) Played(1);
  ASSERT_TRUE(playing());
  EXPECT_EQ(game::CityMissionScript::GetInstance()->playingMission->getIntValue(), c.declined ? other : chase);
  EXPECT_EQ(Line("chasesDeclined"), c.declined ? 1 : 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Floors, TownPlayerChaseFloor, ::testing::Values(ChaseFloor{15, false}, ChaseFloor{33, true}),
                         [](const ::testing::TestParamInfo<ChaseFloor>& info) {
                           return "Floor" + std::to_string(info.param.floor);
                         });

// With no other mission on the map a declined chase is tried once more,
// weighed at its fewest cars: at floor 33 the guns carry two of its police
// cars and the chase is played (rather than crossing back and forth for
// nothing); at floor 60 they carry not even its fewest three and it stays
// in its slot.
void TownPlayerFight::ChaseAlone(int32_t floor, bool played) {
  const int32_t chase = MissionAtFirstGiver(4);
  ASSERT_GT(chase, 0);
  game::StaticHelper::GetUserProfile()->setUserCurrentFloor(floor);
  platform::Log::Clear();
  auto playing = [] {
    auto* m = game::CityMissionScript::GetInstance().get();
    return m && m->IsPlayingMission() && m->playingMission;
  };
  for (int i = 0; i < 400 && !playing() && (played || Line("chasesDeclined") < 2); ++i) Played(1);
  ASSERT_EQ(playing(), played);
  if (played) {
    EXPECT_EQ(game::CityMissionScript::GetInstance()->playingMission->getIntValue(), chase);
    EXPECT_EQ(Line("chasesDeclined"), 1);
  } else {
    EXPECT_GE(Line("chasesDeclined"), 2) << "declined once, then again at its fewest cars";
  }
  EXPECT_EQ(game::StaticHelper::GetUserProfile()->getUserCityMap()->at(1)->getMissionMap()->at(0)->getIntValue(), chase);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(TownPlayerFight, AChaseAloneOnTheMapIsTakenWhenTheGunsCarryItsFewestCars) { ChaseAlone(33, true); }

TEST_F(TownPlayerFight, AChaseAloneOnTheMapBeyondItsFewestCarsStaysInItsSlot) { ChaseAlone(60, false); }

// A map boss that beat the player waits for the next level while other
// missions wait; a chase declined even at its fewest cars is none of them.
// The five-hour runs crossed back and forth for good between such a chase
// and the boss put off for it: no level came, for no mission was played.
TEST_F(TownPlayerFight, ABossPutOffForAChaseTheGunsCannotCarryIsFoughtAgain) {
  const int32_t chase = MissionAtFirstGiver(4, 4);
  ASSERT_GT(chase, 0);
  auto profile = game::StaticHelper::GetUserProfile();
  profile->setUserCurrentFloor(60);
  // The first town's third boss at the second giver, and the hand gun at
  // the level runs lose it with.
  profile->getUserCityMap()->at(1)->getMissionMap()->at(1)->setIntValue(10013);
  profile->getUserWeaponMap()->at(1)->setLevel(5);
  const int32_t level = profile->getUserLevel();
  Reload();
  platform::Log::Clear();
  auto fighting = [] {
    auto* m = game::CityMissionScript::GetInstance().get();
    return m && m->IsPlayingMission() && m->PlayingType() > 9999;
  };
  for (int i = 0; i < 400 && Line("bossesFought") < 1; ++i) Played(1);
  ASSERT_EQ(Line("bossesFought"), 1);
  for (int i = 0; i < 200 && fighting(); ++i) Played(1);
  ASSERT_FALSE(fighting()) << "the fight did not end";
  ASSERT_EQ(Line("bossesBeaten"), 0) << "the fight was won: nothing put off";
  for (int i = 0; i < 600 && Line("bossesFought") < 2; ++i) Played(1);
  EXPECT_EQ(Line("bossesFought"), 2) << "the boss stayed put off";
  EXPECT_GE(Line("chasesDeclined"), 2) << "declined once, then again at its fewest cars";
  EXPECT_EQ(profile->getUserLevel(), level);
  EXPECT_EQ(profile->getUserCityMap()->at(1)->getMissionMap()->at(0)->getIntValue(), chase);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// A building's popup that opened at its stand as the player fell there lies
// over the death cover's exit: the player closes it, then leaves through
// the cover, and the mission ends.
TEST_F(TownPlayerFight, AFallUnderABuildingsPopupIsLeftThroughThePopupAndTheDeathCover) {
  ASSERT_GT(MissionAtFirstGiver(5), 0);
  platform::Log::Clear();
  auto playing = [] {
    auto* m = game::CityMissionScript::GetInstance().get();
    return m && m->IsPlayingMission();
  };
  for (int i = 0; i < 60 && !playing(); ++i) Played(1);
  ASSERT_TRUE(playing());
  Played(12);  // past the street tour
  auto* buyer = game::BuildingBuyer::GetInstance().get();
  ASSERT_NE(buyer, nullptr);
  buyer->Setup(game::StaticHelper::GetCityBuilding(1, 0));
  Frames(60);
  ASSERT_TRUE(buyer->Scaler && buyer->Scaler->object().activeInHierarchy());
  auto* p = game::PlayerController::GetInstance().get();
  ASSERT_NE(p, nullptr);
  p->FakeBulletPlayer(p->Health + 1);
  for (int i = 0; i < 60 && playing(); ++i) Played(1);
  EXPECT_FALSE(playing()) << "the fallen player never left through the death cover";
  buyer = game::BuildingBuyer::GetInstance().get();
  EXPECT_FALSE(buyer && buyer->Scaler && buyer->Scaler->object().activeInHierarchy());
  for (int i = 0; i < 30 && Line("missionsLeft") < 1; ++i) Played(1);
  EXPECT_EQ(Line("missionsLeft"), 1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
