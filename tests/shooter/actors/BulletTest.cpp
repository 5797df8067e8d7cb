// Bullets: critical rolls, the player's boosts, the grenade's ground fuse,
// the blast's target order, the hit box and the routing by collider name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/device/Clock.h"
#include "rules/VelkUtils.h"
#include "shooter/actors/BossBullet.h"
#include "shooter/actors/BossController.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/actors/BulletContent.h"
#include "shooter/run/CollisionReflector_V.h"
#include "shooter/run/RunFixture.h"

namespace game::testing {
namespace {

using platform::SceneObject;
using platform::Vec3;

// A boss that notes what the other blast targets had taken when its turn came.
class WatchingBoss : public BossController {
 public:
  std::vector<float> seen;
  platform::Ref<NPCScript> npc;
  platform::Ref<PoliceCarController> car;
  // Takes the snapshot before the base class applies the damage. npc and car are dereferenced
  // here, so both must be set before the boss can be hit.
  void BeingHit(float amount) override {
    seen = {npc->health, car->HP};
    BossController::BeingHit(amount);
  }
};

class BulletTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    factory = &SceneObject::Create("Bullets").Add<Bullet_Manager>();
    Frames(1);
  }
  // A bullet with a trigger hit box, as the templates give it.
  Bullet_Self& Bullet(bool hostile = false) {
    // The box is attached before any Setup call, because Setup_time and Setup_Target rewrite its
    // depth.
    Bullet_Self& b = hostile ? factory->MakeEnemyBullet() : factory->MakeABullet();
    b.hitBox = platform::Physics::AddBox(b.object(), {.size = {0.2f, 0.2f, 0.2f}, .isTrigger = true});
    return b;
  }
  platform::Collider& Named(const std::string& name, Vec3 at = {}) {
    auto& o = SceneObject::Create(name);
    o.transform().SetPosition(at);
    return platform::Physics::AddBox(o);
  }
  // Built on Named, so the soldier has a collider to hand to OnOverlapBegin. The name and the
  // enemy flag are separate inputs that callers keep in step.
  NPCScript& Soldier(const std::string& name, Vec3 at, bool enemy = true) {
    auto& n = Named(name, at).object().Add<NPCScript>();
    n.isEnemy = enemy;
    n.SetHp(100);
    return n;
  }
  void DamageBoost(bool on) {
    // The setting holds the boost's end time as a day number, not a switch: one day ahead means
    // running, one day back means expired.
    auto when = platform::Clock::Now().AddDays(on ? 1 : -1);
    StaticHelper::GetUserSetting(UserKey::DamageBoost)->setDoubleValue(when.ToOADate());
  }
  Bullet_Manager* factory = nullptr;
};

TEST_F(BulletTest, CriticalRollsAreBelowTheRateTimesHundredAndUseTheSameRate) {
  // Skill level 0: a rate of 0.05, so rolls 1 to 4 are critical and 5 is not.
  int crits = 0, plain = 0;
  // A seed is used twice, first to read the roll and then to let the bullet draw it again. This
  // holds as long as making the bullet, Setup_time and SetExplode draw nothing from Random before
  // CheckCri.
  for (int32_t seed = 1; seed <= 200; ++seed) {
    platform::Random::Seed(seed);
    const int32_t roll = VelkUtils::Throw100D();
    platform::Random::Seed(seed);
    Bullet_Self& b = Bullet();
    b.Setup_time({}, {}, 200, 3.1f, 40, BulletType::Normal);
    b.SetExplode(10, 5);
    b.CheckCri(1);
    EXPECT_EQ(b.isCritical, roll < 5) << roll;
    // The 0.05 is also the bonus: 40 * 1.05 = 42. The blast damage keeps its 10 even on a critical
    // roll.
    EXPECT_FLOAT_EQ(b.damage, roll < 5 ? 40 * 1.05f : 40) << roll;
    EXPECT_FLOAT_EQ(b.area_damage, 10);
    (b.isCritical ? crits : plain)++;
  }
  // Shows that the 200 seeds reached both branches; the checks in the loop would pass without a
  // single critical roll.
  EXPECT_GT(crits, 0);
  EXPECT_GT(plain, 0);
  Bullet_Self& forced = Bullet();
  forced.Setup_time({}, {}, 200, 3.1f, 40, BulletType::Normal);
  forced.SetCri(1);
  EXPECT_TRUE(forced.isCritical);
  EXPECT_FLOAT_EQ(forced.damage, 42);
}

