// Soldiers: numbers by floor, identities, orders, the target search and its
// leash, the miss roll and warned shots, hits, death with its guard, coins,
// revival, and the stage-row fallback of the tutorial stage.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/physics/Physics.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"
#include "platform/render/Camera.h"
#include "rules/RulesNotices.h"
#include "rules/VelkFormula.h"
#include "rules/VelkUtils.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/RedRingScript.h"
#include "platform/ui/UiRect.h"
#include "city/CharacterContent.h"
#include "shooter/actors/SoldierContent.h"
#include "shooter/run/RunFixture.h"
#include "shooter/run/HpBarScript.h"
#include "shooter/run/TheCoinScript.h"
#include "shooter/worldmap/NewTutorScript.h"
#include "tables/shooter/StageEnemyFactor.h"

namespace game::testing {
namespace {

using platform::SceneObject;
using platform::Vec3;

// Soldiers are built directly at a chosen place and given a shared order paper, so a test can
// drive a single method without a spawner. Tests about removal or copying go through the spawner
// instead, since they need its list.
class NpcTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    content::RegisterCharacterTemplates();
    factory = &SceneObject::Create("Bullets").Add<Bullet_Manager>();
    auto& coin = SceneObject::Create("Coin", &coins->object());
    coin.Add<TheCoinScript>();
    // Inactive because it serves as the template; the coin count in the death test looks at active
    // coins only.
    coin.SetActive(false);
    coins->Coin_pf = coin;
    paper = &content::BuildOrderPaper(SceneObject::Create("Papers"));
    Frames(1);
  }
  // The position is set before the soldier is built and before a test calls Setup_Enemy, which
  // records the current position as lastChasePos.
  NPCScript& Soldier(const std::string& name, Vec3 at = {}) {
    auto& o = SceneObject::Create(name);
    o.transform().SetPosition(at);
    NPCScript& n = *content::BuildSoldier(o).Get<NPCScript>();
    n.OrderPaper = *paper;
    return n;
  }
  // Gives a fresh clone on every call, so a test can turn it into a patrol or chase order without
  // altering the shared paper.
  NPCorder& Card() { return *platform::Clone(paper->object()).Get<NPCorder>(); }
  // This is a running total in the profile, so tests compare it with a value read beforehand
  // rather than with a fixed number.
  static int32_t Kills() { return StaticHelper::GetUserSetting(UserKey::Profile_Killed)->getIntValue(); }
  void StartRun() {
    run->Setup(4, 1, false);
    run->StartGame();
  }

  Bullet_Manager* factory = nullptr;
  NPCorder* paper = nullptr;
};

TEST_F(NpcTest, FloorScaledNumbers) {
  struct Case {
    // Health and attack grow by 2 percent of their base per floor: at floor 33 health is 30 + 19.8
    // = 49.8, and at floor 100 it is 30 + 60 = 90. The miss chance falls as the floor rises; a
    // steady 0.3 per floor would give 35.1 at floor 33, but the whole number 35 is expected.
    int32_t floor;
    float hp, attack, miss;
  } cases[] = {{0, 30, 2, 45}, {33, 30 + 30 * 33 * 0.02f, 2 + 2 * 33 * 0.02f, 35}, {100, 90, 6, 15}};
  for (const Case& c : cases) {
    // The floor must be set before SetStatus, which works out the numbers at the time of the call.
    // A new soldier per case keeps earlier values out.
    profile->setUserCurrentFloor(c.floor);
    NPCScript& n = Soldier("S");
    n.SetStatus(25, 0, NpcStrength::Leader);
    EXPECT_FLOAT_EQ(n.health, c.hp) << c.floor;
    EXPECT_FLOAT_EQ(n.health_Max, c.hp) << c.floor;
    EXPECT_FLOAT_EQ(n.attack, c.attack) << c.floor;
    EXPECT_FLOAT_EQ(n.attack_CD_Max, 1.25f);
    EXPECT_FLOAT_EQ(n.baseMiss, c.miss) << c.floor;
    EXPECT_FLOAT_EQ(n.attack_Range, 25);
    EXPECT_EQ(n.npcStrength, NpcStrength::Leader);
  }
}

