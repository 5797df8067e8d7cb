// The actors the generated stages and the arena place: soldier groups per
// mission point, pooled squads, vehicles with their crews on spawn points,
// protected friends, auto spawners, the helicopter and the civilians.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "city/CharacterContent.h"
#include "platform/core/Assets.h"
#include "shooter/ShooterRunContent.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/SoldierContent.h"
#include "shooter/actors/StageActorsContent.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/run/HeliController.h"
#include "shooter/run/RunFixture.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/town/MapDataHolder.h"
#include "world/StageGrounds.h"

namespace game::testing {
namespace {

using K = UserKey::StageProgressType;
using platform::SceneObject;

// Sets up one generated stage or arena variant on a test run and checks which actors were placed
// and how they are equipped. The fixture gives the drama frame and the run's spawner the stock
// actors they place, then a test calls a set-up method of the frame. Results are read back from
// three places: the spawner's lists, the run's trigger and NPC lists, and the frame's mission
// point. Because the lists are shared, a test that sets up several variants clears the stage
// between them. The stock actors need their templates registered first.
class StageActorsTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    content::RegisterShooterRunTemplates();
    content::RegisterStageActorTemplates();
    content::RegisterStageGrounds();
    content::RegisterCharacterTemplates();
    auto& o = SceneObject::Create("Drama");
    frame = &o.Add<StageDramaScript>();
    frame->OrderPaper = content::BuildOrderPaper(o);
    frame->EnemyChar_NPC = Soldier(o);
    frame->Vehicle_pf = Inactive(content::kVehicleTemplate, o);
    frame->Villager_pf = Inactive(content::kVillagerTemplate, o);
    frame->VillagerCar_pf = Inactive(content::kVillagerCarTemplate, o);
    // The spawner gets an order paper, soldier and vehicle of its own, parented to its own object,
    // so neither holder depends on actors that live under the other.
    spawner->OrderPaper = content::BuildOrderPaper(spawner->object());
    spawner->EnemyChar_NPC = Soldier(spawner->object());
    spawner->Vehicle_pf = Inactive(content::kVehicleTemplate, spawner->object());
    auto& heliObj = SceneObject::Create("Heli");
    heli = &heliObj.Add<HeliController>();
    for (int32_t id : {12000000, 12000006, 12000007, 12000010, 12000011, 12000016})
      GameLanguageManager::languageMap[id] = "Stand here";
    Frames(1);
  }

  // Builds the soldier under the given parent and switches it off, so the stock soldier itself
  // takes no part in the stage.
  platform::Ref<SceneObject> Soldier(SceneObject& parent) {
    auto& s = content::BuildSoldier(SceneObject::Create("EnemyChar_NPC", &parent));
    s.SetActive(false);
    return s;
  }
  static platform::Ref<SceneObject> Inactive(std::string_view path, SceneObject& parent) {
    // The clone is switched off, not the loaded template, so a later load of the same path is not
    // affected by this flag.
    auto& copy = platform::Clone(*platform::Assets::LoadTemplate(std::string(path)), &parent.transform());
    copy.SetActive(false);
    return copy;
  }
  // Every actor of the last stage goes, as the run's clear-up does.
  void ClearStage() {
    spawner->StopGame();
    spawner->ClearGame();
    run->ClearNPC();
    run->ClearTrigger();
    run->ClearVehicle();
    frame->Clear();
    Frames(1);
  }
  int32_t Pooled() const { return static_cast<int32_t>(spawner->enemy_list.size()); }
  // The run's one car spawn point, or null.
  TriggerPointScript* CarSpawn() const {
    // Empty references are skipped and the first match wins, so this tells whether a car spawn
    // point exists, not how many there are.
    for (auto& t : run->trigger)
      if (auto* p = t.get(); p && p->poinType == PointType::spwanPoint_Car) return p;
    return nullptr;
  }
  // The run's registered protected ally, or null.
  NPCScript* Friend() const {
    // Looks in the run's own NPC list, not in the spawner's, because the protected ally is not one
    // of the pooled enemies.
    for (auto& n : run->NPC)
      if (auto* p = n.get(); p && p->isProtectTarget) return p;
    return nullptr;
  }

  // Both pointers are borrowed: the scene objects created in SetUp hold the components, and
  // nothing here deletes them.
  StageDramaScript* frame = nullptr;
  HeliController* heli = nullptr;
};