TEST_F(BulletTest, PlayerBoostsMultiplyDamageAndOnlyTheDamageBoostTheBlast) {
  // Expected values start from 100 damage and 20 blast. The boost gives 1.25 to both, the quality
  // 8 car 1.1 to the direct damage alone, and together they multiply: 100 * 1.25 * 1.1 = 137.5,
  // with the blast at 25.
  struct Case {
    bool boost;
    int32_t carQuality;
    float damage, area;
  } cases[] = {{false, 1, 100, 20}, {true, 1, 125, 25}, {false, 8, 110, 20}, {true, 8, 100 * 1.25f * 1.1f, 25}};
  for (const Case& c : cases) {
    DamageBoost(c.boost);
    StaticHelper::GetUserCurentCar()->setQuality(c.carQuality);
    Bullet_Self& b = Bullet();
    b.Setup_time({}, {}, 55, 3.1f, 100, BulletType::Normal);
    b.SetExplode(20, 8);
    // Comes after Setup_time and SetExplode, so that both base amounts are in place when the
    // boosts are multiplied in.
    b.SetisPlayer();
    EXPECT_TRUE(b.isPlayer);
    EXPECT_FLOAT_EQ(b.damage, c.damage) << c.boost << " " << c.carQuality;
    EXPECT_FLOAT_EQ(b.area_damage, c.area) << c.boost << " " << c.carQuality;
  }
}

TEST_F(BulletTest, HitBoxDepthCoversOneFrameAtThirtyFramesForTimedShotsOnly) {
  Bullet_Self& timed = Bullet();
  timed.Setup_time({}, {}, 150, 3, 1, BulletType::Normal);
  // The depth is the speed over 30, here 150 / 30 = 5, so a fast bullet leaves no gap between two
  // positions.
  EXPECT_FLOAT_EQ(timed.hitBox->size().z, 5);
  EXPECT_FLOAT_EQ(timed.hitBox->size().x, 0.2f);
  Bullet_Self& aimed = Bullet();
  aimed.Setup_Target({}, {0, 0, 10}, 60, 3, 1, BulletType::Normal);
  EXPECT_FLOAT_EQ(aimed.hitBox->size().z, 2);
  Bullet_Self& ranged = Bullet();
  ranged.Setup_Meter({}, {}, 200, 30, 1, BulletType::Normal);
  // The rule above would give 200 / 30 = 6.67, but a shot limited by distance keeps its box, and
  // its life time is unlimited because the range ends it.
  EXPECT_FLOAT_EQ(ranged.hitBox->size().z, 0.2f);
  EXPECT_TRUE(ranged.isMeter);
  EXPECT_FLOAT_EQ(ranged.lifeTime, Bullet_Self::kUnlimited);
}

TEST_F(BulletTest, FlightEndsOnlyBelowZeroAndTheListsFollow) {
  Bullet_Self& b = Bullet();
  Bullet_Fake& tracer = factory->MakeFakeBullet();
  // One test frame lasts 1/60 s, so this life time is used up by the first frame and passed by the
  // second.
  b.Setup_time({0, 1, 0}, {}, 60, 1.0f / 60.0f, 1, BulletType::Normal);
  b.SetFake(tracer);
  // With 3 s of its own the tracer cannot run out during the test, so its removal has to come
  // through SetFake.
  tracer.Setup_time({}, {}, 60, 3, 1, 1);
  Frames(1);  // exactly 0 left: it flies on
  EXPECT_NEAR(b.transform().position().z, 1, 1e-4);
  ASSERT_EQ(factory->BulletList.size(), 1u);
  Frames(1);
  EXPECT_TRUE(factory->BulletList.empty());
  EXPECT_TRUE(factory->BulletList_Fake.empty());  // its tracer went with it
  // The lists let go of the bullet at once; the object itself needs one more frame.
  Frames(1);
  EXPECT_EQ(platform::FindByName("Bullet"), nullptr);
}