TEST_F(NpcTest, IdentitiesAndOrders) {
  NPCScript& e = Soldier("Guard", {3, 0, 4});
  e.Setup_Enemy();
  EXPECT_EQ(e.object().name(), "Guard_enemy");
  EXPECT_EQ(e.object().tag(), "Enemy");
  EXPECT_EQ(e.lastChasePos, (Vec3{3, 0, 4}));
  // The suffix is added on every call, so setting up the same soldier twice changes its name
  // again. Lookups by name depend on exactly one call.
  e.Setup_Enemy();
  EXPECT_EQ(e.object().name(), "Guard_enemy_enemy");
  NPCScript& a = Soldier("Pal");
  a.Setup_Freind();
  EXPECT_EQ(a.object().name(), "Pal_friendly");
  EXPECT_FALSE(a.GetIsEnemy());

  // Each kind starts as it should; the soldier keeps its own copy.
  NPCorder& card = Card();
  card.AttackMove({10, 0, 0});
  e.MakeOrder(card);
  // The soldier works on its own copy, stored under its OrderFile, so the card that was handed in
  // is not the order being run.
  EXPECT_NE(e.order.get(), &card);
  EXPECT_EQ(e.order->OrderType, NpcAiType::AttackMove);
  EXPECT_EQ(e.order->transform().parent(), &e.OrderFile->transform());
  EXPECT_EQ(e.agent->destination(), (Vec3{10, 0, 0}));
  EXPECT_TRUE(e.CharAni->GetCurrentAnimatorStateInfo(0).IsName("walk"));

  NPCorder& patrol = Card();
  patrol.Patrol(std::vector<Vec3>{{1, 0, 1}, {2, 0, 2}});
  // A leftover step from an earlier patrol would start the new one in the middle; the 5 makes the
  // reset to 0 visible.
  e.step = 5;
  e.MakeOrder(patrol);
  EXPECT_EQ(e.step, 0);
  EXPECT_EQ(e.agent->destination(), (Vec3{1, 0, 1}));
  EXPECT_EQ(e.order->MultiPos, patrol.MultiPos);  // the points are shared

  e.ChasingOrder(player->object());
  EXPECT_EQ(e.order->OrderType, NpcAiType::Chasing);
  EXPECT_EQ(e.TargetChase.get(), &player->object());

  // Set to Shooting by hand, since a turret order that wrongly reset the state would otherwise go
  // unnoticed.
  e.npcStatue = NpcStatue::Shooting;
  NPCorder& turret = Card();
  turret.Vehicle_Turret();
  e.MakeOrder(turret);
  EXPECT_EQ(e.npcStatue, NpcStatue::Shooting);  // a turret order changes nothing
  // No follow-up order was given in this test, so the soldier falls back to guarding as a Tower.
  e.nextOrder();
  EXPECT_EQ(e.order->OrderType, NpcAiType::Tower);
  EXPECT_EQ(e.npcStatue, NpcStatue::Moving);
  EXPECT_TRUE(e.CharAni->GetCurrentAnimatorStateInfo(0).IsName("idle"));

  // Started, it skips one frame; stopped, it idles.
  e.StartGame();
  EXPECT_TRUE(e.isStartGame);
  EXPECT_TRUE(e.isStartFrame);
  Frames(1);
  EXPECT_FALSE(e.isStartFrame);
  e.Stop();
  EXPECT_EQ(e.npcStatue, NpcStatue::Idling);

  // The amount is scaled, cut to a whole number and kept at one or more: 1 x 0.5 gives 1, 5 x 0.5
  // = 2.5 gives 2, and even 0 x 2 gives 1.
  for (auto [coins, ratio, left] : {std::tuple{1, 0.5f, 1}, {5, 0.5f, 2}, {0, 2.0f, 1}}) {
    e.SetDropCoin(3, coins, false);
    e.SetDropCoinAmount(ratio);
    EXPECT_EQ(e.NumberOfCoin, left) << coins << " " << ratio;
  }
}

TEST_F(NpcTest, APatrolWalksItsPointsInARing) {
  auto& floor = SceneObject::Create("Floor");
  // The floor is 1 m thick and sits half a metre down, so its top lies at height 0, where the
  // soldiers walk. It reaches 20 m each way, and the patrol points at 18 stay inside it.
  floor.transform().SetPosition({0, -0.5f, 0});
  floor.Add<platform::NavGeometry>().Set({.role = platform::NavRole::Walkable, .size = {40, 1, 40}});
  // The mesh is made from the geometry in the scene, so the floor must exist before this call.
  ASSERT_TRUE(platform::NavMesh::Build({.agentRadius = 0.5f, .cellSize = 0.25f}));
  NPCScript& n = Soldier("Walker", {10, 0, 10});  // the player, at the origin, is out of range
  n.Setup_Enemy();
  n.SetStatus(100, 1, 5, 1, 0);
  NPCorder& card = Card();
  // The legs are 8 m each from the start point onwards, and the way back from the third point to
  // the first is about 11.3 m.
  card.Patrol(std::vector<Vec3>{{18, 0, 10}, {18, 0, 18}, {10, 0, 18}});
  n.MakeOrder(card);
  n.StartGame();
  // Records the starting step and after that only the changes, so the list shows the order of the
  // points and not the time spent on each.
  std::vector<int32_t> steps{n.step};
  for (int f = 0; f < 60 * 20; ++f) {
    Frames(1);
    if (n.step != steps.back()) steps.push_back(n.step);
  }
  // Fewer than four entries would make the loop below read past the end, so this has to be an
  // assertion that stops the test.
  ASSERT_GE(steps.size(), 4u);
  // The expected steps are 0, 1, 2, 0; the fourth entry, 3 % 3 = 0, is the one that proves the
  // route closes into a ring.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(steps[i], static_cast<int32_t>(i % 3)) << i;
  EXPECT_EQ(n.npcStatue, NpcStatue::Moving);
}

