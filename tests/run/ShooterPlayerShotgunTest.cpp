// The stage player with a shotgun worn beside its first gun, on the
// runner's stage scene: the gun that lands more at the target's distance is
// taken through the switch button, the shotgun's shot fires its ten pellets
// with their spread, and what a gun lands is worked out from its pellets'
// spread and its critical chance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "GoldenRun.h"
#include "ScriptedPlayer.h"
#include "ShooterPagesFixture.h"
#include "ShooterPlayer.h"
#include "ShooterStageFixture.h"
#include "platform/base/Math.h"
#include "platform/base/Log.h"
#include "platform/device/Settings.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/actors/Bullet_Self.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"

namespace {

constexpr int32_t kShotgun = 301;  // the first shotgun the shop sells

class ShooterPlayerShotgun : public testrun::ShooterStageFixture {
 protected:
  ShooterPlayerShotgun() : ShooterStageFixture("shooter-shotgun") {}
  int64_t Summary(const std::string& key) const {
    for (const auto& line : shooter->SummaryLines())
      if (line.key == key) return std::get<int64_t>(line.value);
    ADD_FAILURE() << "no summary line " << key;
    return -1;
  }
  static std::shared_ptr<game::UserWeapon> Gun(int32_t id) {
    return game::StaticHelper::GetUserProfile()->getUserWeaponMap()->at(id);
  }
  static platform::Vec3 BodyAt(const game::PlayerController& p) {
    return (p.MoveBody.get() ? p.MoveBody->transform() : p.object().transform()).position();
  }
  // The first live soldier, stood `metres` from the player on his side of
  // the ground; null when none is left.
  static platform::SceneObject* StandASoldier(float metres) {
    auto* center = game::EnemyCenter::GetInstance().get();
    if (!center) return nullptr;
    for (auto& o : center->GetAliveEnemyList())
      if (platform::SceneObject* s = o.get(); s && s->activeInHierarchy()) {
        const platform::Vec3 at = BodyAt(Player());
        platform::Vec3 away = s->transform().position() - at;
        away.y = 0;
        const float m = away.magnitude();
        away = m > 1e-3f ? away / m : platform::Vec3{1, 0, 0};
        s->transform().SetPosition({at.x + away.x * metres, s->transform().position().y, at.z + away.z * metres});
        return s;
      }
    return nullptr;
  }
};

// Close by nearly all of a shotgun's pellets land on a man, far off few;
// a gun that fires one round lands it wherever it stands. A critical roll
// below the rate times 100 raises the damage by the rate: at the base rate
// of 0.05 four rolls in a hundred, so 0.2 % more.
TEST_F(ShooterPlayerShotgun, WhatAGunLandsFollowsItsPelletsSpreadAndItsCriticalChance) {
  ASSERT_TRUE(StartStage(2));
  auto shotgun = Gun(kShotgun);
  auto handgun = Gun(1);
  shotgun->setLevel(1);
  handgun->setLevel(1);
  const double crit = 1.0 + 0.04 * static_cast<double>(0.05f);
  const auto sustained = [](const game::UserWeapon& w) {
    const double damage = game::VelkFormula::GetWeaponDmage(w);
    return damage * w.getMaxBullet() / (w.getMaxBullet() * w.getShotInterval() + w.getReloadTime());
  };
  struct Case {
    float metres;
    double pellets;  // of the ten that land
  } cases[] = {
      {2.0f, 10.0},  // within 10 degrees of the sight the whole man is covered
      {5.0f, 10.0 * std::atan(0.5 / 5.0) * platform::Math::Rad2Deg / 10.0},
      {20.0f, 10.0 * (std::atan(0.5 / 20.0) * platform::Math::Rad2Deg / 10.0) *
                  (std::atan(1.1 / 20.0) * platform::Math::Rad2Deg / 10.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.metres);
    EXPECT_NEAR(content::ShooterPlayer::DamageAt(*shotgun, c.metres), sustained(*shotgun) * c.pellets * crit, 1e-3);
    EXPECT_NEAR(content::ShooterPlayer::DamageAt(*handgun, c.metres), sustained(*handgun) * crit, 1e-3);
  }
  EXPECT_GT(content::ShooterPlayer::DamageAt(*shotgun, 2), 2 * content::ShooterPlayer::DamageAt(*handgun, 2));
  EXPECT_LT(content::ShooterPlayer::DamageAt(*shotgun, 20), content::ShooterPlayer::DamageAt(*handgun, 20) / 5);
}

// The shotgun in the second slot beside the handgun: a soldier standing
// close takes it in hand through the switch button, and its shot fires ten
// pellets, each turned from the sight by its own spread of up to ten
// degrees a side. With the soldiers far off the handgun comes back (the
// switch passes the close-combat weapon on its way).
TEST_F(ShooterPlayerShotgun, AManCloseByTakesTheShotgunInHandAndItsShotFiresTenPellets) {
  ASSERT_TRUE(StartStage(2));
  game::PlayerController& p = Player();
  p.Invincible = true;
  auto shotgun = Gun(kShotgun);
  shotgun->setLevel(1);
  game::StaticHelper::GetUserProfile()->getUserEquiped()->insert_or_assign(2, shotgun);
  p.theWeapon2 = shotgun;
  p.setMaxCap(shotgun, 2);
  ASSERT_EQ(p.currentWeaponNumber, 0);
  ASSERT_NE(p.theWeapon1->getGunType(), game::UserKey::GunType::SG);

  auto* run = game::FPSGameCanter::GetInstance().get();
  for (int i = 0; i < 60 * 10 && run->IsGameStarted() && p.currentWeaponNumber != 1; ++i) {
    StandASoldier(2.5f);
    Frames(1);
  }
  ASSERT_EQ(p.currentWeaponNumber, 1) << "the shotgun never came into hand";
  EXPECT_GE(Summary("shotgunSwitches"), 1);

  // One shot: the frame the magazine goes down by one.
  auto* factory = game::Bullet_Manager::GetInstance().get();
  ASSERT_NE(factory, nullptr);
  bool shot = false;
  for (int i = 0; i < 60 * 5 && run->IsGameStarted() && !shot; ++i) {
    StandASoldier(2.5f);
    for (int wait = 0; wait < 60 * 5 && (p.IsSwitchingWeapon || p.reloading != 0); ++wait) Frames(1);
    factory->BulletList.clear();
    const int32_t before = p.bullet;
    Frames(1);
    shot = p.currentWeaponNumber == 1 && p.bullet == before - 1;
  }
  ASSERT_TRUE(shot) << "the shotgun never fired";
  ASSERT_EQ(factory->BulletList.size(), 10u);
  const platform::Vec3 sight = p.TheCam->transform().forward();
  float widest = 0, narrowest = 180;
  for (auto& ref : factory->BulletList) {
    game::Bullet_Self* pellet = ref.get();
    ASSERT_NE(pellet, nullptr);
    EXPECT_TRUE(pellet->isPlayer);
    const platform::Vec3 way = pellet->transform().forward();
    const float cosine = std::clamp(way.x * sight.x + way.y * sight.y + way.z * sight.z, -1.0f, 1.0f);
    const float degrees = std::acos(cosine) * platform::Math::Rad2Deg;
    widest = std::max(widest, degrees);
    narrowest = std::min(narrowest, degrees);
  }
  // Ten degrees in pitch and in yaw make at most about 14 off the sight.
  EXPECT_LE(widest, 14.5f);
  EXPECT_GT(widest, narrowest) << "the pellets flew as one";

  for (int i = 0; i < 60 * 10 && run->IsGameStarted() && p.currentWeaponNumber != 0; ++i) {
    StandASoldier(25.0f);
    Frames(1);
  }
  EXPECT_EQ(p.currentWeaponNumber, 0) << "the handgun never came back";
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// Without a shotgun worn the guns are never swapped for the target's
// distance: the first gun stays in hand close by.
TEST_F(ShooterPlayerShotgun, WithoutAShotgunWornACloseManChangesNoGun) {
  ASSERT_TRUE(StartStage(2));
  game::PlayerController& p = Player();
  p.Invincible = true;
  auto smg = Gun(101);
  smg->setLevel(1);
  game::StaticHelper::GetUserProfile()->getUserEquiped()->insert_or_assign(2, smg);
  p.theWeapon2 = smg;
  p.setMaxCap(smg, 2);
  const int64_t switches = Summary("gunSwitches");
  auto* run = game::FPSGameCanter::GetInstance().get();
  for (int i = 0; i < 60 * 5 && run->IsGameStarted(); ++i) {
    StandASoldier(2.5f);
    Frames(1);
    ASSERT_EQ(p.currentWeaponNumber, 0) << "at frame " << i;
  }
  EXPECT_EQ(Summary("gunSwitches"), switches);
  EXPECT_EQ(Summary("shotgunSwitches"), 0);
}

class ShooterPlayerShotgunBase : public shooter_pages::ShooterPagesScene {
 protected:
  static std::shared_ptr<game::UserWeapon> Slot(int32_t slot) {
    auto& slots = *Profile()->getUserEquiped();
    auto it = slots.find(slot);
    return it == slots.end() ? nullptr : it->second;
  }
  // The player's base visits, up to the first stage they start.
  static void PlayToTheFirstStart(content::ScriptedPlayer& driver) {
    for (int frame = 0; frame < 60 * 150 && shooter_pages::Figure(driver, "mapStarts") < 1; ++frame) {
      driver.BeforeFrame();
      platform::Engine::Step(1.0f / 60);
      driver.AfterFrame();
    }
  }
};

// Asked for the shotgun, the base visit buys the first one the level opens
// once the coins cover it and wears it in the weaker gun slot, the other
// gun kept; not asked, the same coins buy no shotgun.
TEST_F(ShooterPlayerShotgunBase, AskedForTheShotgunTheBaseVisitBuysAndWearsIt) {
  for (const bool asked : {true, false}) {
    SCOPED_TRACE(asked ? "asked" : "not asked");
    ASSERT_TRUE(OpenBase());
    if (asked) platform::Settings::Set(content::ShooterPlayer::kShotgunSetting, "true");
    auto shotgun = Profile()->getUserWeaponMap()->at(kShotgun);
    ASSERT_EQ(shotgun->getLevel(), 0);
    Profile()->setUserLevel(shotgun->getUnlockLevel());
    // Coins for what else the visit buys too.
    Profile()->setUserCoins(static_cast<int64_t>(shotgun->getUnlockCost()) + 5000);
    ASSERT_NE(Slot(1), nullptr);
    content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
    PlayToTheFirstStart(driver);
    ASSERT_EQ(shooter_pages::Figure(driver, "mapStarts"), 1) << "the stage never started";
    shotgun = Profile()->getUserWeaponMap()->at(kShotgun);
    EXPECT_EQ(shotgun->getLevel() >= 1, asked);
    const bool worn = Slot(1) == shotgun || Slot(2) == shotgun;
    EXPECT_EQ(worn, asked);
    // The other slot keeps a gun that reaches far.
    const auto other = Slot(1) == shotgun ? Slot(2) : Slot(1);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->getGunType(), game::UserKey::GunType::SG);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
    TearDown();
  }
}

// The runner takes the option (off by default) and names it in its usage;
// a short run with it ends normally.
TEST(ShooterShotgunOption, TheRunnerTakesTheOptionAndNamesItInItsUsage) {
  EXPECT_NE(game::testing::Run("--help").find("--shotgun"), std::string::npos);
  const std::string out = game::testing::RunInFreshData("shotgun-option", "--world shooter --seed 1 --seconds 5 --shotgun");
  EXPECT_NE(out.find("\"stopReason\":\"seconds\""), std::string::npos) << out;
  EXPECT_EQ(game::testing::Number(out, "errorsLogged"), 0) << out;
  EXPECT_EQ(game::testing::Number(out, "warningsLogged"), 0) << out;
}

}  // namespace