TEST_F(BulletTest, GrenadeGroundFuseNeedsThreeMetres) {
  for (float d : {2.9f, 3.1f}) {
    Bullet_Self& g = factory->MakeCannonBallBullet();
    g.Setup_time({}, {}, 55, 3.1f, 5, BulletType::Normal);
    g.SetExplode(10, 5);
    // Moved after Setup_time, which started the grenade at the origin, so d is its distance from
    // the start.
    g.transform().SetPosition({0, 0, d});
    g.OnOverlapBegin(Named("Ground"));
    EXPECT_EQ(g.isAlive, d < 3) << d;
  }
  Bullet_Self& plain = Bullet();
  plain.Setup_time({}, {}, 55, 3.1f, 5, BulletType::Normal);
  plain.transform().SetPosition({0, 0, 10});
  plain.OnOverlapBegin(Named("Ground"));
  EXPECT_TRUE(plain.isAlive);
  Frames(1);
  EXPECT_EQ(factory->BulletList.size(), 3u);  // the exploded grenade lingers 2 s
  Seconds(2.1f);
  EXPECT_EQ(factory->BulletList.size(), 2u);  // the other two fly their 3.1 s
}

TEST_F(BulletTest, BlastHitsSoldiersThenPoliceCarsThenBosses) {
  NPCScript& npc = Soldier("Thug_enemy", {1, 0, 0});
  auto& carObj = SceneObject::Create("PoliceCar");
  auto& car = carObj.Add<PoliceCarController>();
  car.HP = 500;
  // The lists are filled in the order car, boss, soldiers, so the blast order checked below cannot
  // simply follow the order in which targets were registered.
  spawner->car_list.emplace_back(car);
  auto& bossObj = SceneObject::Create("Boss");
  bossObj.transform().SetPosition({0, 0, 2});
  auto& boss = bossObj.Add<WatchingBoss>();
  boss.npc = npc;
  boss.car = car;
  spawner->boss_list.emplace_back(boss);
  spawner->enemy_list.emplace_back(npc);
  NPCScript& far = Soldier("Far_enemy", {30, 0, 0});
  spawner->enemy_list.emplace_back(far);

  Bullet_Self& rocket = factory->MakeRocketBullet();
  rocket.Setup_time({}, {}, 55, 3.1f, 1, BulletType::Normal);
  // 40 damage within 8 units: the soldier at 1, the car at 0 and the boss at 2 are inside, the far
  // soldier at 30 is not.
  rocket.SetExplode(40, 8);
  rocket.explode();
  EXPECT_FLOAT_EQ(npc.health, 60);
  EXPECT_FLOAT_EQ(car.HP, 460);
  EXPECT_FLOAT_EQ(boss.HP, 60);
  // These are the values after the hit; 100 or 500 here would mean the boss was served before that
  // target.
  EXPECT_EQ(boss.seen, (std::vector<float>{60, 460}));
  EXPECT_FLOAT_EQ(far.health, 100);
  EXPECT_FALSE(rocket.isAlive);
}

TEST_F(BulletTest, FlashBombStunsEnemySoldiersAndPlaysTheStunCloud) {
  NPCScript& enemy = Soldier("Thug_enemy", {1, 0, 0});
  NPCScript& ally = Soldier("Pal_friendly", {1, 0, 1}, false);
  spawner->enemy_list = {enemy, ally};
  Bullet_Self& flash = factory->MakeCannonBallBullet();
  // The emitters are told apart by index: 1 is the stun cloud, and 0 must stay off. They start
  // inactive, so an active one was switched on by explode.
  for (int i = 0; i < 3; ++i) {
    auto& p = SceneObject::Create("Fx" + std::to_string(i), &flash.object());
    p.SetActive(false);
    flash.theParticle.emplace_back(p.Add<platform::ParticleEmitter>());
  }
  flash.Setup_time({}, {}, 55, 3.1f, 1, BulletType::Stun);
  flash.SetExplode(1, 15);
  flash.explode();
  EXPECT_TRUE(enemy.isStunned);
  EXPECT_FALSE(ally.isStunned);
  EXPECT_FALSE(flash.theParticle[0]->object().activeSelf());
  EXPECT_TRUE(flash.theParticle[1]->isPlaying());
}