TEST_F(NpcTest, AnInactiveTemplateKeepsItsChaseOrderForItsCopies) {
  auto& floor = SceneObject::Create("Floor");
  floor.transform().SetPosition({0, -0.5f, 0});
  floor.Add<platform::NavGeometry>().Set({.role = platform::NavRole::Walkable, .size = {40, 1, 40}});
  ASSERT_TRUE(platform::NavMesh::Build({.agentRadius = 0.5f, .cellSize = 0.25f}));
  auto& convoy = SceneObject::Create("Convoy");
  convoy.transform().SetPosition({8, 0, 8});
  NPCScript& tpl = Soldier("Template");
  // Switched off before it gets its order, because the case under test is an order given to an
  // agent that cannot move.
  tpl.object().SetActive(false);
  tpl.Setup_Enemy();
  // A baseline count rather than a cleared log, so warnings raised by the set-up above do not
  // matter.
  const int64_t warnings = platform::Log::Count(platform::LogLevel::Warning);
  NPCorder& card = Card();
  card.Chasing(convoy);
  tpl.RunOrder(card);
  // The template only keeps the order: nothing steers its switched-off agent.
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), warnings);
  EXPECT_EQ(tpl.order->OrderType, NpcAiType::Chasing);
  EXPECT_EQ(tpl.TargetChase.get(), &convoy);
  EXPECT_EQ(tpl.npcStatue, NpcStatue::Moving);

  // Each copy starts the kept order when it starts, and walks.
  spawner->SetSpwanNPC(tpl.object(), 1.0f, 3);
  spawner->StartGame();
  // At one copy per second, 2.1 seconds give two copies, still below the limit of 3.
  Seconds(2.1f);
  ASSERT_EQ(spawner->enemy_list.size(), 2u);
  for (auto& ref : spawner->enemy_list) {
    NPCScript* copy = ref.get();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->object().activeInHierarchy());
    EXPECT_EQ(copy->order->OrderType, NpcAiType::Chasing);
    EXPECT_EQ(copy->TargetChase.get(), &convoy);
    EXPECT_LT(Vec3::Distance(copy->agent->destination(), convoy.transform().position()), 0.5f);
  }
  Seconds(1.0f);
  // The convoy is about 11.3 m from the origin, so the first copy has to be within about 10.3 m of
  // it. Holding the order is not enough; it must really have walked.
  EXPECT_LT(Vec3::Distance(spawner->enemy_list.front()->transform().position(), convoy.transform().position()),
            Vec3::Distance(Vec3{}, convoy.transform().position()) - 1.0f);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), warnings);
  EXPECT_FALSE(tpl.object().activeSelf());
}

TEST_F(NpcTest, EnemiesPickTheNearestAndTheEarlierOnATie) {
  // Enemies can also aim at the player, so he is moved 50 m off to leave the choice among the
  // allies.
  player->object().transform().SetPosition({0, 0, 50});
  NPCScript& enemy = Soldier("Thug");
  enemy.Setup_Enemy();
  enemy.MakeOrder(Card());
  NPCScript* allies[3];
  // The first ally is the farthest at 9 m, and the other two tie at 6 m. Taking the first in the
  // list would pick index 0, and letting a later tie win would pick index 2, so index 1 proves
  // both rules.
  const Vec3 at[] = {{0, 0, 9}, {6, 0, 0}, {-6, 0, 0}};
  for (int i = 0; i < 3; ++i) {
    allies[i] = run->GetNPC(run->CreateNPC());
    allies[i]->Setup_Freind();
    allies[i]->object().SetActive(true);
    allies[i]->transform().SetPosition(at[i]);
  }
  enemy.TargetFinding();
  EXPECT_EQ(enemy.TargetEnemy.get(), &allies[1]->object());
  EXPECT_FLOAT_EQ(enemy.findEnemy_again_delay, 0.3f);

  // A target that dies is dropped at the next search.
  allies[1]->isAlive = false;
  // No frames pass in this test, so the 0.3 second pause between searches has to be cleared by
  // hand before searching again.
  enemy.findEnemy_again_delay = 0;
  enemy.TargetFinding();
  EXPECT_EQ(enemy.TargetEnemy.get(), &allies[2]->object());
}

