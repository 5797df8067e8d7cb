// The runner's town scene, its story and car tutorial done: enemy shots on
// the town car's hit body. On the driven car they take the car's shield,
// not the driver's health; the parked car shot to nothing is wrecked with
// the player on foot, whose next errand is the car shop that mends it; the
// driven car shot to nothing is the driver's fall, whose cover leads on.
#include <gtest/gtest.h>

#include "TownPlayer.h"
#include "TownSceneFixture.h"
#include "data/UserSetting.h"
#include "platform/base/Log.h"
#include "platform/core/Scenes.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/actors/Bullet_Self.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CarController.h"
#include "shooter/run/DriverScript.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/BigMapCenter.h"

namespace {

using platform::Vec3;

bool Shown(const platform::Ref<platform::SceneObject>& o) { return o.get() && o->activeInHierarchy(); }

// An enemy soldier's level shot across the car at `height` above its base,
// aimed at the car's middle (or at the player in it) from `out` metres out.
struct Shot {
  float height = 0.5f;
  float out = 8;
  bool atThePlayer = false;
  bool carDamaging = false;
};

class TownCarHit : public testrun::TownSceneFixture {
 protected:
  // Past the story and the car tutorial at the level that opens the next
  // town, no mission waiting in the towns it opens.
  void EnterTheTown() {
    PastTheStory(game::BigMapCenter::getMapUnlockLvByMapPos(2));
    game::StaticHelper::GetUserSetting(game::UserKey::Tutor_CarLincese)->setIntValue(1);
    Reload();
    platform::Log::Clear();
  }

  // The town player walks to the parked car and gets in; from then on it
  // is left idle, so the car stands.
  void TakeTheWheel() {
    for (int i = 0; i < 60 * 240 && !Player().GetIsDrivingCar(); ++i) Played(1.0 / 60);
    ASSERT_TRUE(Player().GetIsDrivingCar()) << "the town player never took the wheel";
    Frames(120);
    ASSERT_EQ(game::DriverScript::GetInstance()->speed, 0.0f);
  }
  static game::PlayerController& Player() { return *game::PlayerController::GetInstance().get(); }
  static game::CarController& Car() { return *game::CarController::GetInstance().get(); }

  // What a shot of `damage` takes from the car's shield: the car of gun
  // class 3 takes nine tenths.
  static float ShieldLoss(float damage) {
    return game::StaticHelper::GetUserCurentCar()->getGunType() == 3 ? 0.9f * damage : damage;
  }

  // The shot from the side away from the player, played until it has
  // flown past the car.
  void ShootTheCar(float damage, Shot shot = {}) {
    auto* bullets = game::Bullet_Manager::GetInstance().get();
    ASSERT_NE(bullets, nullptr);
    const platform::Transform& car = Car().transform();
    Vec3 side = car.right();
    side.y = 0;
    side = side.normalized();
    const Vec3 toPlayer = Player().transform().position() - car.position();
    if (Vec3::Dot(toPlayer, side) > 0) side = side * -1.0f;
    Vec3 from = (shot.atThePlayer ? Player().transform().position() : car.position()) + side * shot.out;
    from.y = car.position().y + shot.height;
    game::Bullet_Self& b = bullets->MakeEnemyBullet();
    b.Setup_time(from, platform::Quat::LookRotation(side * -1.0f).eulerAngles(), 50, 3, damage, game::BulletType::Normal);
    b.SetEnemy();
    if (shot.carDamaging) b.SetDamageCar();
    Frames(30);
  }