TEST_F(BulletTest, RoutingByColliderName) {
  // An enemy behind "_block" is hit, and the bullet ends at once.
  NPCScript& blocked = Soldier("Crate_block_enemy", {});
  Bullet_Self& a = Bullet();
  a.Setup_time({}, {}, 50, 3, 15, BulletType::Normal);
  a.OnOverlapBegin(*blocked.object().Get<platform::Collider>());
  EXPECT_FLOAT_EQ(blocked.health, 85);
  EXPECT_TRUE(a.isEnding);

  // A penetrating player bullet passes through several enemies.
  NPCScript& one = Soldier("One_enemy", {});
  NPCScript& two = Soldier("Two_enemy", {});
  Bullet_Self& p = Bullet();
  p.Setup_time({}, {}, 200, 3, 30, BulletType::Normal);
  p.SetPenetrate();
  p.OnOverlapBegin(*one.object().Get<platform::Collider>());
  p.OnOverlapBegin(*two.object().Get<platform::Collider>());
  EXPECT_FLOAT_EQ(one.health, 70);
  EXPECT_FLOAT_EQ(two.health, 70);
  EXPECT_FALSE(p.isEnding);

  // Friendly bullets pass through allies; hostile ones hurt them.
  NPCScript& pal = Soldier("Pal_friendly", {}, false);
  Bullet_Self& f = Bullet();
  f.Setup_time({}, {}, 50, 3, 10, BulletType::Normal);
  f.OnOverlapBegin(*pal.object().Get<platform::Collider>());
  EXPECT_FLOAT_EQ(pal.health, 100);
  EXPECT_FALSE(f.isEnding);
  Bullet_Self& h = Bullet(true);
  h.Setup_time({}, {}, 50, 3, 10, BulletType::Normal);
  // The side has to be set before the overlap, because it decides whether the ally is passed
  // through or hurt.
  h.SetEnemy();
  h.OnOverlapBegin(*pal.object().Get<platform::Collider>());
  EXPECT_FLOAT_EQ(pal.health, 90);
  EXPECT_TRUE(h.isEnding);

  // A hostile shot marked to miss still hurts the player it touches first.
  const float before = player->Health;
  Bullet_Self& miss = Bullet(true);
  miss.Setup_time({}, {}, 50, 3, 7, BulletType::Normal);
  miss.SetEnemy();
  miss.SetWillMiss();
  miss.OnOverlapBegin(Named("Player"));
  EXPECT_FLOAT_EQ(player->Health, before - 7);
  EXPECT_TRUE(miss.isEnding);

  // A name matching nothing leaves the bullet flying.
  Bullet_Self& stray = Bullet();
  stray.Setup_time({}, {}, 50, 3, 10, BulletType::Normal);
  stray.OnOverlapBegin(Named("Lamp"));
  EXPECT_FALSE(stray.isEnding);
}

TEST_F(BulletTest, BossMissileFallsToFourBulletsWhateverTheirDamage) {
  auto& missile = SceneObject::Create("Missile").Add<BossBullet>();
  missile.hp = 400;
  missile.canBeDestroyed = true;
  auto& box = Named("HitBox_bosMissleBullet");
  box.object().Add<CollisionReflector_V>().SetReturn(missile.object());
  for (int i = 1; i <= 4; ++i) {
    Bullet_Self& b = Bullet();
    // The first bullet carries 9999 and leaves the missile alive, the next three carry 1 and
    // finish it: hits count, not damage.
    b.Setup_time({}, {}, 200, 3, i == 1 ? 9999.0f : 1.0f, BulletType::Normal);
    b.OnOverlapBegin(box);
    EXPECT_TRUE(b.isEnding);
    EXPECT_EQ(missile.isAlive, i < 4) << i;
  }
  // Without a relay the same name is no hit.
  Bullet_Self& b = Bullet();
  b.Setup_time({}, {}, 200, 3, 1, BulletType::Normal);
  b.OnOverlapBegin(Named("Other_bosMissleBullet"));
  EXPECT_FALSE(b.isEnding);
}