TEST_F(NpcTest, ATowerOnALeashGivesUpTenMetresFromItsPost) {
  NPCScript& n = Soldier("Post", {0, 0, 0});
  n.Setup_Enemy();
  n.SetStatus(100, 2, 5, 1, 30);
  // Chase type 1 lets the soldier leave its post after a target, here with a leash of 10 m.
  n.SetChaseType(1, 10);
  n.MakeOrder(Card());
  auto& target = SceneObject::Create("Runner");
  // Out of shooting range at 20 m, which makes the soldier chase instead of fire.
  target.transform().SetPosition({0, 0, 20});
  n.TargetEnemy = target;
  n.TargetDetection();
  EXPECT_EQ(n.TargetChase_Auto.get(), &target);
  EXPECT_EQ(n.lastChasePos, (Vec3{0, 0, 0}));  // a tower keeps its post
  // Exactly 10 m from the post, so the limit itself already counts as too far.
  n.transform().SetPosition({0, 0, 10});
  n.TargetDetection();
  EXPECT_EQ(n.TargetEnemy.get(), nullptr);
  EXPECT_EQ(n.TargetChase_Auto.get(), nullptr);
  // Giving up also sends the soldier home: it is forced to move for a second, with the post as its
  // destination.
  EXPECT_FLOAT_EQ(n.forceMoveTimer, 1);
  EXPECT_EQ(n.agent->destination(), (Vec3{0, 0, 0}));

  // Holding (chase type 0), a target out of range is dropped at once.
  NPCScript& hold = Soldier("Hold");
  hold.SetStatus(100, 2, 5, 1, 0);
  hold.TargetEnemy = target;
  hold.TargetDetection();
  EXPECT_EQ(hold.TargetEnemy.get(), nullptr);
}

TEST_F(NpcTest, MissRollSmokeAndStun) {
  NPCScript& n = Soldier("Gunner", {0, 0, 4});
  n.Setup_Enemy();
  n.SetStatus(100, 3, 10, 1, 0);
  n.MakeOrder(Card());
  n.SetMiss(10);
  int misses = 0, shots = 0;
  for (int32_t seed = 1; seed <= 120; ++seed) {
    // The first 60 seeds shoot with clear sight and the other 60 in smoke, which raises the miss
    // limit from 10 to 40.
    n.isSmoked = seed > 60;
    // Seeding twice with the same value lets the test draw the roll that ShootEnemy is about to
    // draw. This holds only while the miss roll is the first random number ShootEnemy takes;
    // another draw placed before it would break the prediction.
    platform::Random::Seed(seed);
    const int32_t roll = VelkUtils::Throw100D();
    platform::Random::Seed(seed);
    // Target and cooldown are set again every round, so each call is free to fire at once.
    n.TargetEnemy = player->object();
    n.attack_CD = 0;
    n.ShootEnemy();
    ASSERT_FALSE(factory->BulletList_Enemy.empty());
    Bullet_Self& b = *factory->BulletList_Enemy.back();
    // The limit is inclusive: in clear sight a roll of 10 misses and a roll of 11 hits.
    EXPECT_EQ(b.willMiss, roll <= (n.isSmoked ? 40 : 10)) << seed;
    EXPECT_FALSE(b.isFriendly);
    EXPECT_FLOAT_EQ(b.damage, 3);
    EXPECT_FLOAT_EQ(n.attack_CD, 1);
    misses += b.willMiss;
    ++shots;
  }
  // Both outcomes must have occurred, otherwise the comparison above could pass with a flag that
  // never changes.
  EXPECT_GT(misses, 0);
  EXPECT_LT(misses, shots);

  // Stunned, the cooldown runs down but nothing is fired.
  const size_t before = factory->BulletList_Enemy.size();
  n.EatCondition(BulletType::Stun);
  // Starting from exactly 0, a value below zero afterwards shows that the cooldown kept running
  // although no bullet left.
  n.attack_CD = 0;
  n.ShootEnemy();
  EXPECT_EQ(factory->BulletList_Enemy.size(), before);
  EXPECT_LT(n.attack_CD, 0);
  Seconds(5.1f);
  EXPECT_FALSE(n.isStunned);
  const size_t flying = factory->BulletList_Enemy.size();  // the old shots have ended
  n.ShootEnemy();
  EXPECT_EQ(factory->BulletList_Enemy.size(), flying + 1);
}