  bool mended = false;  // the wreck seen back on its wheels
};

// On the standing driven car a shot takes the car's shield, halved for a
// shot marked to damage cars, and the driver's health stays; the HUD's bar
// is the shield's. A shot low through the car's body, below the driver, is
// the car's own; one above the body hits the driver, whose hits in the car
// are the car's too. A shot that meets the body and the driver in the same
// step ends on the car and hits once.
TEST_F(TownCarHit, AShotOnTheDrivenCarTakesItsShieldNotTheDriversHealth) {
  EnterTheTown();
  TakeTheWheel();
  auto* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_NE(hud, nullptr);
  struct Case {
    const char* what;
    Shot shot;
    float share;
  };
  for (const Case& c : {
           Case{"low through the body", {}, 1.0f},
           Case{"low, marked to damage cars", {.carDamaging = true}, 0.5f},
           Case{"above the body, at the driver", {.height = 2.2f}, 1.0f},
           Case{"the body and the driver at once", {.height = 1.25f, .out = 0, .atThePlayer = true}, 1.0f},
       }) {
    SCOPED_TRACE(c.what);
    const float shield = Player().Shield, health = Player().Health;
    ShootTheCar(10, c.shot);
    EXPECT_NEAR(Player().Shield, shield - ShieldLoss(10 * c.share), 1e-3f);
    EXPECT_EQ(Player().Health, health);
    EXPECT_TRUE(Car().isAlive);
    EXPECT_TRUE(Player().IsAlive);
    ASSERT_TRUE(hud->NewHpBar.get());
    EXPECT_NEAR(hud->NewHpBar->fillAmount(), Player().Shield / Player().MaxShield, 1e-3f);
  }
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// The parked car shot to nothing while the player is on foot is wrecked:
// blown up, lifted and overturned, its boarding area gone; the player lives
// on, unhurt. Shots on the wreck take nothing more; the town player gets
// the car back at the car shop and drives it to the gate.
TEST_F(TownCarHit, TheParkedCarShotToNothingIsWreckedAndMendedAtTheCarShop) {
  EnterTheTown();
  ASSERT_FALSE(Player().GetIsDrivingCar());
  ASSERT_TRUE(Car().isAlive);
  ASSERT_TRUE(Shown(Car().CarEnterColl));
  const float health = Player().Health;
  const float third = Player().MaxShield / 3 + 1;
  ShootTheCar(third);
  ShootTheCar(third);
  EXPECT_TRUE(Car().isAlive) << "wrecked before its shield was used up";
  EXPECT_GT(Player().Shield, 0.0f);
  ShootTheCar(third);
  EXPECT_LE(Player().Shield, 0.0f);
  EXPECT_FALSE(Car().isAlive);
  EXPECT_FALSE(Shown(Car().CarEnterColl));
  EXPECT_FALSE(Shown(Car().CarShadow));
  EXPECT_TRUE(Player().IsAlive);
  EXPECT_EQ(Player().Health, health);
  auto* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_NE(hud, nullptr);
  EXPECT_FALSE(Shown(hud->Die_UI));
  EXPECT_FALSE(Shown(hud->EnterCarBtn));
  // Once the wreck's tweens have ended: up in the air, on its roof.
  Frames(120);
  ASSERT_NE(Car().model.get(), nullptr);
  EXPECT_NEAR(Car().model->transform().localPosition().y, 2.0f, 1e-3f);
  EXPECT_LT(Car().model->transform().up().y, -0.99f);

  const float shield = Player().Shield;
  ShootTheCar(third);
  EXPECT_EQ(Player().Shield, shield);
  EXPECT_EQ(Player().Health, health);

  // The wreck is mended at the car shop: back on its wheels, its boarding
  // area back, its shield full; then it is driven to the gate.
  for (int i = 0; i < 480 && Line("crossings") < 1; ++i) {
    Played(0.5);
    if (Car().isAlive && !mended) {
      mended = true;
      EXPECT_GE(Line("carShopVisits"), 1);
      EXPECT_EQ(Player().Shield, Player().MaxShield);
      EXPECT_EQ(Car().model->transform().localPosition().y, 0.0f);
      EXPECT_GT(Car().model->transform().up().y, 0.99f);
    }
  }
  EXPECT_TRUE(mended) << "the wreck was never mended";
  EXPECT_EQ(Line("wreckRepairs"), 1);
  EXPECT_EQ(Line("crossings"), 1);
  EXPECT_EQ(Line("carsBoarded"), 1);
  EXPECT_EQ(Line("walksGivenUp"), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// The car wrecked on the next map, just after the player drove it across
// and got down: the player's first errand there is the car shop, though
// its last visit was only a map ago, and the car is back on its wheels.
TEST_F(TownCarHit, ACarWreckedOnArrivalSendsThePlayerToTheCarShopFirst) {
  EnterTheTown();
  for (int i = 0; i < 60 * 240 && (Line("crossings") < 1 || Player().GetIsDrivingCar()); ++i) Played(1.0 / 60);
  ASSERT_EQ(Line("crossings"), 1);
  ASSERT_FALSE(Player().GetIsDrivingCar());
  ASSERT_EQ(Line("carCrossings"), 1);
  const int64_t visits = Line("carShopVisits");
  ASSERT_GE(visits, 1);
  ShootTheCar(Player().Shield / 0.9f + 1);
  ASSERT_FALSE(Car().isAlive);
  // Its first errand there: back within half a minute of game time (left
  // to the shop's turn of every few arrivals, it took minutes).
  for (int i = 0; i < 60 && !Car().isAlive; ++i) Played(0.5);
  EXPECT_TRUE(Car().isAlive) << "the wreck was not mended first";
  EXPECT_EQ(Line("wreckRepairs"), 1);
  EXPECT_EQ(Line("carShopVisits"), visits + 1);
  EXPECT_EQ(Line("walksGivenUp"), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// The driven car shot to nothing is the driver's fall, not a wreck: the
// death cover shows, and the town player leads on through its button.
TEST_F(TownCarHit, TheDrivenCarShotToNothingIsTheDriversFall) {
  EnterTheTown();
  TakeTheWheel();
  ShootTheCar(Player().Shield / 0.9f + 1);
  EXPECT_LE(Player().Shield, 0.0f);
  EXPECT_FALSE(Player().IsAlive);
  EXPECT_TRUE(Car().isAlive);
  Frames(30);
  auto* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_TRUE(hud && Shown(hud->Die_UI)) << "no death cover";
  for (int i = 0; i < 60 && Shown(hud->Die_UI); ++i) Played(0.25);
  EXPECT_FALSE(Shown(hud->Die_UI)) << "the death cover's button was not tapped";
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
