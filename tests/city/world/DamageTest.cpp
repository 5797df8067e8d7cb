/*
 * Follows damage from the gun's result to its consequences. BulletArrived turns an attacker, a
 * target list and a position in that list into an amount, and GetHit takes it off and handles
 * death, rewards and combos. The later tests let the battle loop run by frames to cover the boss
 * change, a whole fight, the bullet pool and the magazine shown on the HUD. Fighters here have no
 * rig, so animation clips have no length. Tests that loop over cases destroy their objects by hand
 * before the next pass.
 */
#include <gtest/gtest.h>

#include "CityWorldFixture.h"
#include "city/fx/CityFxContent.h"
#include "city/screens/InterfaceManager.h"
#include "fx/BulletBoxData.h"
#include "fx/VisualEffectManager.h"
#include "platform/ui/Image.h"
#include "city/screens/ComboHandler.h"
#include "city/world/AimHandler.h"
#include "platform/core/Time.h"
#include "profile/CountingDataType.h"
#include "rules/Formula.h"

namespace game::testing {
namespace {

using Status = BattleManager::Status;

// Adds one helper, which wraps a single target in the list that BulletArrived expects.
class Damage : public CityWorld {
 protected:
  // A shooter that never misses the draws that matter: no dodge on the
  // target, critical only when asked.
  static std::vector<platform::Ref<HumanController>> One(HumanController& t) { return {platform::Ref<HumanController>(t)}; }
};

TEST_F(Damage, CounterTypesAndTextColours) {
  struct Case {
    int32_t gun;
    StrengthType strength;
    int32_t counter;
  } cases[] = {{0, StrengthType::HandGun, -1},  {1, StrengthType::MachineGun, -1}, {2, StrengthType::SniperGun, -1},
               {3, StrengthType::ShotGun, -1},  {1, StrengthType::HandGun, 0},     {0, StrengthType::None, 0},
               {3, StrengthType::SniperGun, 0}};
  // The result is -1 when the gun matches the target's strength and 0 otherwise, including for a
  // target with no strength.
  for (const auto& c : cases) EXPECT_EQ(HumanController::getCounterType(c.gun, c.strength), c.counter) << c.gun;
  EXPECT_EQ(HumanController::getAttackTextColor(AttackTextColor::Critical), platform::Color::yellow());
  EXPECT_EQ(HumanController::getAttackTextColor(AttackTextColor::Weak), platform::Color::gray());
  // The value 9 lies outside the colours tested above and must fall back to white.
  EXPECT_EQ(HumanController::getAttackTextColor(static_cast<AttackTextColor>(9)), platform::Color::white());
}

TEST_F(Damage, ResistedGunDoesOnePercentAndPelletsDoFourTenths) {
  auto& b = Battle(3);
  b.status = Status::StartBattle;
  auto& p = *b.player;
  p._baseAttack = 100;
  p._baseCriticalRate = -1;  // never critical: rate 0
  auto& staff = *b.enemys[0];
  staff.InitEnemy(1000, 1, 0, 1, 0, 0, 0);
  staff.strengthType = StrengthType::HandGun;
  p.equipmentData().weaponIndex = 0;  // hand gun, damage rate 1
  HumanController::BulletArrived(p, One(staff), 0);
  // The target resists hand guns, so the expected damage is taken from the formula with the
  // counter value -1.
  EXPECT_DOUBLE_EQ(staff.currentHp(), 1000 - Formula::getRealDamage(100, 0, -1));
  // Back to 1000, so that the next subtraction starts from a full bar.
  staff.ResetCurrentHp();
  p.equipmentData().weaponIndex = 3;  // shot gun, rate 0.9: 90, pellets ceil(36)
  auto& second = *b.enemys[1];
  second.InitEnemy(1000, 1, 0, 1, 0, 0, 0);
  std::vector<platform::Ref<HumanController>> list{staff, second};
  HumanController::BulletArrived(p, list, 0);
  // The last argument is the target's place in the list. Place 0 takes the full 100 * 0.9 = 90,
  // and later places take pellets of 0.4 * 90 = 36.
  HumanController::BulletArrived(p, list, 1);
  EXPECT_DOUBLE_EQ(staff.currentHp(), 1000 - 90);
  EXPECT_DOUBLE_EQ(second.currentHp(), 1000 - 36);
}

TEST_F(Damage, CriticalHitsAndBuddiesShareThePlayersHp) {
  auto& b = Battle(1);
  b.status = Status::StartBattle;
  auto& staff = *b.enemys[0];
  staff.InitEnemy(10, 50, 0, 1000, 0, 0, 0);  // always critical
  staff.equipmentData().weaponIndex = 0;
  auto& buddy = Fighter("buddy", RoleType::Buddy);
  buddy.InitEnemy(30, 1, 0, 0, 0, 0, 0);
  b.players.emplace_back(buddy);
  const double before = b.player->currentHp();
  HumanController::BulletArrived(staff, One(buddy), 0);
  EXPECT_DOUBLE_EQ(b.player->currentHp(), before - 50);  // no critical increase on a buddy
  // The buddy's own 30 stays untouched, because the player's health stands in for it.
  EXPECT_EQ(buddy.currentHp(), 30.0);
  HumanController::BulletArrived(staff, One(*b.player), 0);
  // This comes to 50 + 50 * 0.01 * 100 = 100. The 0.01 goes through float first so that its
  // rounding matches a single-precision constant.
  const double crit = 50 + 50 * static_cast<double>(0.01f) * 100;
  EXPECT_DOUBLE_EQ(b.player->currentHp(), before - 50 - crit);
}

TEST_F(Damage, HitsCountOnlyInFightsOnTheLiving) {
  auto& b = Battle(1);
  auto& staff = *b.enemys[0];
  const double full = staff.currentHp();
  staff.GetHit(nullptr, AttackTextColor::Normal, 1);
  EXPECT_EQ(staff.currentHp(), full);  // no fight running
  b.status = Status::StartBattle;
  // A fighter in the middle of its change is immune even though the fight is running.
  staff.actionType = HumanController::ActionType::Transformer;
  staff.GetHit(nullptr, AttackTextColor::Normal, 1);
  EXPECT_EQ(staff.currentHp(), full);
  staff.actionType = HumanController::ActionType::Idle;
  staff.GetHit(b.player.get(), AttackTextColor::Normal, 2.75);
  EXPECT_DOUBLE_EQ(staff.currentHp(), full - 2.75);
  // The hit took 2.75 off the health, but the record holds whole numbers and drops the fraction.
  EXPECT_EQ(GameData::getCountingData(CountingDataType::MaximunDamage), 2);
}

TEST_F(Damage, AShopKillPaysCountsAndRaisesPoliceAttention) {
  GameData::SetCurrentFloor(4);
  auto& b = Battle(2);
  b.status = Status::StartBattle;
  auto& staff = *b.enemys[0];
  const int64_t coins = GameData::coin();
  staff.GetHit(b.player.get(), AttackTextColor::Normal, 1e6);
  EXPECT_EQ(staff.status, HumanController::Status::DeadAnimation);
  EXPECT_EQ(GameData::getCountingData(CountingDataType::TotalKilledEnemies), 1);
  EXPECT_EQ(GameData::policeAttentionValue, 1);
  // The reward is compared as a difference, since the new profile may already hold coins.
  EXPECT_EQ(GameData::coin(), coins + Formula::getKilledHumanTargetCoin());
  staff.GetHit(nullptr, AttackTextColor::Normal, 5);  // the dying take no more hits
  EXPECT_EQ(GameData::getCountingData(CountingDataType::TotalKilledEnemies), 1);
  // The dying phase lasts about half a second: at 29 frames (0.48 s) the body is still there, and
  // at 31 (0.52 s) it is switched off.
  Frames(29);
  EXPECT_TRUE(staff.object().activeSelf());
  Frames(2);
  EXPECT_EQ(staff.status, HumanController::Status::Dead);
  EXPECT_FALSE(staff.object().activeSelf());
}

// Kills of enemies feed the combo counter; the player's own death does not.
TEST_F(Damage, EnemyKillsCountTowardACombo) {
  // The handler has to exist before the first kill, or there would be nothing to count it.
  auto& combo = platform::SceneObject::Create("combo").Add<ComboHandler>();
  auto& b = Battle(3);
  b.status = Status::StartBattle;
  for (int i = 0; i < 3; ++i) {
    b.enemys[static_cast<size_t>(i)]->GetHit(b.player.get(), AttackTextColor::Normal, 1e6);
    Frames(6);  // 0.1 s apart
  }
  EXPECT_EQ(combo.comboKillCount, 3);
  b.player->GetHit(nullptr, AttackTextColor::Normal, 1e6);
  EXPECT_EQ(combo.comboKillCount, 3);
}

TEST_F(Damage, ThePlayerDiesAtOnceAndBuddiesNever) {
  GameData::policeAttentionValue = 0;  // process-wide; an earlier kill in the same process raised it
  auto& b = Battle(1);
  b.status = Status::StartBattle;
  auto& buddy = Fighter("buddy", RoleType::Buddy);
  buddy.InitEnemy(5, 1, 0, 0, 0, 0, 0);
  buddy.GetHit(nullptr, AttackTextColor::Normal, 50);
  // The 50 damage is ten times the buddy's health, yet it stays idle and does not die.
  EXPECT_EQ(buddy.status, HumanController::Status::Idle);
  b.player->GetHit(nullptr, AttackTextColor::Normal, 1e6);
  // Already Dead without a frame in between, where staff would pass through DeadAnimation first.
  EXPECT_EQ(b.player->status, HumanController::Status::Dead);
  EXPECT_EQ(GameData::policeAttentionValue, 0);
}

TEST_F(Damage, LastBossKillPlaysSlowMotionAndTheScaleAlwaysComesBack) {
  for (bool switchedOff : {false, true}) {
    auto& b = Battle(1);
    b.status = Status::StartBossBattle;
    auto& boss = *b.enemys[0];
    boss.roleType = RoleType::Boss;
    boss.TestingInitBoss(0, StrengthType::None, false, "None");
    // Time scale is process-wide, so each pass starts from a known 1.
    platform::Time::scale = 1.0f;
    boss.GetHit(nullptr, AttackTextColor::Normal, 1e9);
    EXPECT_EQ(platform::Time::scale, 0.3f);
    if (switchedOff) {
      b.DisableBattle();  // cancels the fighter's tweens first
      // Checked without a frame: cancelling the tweens must itself put the scale back, or the
      // whole game would stay slow.
      EXPECT_EQ(platform::Time::scale, 1.0f) << switchedOff;
    } else {
      // 301 frames of 1/60 s at scale 0.3 give 1.505 s, just past the 1.5 s needed.
      Frames(301);  // 1.5 s of game time at scale 0.3
      EXPECT_EQ(platform::Time::scale, 1.0f);
      EXPECT_EQ(boss.status, HumanController::Status::Dead);
    }
    platform::DestroyNow(b.object());
  }
}

TEST_F(Damage, RegenNeverPassesTheMaximum) {
  auto& f = Fighter("f", RoleType::Player);
  f.InitEnemy(50, 1, 0, 0, 0, 0, 0);
  f._currentHp = 10;
  f.RegenHp(15);
  EXPECT_EQ(f.currentHp(), 25.0);
  // 25 + 1000 is capped at the maximum of 50.
  f.RegenHp(1000);
  EXPECT_EQ(f.currentHp(), 50.0);
  f.status = HumanController::Status::Dead;
  f._currentHp = 0;
  // Regeneration must not revive a dead fighter, so health stays at 0.
  f.RegenHp(10);
  EXPECT_EQ(f.currentHp(), 0.0);
}

TEST_F(Damage, BossChangesAtEightyPerCentAndGainsItsSecondStage) {
  struct Case {
    const char* words;
    int32_t gun, attack, defense;
  } cases[] = {{"Weapon_3", 3, 0, 0}, {"Texture_Attack_", 0, 25, 0}, {"Texture_Defense_", 0, 0, 25}, {"Weapon_x", 0, 0, 0}};
  // The words choose the gain: a gun number, 25 attack or 25 defense. "Weapon_x" has no number to
  // read and leaves gun 0 without a bonus.
  for (const auto& c : cases) {
    auto& b = Battle(1);
    auto& boss = *b.enemys[0];
    boss.roleType = RoleType::Boss;
    boss.TestingInitBoss(0, StrengthType::None, true, c.words);
    boss._bulletCount = 0;
    b.player->isManualShot = true;  // the player holds fire
    b.status = Status::StartBossBattle;
    // Just above the limit nothing happens, while exactly 0.8 below starts the change, so the
    // limit itself is included.
    boss._currentHp = boss.maxHp() * 0.801;
    Frames(1);
    EXPECT_EQ(boss.actionType, HumanController::ActionType::Idle);
    boss._currentHp = boss.maxHp() * 0.8;
    Frames(1);
    EXPECT_EQ(boss.actionType, HumanController::ActionType::Transformer);
    // The battle waits while the boss changes and resumes as a boss battle afterwards.
    EXPECT_EQ(b.status, Status::Waiting);
    const double hp = boss.currentHp();
    boss.GetHit(nullptr, AttackTextColor::Normal, 5);
    EXPECT_EQ(boss.currentHp(), hp);  // a Miss during the change
    Frames(200);                      // ten steps of 0.2 s, and forty of a clip of no length here
    EXPECT_EQ(boss._bodyStage, HumanController::BodyStage::Stage_2) << c.words;
    EXPECT_EQ(boss.equipmentData().weaponIndex, c.gun) << c.words;
    EXPECT_EQ(boss._carBonus.attack, c.attack) << c.words;
    EXPECT_EQ(boss._carBonus.defense, c.defense) << c.words;
    EXPECT_EQ(b.status, Status::StartBossBattle);
    EXPECT_EQ(boss.getStageAnimationName("idle"), "idle_2");
    EXPECT_EQ(boss.currentHp(), hp);  // the change does not heal
    // All fighters and the director go at once, so the next case does not meet leftovers of this
    // one.
    platform::DestroyNow(b.player->object());
    platform::DestroyNow(b.object());
    platform::DestroyNow(boss.object());
  }
}

TEST_F(Damage, AFightDrivesItselfToTheEnd) {
  GameData::SetCurrentFloor(1);
  auto& b = Battle(2);
  b.player->_baseAttack = 20;
  b.player->RefreshWeapon();
  for (auto& e : b.enemys) e->RefreshWeapon();
  // StartBattle returns a routine that needs a live object to run on; the car serves as that host.
  car->StartRoutine(b.StartBattle(true));
  // At most 1800 frames, or 30 s, so a fight that never ends fails the test instead of hanging it.
  for (int i = 0; i < 60 * 30 && b.status == Status::StartBattle; ++i) Frames(1);
  EXPECT_EQ(b.status, Status::EndBattle);
  EXPECT_TRUE(b.enemyAllDead());
  EXPECT_GT(GameData::getCountingData(CountingDataType::TotalKilledEnemies), 1);
}

// The player's volley: a pooled bullet flies to the target and goes back to
// the pool on arrival, the hit takes the shot off the HUD's magazine, and an
// empty magazine's reload fills the HUD's reload bar and then the magazine.
TEST_F(Damage, APlayersVolleyFliesABulletAndTheHudFollowsTheMagazine) {
  content::RegisterCityFxContent();
  VisualEffectManager& fx = content::BuildVisualEffectManager(platform::SceneObject::Create("fxRoot"));
  auto& hud = platform::SceneObject::Create("hud").Add<InterfaceManager>();
  // More icons than the ten shots of the gun, so the surplus ones must not count as shown.
  for (int i = 0; i < 16; ++i)
    hud.gunBullets.emplace_back(platform::SceneObject::Create("bullet").Add<platform::Image>());
  hud.reloadingBar = platform::SceneObject::Create("reload").Add<platform::Image>();
  auto& b = Battle(1);
  b.status = Status::StartBattle;
  auto& p = *b.player;
  auto& staff = *b.enemys[0];
  staff.InitEnemy(100000, 0, 0, 0, 0, 0, 0);
  // The target is switched off and has no attack, so the player's magazine and health change
  // through the player's own shot alone.
  staff.SetEnabled(false);
  staff.object().transform().SetPosition({0, 0, 8});
  Frames(1);  // the fighters' first run: the equipped hand gun, ten shots
  ASSERT_EQ(p._bulletCount, 10);
  auto shownShots = [&] {
    int n = 0;
    // A spent shot may be either hidden or faded, so an icon counts when it is active and more
    // than half opaque.
    for (const auto& icon : hud.gunBullets) n += icon->object().activeSelf() && icon->color().a > 0.5f;
    return n;
  };
  EXPECT_EQ(shownShots(), 10);
  p._hitCDTime = 0;
  ASSERT_TRUE(p.Volley());
  auto flying = [&] {
    int n = 0;
    for (const auto& bullet : fx.bullets) n += bullet && bullet->object().activeSelf();
    return n;
  };
  EXPECT_EQ(flying(), 1);
  p.SetEnabled(false);  // no second volley while this one flies
  Frames(16);  // 0.25 s and a frame
  EXPECT_EQ(flying(), 0);
  // The shot leaves the magazine when the bullet arrives, taking it from 10 to 9.
  EXPECT_EQ(p._bulletCount, 9);
  EXPECT_EQ(shownShots(), 9);

  // The last shot gone: the loop reloads and the bar drains as it counts down.
  p._bulletCount = 0;
  // Starts the countdown at its full length, so after three frames the bar must lie strictly
  // between empty and full.
  p._reloadingCDTime = p.getReloadingTime();
  p.SetEnabled(true);
  Frames(3);
  EXPECT_GT(hud.reloadingBar->fillAmount(), 0.0f);
  EXPECT_LT(hud.reloadingBar->fillAmount(), 1.0f);
  // Stops as soon as the magazine is full, with 40 frames, about 0.67 s, as the upper limit.
  for (int i = 0; i < 40 && p._bulletCount != p._bulletMaxCount; ++i) Frames(1);
  EXPECT_EQ(p._bulletCount, p._bulletMaxCount);
  EXPECT_EQ(shownShots(), 10);
}

TEST_F(Damage, ShotgunTargetsWithAndWithoutAim) {
  auto& b = Battle(4);
  b.status = Status::StartBattle;
  auto& aim = platform::SceneObject::Create("aim").Add<AimHandler>();
  auto& p = *b.player;
  p.equipmentData().weaponIndex = 3;
  // Without an aimed target the shotgun takes the first three enemies in list order.
  auto list = p.TargetList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], b.enemys[0].get());
  EXPECT_EQ(list[2], b.enemys[2].get());
  aim.target = b.enemys[0];
  list = p.TargetList();
  // Aiming at the first enemy yields two targets, not three: it leads the list and is not
  // repeated, and the second enemy follows.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1], b.enemys[1].get());
  aim.target = b.enemys[3];
  list = p.TargetList();
  ASSERT_EQ(list.size(), 3u);
  // The aimed enemy comes first although it is last in the battle's list, followed by the first
  // two.
  EXPECT_EQ(list[0], b.enemys[3].get());
  EXPECT_EQ(list[1], b.enemys[0].get());
  EXPECT_EQ(list[2], b.enemys[1].get());
  auto& e = *b.enemys[0];
  e.equipmentData().weaponIndex = 3;
  // An enemy's shotgun must not pick from its own side, even while the player's aim rests on that
  // fighter.
  for (auto* t : e.TargetList()) EXPECT_NE(t, b.enemys[3].get());
}

}  // namespace
}  // namespace game::testing