TEST_F(NpcTest, WarnedShotsMixRingedAndCarOnlyShots) {
  auto& ring = SceneObject::Create("RingTemplate");
  ring.Add<platform::UiRect>();
  ring.Add<RedRingScript>();
  // The template stays inactive so that it does not appear as a ring itself.
  ring.SetActive(false);
  hud->Caution_pf = ring;
  NPCScript& n = Soldier("Warner", {0, 0, 4});
  n.Setup_Enemy();
  n.SetStatus(100, 3, 10, 1, 0);
  n.MakeOrder(Card());
  n.SetTimeCrsis();
  n.SetMiss(0);
  n.TargetEnemy = player->object();
  int ringed = 0, carOnly = 0;
  for (int i = 0; i < 40; ++i) {
    // Read before the shot, because firing decides anew whether the following shot is marked.
    const bool marked = n.isNextShotTimeCrsis;
    n.attack_CD = 0.5f;
    n.ShootEnemy();  // 0.6 s or less before the shot
    // Only an unmarked shot, one that can hurt the player, is announced by a ring; marked shots
    // damage nothing but the car.
    EXPECT_EQ(n.isCalledRed, !marked) << i;
    n.attack_CD = 0;
    n.ShootEnemy();
    Bullet_Self& b = *factory->BulletList_Enemy.back();
    EXPECT_EQ(b.onlyDamageCar, marked) << i;
    // Warned shots draw a new pause between 1 and 2 seconds instead of using the fixed cooldown of
    // 1 from SetStatus.
    EXPECT_GE(n.attack_CD, 1);
    EXPECT_LE(n.attack_CD, 2);
    (marked ? carOnly : ringed)++;
  }
  EXPECT_GT(ringed, 0);
  // One marked shot is certain, so more than one is needed to show that the random choice marks
  // shots as well.
  EXPECT_GT(carOnly, 1);  // the first shot counts as marked
}

TEST_F(NpcTest, ABlockedLineOfFireFiresNothing) {
  NPCScript& n = Soldier("Blocked", {0, 0, 6});
  n.Setup_Enemy();
  n.SetStatus(100, 3, 10, 1, 0);
  n.MakeOrder(Card());
  auto& wall = SceneObject::Create("Wall_block");
  // The wall stands halfway between the soldier at z 6 and the player at z 0, and is 4 m wide and
  // high around the height of 1.4, so it covers the whole line of fire.
  wall.transform().SetPosition({0, 1.4f, 3});
  platform::Physics::AddBox(wall, {.size = {4, 4, 0.5f}});
  player->object().transform().SetPosition({0, 1.4f, 0});
  n.TargetEnemy = player->object();
  // Set by hand so that the return to Moving after the blocked shot is a visible change.
  n.npcStatue = NpcStatue::Shooting;
  n.attack_CD = 0;
  n.ShootEnemy();
  EXPECT_TRUE(factory->BulletList_Enemy.empty());
  EXPECT_EQ(n.TargetEnemy.get(), nullptr);  // chase type 0 drops it
  EXPECT_EQ(n.npcStatue, NpcStatue::Moving);
}

TEST_F(NpcTest, DeathCountsOncePaysCoinsAndIsRemoved) {
  StartRun();
  // The template has to be assigned before CreateNPC copies it, and the lambda keeps that order
  // inside one expression. The soldier must come from the spawner, since its removal from
  // enemy_list is checked at the end.
  NPCScript& n = *spawner->GetNPC([&] {
    spawner->EnemyChar_NPC = content::BuildSoldier(SceneObject::Create("Template", &spawner->object()));
    spawner->EnemyChar_NPC->SetActive(false);
    return spawner->CreateNPC();
  }());
  n.SetHp(10);
  n.SetDropCoin(4, 5, false);
  n.MakeOrder(Card());
  n.StartGame();
  const int32_t kills = Kills();
  const float progress = run->CurrentProgress;
  // 10 - 10 leaves exactly 0, the edge between a wounded and a dead soldier.
  n.BeingHit(10);  // 0 counts as dead
  EXPECT_FALSE(n.GetIsAlive());
  EXPECT_EQ(n.npcStatue, NpcStatue::Dead);
  EXPECT_EQ(Kills(), kills + 1);
  EXPECT_FLOAT_EQ(run->CurrentProgress, progress + 1);
  // Hits and a second death (a destroyed vehicle's crew) change nothing.
  n.BeingHit(50);
  n.Die();
  EXPECT_EQ(Kills(), kills + 1);
  EXPECT_FLOAT_EQ(run->CurrentProgress, progress + 1);
  EXPECT_FLOAT_EQ(n.health, 0);
  Seconds(1.6f);
  int lying = 0;
  // The list can hold empty references and inactive coins, so both are filtered out before
  // counting.
  for (auto& c : coins->coin_list)
    if (auto* coin = c.get(); coin && coin->object().activeSelf()) {
      ++lying;
      EXPECT_FLOAT_EQ(coin->value, 4);
    }
  EXPECT_EQ(lying, 5);
  // After 1.6 seconds the coins are out but the dead soldier is still listed; it leaves within the
  // 3.5 seconds that follow.
  EXPECT_EQ(spawner->enemy_list.size(), 1u);
  Seconds(3.5f);
  EXPECT_TRUE(spawner->enemy_list.empty());
  // The list being empty does not prove the object was destroyed, so it is looked up by name too.
  // The copy carries the template's name plus the suffix from Setup_Enemy.
  EXPECT_EQ(platform::FindByName("Template_enemy"), nullptr);
}

