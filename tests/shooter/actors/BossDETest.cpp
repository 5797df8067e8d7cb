// Boss D (the tank that becomes a robot) and boss E (the cannon fortress):
// strength by stage, attack cycles, the transformation, and what death,
// a stage stop and removal leave pending.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/base/Random.h"
#include "shooter/actors/BossDController.h"
#include "shooter/actors/BossEController.h"
#include "shooter/actors/BossFixture.h"
#include "shooter/run/CollisionReflector_V.h"

namespace game::testing {
namespace {

using platform::Vec3;
using DState = BossDController::AIStatue;

class BossDE : public BossTest {
 protected:
  // The hostile bullets a call makes.
  template <class F>
  std::vector<Bullet_Self*> Made(F&& call) {
    std::set<const Bullet_Self*> before;
    for (auto& b : bullets->BulletList_Enemy) before.insert(b.get());
    call();
    std::vector<Bullet_Self*> out;
    for (auto& b : bullets->BulletList_Enemy)
      if (auto* p = b.get(); p && !before.count(p)) out.push_back(p);
    return out;
  }
  // Seeds the draw so that a robot's first volley of a cycle is the heavy pair.
  static void HeavyNext() {
    for (int32_t seed = 1;; ++seed) {
      platform::Random::Seed(seed);
      if (platform::Random::IntRange(0, 5) >= 3) {
        platform::Random::Seed(seed);
        return;
      }
    }
  }
  template <class P>
  bool WaitFor(P&& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step(1);
    return done();
  }
  BossDController& Tank(float stage) {
    auto& d = Boss<BossDController>("D", {0, 0, 0});
    d.SetStage(stage);
    return d;
  }
  bool Relay(const BossDController& d, size_t i) const { return d.HitCollider[i]->object().activeSelf(); }
};

TEST_F(BossDE, BossDGrowsWithTheStage) {
  struct Case {
    float stage;
    int32_t lv;
    float hp, tank, robot, heavy;
  } cases[] = {{0, 0, 1400, 3, 2, 10},  {4, 0, 1400, 3, 2, 10},  {5, 1, 2100, 5, 3, 14},
               {9, 1, 2100, 5, 3, 14},  {50, 10, 8400, 23, 12, 50}};
  PlayerAt({0, 0, 100});
  for (const Case& c : cases) {
    BossDController& d = Tank(c.stage);
    EXPECT_EQ(d.bossLv, c.lv) << c.stage;
    EXPECT_FLOAT_EQ(d.MaxHP, c.hp) << c.stage;
    EXPECT_FLOAT_EQ(d.HP, c.hp) << c.stage;
    d.motionStage = 0;
    auto tank = Made([&] { d.Shooting(); });
    ASSERT_EQ(tank.size(), 2u);
    EXPECT_FLOAT_EQ(tank[0]->damage, c.tank) << c.stage;
    d.motionStage = 1;
    d.shootCount = 1;
    auto volley = Made([&] { d.Shooting(); });
    ASSERT_EQ(volley.size(), 24u);
    EXPECT_FLOAT_EQ(volley[23]->damage, c.robot) << c.stage;
    d.shootCount = 0;
    HeavyNext();
    EXPECT_TRUE(Made([&] { d.Shooting(); }).empty());
    EXPECT_EQ(d.LT_ID.size(), 2u);
    auto heavy = Made([&] { Wait(2.05f); });  // the second of the pair is in flight
    ASSERT_FALSE(heavy.empty());
    EXPECT_FLOAT_EQ(heavy.back()->damage, c.heavy) << c.stage;
    EXPECT_FLOAT_EQ(heavy.back()->transform().localScale().x, 3);
    platform::DestroyNow(d.object());
  }
}

TEST_F(BossDE, TheTankDrivesUpFiresFiveVolleysThenDrivesOnWalking) {
  PlayerAt({0, 0, 0});
  BossDController& d = Tank(0);
  d.transform().SetPosition({0, 0, 30});
  d.StartAI();
  EXPECT_TRUE(Relay(d, 0));
  EXPECT_FALSE(Relay(d, 1));
  const float toGoal = Vec3::Distance(d.agent->destination(), {0, 0, 0});
  EXPECT_GE(toGoal, 7.0f);
  EXPECT_LE(toGoal, 12.3f);
  // The first drive plays no walk.
  Step(1);
  EXPECT_EQ(d.motionStage, 0);
  EXPECT_TRUE(d.animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
  ASSERT_TRUE(WaitFor([&] { return d.AICon == DState::Shooting; }, 20));
  const size_t before = Hostile();
  Wait(0.45f);
  EXPECT_EQ(Hostile() - before, 0u);  // the first volley comes 0.5 s after arrival
  Wait(2.1f);
  EXPECT_EQ(Hostile() - before, 10u);  // five volleys of two
  EXPECT_FALSE(d.IsScheduled(BossDController::kShootCall));
  ASSERT_TRUE(WaitFor([&] { return d.AICon == DState::Moving; }, 1));
  EXPECT_TRUE(d.animator->GetCurrentAnimatorStateInfo(0).IsName("walk"));
}

TEST_F(BossDE, HalfHealthTransformsUnhittableIntoTheRobot) {
  PlayerAt({0, 0, 0});
  BossDController& d = Tank(0);
  d.transform().SetPosition({0, 0, 9});
  d.StartAI();
  ASSERT_TRUE(WaitFor([&] { return d.AICon == DState::Shooting; }, 20));
  Wait(0.6f);  // a volley or so into the cycle
  d.BeingHit(800.0f);
  EXPECT_EQ(d.AICon, DState::Transforming);
  EXPECT_FALSE(d.IsScheduled(BossDController::kShootCall));
  EXPECT_FALSE(Relay(d, 0));
  EXPECT_FALSE(Relay(d, 1));
  EXPECT_FLOAT_EQ(d.HP, 600);  // the hit counts in full
  const size_t before = Hostile();
  ASSERT_TRUE(WaitFor([&] { return d.transStage == BossDController::kTransDone; }, 10));
  EXPECT_EQ(Hostile(), before);  // no volleys while transforming
  EXPECT_TRUE(Relay(d, 1));
  EXPECT_FALSE(Relay(d, 0));
  EXPECT_EQ(d.motionStage, 1);
  // The robot's clock has run out already: it stops and attacks at once.
  Step(1);
  EXPECT_FLOAT_EQ(d.agent->speed(), BossDController::kRobotSpeed);
  EXPECT_EQ(d.AICon, DState::Shooting);
  EXPECT_TRUE(d.IsScheduled(BossDController::kShootCall));
  EXPECT_TRUE(d.isTransform);
}

TEST_F(BossDE, HeavyShotsSurviveTheTransformationButNotDeathOrRemoval) {
  PlayerAt({0, 0, 0});
  BossDController& robot = Tank(0);
  robot.motionStage = 1;
  HeavyNext();
  robot.Shooting();
  robot.Damaged(700);  // half health: the transformation, the shot stays
  const size_t pending = Hostile();
  Wait(2.1f);
  EXPECT_EQ(Hostile(), pending + 2);

  BossDController& dying = Tank(0);
  dying.StartAI();
  dying.motionStage = 1;
  HeavyNext();
  dying.Shooting();
  Wait(0.8f);  // the first heavy shot is out
  dying.Damaged(5000);
  EXPECT_FALSE(dying.GetIsAlive());
  EXPECT_TRUE(dying.LT_ID.empty());
  const size_t out = Hostile();
  Wait(2.0f);
  EXPECT_EQ(Hostile(), out);
  EXPECT_FALSE(Relay(dying, 0));
  EXPECT_FALSE(Relay(dying, 1));
  // A one-hit kill from full health still runs the transformation's
  // animations, but the dead boss does not come back as a robot.
  ASSERT_TRUE(WaitFor([&] { return dying.transStage == BossDController::kTransDone; }, 10));
  EXPECT_EQ(dying.AICon, DState::Dead);
  EXPECT_FALSE(Relay(dying, 1));

  BossDController& removed = Tank(0);
  removed.motionStage = 1;
  HeavyNext();
  removed.Shooting();
  platform::Destroy(removed.object());
  const size_t gone = Hostile();
  Wait(2.1f);
  EXPECT_EQ(Hostile(), gone);
}

class BossETest : public BossDE {
 protected:
  BossEController& Fortress() {
    auto& e = Boss<BossEController>("J", {0, 0, 0});
    return e;
  }
  static bool On(const platform::Ref<CollisionReflector_V>& r) { return r->object().activeSelf(); }
  // Whether a bullet flies at the point.
  static bool FliesAt(const Bullet_Self& b, Vec3 p) {
    const Vec3 to = (p - b.transform().position()).normalized();
    return Vec3::Dot(b.transform().forward(), to) > 0.999f;
  }
};

TEST_F(BossETest, ItHasTheBaseHealthAndTransformsAtThreeQuarters) {
  BossEController& e = Fortress();
  EXPECT_FLOAT_EQ(e.MaxHP, 100);
  EXPECT_FLOAT_EQ(e.transHp, 0.75f);
  for (auto& c : e.CannonCollider) EXPECT_FALSE(On(c));
  EXPECT_NE(BossController::instance.get(), &e);
  e.StartAI();
  EXPECT_TRUE(On(e.HitCollider[0]));
  e.Damaged(24);
  EXPECT_FALSE(e.isTransform);
  e.Damaged(1);
  EXPECT_TRUE(e.isTransform);
  EXPECT_FALSE(On(e.HitCollider[0]));
  for (auto& c : e.CannonCollider) EXPECT_FALSE(On(c));  // bullets pass until the towers arm
}

TEST_F(BossETest, TheMainCannonAimsAtTheNearestWhileTowerThreeAimsAtThePlayer) {
  PlayerAt({0, 0, 40});
  BossEController& e = Fortress();
  e.StartAI();
  auto first = Made([&] { Step(1); });
  ASSERT_EQ(first.size(), 2u);  // the first pair comes on the first frame
  EXPECT_TRUE(FliesAt(*first[0], {0, 0, 40}));
  EXPECT_FLOAT_EQ(first[0]->transform().localScale().x, 5);
  const size_t fired = Hostile();
  Wait(4.9f);
  EXPECT_EQ(Hostile(), fired);
  Wait(0.2f);
  EXPECT_EQ(Hostile(), fired + 2);

  // An ally nearer than the player draws the fire.
  NPCScript& ally = *run->GetNPC(run->CreateNPC());
  ally.transform().SetPosition({10, 0, 0});
  ASSERT_FALSE(ally.GetIsEnemy());
  EXPECT_EQ(e.getClosestTarget(), &ally.object());
  auto main = Made([&] { e.tower0_Fire(); });
  ASSERT_EQ(main.size(), 2u);
  EXPECT_TRUE(FliesAt(*main[1], {10, 0, 0}));
  e.Cannon1_HP = e.Cannon3_HP = 100;
  auto t1 = Made([&] { e.tower1_Fire(); });
  ASSERT_EQ(t1.size(), 2u);
  EXPECT_TRUE(FliesAt(*t1[0], {10, 0, 0}));
  auto t3 = Made([&] { e.tower3_Fire(); });
  ASSERT_EQ(t3.size(), 2u);
  EXPECT_TRUE(FliesAt(*t3[0], {0, 0, 40}));
  // A destroyed tower does not fire, but keeps its rhythm.
  e.Cannon2_HP = 0;
  EXPECT_TRUE(Made([&] { e.tower2_Fire(); }).empty());
  EXPECT_FLOAT_EQ(e.Cannon2_Timer, 2);
}

TEST_F(BossETest, TheSecondFormFiresItsTowersAndOnlyTheyTakeHits) {
  PlayerAt({0, 0, 40});
  BossEController& e = Fortress();
  e.StartAI();
  e.Damaged(30);
  ASSERT_TRUE(WaitFor([&] { return e.currentMode == 1; }, 10));
  for (auto& c : e.CannonCollider) EXPECT_TRUE(On(c));
  EXPECT_FALSE(On(e.HitCollider[0]));
  EXPECT_FLOAT_EQ(e.Cannon4_HP, 100);
  // In 5.5 s: tower 1 five pairs, tower 2 two, tower 3 one, tower 4 one
  // single shot; the main cannon waits 15 s.
  const size_t before = Hostile();
  Wait(5.5f);
  EXPECT_EQ(Hostile() - before, 10u + 4u + 2u + 1u);
  // A tower hit box leads bullets to the boss itself.
  Bullet_Self& b = bullets->MakeABullet();
  b.Setup_time({}, {}, 50, 3, 10, BulletType::Normal);
  b.OnOverlapBegin(*e.CannonCollider[1]->object().Get<platform::Collider>());
  EXPECT_FLOAT_EQ(e.HP, 60);
  EXPECT_FLOAT_EQ(e.Cannon2_HP, 100);
}

TEST_F(BossETest, DeathAndTheStageStopHaltTheCannonsAndSwitchTheHitBoxesOff) {
  PlayerAt({0, 0, 40});
  BossEController& dead = Fortress();
  dead.StartAI();
  dead.Damaged(30);
  ASSERT_TRUE(WaitFor([&] { return dead.currentMode == 1; }, 10));
  dead.Damaged(100);
  EXPECT_FALSE(dead.GetIsAlive());
  for (auto& c : dead.CannonCollider) EXPECT_FALSE(On(c));
  const size_t deadShots = Hostile();
  Wait(16.0f);
  EXPECT_EQ(Hostile(), deadShots);

  BossEController& stopped = Fortress();
  stopped.StartAI();
  Step(1);
  stopped.Stop();
  EXPECT_FALSE(On(stopped.HitCollider[0]));
  const size_t stoppedShots = Hostile();
  Wait(6.0f);
  EXPECT_EQ(Hostile(), stoppedShots);

  // Killed in the same hit that transforms it: it never arms its towers.
  BossEController& oneHit = Fortress();
  oneHit.StartAI();
  oneHit.Damaged(500);
  EXPECT_TRUE(oneHit.isTransform);
  EXPECT_FALSE(oneHit.GetIsAlive());
  Wait(6.0f);
  EXPECT_EQ(oneHit.currentMode, 0);
  for (auto& c : oneHit.CannonCollider) EXPECT_FALSE(On(c));
}

}  // namespace
}  // namespace game::testing