// One row per mission type, giving the whole expected cast. For example {5, 20, ..., 20, 4} reads:
// type 5 pools 20 soldiers, has no groups, spawn point, friend or auto spawn, and places 20
// walkers and 4 cars.
struct Case {
  int32_t type;
  int32_t pooled;         // soldiers of the registry
  bool groups, shown;     // soldiers at every mission point, shown from the start
  // heliCar only has meaning together with carSpawn. Type 4 has the spawn point alone, type 8 has
  // both.
  bool carSpawn, heliCar;  // a spawn point of a crewed police car or helicopter
  bool protectedFriend;
  float spawnEvery;  // the registry's auto spawn, 0 for none
  int32_t walkers, cars;
} const kCases[] = {
    {0, 0, true, true, false, false, false, 0, 15, 3},  {1, 0, true, false, false, false, false, 0, 15, 3},
    {2, 0, true, true, false, false, false, 0, 15, 3},  {3, 0, true, false, false, false, false, 0, 15, 3},
    {4, 0, false, false, true, false, false, 0, 15, 3}, {5, 20, false, false, false, false, false, 0, 20, 4},
    {6, 0, false, false, false, false, false, 0, 15, 3}, {7, 30, false, false, false, false, true, 0, 20, 4},
    {8, 0, false, false, true, true, false, 0, 20, 4},  {9, 0, false, false, false, false, false, 1, 0, 0},
    {10, 40, false, false, false, false, false, 0, 0, 0}, {11, 40, false, false, false, false, true, 0, 20, 4},
    {12, 0, false, false, false, false, false, 4, 15, 0}, {13, 35, false, false, false, false, true, 0, 0, 0},
};

// GoogleTest finds this overload by argument lookup and uses it to name the failing row; without
// it a Case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << "mission type " << c.type; }