TEST_F(NpcTest, RevivalComesEightToElevenSecondsLater) {
  // Several seeds give different waits, and the wait is read back from the soldier, so the timing
  // below follows whatever was rolled.
  for (int32_t seed : {1, 2, 3, 4, 5, 6}) {
    platform::Random::Seed(seed);
    NPCScript& n = Soldier("Phoenix");
    n.Setup_Enemy();
    n.SetHp(20);
    n.SetRepwanAble(8, 1, 4);
    n.MakeOrder(Card());
    n.StartGame();
    Frames(1);
    n.Die();
    EXPECT_GE(n.respwan_timer, 8);
    EXPECT_LE(n.respwan_timer, 11);
    const float wait = n.respwan_timer;
    Seconds(2.1f);
    EXPECT_FALSE(n.CharAni->object().activeSelf());  // the body is gone
    // Stops 0.1 seconds before the revival. With a wait of 9, for example, 2.1 + 6.8 = 8.9 seconds
    // have passed and the soldier is still dead; the next 0.2 bring it to 9.1.
    Seconds(wait - 2.1f - 0.1f);
    EXPECT_FALSE(n.GetIsAlive());
    Seconds(0.2f);
    EXPECT_TRUE(n.GetIsAlive());
    EXPECT_FLOAT_EQ(n.health, 20);
    EXPECT_TRUE(n.CharAni->object().activeSelf());
    EXPECT_EQ(n.npcStatue, NpcStatue::Moving);
    // Destroyed at once, so a revived soldier does not live on into the round for the next seed.
    platform::DestroyNow(n.object());
  }
}

TEST_F(NpcTest, WhoseDeathReportsWhat) {
  StartRun();
  auto& tutorObj = SceneObject::Create("Tutor");
  // The tutor has to be in the scene before the gangster dies, because the death is counted on it.
  auto& tutor = tutorObj.Add<NewTutorScript>();
  const float progress = run->CurrentProgress;
  const int32_t kills = Kills();

  NPCScript& gangster = Soldier("Gangster");
  gangster.Setup_Enemy();
  // This flag sends the death to the tutor, which is why the run's progress stays where it was.
  gangster.DieCallTutor = true;
  gangster.Die();
  EXPECT_EQ(tutor.guyDieNum, 1);

  NPCScript& ally = Soldier("Pal");
  ally.Setup_Freind();
  ally.Die();
  EXPECT_FLOAT_EQ(run->CurrentProgress, progress);  // neither reports progress
  EXPECT_EQ(Kills(), kills + 2);                     // both count as kills

  NPCScript& escort = Soldier("Escort");
  escort.Setup_Freind();
  escort.SetProtectTarget(true);
  escort.SetHp(10);
  escort.BeingHit(4);
  // The escort's health is shown on the boss bar: 10 - 4 = 6 of 10 gives 0.6.
  EXPECT_FLOAT_EQ(hud->Boss_Hp->fillAmount(), 0.6f);
  escort.BeingHit(6);
  EXPECT_FALSE(run->IsGameStarted());  // the escort's death loses the stage
  EXPECT_TRUE(hud->Die_UI->activeSelf());
}

