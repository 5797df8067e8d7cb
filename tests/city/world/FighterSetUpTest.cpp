/*
 * Sets fighters up for a given floor and role and checks the numbers they end with, from attack
 * and hp to hit times and bullets. The floor in GameData is shared state that enemy set-up depends
 * on, so a test sets it first, then calls a TestingInit method, then reads the getters. The bonus
 * tests change the profile's car or tower rooms and call the matching refresh before reading the
 * stored bonus.
 */
#include <gtest/gtest.h>

#include "CityWorldFixture.h"
#include "profile/UserItemEquipment.h"
#include "profile/UserUnlockItem.h"
#include "rules/Formula.h"

namespace game::testing {
namespace {

using RoleSetUp = CityWorld;

double E(AbilityType t) { return Formula::getEnemyAbility(t); }

TEST_F(RoleSetUp, StaffStatsFollowTheCityIndex) {
  struct Case {
    int32_t floor;
    float attackFactor;
  } cases[] = {{1, 0.5f}, {10, 0.5f}, {46, 1.5f}};
  for (const auto& c : cases) {
    // The floor comes before the init, which works the factor into the stats: floors 1 and 10
    // share 0.5, while 46 gives 1.5.
    GameData::SetCurrentFloor(c.floor);
    auto& f = Fighter("staff", RoleType::Emeny);
    f.TestingInitEmeny(0, StrengthType::None);
    EXPECT_DOUBLE_EQ(f.currentAttack(), E(AbilityType::Attack) * c.attackFactor) << c.floor;
    EXPECT_EQ(f.currentDefense(), 0.0);
    EXPECT_EQ(f.currentHp(), f.maxHp());
  }
  GameData::SetCurrentFloor(1);
  auto& f = Fighter("staff", RoleType::Emeny);
  f.TestingInitEmeny(0, StrengthType::None);
  EXPECT_NEAR(f.currentHp(), 4.14, 1e-5);  // 2.3 x 1.8 in single-precision factors
  // 1.8f widened to double is about 1.79999995, so the exact check needs the float cast; a plain
  // 1.8 would miss in the last digits.
  EXPECT_EQ(f.currentHp(), E(AbilityType::Hp) * static_cast<double>(1.8f));
}

TEST_F(RoleSetUp, RolesCarryTheirChances) {
  GameData::SetCurrentFloor(5);
  auto& staff = Fighter("a", RoleType::Emeny);
  staff.TestingInitEmeny(0, StrengthType::None);
  auto& police = Fighter("b", RoleType::Emeny);
  police.TestingInitPolice(1, StrengthType::None);
  auto& soldier = Fighter("c", RoleType::Emeny);
  soldier.TestingInitSoldier(1, StrengthType::HandGun);
  auto& boss = Fighter("d", RoleType::Boss);
  boss.TestingInitBoss(0, StrengthType::ShotGun, true, "Attack");
  EXPECT_EQ(staff.currentCriticalRate(), 2);
  EXPECT_EQ(staff.currentDodgeRate(), 1);
  EXPECT_EQ(police.currentDodgeRate(), 1);
  EXPECT_EQ(soldier.currentDodgeRate(), 10);
  EXPECT_EQ(boss.currentCriticalRate(), 11);
  EXPECT_EQ(boss.currentDodgeRate(), 10);
  EXPECT_EQ(boss.enemyType, EnemyType::Boss);
  EXPECT_TRUE(boss.hasSecondStage);
  EXPECT_EQ(boss.changeStageType, "Attack");
  EXPECT_EQ(police._bulletCount, 16);  // police get their magazine
  EXPECT_EQ(soldier.strengthType, StrengthType::HandGun);
}

TEST_F(RoleSetUp, SnipersHitWithSixTenthsOfTheAttack) {
  GameData::SetCurrentFloor(20);
  auto& a = Fighter("a", RoleType::Boss);
  a.TestingInitBoss(0, StrengthType::None, false, "None");
  auto& b = Fighter("b", RoleType::Boss);
  // Only the first argument differs between the two bosses; 2 selects the one whose attack is cut
  // to 0.6.
  b.TestingInitBoss(2, StrengthType::None, false, "None");
  // Kept as float so that the sum and the product with 0.6f round in single precision; in double
  // they could differ by more than the few last-place units EXPECT_DOUBLE_EQ allows.
  const auto c = static_cast<float>(Formula::getCurrentCityIndex());
  EXPECT_DOUBLE_EQ(a.currentAttack(), E(AbilityType::Attack) * (c + 1.5f));
  EXPECT_DOUBLE_EQ(b.currentAttack(), E(AbilityType::Attack) * ((c + 1.5f) * 0.6f));
}

TEST_F(RoleSetUp, CarAndTowerBonuses) {
  auto& f = Fighter("p", RoleType::Player);
  GameData::setLocalCurrentCar(0);  // coins, 10 per cent
  f.RefreshCarBonus();
  EXPECT_EQ(f._carBonus.coin, 10);
  for (const auto& [id, row] : GameDatabase::carMap) {
    if (row->getRewardType() != 7) continue;  // special points give no car bonus
    GameData::setLocalCurrentCar(id);
    f.RefreshCarBonus();
    EXPECT_EQ(f._carBonus.coin + f._carBonus.attack + f._carBonus.specialPoint, 0);
    break;
  }
  auto it = GameData::localTowerMap->begin();
  auto& first = *it->second;
  auto& second = *(++it)->second;
  // Both rooms start equal, unlocked with item 0 and assign id -1, so level and assignment alone
  // make the difference.
  for (auto* room : {&first, &second}) {
    room->setHasUnlocked(true);
    room->setItemId(0);
    room->setAssignId(-1);
  }
  first.setLevel(3);
  second.setLevel(2);
  second.setAssignId(4);
  f.RefreshTowerBonus();
  // the later room wins: 2 x 80 + 40
  EXPECT_EQ(f._towerBonus.attack, 200);
  // With the later room locked the first one decides: level 3 and assign id -1 give 3 x 80 = 240.
  second.setHasUnlocked(false);
  f.RefreshTowerBonus();
  EXPECT_EQ(f._towerBonus.attack, 240);
}

TEST_F(RoleSetUp, PlayerRefreshCutsButNeverHeals) {
  auto& f = Fighter("p", RoleType::Player);
  f.RefreshPlayerAbility();
  const double full = f.maxHp();
  ASSERT_GT(full, 1.0);
  // Hp below the maximum stays as it is, while the 50 above it set further down is cut to the
  // maximum.
  f._currentHp = 1;
  f.RefreshPlayerAbility();
  EXPECT_EQ(f.currentHp(), 1.0);
  f._currentHp = full + 50;
  f.RefreshPlayerAbility();
  EXPECT_EQ(f.currentHp(), full);
}

TEST_F(RoleSetUp, TimingsByRole) {
  auto& p = Fighter("p", RoleType::Player);
  p.equipmentData().weaponIndex = 1;
  p.roleType = RoleType::Buddy;
  EXPECT_EQ(p.getHitTime(), 0.125f);
  EXPECT_EQ(p.getReloadingTime(), 0.6f);
  auto& boss = Fighter("b", RoleType::Boss);
  boss.TestingInitBoss(2, StrengthType::None, false, "None");
  EXPECT_EQ(boss.getHitTime(), 0.5f + 0.1f);
  EXPECT_EQ(boss.getReloadingTime(), 3.0f);
  auto& staff = Fighter("s", RoleType::Emeny);
  staff.TestingInitEmeny(0, StrengthType::None);
  // This time may vary from call to call, so fifty readings are held to the range 0.75 to 1.25.
  for (int i = 0; i < 50; ++i) {
    const float h = staff.getHitTime();
    EXPECT_GE(h, 0.75f);
    EXPECT_LE(h, 1.25f);
  }
}

TEST_F(RoleSetUp, AGunChangedMidFightStartsEmpty) {
  auto& b = Battle(0);
  auto& p = *b.player;
  p.ChangePlayerWeapon();
  EXPECT_EQ(p._bulletCount, p._bulletMaxCount);
  EXPECT_GT(p._bulletCount, 0);
  // The status is written directly; from here the same weapon change leaves the magazine at 0
  // instead of full.
  b.status = BattleManager::Status::StartBattle;
  p.ChangePlayerWeapon();
  EXPECT_EQ(p._bulletCount, 0);
  EXPECT_EQ(p.equipmentData().weaponIndex, GameData::localCurrentGun()->getGunType());
}

}  // namespace
}  // namespace game::testing