// The fixture already derives from a test class, so only the parameter interface is mixed in; it
// is what supplies GetParam.
class StageActorsTypeTest : public StageActorsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(StageActorsTypeTest, PlacesItsSoldiersVehiclesAndCivilians) {
  const Case& c = GetParam();
  // Set by hand because SetUpRepeatArea takes only a map and a type, while the squad size of type
  // 5 follows the input stage: 20 soldiers up to stage 25, 30 at stage 26. The table's 20 for type
  // 5 relies on this value.
  frame->inputStage = 20;
  {
    frame->SetUpRepeatArea(3, c.type);
    EXPECT_EQ(Pooled(), c.pooled);
    for (auto& n : spawner->enemy_list) EXPECT_TRUE(n.get()->GetIsEnemy());
    // Only types 0 to 3 have groups. Types 0 and 2 show ordinary soldiers from the start; types 1
    // and 3 keep theirs inactive and make them defenders.
    if (c.groups) {
      auto* mp = frame->GetMissionPoint();
      ASSERT_NE(mp, nullptr);
      for (auto& t : mp->triggerPoint) {
        const auto& team = t.get()->GetNpc();
        ASSERT_GE(team.size(), 3u);
        ASSERT_LE(team.size(), 5u);
        std::set<int32_t> looks;
        for (auto& n : team) {
          NPCScript* npc = n.get();
          EXPECT_TRUE(npc->GetIsEnemy());
          EXPECT_EQ(npc->object().activeSelf(), c.shown);
          EXPECT_EQ(npc->outLookType, 2);
          EXPECT_EQ(npc->npcStrength, c.shown ? NpcStrength::Normal : NpcStrength::Defender);
          EXPECT_EQ(npc->isTimeCrsis, !c.shown);  // the car points' defenders warn their shots
          EXPECT_EQ(npc->isCoinflyToPlayer, !c.shown);
          ASSERT_NE(npc->order.get(), nullptr);
          EXPECT_EQ(npc->order.get()->OrderType, NpcAiType::Tower);
          looks.insert(npc->outLookIndex);
        }
        // The set collapses equal looks, so a team with looks 2, 2, 2 leaves one entry and a team
        // with 2, 3, 2 would leave two and fail.
        EXPECT_EQ(looks.size(), 1u);  // one look per point
      }
    }
    TriggerPointScript* spawn = CarSpawn();
    // Checked in both directions: a type without a spawn point must yield null, and only then may
    // the details below be skipped.
    EXPECT_EQ(spawn != nullptr, c.carSpawn);
    if (spawn) {
      VehicleScript* v = spawn->SpwanVehicle.get();
      ASSERT_NE(v, nullptr);
      EXPECT_TRUE(v->isEnemy);
      // OtherModel is the mark that tells the crewed helicopter of type 8 from the police car of
      // type 4.
      EXPECT_EQ(v->OtherModel.get() != nullptr, c.heliCar);
      EXPECT_TRUE(spawn->SpwanAtStart);
      EXPECT_TRUE(spawn->isSetCarArrowTarget);
      EXPECT_EQ(spawn->spwanTime, 3.0f);
      EXPECT_EQ(spawn->spwanLimit, 1);
      ASSERT_NE(v->Driver.get(), nullptr);
      ASSERT_EQ(v->Guest.size(), 1u);
      // Guest[0] can be read here because the assertion above has stopped the test unless there is
      // exactly one guest.
      for (NPCScript* crew : {v->Driver.get(), v->Guest[0].get()}) {
        EXPECT_EQ(crew->health_Max, 99999.0f);
        EXPECT_TRUE(crew->dontDisplayHp);
        EXPECT_TRUE(crew->isTimeCrsis);
        EXPECT_TRUE(crew->object().activeSelf());
      }
      EXPECT_TRUE(v->Driver.get()->canRideAndShoot);
      EXPECT_EQ(v->Driver.get()->order.get()->OrderType, NpcAiType::Chasing);
    }
    // Type 6 places its car directly in the spawner's list instead of on a spawn point, and the
    // player's arrow must aim at that car's object.
    if (c.type == 6) {
      ASSERT_EQ(spawner->vehicle_list.size(), 1u);
      VehicleScript* v = spawner->vehicle_list[0].get();
      ASSERT_NE(v->Driver.get(), nullptr);
      EXPECT_EQ(v->Guest.size(), 1u);
      EXPECT_EQ(player->ArrowTarget.get(), &v->object());
    } else {
      EXPECT_TRUE(spawner->vehicle_list.empty());
    }
    NPCScript* buddy = Friend();
    EXPECT_EQ(buddy != nullptr, c.protectedFriend);
    if (buddy) {
      EXPECT_FALSE(buddy->GetIsEnemy());
      EXPECT_TRUE(buddy->cannotBeTargeted);
      EXPECT_EQ(buddy->health_Max, 500.0f);
    }
    // The interval doubles as the switch: 0 means auto spawn must be off. Type 9 spawns every 1
    // second up to 40, type 12 every 4 seconds up to 100.
    EXPECT_EQ(spawner->isAutoSpwan, c.spawnEvery > 0);
    if (c.spawnEvery > 0) {
      EXPECT_EQ(spawner->spwanInterval, c.spawnEvery);
      EXPECT_EQ(spawner->spwanLimit, c.type == 9 ? 40 : 100);
      ASSERT_NE(spawner->stageNpc.get(), nullptr);
      EXPECT_TRUE(spawner->stageNpc.get()->Get<NPCScript>()->GetIsEnemy());
    }
    EXPECT_EQ(static_cast<int32_t>(spawner->villager_list.size()), c.walkers);
    EXPECT_EQ(static_cast<int32_t>(spawner->villagerCar_list.size()), c.cars);
    if (c.type == 9 || c.type == 10) {
      EXPECT_TRUE(heli->object().activeSelf());
      auto* center = MapDataHolder::GetInstance().get()->MapCenter.get();
      const platform::Vec3 above = center->transform().position() + platform::Vec3{0, 15, 0};
      // Compared exactly, with no frame run since the set-up, so the helicopter must already be in
      // place when the set-up returns. A centre at (0, 0, 0) would put it at (0, 15, 0).
      EXPECT_EQ(heli->transform().position(), above);
    }
  }
}

// Test names may hold only letters, digits and underscores and must be unique, so the type number
// is used, giving Type0 to Type13.
INSTANTIATE_TEST_SUITE_P(EveryType, StageActorsTypeTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return "Type" + std::to_string(info.param.type); });


TEST_F(StageActorsTest, TheRescuedManIsAttackedByFiveAndGuardedByThirty) {
  frame->SetUpRepeatArea(2, 13);
  NPCScript* man = Friend();
  ASSERT_NE(man, nullptr);
  TriggerPointScript* point = frame->GetMissionPoint()->triggerPoint[0].get();
  EXPECT_EQ(man->transform().position(), point->GetDummyItem(0)->transform().position());
  ASSERT_EQ(Pooled(), 35);
  // The list order matters: the five attackers are pooled first, then the thirty guards. Attacker
  // i stands at dummy place i + 1 since place 0 is the man's, so attacker 4 stands at place 5.
  for (int32_t i = 0; i < 35; ++i) {
    NPCScript* npc = spawner->enemy_list[static_cast<size_t>(i)].get();
    EXPECT_EQ(npc->outLookIndex, 4);
    if (i < 5) {
      // Warped onto the navigation mesh over the attacker's place.
      const platform::Vec3 at = npc->transform().position(), spot = point->GetDummyItem(i + 1)->transform().position();
      // Height is left out of the comparison because the warp onto the mesh may change y.
      EXPECT_FLOAT_EQ(at.x, spot.x) << i;
      EXPECT_FLOAT_EQ(at.z, spot.z) << i;
      EXPECT_EQ(npc->order.get()->OrderType, NpcAiType::Chasing);
      EXPECT_EQ(npc->order.get()->Target.get(), &man->object());
    } else {
      EXPECT_TRUE(npc->isDamgedToChasePlayer);
      EXPECT_EQ(npc->order.get()->OrderType, NpcAiType::Tower);
    }
  }
}