TEST_F(NpcTest, HurtOnlyLateInTheShotAndTheBarShowsTheRatio) {
  NPCScript& n = Soldier("Target");
  n.Setup_Enemy();
  n.SetHp(100);
  // The second argument pair is a place within the shooting animation, from 0 to 1. A hit at 0.5
  // must not cut the shot short, while at 0.8 the hurt animation may take over.
  for (auto [at, hurt] : {std::pair{0.5f, false}, {0.8f, true}}) {
    n.CharAni->Play("shooting", 0, at);
    n.BeingHit(1);
    EXPECT_EQ(n.CharAni->GetCurrentAnimatorStateInfo(0).IsName("hurt"), hurt) << at;
  }
  EXPECT_EQ(n.HpBar.get(), nullptr);  // the test HUD has no bar template
  NPCScript& boss = Soldier("Caller");
  // Registered before the look is changed, so that the boss model can be found.
  content::RegisterSoldierTemplates();
  boss.SetBossIIOutLook();
  ASSERT_NE(boss.CharAni.get(), nullptr);
  EXPECT_EQ(boss.CharAni->object().name(), "Boss_B_Model");
  // The scale is put on the model's parent, not on the model itself.
  EXPECT_FLOAT_EQ(boss.CharAni->transform().parent()->localScale().x, 0.6f);
}

TEST_F(NpcTest, LooksSwapTheBodyOrDressTheAlly) {
  NPCScript& police = Soldier("Cop");
  // The weapon is attached before the look changes, since the new body brings its own hand for it
  // to be moved into.
  auto& baton = SceneObject::Create("Baton", &police.object());
  baton.SetActive(false);
  police.CqWeapon = baton;
  police.SetCqWeapon();
  police.Setup_Enemy();
  EXPECT_EQ(police.Model_Friend.get(), nullptr);
  police.SetOutLook(1, 2);
  EXPECT_EQ(police.HBN->bodyName, "Prefabs/Character/Enemy/Police_2");
  ASSERT_NE(police.CharAni.get(), nullptr);
  // CharAni must now point into the new body, or later animation calls would play on the replaced
  // one.
  EXPECT_TRUE(police.CharAni->transform().IsChildOf(police.HBN->transform()));
  auto* gunSlot = police.HBN->equipments[2].get();
  ASSERT_NE(gunSlot, nullptr);
  // The baton moves beside the gun slot and the slot is hidden, so the soldier shows one weapon
  // and not two.
  EXPECT_EQ(baton.transform().parent(), gunSlot->transform().parent());  // in the hand
  EXPECT_TRUE(baton.activeSelf());
  EXPECT_FALSE(gunSlot->object().activeSelf());
  police.SetOutLook(7, 1);  // another type keeps the model
  EXPECT_EQ(police.HBN->bodyName, "Prefabs/Character/Enemy/Police_2");

  for (int32_t type : {1, 2, 3}) {
    NPCScript& n = Soldier("Random");
    // The type is chosen before Setup_Enemy, which makes the actual roll. No seed is set here, so
    // the test checks the bounds: 1 to 3 for type 1, 1 to 8 for type 2 and 4 to 5 for type 3.
    n.SetWillRandomOutLook(type);
    n.Setup_Enemy();
    const int lo = type == 3 ? 4 : 1, hi = type == 1 ? 3 : (type == 2 ? 8 : 5);
    EXPECT_GE(n.outLookIndex, lo) << type;
    EXPECT_LE(n.outLookIndex, hi) << type;
  }

  NPCScript& pal = Soldier("Buddy");
  pal.Setup_Freind(3);
  EXPECT_EQ(pal.object().name(), "Buddy_friendly");
  EXPECT_TRUE(pal.Model_Friend->activeSelf());
  ASSERT_NE(pal.CharAni.get(), nullptr);
  EXPECT_TRUE(pal.CharAni->transform().IsChildOf(pal.Model_Friend->transform()));
  Frames(1);
  // For a friend the animator in use is the one inside Model_Friend, so a caller of Animator()
  // drives the visible body.
  EXPECT_EQ(pal.Animator(), pal.CharAni.get());
}