TEST_F(BulletTest, ShakeEffectRunsUnlessTheDiceShowsHundred) {
  player->Invincible = true;  // only the effect is watched here
  int shaken = 0;
  for (int32_t seed = 1; seed <= 300; ++seed) {
    auto& turn = SceneObject::Create("Turn");
    // A new body for each seed, so that the turn starts unrotated and earlier shakes do not add
    // up.
    player->RotateBody = turn;
    platform::Random::Seed(seed);
    // Repeats the effect's draws in their order: the dice, then x, then y. A different order in
    // the effect would give other angles for the same seed.
    const bool runs = VelkUtils::Throw100D(100);
    Vec3 expected{};
    if (runs) {
      expected.x = static_cast<float>(platform::Random::IntRange(-20, 20));
      expected.y = static_cast<float>(platform::Random::IntRange(-20, 20));
    }
    platform::Random::Seed(seed);
    Bullet_Self& b = Bullet(true);
    b.Setup_time({}, {}, 50, 3, 1, BulletType::Normal);
    b.SetEnemy();
    b.SetSpecialEffect(2);
    b.OnOverlapBegin(Named("Player"));
    // Forward vectors avoid the wrap of angles, where -20 and 340 are the same turn. If the dice
    // stop the effect, the body must still face straight ahead.
    const Vec3 want = platform::Quat::Euler(expected) * Vec3::forward();
    EXPECT_LT(Vec3::Distance(turn.transform().forward(), want), 1e-4f) << seed;
    shaken += runs;
  }
  // One roll in a hundred stops the effect, so about 3 of the 300 seeds should do so.
  EXPECT_GT(shaken, 290);
  EXPECT_LT(shaken, 300);  // some seed throws 100 in 300
}

TEST_F(BulletTest, ExplodeBeforeDirectHitAndRealOverlapThroughPhysics) {
  NPCScript& target = Soldier("Thug_enemy", {0, 0, 3});
  target.object().Add<platform::Body>();
  target.object().Get<platform::Body>()->SetKinematic(true);
  Bullet_Self& b = Bullet();
  b.object().Add<platform::Body>().SetKinematic(true);
  b.Setup_time({}, {}, 60, 3, 25, BulletType::Normal);
  // At 60 per second the bullet covers the 3 units in about 3 frames, and this wait gives it 12.
  // The remaining 75 shows that physics reported one hit of 25.
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(target.health, 75);
  EXPECT_TRUE(factory->BulletList.empty());
}

TEST_F(BulletTest, TemplateBulletsHitThePlayerAndShowTheirBodies) {
  auto tpl = [&](content::BulletKind kind) -> SceneObject& {
    auto& o = SceneObject::Create("Template", &factory->object());
    content::BuildBullet(o, kind);
    o.SetActive(false);
    return o;
  };
  factory->bullet_enemy_pf = tpl(content::BulletKind::Hostile);
  factory->bullet_CannonBall_pf = tpl(content::BulletKind::CannonBall);
  // At the height of the shot and 4 units ahead: at 50 per second that takes 0.08 s, well inside
  // the wait below.
  auto& body = Named("PlayerBody", {0, 1, 4});
  body.object().Add<platform::Body>().SetKinematic(true);
  const float before = player->Health;
  // Made without the Bullet helper, so the hit box checked below is the template's own, with 50 /
  // 30 = 1.67 as depth.
  Bullet_Self& shot = factory->MakeEnemyBullet();
  shot.Setup_time({0, 1, 0}, {}, 50, 3, 6, BulletType::Normal);
  shot.SetEnemy();
  EXPECT_FLOAT_EQ(shot.hitBox->size().z, 50.0f / 30.0f);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(player->Health, before - 6);
  EXPECT_TRUE(factory->BulletList_Enemy.empty());

  Bullet_Self& smoke = factory->MakeCannonBallBullet();
  // The switch also has to turn the other models off: of the four, just index 2 may be active.
  smoke.ChangeModel(2);
  ASSERT_EQ(smoke.RocketModel.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(smoke.RocketModel[i]->activeSelf(), i == 2) << i;
}

}  // namespace
}  // namespace game::testing
