// Boss missiles: kinds, being shot down, the warning ring and caution
// arrows, contact with the player, and leaving play.
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "shooter/actors/ActorFixture.h"
#include "shooter/actors/BossBullet.h"
#include "shooter/actors/RedRingScript.h"
#include "shooter/run/CollisionReflector_V.h"

namespace game::testing {
namespace {

using platform::SceneObject;
using platform::Vec3;

// Tests here build their missiles by hand and put them in play with Setup_Target, whose arguments
// are start, target, speed, seconds of flight, damage and kind. The count of leaves covers all
// missiles of a test, so expected values add up from one missile to the next.
class BossMissile : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    auto& ring = SceneObject::Create("RingTemplate");
    ring.Add<platform::UiRect>();
    ring.Add<RedRingScript>();
    ring.SetActive(false);
    hud->Caution_pf = ring;
    hud->LeftCaution = SceneObject::Create("Left");
    hud->RightCaution = SceneObject::Create("Right");
    auto& cam = SceneObject::Create("Cam", &player->object());
    player->MainCamera = cam.Add<platform::Camera>();
    // The event belongs to the class, not to one missile, and the handler writes into this
    // fixture, so the subscription has to end before the fixture does.
    left = BossBullet::onLeave.Subscribe([this](BossBullet&) { ++leaves; });
  }
  void TearDown() override {
    BossBullet::onLeave.Unsubscribe(left);
    ActorTest::TearDown();
  }
  // A missile as the template gives it: three bodies with trigger relays.
  BossBullet& Missile() {
    auto& o = SceneObject::Create("BossMissile");
    std::vector<platform::Ref<SceneObject>> bodies;
    // The order matters: a missile shows the body at its kind's index, 0 for Rocket, 1 for Missile
    // and 2 for Bullet.
    for (int i = 0; i < 3; ++i) {
      auto& b = SceneObject::Create("Body" + std::to_string(i), &o);
      platform::Physics::AddBox(b, {.size = {0.5f, 0.5f, 0.5f}, .isTrigger = true});
      // The relay passes a body's overlaps on to the missile on the parent object; the contact
      // test enters through it.
      b.Add<CollisionReflector_V>().SetReturn(o);
      bodies.emplace_back(b);
    }
    auto& fx = SceneObject::Create("Explode", &o).Add<platform::ParticleEmitter>();
    fx.playOnCreate = false;
    fx.Stop();
    // Model and Explode are filled in while the object is inactive, so the missile is complete
    // before it first becomes active.
    o.SetActive(false);
    auto& m = o.Add<BossBullet>();
    m.Model = bodies;
    m.Explode = fx;
    o.SetActive(true);
    return m;
  }
  bool Lit(const platform::Ref<SceneObject>& arrow) const { return arrow->activeSelf(); }
  int leaves = 0;
  uint64_t left = 0;
};

TEST_F(BossMissile, OnlyMissilesFallAndToFourBulletsWhateverTheirDamage) {
  struct Case {
    BossBulletType type;
    float hp;
    bool destroyable;
    int32_t body;
  } cases[] = {{BossBulletType::Rocket, 100, false, 0},
               {BossBulletType::Missile, 400, true, 1},
               {BossBulletType::Bullet, 100, false, 2}};
  for (const Case& c : cases) {
    BossBullet& m = Missile();
    m.Setup_Target({0, 0, 30}, {0, 0, 0}, 6, 12, 8, c.type);
    EXPECT_FLOAT_EQ(m.hp, c.hp);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(m.Model[i]->activeSelf(), i == c.body);
    EXPECT_NE(m.object().name().find("_bossMissleBullet"), std::string::npos);
    // Each hit takes 100 off a Missile's 400 whatever the bullet's damage: the first deals 5000
    // and still leaves 300, the third leaves 100 and the fourth kills. Shots five and six strike a
    // dead missile and must not report a second leave. The other two kinds outlast all six.
    for (int shot = 1; shot <= 6; ++shot) {
      Bullet_Self& b = bullets->MakeABullet();
      b.Setup_time({}, {}, 50, 3, shot == 1 ? 5000.0f : 1.0f, BulletType::Normal);
      m.BeingHit(b);
      const bool alive = !c.destroyable || shot < 4;
      EXPECT_EQ(m.isAlive, alive) << static_cast<int>(c.type) << " shot " << shot;
      if (c.destroyable && shot == 3) {
        EXPECT_FLOAT_EQ(m.hp, 100);
      }
    }
  }
  EXPECT_EQ(leaves, 1);  // only the missile died
}