TEST_F(NpcTest, AWarningSoldierBehindShowsAnArrowInsteadOfTheRing) {
  auto& ringTpl = SceneObject::Create("RingTemplate");
  ringTpl.Add<platform::UiRect>();
  ringTpl.Add<RedRingScript>();
  ringTpl.SetActive(false);
  hud->Caution_pf = ringTpl;
  // The camera hangs on the player at eye height and looks along positive z, so the first case is
  // in front and the two at z -10 are behind.
  auto& cam = SceneObject::Create("Cam", &player->object());
  cam.transform().SetLocalPosition({0, 1.6f, 0});
  player->MainCamera = cam.Add<platform::Camera>();
  struct Case {
    Vec3 at;
    bool onScreen, left, right;
  } cases[] = {{{0, 0, 10}, true, false, false}, {{-10, 0, -10}, false, true, false}, {{10, 0, -10}, false, false, true}};
  for (const Case& c : cases) {
    // The arrow flags stay set once raised, so they are cleared to keep one case from passing on
    // the result of the one before.
    hud->isLeftCauOpen = hud->isRightCauOpen = false;
    NPCScript& n = Soldier("Warner", c.at);
    n.CallRedMark();
    ASSERT_NE(n.redRing.get(), nullptr);
    const Vec3 p = n.redRing->Get<platform::UiRect>()->anchoredPosition3D();
    if (c.onScreen) {
      EXPECT_LT(std::abs(p.x), 667.0f);
      EXPECT_LT(std::abs(p.y), 375.0f);
    } else {
      // A ring for a soldier behind the camera is still created but parked far above the screen,
      // so code that uses redRing must not take it as proof of a visible ring.
      EXPECT_EQ(p, (Vec3{0, 2000, 0}));
    }
    EXPECT_EQ(hud->isLeftCauOpen, c.left);
    EXPECT_EQ(hud->isRightCauOpen, c.right);
  }
  // The ring shrinks, fades and goes by itself.
  Seconds(0.9f);
  int rings = 0;
  // Counts active rings only; the switched-off template is also a RedRingScript and must not be
  // included.
  for (auto* r : platform::FindAll<RedRingScript>()) rings += r->object().activeInHierarchy();
  EXPECT_EQ(rings, 0);
}

// The base tutorial's fight (and an arena set up after it, which keeps its
// stage) plays on row 1 and logs nothing; a stage beyond the table is a
// content fault and is named once.
TEST_F(NpcTest, NegativeStagesPlayOnRowOneQuietly) {
  const auto& base = *VelkDatabase::GetStageFactor(1);
  // Stage 0 supplies the reference health that the negative stages are compared with.
  StageProgress::scenarioStage = 0;
  NPCScript& first = Soldier("Stage 0 gangster");
  first.SetDropCoin(true);
  const float firstHp = VelkFormula::GetEnemyHP(&first, NpcStrength::Normal);
  for (int32_t stage : {-110, -3, -1000}) {
    StageProgress::scenarioStage = stage;
    // Cleared for every stage, so an entry found below belongs to the stage named in the failure
    // text.
    platform::Log::Clear();
    NPCScript& n = Soldier("Tutor gangster");
    n.SetDropCoin(true);
    EXPECT_FLOAT_EQ(n.CoinValue, static_cast<float>(base.getCoinValue())) << stage;
    EXPECT_EQ(n.NumberOfCoin, base.getCoinDrop()) << stage;
    EXPECT_TRUE(n.isCoinflyToPlayer);
    // Starts at 0, so if the call throws, the comparison after it fails as well instead of reading
    // an undefined value.
    float hp = 0;
    EXPECT_NO_THROW(hp = VelkFormula::GetEnemyHP(&n, NpcStrength::Normal));
    EXPECT_FLOAT_EQ(hp, firstHp) << stage;
    // Civilian health is a product of two rows: the factor in row -9999 times the value in row 1.
    EXPECT_FLOAT_EQ(VelkFormula::GetVillHP(), static_cast<float>(VelkDatabase::GetStageFactor(-9999)->getVillHp()) *
                                                  static_cast<float>(base.getVillHp()))
        << stage;
    // Switching the coins off is done before the log is read, so that this path has to be quiet
    // too.
    n.SetDropCoin(false);
    for (const auto& entry : platform::Log::Entries())
      EXPECT_LT(entry.level, platform::LogLevel::Warning) << stage << ": " << entry.text;
  }
  StageProgress::scenarioStage = 200;
  platform::Log::Clear();
  NPCScript& far = Soldier("Far gangster");
  // Called twice on purpose: the row is missing both times, but only one error may be logged for
  // it.
  far.SetDropCoin(true);
  far.SetDropCoin(true);
  EXPECT_FLOAT_EQ(far.CoinValue, static_cast<float>(base.getCoinValue()));
  int npcErrors = 0;
  // Level, stage and script name must all match, because other readers of the same missing row may
  // log their own error.
  for (const auto& entry : platform::Log::Entries())
    npcErrors += entry.level == platform::LogLevel::Error && entry.text.find("stage 200") != std::string::npos &&
                 entry.text.find("NPCScript") != std::string::npos;
  EXPECT_EQ(npcErrors, 1);  // one error, however often the row is read
  // The strict table lookup itself stays strict.
  EXPECT_THROW(VelkDatabase::GetStageFactor(-35), std::out_of_range);
}

}  // namespace
}  // namespace game::testing