TEST_F(StageActorsTest, ArenaVariantsPlaceGrowingOpposition) {
  bool seen[3] = {};
  // The variant is drawn at random, so rounds repeat until all three have come up. The cap of 40
  // keeps the loop finite, and the last check fails if one never appeared.
  for (int round = 0; round < 40 && !(seen[0] && seen[1] && seen[2]); ++round) {
    frame->SetUpUnlimited();
    switch (frame->GetProgressType()) {
      case K::Timer: {
        seen[0] = true;
        ASSERT_TRUE(spawner->isAutoSpwan);
        EXPECT_EQ(spawner->spwanInterval, 1.0f);
        EXPECT_EQ(spawner->spwanLimit, 40);
        // This is the template that new soldiers are made from, so its values show what later
        // spawns will get.
        NPCScript* tpl = spawner->stageNpc.get()->Get<NPCScript>();
        EXPECT_EQ(tpl->health_Max, 10.0f);
        EXPECT_EQ(tpl->baseMiss, 20.0f);
        EXPECT_EQ(tpl->CoinValue, 1.0f);
        // Every 10 s from the set-up, later soldiers are a tenth stronger.
        Seconds(10.05f);
        EXPECT_FLOAT_EQ(tpl->health_Max, 11.0f);
        Seconds(10.0f);
        EXPECT_FLOAT_EQ(tpl->health_Max, 12.0f);
        EXPECT_TRUE(spawner->villager_list.empty());
        break;
      }
      case K::ClearTriggerPoint: {
        seen[1] = true;
        auto* mp = frame->GetMissionPoint();
        ASSERT_EQ(mp->GetPointLength(), 100);
        for (int32_t i : {0, 10, 99}) {
          const auto& team = mp->triggerPoint[static_cast<size_t>(i)].get()->GetNpc();
          ASSERT_EQ(team.size(), 4u);
          // Strength grows linearly with the point index: x is 1, 2 and 10.9 for points 0, 10 and
          // 99, so health is 30, 60 and 327 and attack 2, 4 and 21.8.
          const float x = 1.0f + 0.1f * static_cast<float>(i);
          for (auto& n : team) {
            EXPECT_FALSE(n.get()->object().activeSelf());
            EXPECT_FLOAT_EQ(n.get()->health_Max, 30.0f * x);
            EXPECT_FLOAT_EQ(n.get()->attack, 2.0f * x);
            EXPECT_EQ(n.get()->CoinValue, 2.0f);
          }
        }
        EXPECT_FLOAT_EQ(mp->triggerPoint[10].get()->GetNpc()[0].get()->health_Max, 60.0f);
        EXPECT_EQ(spawner->villager_list.size(), 15u);
        EXPECT_EQ(spawner->villagerCar_list.size(), 3u);
        EXPECT_EQ(spawner->villager_list[0].get()->CoinValue, 1.0f);
        EXPECT_TRUE(spawner->villager_list[0].get()->isCoinflyToPlayer);
        break;
      }
      case K::Car: {
        seen[2] = true;
        TriggerPointScript* spawn = CarSpawn();
        ASSERT_NE(spawn, nullptr);
        EXPECT_TRUE(spawn->willUpgradeCar);
        VehicleScript* v = spawn->SpwanVehicle.get();
        ASSERT_NE(v->Driver.get(), nullptr);
        // at() throws on an empty guest list, which GoogleTest reports as a failure, where a plain
        // index would read out of bounds.
        for (NPCScript* crew : {v->Driver.get(), v->Guest.at(0).get()}) {
          EXPECT_EQ(crew->baseMiss, 20.0f);
          EXPECT_EQ(crew->CoinValue, 3.0f);
          EXPECT_EQ(crew->NumberOfCoin, 2);
          EXPECT_TRUE(crew->isCoinflyToPlayer);
        }
        EXPECT_EQ(spawner->villagerCar_list.size(), 3u);
        break;
      }
      default: ADD_FAILURE() << "goal " << frame->GetProgressType();
    }
    // Without this the next round would still see old actors: the timer variant expects no
    // walkers, and CarSpawn could return the previous round's point.
    ClearStage();
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

}  // namespace
}  // namespace game::testing