TEST_F(BossMissile, RingAndArrowsFollowTheSideOfTheCamera) {
  struct Case {
    Vec3 at;
    bool parked, leftLit, rightLit;
  } cases[] = {
      {{-3, 0, -10}, true, true, false},  // behind: any side lights its arrow
      {{3, 0, -10}, true, false, true},
      {{6, 0, 20}, false, false, false},  // in front within 7 m: none
      {{-9, 0, 20}, false, true, false},
      {{9, 0, 20}, false, false, true},
  };
  for (const Case& c : cases) {
    BossBullet& m = Missile();
    // At speed 0.01 the missile barely moves in the one frame played, so the sides are judged at
    // the listed position.
    m.Setup_Target(c.at, c.at + Vec3{0, 0, 1}, 0.01f, 12, 8, BossBulletType::Missile);
    Frames(1);
    ASSERT_TRUE(m.redRing.get());
    const Vec3 ring = m.redRing->anchoredPosition3D();
    // For a missile behind the camera the ring is parked at x 0, y 2000 instead of following it.
    EXPECT_EQ(ring.y == 2000.0f && ring.x == 0.0f, c.parked) << c.at.x << "," << c.at.z;
    EXPECT_EQ(Lit(hud->LeftCaution), c.leftLit) << c.at.x << "," << c.at.z;
    EXPECT_EQ(Lit(hud->RightCaution), c.rightLit) << c.at.x << "," << c.at.z;
    // Removing the missile early must darken its arrows too; a lit one would also spoil the next
    // case.
    platform::DestroyNow(m.object());
    Frames(1);
    EXPECT_FALSE(Lit(hud->LeftCaution));
    EXPECT_FALSE(Lit(hud->RightCaution));
  }
}

TEST_F(BossMissile, RingGoesAfterAboutHalfASecondAndTakesTheArrowsWithIt) {
  BossBullet& m = Missile();
  // The flight time of 12 seconds is far longer than the test, so the ring ends by its own clock
  // and not with the missile.
  m.Setup_Target({-3, 0, -10}, {-3, 0, -20}, 0.01f, 12, 8, BossBulletType::Rocket);
  Seconds(0.5f);
  EXPECT_TRUE(m.redRing.get());
  EXPECT_TRUE(Lit(hud->LeftCaution));
  Seconds(0.1f);
  EXPECT_FALSE(m.redRing.get());
  EXPECT_FALSE(Lit(hud->LeftCaution));
  // The list may keep an entry for the removed ring, as long as its reference is empty.
  EXPECT_TRUE(hud->caution_list.empty() || !hud->caution_list.front().get());
}

TEST_F(BossMissile, ContactHurtsThePlayerOnceAndAHiddenPlayerDodgesBullets) {
  // The object's name decides the contact: the box on "Player" takes the hit, the one on "Wall"
  // further down does not.
  auto& body = SceneObject::Create("Player");
  auto& playerBox = platform::Physics::AddBox(body);
  player->SetHP(100);
  BossBullet& rocket = Missile();
  rocket.Setup_Target({0, 0, 30}, {}, 15, 5, 8, BossBulletType::Rocket);
  rocket.Model[0]->Get<CollisionReflector_V>()->OnOverlapBegin(playerBox);
  // 100 less the rocket's damage of 8.
  EXPECT_FLOAT_EQ(player->Health, 92);
  EXPECT_FALSE(rocket.isAlive);
  EXPECT_TRUE(rocket.Explode->isPlaying());
  rocket.Model[0]->Get<CollisionReflector_V>()->OnOverlapBegin(playerBox);  // after death: ignored
  EXPECT_FLOAT_EQ(player->Health, 92);
  // Other names do nothing.
  BossBullet& other = Missile();
  other.Setup_Target({0, 0, 30}, {}, 15, 5, 8, BossBulletType::Rocket);
  other.Model[0]->Get<CollisionReflector_V>()->OnOverlapBegin(platform::Physics::AddBox(SceneObject::Create("Wall")));
  EXPECT_TRUE(other.isAlive);

  // Health must stay at 92 while hiding, yet the bullet is still used up by the contact.
  player->IsHiding = true;
  BossBullet& plain = Missile();
  plain.Setup_Target({0, 0, 30}, {}, 50, 3, 8, BossBulletType::Bullet);
  plain.Model[2]->Get<CollisionReflector_V>()->OnOverlapBegin(playerBox);
  EXPECT_FLOAT_EQ(player->Health, 92);
  EXPECT_FALSE(plain.isAlive);
  EXPECT_FALSE(plain.Explode->isPlaying());  // bullets do not explode
}

TEST_F(BossMissile, EndsLeaveOnceByDeathOrByRunningOutOfTime) {
  BossBullet& dying = Missile();
  dying.Setup_Target({0, 0, 30}, {}, 6, 12, 8, BossBulletType::Missile);
  // The reference turns empty once the object is destroyed, so it can be tested after the missile
  // itself may no longer be touched.
  platform::Ref<SceneObject> dyingObj(dying.object());
  dying.Die();
  dying.Die();
  EXPECT_EQ(leaves, 1);
  for (auto& b : dying.Model) EXPECT_FALSE(b->activeSelf());
  Seconds(2.9f);
  EXPECT_TRUE(dyingObj.get());  // the explosion plays meanwhile
  // This makes 3.1 seconds since the death, just past the time the object is kept for its
  // explosion.
  Seconds(0.2f);
  EXPECT_FALSE(dyingObj.get());
  EXPECT_EQ(leaves, 1);

  BossBullet& timed = Missile();
  timed.Setup_Target({0, 0, 30}, {0, 0, 0}, 10, 1, 8, BossBulletType::Rocket);
  platform::Ref<SceneObject> timedObj(timed.object());
  Seconds(0.5f);
  // Half a second at speed 10 covers 5 of the 30 metres, leaving z at 25; the tolerance allows for
  // about one frame of travel.
  EXPECT_NEAR(timed.transform().position().z, 25, 0.2f);
  Seconds(0.55f);
  // Running out of time removes the object at 1 second, without the wait that follows a death.
  EXPECT_FALSE(timedObj.get());
  EXPECT_EQ(leaves, 2);
}

}  // namespace
}  // namespace game::testing
