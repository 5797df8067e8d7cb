/*
 * Checks how a fighter's current stats are put together from base values and four bonus records:
 * equipment, car, tower and potion. The tests write base values through InitPlayer or the fields,
 * fill the bonus records by hand and read the getters at once, without running frames. Later tests
 * go one step back and check how InitEnemy, SetEnemyCarBonus and the two refresh calls fill or
 * clear those records from GameData, which is shared static state.
 */
#include <gtest/gtest.h>

#include "CityWorldFixture.h"
#include "data/UserSetting.h"
#include "profile/UserItemEquipment.h"
#include "profile/UserItemEquipmentType.h"

namespace game::testing {
namespace {

using Stats = CityWorld;

// Flat extras join the base first, then the summed percentages apply once. For attack, 100 + 20
// gives 120, and 10 + 5 + 25 gives 40 percent, so 120 + 48 = 168.
TEST_F(Stats, PercentBonusesApplyToTheFlatPartInDouble) {
  auto& f = Fighter("f", RoleType::Player);
  f.InitPlayer(50, 100, 40, 30, 0, 0, 0, 0);
  EXPECT_EQ(f.currentAttack(), 100.0);
  EXPECT_EQ(f.currentCriticalRate(), 1);  // the one extra point
  f._equipmentBonus.extraAttack = 20;
  f._carBonus.attack = 10;
  f._towerBonus.attack = 5;
  f._potionBonus.attackBonus = 25;
  EXPECT_DOUBLE_EQ(f.currentAttack(), 168.0);  // 120 + 120 x 40 x 0.01
  f._equipmentBonus.extraHp = 7;
  f._carBonus.defense = 50;
  EXPECT_EQ(f.maxHp(), 57.0);  // no percentage reaches the hp
  // Defense takes the car's 50 percent on its base of 40, so 40 + 20 = 60.
  EXPECT_DOUBLE_EQ(f.currentDefense(), 60.0);
  f._equipmentBonus.talentBonus = 10;
  EXPECT_DOUBLE_EQ(f.currentTalentDamage(), 33.0);  // no flat part
  // With the tower and potion cleared, 120 + 120 x -150 x 0.01 gives -60, so callers must cope
  // with a negative attack.
  f._carBonus.attack = -150;
  f._towerBonus.attack = f._potionBonus.attackBonus = 0;
  EXPECT_LT(f.currentAttack(), 0.0);  // nothing clamps
}

TEST_F(Stats, ChancesAndPayoutFactors) {
  auto& f = Fighter("f", RoleType::Player);
  f._baseCriticalRate = 4;
  f._towerBonus.criticalRate = 2;
  f._carBonus.criticalRate = 3;
  f._equipmentBonus.criticalRate = 1;
  // The critical rate is a plain sum plus one point: 4 + 2 + 3 + 1 + 1 = 11. The dodge rate below
  // has no such point.
  EXPECT_EQ(f.currentCriticalRate(), 11);
  f._baseDodgeRate = 2;
  f._equipmentBonus.dodgeRate = 5;
  EXPECT_EQ(f.currentDodgeRate(), 7);
  f._towerBonus.coin = 10;
  f._carBonus.coin = 10;
  f._equipmentBonus.coinBonus = 5;
  EXPECT_EQ(f.currnetCoinBonus(), 0.25f);
  f._towerBonus.offlineCoin = 3;
  EXPECT_EQ(f.currentOfflineCoinBonus(), static_cast<float>(3) * 0.01f);
}

TEST_F(Stats, InitEnemyFillsHpAndClearsOnlyTheCarRecord) {
  auto& f = Fighter("f", RoleType::Emeny);
  f._carBonus.attack = 30;
  f._towerBonus.attack = 20;
  f.InitEnemy(80, 10, 5, 1, 0, 0, 1);
  EXPECT_EQ(f.currentHp(), 80.0);
  EXPECT_EQ(f._carBonus.attack, 0);
  EXPECT_EQ(f._towerBonus.attack, 20);
  // Well above the new maximum of 100, so a refill or a cap in InitPlayer would show.
  f._currentHp = 500;
  f.InitPlayer(100, 1, 1, 0, 0, 0, 0, 0);
  EXPECT_EQ(f.currentHp(), 500.0);  // InitPlayer never heals nor cuts
  f.SetEnemyCarBonus(EquipmentSpecialType::CriticalRate, 9);
  f.SetEnemyCarBonus(EquipmentSpecialType::DefenseBonus, 40);
  EXPECT_EQ(f._carBonus.criticalRate, 0);
  EXPECT_EQ(f._carBonus.defense, 40);
}

TEST_F(Stats, EquipmentEffectsAddUpAndUnknownTypesAreIgnored) {
  auto effect = [](int32_t type, int32_t value) {
    auto e = std::make_shared<UserItemEquipmentType>();
    e->setSpecialtype(type);
    e->setSpecialValue(value);
    return e;
  };
  // The effect maps belong to the shared current items, so they are emptied first and only the
  // entries set here can count.
  auto gunEffects = GameData::localCurrentGun()->getSpecialEffectMap();
  gunEffects->clear();
  (*gunEffects)[0] = effect(8, 12);
  (*gunEffects)[1] = effect(10, 99);
  (*gunEffects)[2] = effect(-1, 99);
  auto maskEffects = GameData::localCurrentMask()->getSpecialEffectMap();
  maskEffects->clear();
  (*maskEffects)[0] = effect(8, 3);
  auto& f = Fighter("f", RoleType::Player);
  f.RefreshEquipmentBonusValue();
  // Type 8 adds up across items: 12 from the gun and 3 from the mask. Types 10 and -1 leave no
  // trace.
  EXPECT_EQ(f._equipmentBonus.extraAttack, 15);
  EXPECT_EQ(f._equipmentBonus.criticalDamage, 0);
}

TEST_F(Stats, OnlyRunningPotionsCount) {
  auto& f = Fighter("f", RoleType::Player);
  GameData::localBonusPotionTimeMap->at(2)->setIntValue(1);
  GameData::localBonusPotionTimeMap->at(3)->setIntValue(0);
  f.RefreshPotionBonus();
  EXPECT_EQ(f._potionBonus.attackBonus, GameDatabase::GetItem(2)->getRewardValue());
  EXPECT_EQ(f._potionBonus.defenseBonus, 0);
  EXPECT_EQ(f._potionBonus.expBonus, 0);
}

}  // namespace
}  // namespace game::testing
