// The town mission run: progress by kind through the actors' reports, one
// completion and one reward, the result counters, the failure path and the
// boss fights that unlock buildings.
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "shooter/actors/SamllBossController.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/town/TownMissionFixture.h"

namespace game::testing {
namespace {

// Adds a wider mission search and shortcuts for reading living enemies and coins to the town
// mission scene.
class TownRun : public TownMissionTest {
 protected:
  // Returns the lowest id from 1 to 199 with this type, or -1. The wider range finds types that
  // the fixture's search over ids 1 to 8 may miss.
  static int32_t IdOf(int32_t type) {
    for (int32_t id = 1; id < 200; ++id)
      if (CityMissionScript::GetMissionTypeById(id) == type) return id;
    return -1;
  }
  // Skips references that have gone null as well as the dead. The result is a snapshot, so a test
  // can kill its members one by one without the list shifting under the loop.
  std::vector<NPCScript*> AliveEnemies() const {
    std::vector<NPCScript*> out;
    for (auto& n : spawner->enemy_list)
      if (auto* p = n.get(); p && p->GetIsAlive()) out.push_back(p);
    return out;
  }
  int64_t Coins() const { return profile->getUserCoins(); }
};

TEST_F(TownRun, KillsCountDownTheStreetFightWhichCompletesAndPaysOnce) {
  // Fixes the floor so the sums are exact: the win raises 9 to 10 and pays 120 for floor 10, while
  // the result panel still shows the 110 of floor 9.
  profile->setUserCurrentFloor(9);
  const int32_t id = IdOf(5);
  ASSERT_GT(id, 0);
  MakeAndStart(id);
  ASSERT_EQ(director->currentProgressType, K::Enemy);
  const int32_t target = static_cast<int32_t>(director->maxProgress);
  EXPECT_GE(target, 10);
  EXPECT_LE(target, 15);
  auto enemies = AliveEnemies();
  ASSERT_EQ(static_cast<int32_t>(enemies.size()), target);
  EXPECT_EQ(Progress(), std::to_string(target) + " enemies left");
  const int64_t coins = Coins();
  const int32_t fame = Setting(UserKey::Profile_Fame);
  // Stops one short of the target: with 10 enemies, i runs from 0 to 8, nine die and one is left
  // to finish the mission.
  for (int32_t i = 0; i + 1 < target; ++i) enemies[static_cast<size_t>(i)]->Die();
  EXPECT_EQ(Progress(), "1 enemies left");
  EXPECT_TRUE(director->IsPlayingMission());
  enemies.back()->Die();
  EXPECT_FALSE(director->IsPlayingMission());
  EXPECT_EQ(Progress(), "");
  EXPECT_EQ(profile->getUserCurrentFloor(), 10);
  // Floor 10 after the rise: 120 coins, 22 experience and 20 fame.
  EXPECT_EQ(Coins(), coins + 120);
  EXPECT_EQ(Setting(UserKey::Profile_Fame), fame + 20);
  // The panel shows the coins of the floor it was won on.
  Seconds(1);
  EXPECT_EQ(cut->MissionEnder_MissionReward.get()->text(), "Coins:110");
  EXPECT_EQ(cut->MissionEnder_MissionName.get()->text(), "Street fight");
}

TEST_F(TownRun, ASecondCompletionClearsPaysAndRaisesNothing) {
  const int32_t id = IdOf(5);
  MakeAndStart(id);
  // Reaches the target in one report without killing anyone, so enemies still standing can report
  // their deaths after the mission is over.
  director->AddProgress(K::Enemy, director->maxProgress);
  ASSERT_FALSE(director->IsPlayingMission());
  // The baselines are read after the first completion, since that one rightly changes coins,
  // floor, fame and slots. Only a second payout could move them from here.
  const int64_t coins = Coins();
  const int32_t floor = profile->getUserCurrentFloor();
  const int32_t fame = Setting(UserKey::Profile_Fame);
  const int32_t total = StaticHelper::GetTotalMissionAmount();
  std::vector<int32_t> slots;
  for (int32_t s = 0; s < 4; ++s) slots.push_back(Slot(1, s).getIntValue());
  // More deaths in the same moment, reported by the actors and directly.
  for (auto* npc : AliveEnemies()) npc->Die();
  director->AddProgress(K::Enemy, 5);
  StageDramaScript::ReportActor(K::Enemy, 1);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(profile->getUserCurrentFloor(), floor);
  EXPECT_EQ(Setting(UserKey::Profile_Fame), fame);
  EXPECT_EQ(StaticHelper::GetTotalMissionAmount(), total);
  for (int32_t s = 0; s < 4; ++s) EXPECT_EQ(Slot(1, s).getIntValue(), slots[static_cast<size_t>(s)]) << s;
}

// Starting at floor 10, the rise to 11 issues nothing, so an empty board gets two missions, while
// one waiting elsewhere prevents that. Starting at 5, the rise to 6 (2 mod 4) issues one itself;
// the board is then not empty and no further two follow.
TEST_F(TownRun, AClearThatLeavesNoMissionAnywhereIssuesTheFirstTwoAgain) {
  // A clear raises the floor first; floor 11 (3 mod 4) issues none.
  struct Case {
    int32_t floor;
    bool otherWaiting;
    int32_t issued;
  };
  for (const Case c : {Case{10, false, 2}, Case{10, true, 0}, Case{5, false, 1}}) {
    SCOPED_TRACE(::testing::Message() << "floor " << c.floor << (c.otherWaiting ? ", another waiting" : ""));
    // Empties the four slots of each of the ten towns and their waiting lists. The new profile's
    // own first mission would otherwise count as one still waiting.
    for (int32_t city = 1; city <= 10; ++city) {
      for (int32_t s = 0; s < 4; ++s) Slot(city, s).setIntValue(-1);
      City(city).getWaitMissionMap()->clear();
    }
    if (c.otherWaiting) Slot(2, 3).setIntValue(9);
    profile->setUserCurrentFloor(c.floor);
    MakeAndStart(IdOf(0));
    // Read after the start and just before the clear, so the difference counts only missions
    // issued by the clear. The next id moves on by one for each.
    const int32_t nextId = StaticHelper::GetAddMissionId();
    director->AddProgress(K::ClearWayPoint, director->maxProgress);
    ASSERT_FALSE(director->IsPlayingMission());
    EXPECT_EQ(profile->getUserCurrentFloor(), c.floor + 1);
    EXPECT_EQ(StaticHelper::GetAddMissionId(), nextId + c.issued);
    EXPECT_EQ(StaticHelper::GetTotalMissionAmount(), c.issued + (c.otherWaiting ? 1 : 0));
    // Lets the ending play out before the next case builds a mission with the same director.
    Seconds(10);
  }
}

TEST_F(TownRun, ReportsOutsideAMissionChangeNothing) {
  const int32_t floor = profile->getUserCurrentFloor();
  const int64_t coins = Coins();
  EXPECT_FALSE(CityMissionScript::ReportTownProgress(K::Enemy, 1));
  // With a target of 1, a report of 100 would be far more than enough. Nothing happens only
  // because no mission is being played.
  director->maxProgress = 1;
  director->AddProgress(K::Enemy, 100);
  director->AddProgress(K::Boss, 1);
  EXPECT_EQ(profile->getUserCurrentFloor(), floor);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Slot(1, 0).getIntValue(), 0);  // the new profile's first mission stays
}

TEST_F(TownRun, AnotherKindCountsNothingAndLeavesTheLine) {
  const int32_t id = IdOf(0);
  MakeAndStart(id);
  ASSERT_EQ(director->currentProgressType, K::ClearWayPoint);
  // A marker text: had the foreign reports redrawn the line, even with an unchanged count, "keep"
  // would be gone.
  hud->SetProgress("keep");
  director->AddProgress(K::Enemy, 3);
  director->AddProgress(K::Car, 3);
  EXPECT_EQ(director->currentProgress, 0);
  EXPECT_EQ(Progress(), "keep");
  EXPECT_TRUE(director->IsPlayingMission());
  // The way points count.
  director->AddProgress(K::ClearWayPoint, director->maxProgress);
  EXPECT_FALSE(director->IsPlayingMission());
}

// The divisor is kills plus one, so a run without a kill does not divide by zero: 10 shots and 4
// kills give 10 / 5 = 2, and 3 shots without a kill give 3 / 1 = 3.
TEST_F(TownRun, ShotsPerKillAreWholeShotsPerKillsPlusOne) {
  struct Case {
    int32_t shots, kills;
    float expected;
  } cases[] = {{10, 4, 2}, {3, 0, 3}, {0, 0, 0}, {9, 2, 3}};
  for (const auto& c : cases) {
    // The counters add up across calls, so each case has to start from zero.
    director->clearResult();
    // Each call counts once whatever its argument: ten calls with 7 are 10 shots, not 70, and the
    // 2 passed for a kill is not added either.
    for (int32_t i = 0; i < c.shots; ++i) director->Result_Add_RoundShot(7);
    for (int32_t i = 0; i < c.kills; ++i) director->Result_Add_EnemyHead(2);
    EXPECT_EQ(director->Result_GetResult()[1], c.expected) << c.shots << " " << c.kills;
  }
}

TEST_F(TownRun, TheClockRunsFromTheStartUntilTheResultIsRead) {
  MakeAndStart(IdOf(0));
  EXPECT_EQ(director->_misisonTime, 1);  // its first call comes at once
  // The extra hundredth puts the reading just past the fifth tick: 1 at the start plus 5 makes 6.
  Seconds(5.01f);
  EXPECT_EQ(director->_misisonTime, 6);
  // The restart ticks at once as well, so 6 + 1 + 2 gives 9. Had the old clock kept running, its
  // two ticks would make it 11.
  director->StartTimer();  // a restart does not run two clocks
  Seconds(2.01f);
  EXPECT_EQ(director->_misisonTime, 9);
  // Reading the result also stops the clock, which is why three more seconds leave it at 9.
  const auto result = director->Result_GetResult();
  EXPECT_EQ(result[0], 9);
  Seconds(3);
  EXPECT_EQ(director->_misisonTime, 9);
}

TEST_F(TownRun, ADeathFailsTheMissionWhichStaysInItsSlot) {
  const int32_t id = IdOf(0);
  MakeAndStart(id);
  // This reference turns null when the built object is destroyed, so it can witness the teardown
  // after the director has let go of it.
  platform::Ref<platform::SceneObject> built = director->MissionObject;
  ASSERT_NE(built.get(), nullptr);
  const int64_t coins = Coins();
  const int32_t floor = profile->getUserCurrentFloor();
  // The death enters through the run, not through the director, so the link between the two is
  // tested as well.
  run->OutGameII();
  EXPECT_FALSE(director->IsPlayingMission());
  Seconds(0.7f);
  EXPECT_EQ(built.get(), nullptr);
  EXPECT_TRUE(cut->MapRunner_UI.get()->object().activeSelf());
  Seconds(8);
  // Back on the map: the banner slid out, the controls free.
  EXPECT_EQ(cut->MapRunner_Upper.get()->anchoredPosition().y, 1000);
  EXPECT_FALSE(player->IsLockedStreetUI);
  EXPECT_EQ(Slot(1, 0).getIntValue(), id);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(profile->getUserCurrentFloor(), floor);
  // A kill now counts toward nothing; the mission can be played again.
  director->AddProgress(K::ClearWayPoint, 10);
  EXPECT_EQ(profile->getUserCurrentFloor(), floor);
  MakeAndStart(id);
  EXPECT_TRUE(director->IsPlayingMission());
}

TEST_F(TownRun, ADeathInTheCarTakesThePlayerOutBeforeTheMapBanner) {
  MakeAndStart(IdOf(0));
  // Marks the death as one in the car. Within 0.7 seconds the mark is cleared and the player's
  // body shows again; after the map banner has played, the body is hidden once more.
  director->SwitchOnCarEnd(true);
  director->FailMission();
  Seconds(0.7f);
  EXPECT_FALSE(director->DieOnCar);
  EXPECT_TRUE(player->TheOutlookBody.get()->activeSelf());
  EXPECT_TRUE(cut->MapRunner_UI.get()->object().activeSelf());
  Seconds(8);
  EXPECT_FALSE(player->TheOutlookBody.get()->activeSelf());
}

// Adds a bare boss figure to the town run, enough for a boss mission to be built, toured and won.
class BossFight : public TownRun {
 protected:
  void SetUp() override {
    TownRun::SetUp();
    // The template needs the controller, which the spawner lists as the boss, and a child with the
    // name kBossCam for the close-up. It must be registered before a test makes a boss mission.
    platform::Assets::RegisterTemplate("Prefabs/Velk/Boss/BossCon_All", [](platform::SceneObject& r) {
      r.SetName("BossCon_All");
      r.Add<SamllBossController>();
      // The boss's close-up camera point.
      auto& close = platform::SceneObject::Create(BetterCameraManager::kBossCam, &r);
      close.transform().SetLocalPosition({0, 2, 4});
      close.Add<platform::Camera>();
    });
  }
};

TEST_F(BossFight, OwningABuildingIssuesItsBossWhoseWinMakesTheNextBuyable) {
  // The levels tell a building's state: -2 is locked with no boss issued, -1 has its boss waiting,
  // 0 can be bought and 1 is owned. Owning building 0 lets the check issue the boss of building 1.
  Building(1, 0).setLevel(1);
  Building(1, 1).setLevel(-2);
  CityMissionScript::CheckBossMission();
  ASSERT_EQ(Building(1, 1).getLevel(), -1);
  int32_t slot = -1;
  // The mission id is 10000 plus the boss id, and 11 means town 1, building 1. The slot is
  // searched for because the first mission already occupies slot 0.
  for (int32_t s = 0; s < 4; ++s)
    if (Slot(1, s).getIntValue() == 10011) slot = s;
  ASSERT_GE(slot, 0);

  director->MakeMission(Slot(1, slot));
  Seconds(1);
  ASSERT_EQ(director->currentProgressType, K::Boss);
  EXPECT_EQ(director->maxProgress, 1);
  auto bosses = spawner->GetTheBossList();
  ASSERT_EQ(bosses.size(), 1u);
  auto* boss = bosses.front()->object().Get<SamllBossController>();
  EXPECT_EQ(boss->bossId, 11);
  // The boss and the player stand on the arena's two points.
  auto* arena = director->GetMissionPoint();
  ASSERT_NE(arena, nullptr);
  EXPECT_EQ(boss->transform().position(), arena->triggerPoint[0]->transform().position());
  EXPECT_EQ(player->MoveBody.get()->transform().position(), arena->triggerPoint[1]->transform().position());
  // The tour ends on the boss's cut-in; its button hands the mission over.
  Seconds(10);
  EXPECT_TRUE(cut->BossHead_UI.get()->object().activeSelf());
  EXPECT_FALSE(cut->canStartMission);
  cut->PressBossCutIn();
  Seconds(4);
  ASSERT_TRUE(cut->canStartMission);
  cut->PressStartMission();

  // Baselines are taken after the start, so the differences below come from the win alone.
  const int32_t floor = profile->getUserCurrentFloor();
  const int32_t fame = Setting(UserKey::Profile_Fame);
  const int32_t nextId = StaticHelper::GetAddMissionId();
  boss->BeingHit(boss->MaxHP);  // its death reports Boss 1
  EXPECT_FALSE(boss->GetIsAlive());
  EXPECT_FALSE(director->IsPlayingMission());
  EXPECT_EQ(Building(1, 1).getLevel(), 0);
  EXPECT_EQ(Setting(UserKey::Profile_BossKilled), 1);
  // 100 for the boss of building 1 plus the 20 a won mission gives. Unlike a normal mission, the
  // win leaves the floor as it was.
  EXPECT_EQ(Setting(UserKey::Profile_Fame), fame + 100 + 20);
  EXPECT_EQ(profile->getUserCurrentFloor(), floor);
  EXPECT_EQ(StaticHelper::GetAddMissionId(), nextId);  // no normal mission issued
  EXPECT_EQ(Slot(1, slot).getIntValue(), -1);
  EXPECT_EQ(director->BossUnlock, nullptr);
  // The next boss comes once the unlocked building is bought.
  const int32_t level2 = Building(1, 2).getLevel();
  // Building 1 stands at 0, unlocked but not bought, so the check must leave building 2 alone.
  // Only level 1 lets it move from -2 to -1.
  CityMissionScript::CheckBossMission();
  EXPECT_EQ(Building(1, 2).getLevel(), level2);
  Building(1, 1).setLevel(1);
  Building(1, 2).setLevel(-2);
  CityMissionScript::CheckBossMission();
  EXPECT_EQ(Building(1, 2).getLevel(), -1);
}

// The last digit of the id is the building and the rest is the town: 103 is town 10, building 3.
// The fame in these cases is 50 times the building plus 50, so 103 and 53 both give 200 despite
// their different towns.
TEST_F(BossFight, TheFameOfABossDependsOnlyOnItsBuilding) {
  struct Case {
    int32_t bossId, town, building, fame;
  } cases[] = {{11, 1, 1, 100}, {22, 2, 2, 150}, {103, 10, 3, 200}, {53, 5, 3, 200}};
  for (const auto& c : cases) {
    const int32_t fame = Setting(UserKey::Profile_Fame), killed = Setting(UserKey::Profile_BossKilled);
    Building(c.town, c.building).setLevel(-1);
    CityMissionScript::UnlockBoss(c.bossId);
    EXPECT_EQ(Building(c.town, c.building).getLevel(), 0) << c.bossId;
    EXPECT_EQ(Setting(UserKey::Profile_Fame), fame + c.fame) << c.bossId;
    EXPECT_EQ(Setting(UserKey::Profile_BossKilled), killed + 1) << c.bossId;
  }
}

TEST_F(BossFight, AnIdOutsideTheTownsBuildsNothing) {
  // Values a boss fight would overwrite with Boss and 1, so even a partly done build would show.
  director->currentProgressType = K::Enemy;
  director->maxProgress = 7;
  // Each id misses in its own way: 10 has building 0, 14 has building 4, 110 has town 11, and 0
  // has neither a town nor a building.
  for (int32_t id : {10, 14, 110, 0}) {
    director->BuildBossFight(id);
    EXPECT_EQ(director->currentProgressType, K::Enemy) << id;
    EXPECT_EQ(director->maxProgress, 7) << id;
    EXPECT_EQ(director->BossUnlock, nullptr) << id;
    EXPECT_TRUE(spawner->GetTheBossList().empty()) << id;
  }
}

TEST_F(BossFight, AMissionWithoutATourLeavesTheControlsFree) {
  Slot(1, 0).setIntValue(10014);  // no such boss: nothing is built, no tour queued
  director->MakeMission(Slot(1, 0));
  Seconds(0.61f);
  EXPECT_TRUE(cut->canStartMission);
  EXPECT_FALSE(player->IsLockedStreetUI);
}

// A tour that ends before the starter opens (1.2 s) has already given the
// start: the starter's opening must not take it back, or the mission could
// never be started.
TEST_F(BossFight, AStarterOpeningAfterAShortTourStillStartsTheMission) {
  Slot(1, 0).setIntValue(10014);  // nothing built: the tour ends at once
  director->MakeMission(Slot(1, 0));
  Seconds(0.61f);
  ASSERT_TRUE(cut->canStartMission);
  // Brings the time to 1.31 seconds, just past the starter's opening at 1.2.
  Seconds(0.7f);
  EXPECT_TRUE(cut->MissionStarter_UI.get()->object().activeSelf());
  ASSERT_TRUE(cut->canStartMission);
  cut->PressStartMission();
  // The press uses up the permission, so a second press cannot count as another start.
  EXPECT_FALSE(cut->canStartMission);
  EXPECT_TRUE(run->IsGameStarted());
}

TEST_F(BossFight, ALostFightLeavesTheBossInItsSlotAndTheBuildingLocked) {
  Building(1, 0).setLevel(1);
  Building(1, 1).setLevel(-2);
  CityMissionScript::CheckBossMission();
  int32_t slot = -1;
  for (int32_t s = 0; s < 4; ++s)
    if (Slot(1, s).getIntValue() == 10011) slot = s;
  ASSERT_GE(slot, 0);
  director->MakeMission(Slot(1, slot));
  Seconds(1);
  // Fails the mission through the director before the tour is over, so the fight is lost without
  // having been started.
  director->DieInMission();
  Seconds(8);
  EXPECT_EQ(Slot(1, slot).getIntValue(), 10011);
  EXPECT_EQ(Building(1, 1).getLevel(), -1);
  // A boss report that arrives after the loss must not unlock the building; it stays at -1 with
  // its boss still waiting in the slot.
  StageDramaScript::ReportActor(K::Boss, 1);
  EXPECT_EQ(Building(1, 1).getLevel(), -1);
}

}  // namespace
}  // namespace game::testing
