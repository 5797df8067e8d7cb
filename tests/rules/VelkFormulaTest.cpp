/*
 * Checks the shooter's formulas against the loaded tables, mostly by working out the expected
 * number from the same table row. The formulas take their input from shared state: the profile
 * registered with StaticHelper, the stage and difficulty held in StageDramaScript, and the clock.
 * Each test therefore sets that state first, calls the formula, and changes it again for the next
 * case. Exact comparisons repeat the formula's own float steps; looser ones are used where
 * rounding may differ.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/device/Clock.h"
#include "platform/device/DateTime.h"
#include "rules/StaticHelper.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "data/UserSetting.h"
#include "profile/UserShop.h"
#include "profile/UserWeapon.h"
#include "rules/VelkFormula.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "tables/shooter/StageEnemyFactor.h"
#include "tables/shooter/StageReward.h"
#include "tables/shooter/UserWeaponInfo.h"
#include "tables/shooter/VelkDatabase.h"

using namespace game;

namespace {

// Works on a nearly empty profile at level 1 instead of the first-launch one, so a test sees only
// the shops, weapons and skills it adds itself.
class VelkFormulaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    VelkDatabase::Init();
    profile = std::make_shared<UserProfile>();
    profile->setUserLevel(1);
    // Makes this profile the one the formulas read. The fixture keeps a share of it, so later
    // changes through profile reach them without registering it again.
    StaticHelper::UpdateUserProfile(profile);
    // Stage and difficulty are static and outlive a test, so a value left by the last one would
    // change the enemy numbers here.
    StageDramaScript::scenarioStage = 0;
    StageDramaScript::worldMapDifficulty = 0;
  }

  // The returned shop is the one in the profile's map, so a test can go on changing its queue or
  // finish time and the formulas see it.
  std::shared_ptr<UserShop> AddShop(int32_t id, int32_t level) {
    auto shop = std::make_shared<UserShop>();
    shop->setId(id);
    shop->setLevel(level);
    (*profile->getUserShopMap())[id] = shop;
    return shop;
  }

  // A queue entry as the shops store it: the id names the weapon and the string says whether it is
  // being produced or upgraded.
  static std::shared_ptr<UserSetting> Job(int32_t weaponId, std::string_view kind) {
    auto job = std::make_shared<UserSetting>();
    job->setId(weaponId);
    job->setStringValue(std::string(kind));
    return job;
  }

  // A weapon of the table, owned at the given level.
  std::shared_ptr<UserWeapon> Weapon(int32_t id, int32_t level) {
    // The table must hold this id, since the row is used without a check. Type and damage numbers
    // are copied onto the record; the other columns stay unset on it.
    const auto& row = *VelkDatabase::GetWeaponInfo(id);
    auto w = std::make_shared<UserWeapon>();
    w->setId(id);
    w->setType(row.getType());
    w->setLevel(level);
    w->setDamageBase(row.getDamageBase());
    w->setDamageFactor(row.getDamageFactor());
    return w;
  }

  // Puts a new row in the map, replacing one with the same id, because this profile does not come
  // with skill rows.
  void SetSkill(int32_t id, double level) {
    auto s = std::make_shared<UserSetting>();
    s->setIntValue(id);
    s->setDoubleValue(level);
    (*profile->getUserSettingMap())[id] = s;
  }

  std::shared_ptr<UserProfile> profile;
};

// The lowest key if the map is ordered, otherwise just some weapon; the tests need no particular
// one. The tables must be loaded and not empty, so call it only after SetUp.
int32_t AnyWeaponId() { return VelkDatabase::WeaponInformationMap.begin()->first; }

}  // namespace

TEST_F(VelkFormulaTest, EnemyHpFollowsStageGroupAndDifficulty) {
  const auto& g = *VelkDatabase::GetStageFactor(VelkDatabase::kBaseFactorKey);
  const auto& c = *VelkDatabase::GetCareerFactor(static_cast<int32_t>(NpcStrength::Leader));
  struct Case {
    int32_t stage;
    // Stage divided by 3 without remainder, plus 1. Stage 173 gives 57 + 1 = 58.
    int32_t groupKey;
  } cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {173, 58}};
  for (const auto& k : cases) {
    StageDramaScript::scenarioStage = k.stage;
    const auto& r = *VelkDatabase::GetStageFactor(k.groupKey);
    // Three factors: the common base row, the enemy's career row and the stage group's row. Each
    // is turned into a float before multiplying, in this order, because the checks below are
    // exact. Difficulties 0 and 1 add nothing, 2 multiplies by 1.25 and 3 by 1.8.
    float base = float(g.getBaseHp()) * float(c.getBaseHp()) * float(r.getBaseHp());
    StageDramaScript::worldMapDifficulty = 0;
    EXPECT_EQ(VelkFormula::GetEnemyHP(nullptr, NpcStrength::Leader), base) << k.stage;
    StageDramaScript::worldMapDifficulty = 1;
    EXPECT_EQ(VelkFormula::GetEnemyHP(nullptr, NpcStrength::Leader), base);
    StageDramaScript::worldMapDifficulty = 2;
    EXPECT_EQ(VelkFormula::GetEnemyHP(nullptr, NpcStrength::Leader), base * 1.25f);
    StageDramaScript::worldMapDifficulty = 3;
    EXPECT_EQ(VelkFormula::GetEnemyHP(nullptr, NpcStrength::Leader), base * 1.8f);
  }
}

TEST_F(VelkFormulaTest, EnemyAttackIgnoresStageAndDifficulty) {
  StageDramaScript::scenarioStage = 1;
  float dmg = VelkFormula::GetEnemyDmg(nullptr, NpcStrength::Mob);
  float def = VelkFormula::GetEnemyDef(nullptr, NpcStrength::Mob);
  float spd = VelkFormula::GetEnemyShotSpeed(nullptr, NpcStrength::Mob);
  // Both stage and difficulty move far from where the first values were taken, so a dependence on
  // either would show.
  StageDramaScript::scenarioStage = 120;
  StageDramaScript::worldMapDifficulty = 3;
  EXPECT_EQ(VelkFormula::GetEnemyDmg(nullptr, NpcStrength::Mob), dmg);
  EXPECT_EQ(VelkFormula::GetEnemyDef(nullptr, NpcStrength::Mob), def);
  EXPECT_EQ(VelkFormula::GetEnemyShotSpeed(nullptr, NpcStrength::Mob), spd);
}

TEST_F(VelkFormulaTest, MissChanceSteps) {
  struct Case {
    int32_t stage;
    // The numbers fit a start of 45 up to stage 20, 40 up to 40, 38 up to 60 and 35 after that,
    // less 35/238 for each stage. Stage 21 gives 40 - 3.0882 = 36.9118, and stage 238 uses up all
    // 35. The pairs 20/21, 40/41 and 60/61 sit on either side of each step.
    float expected;
  } cases[] = {{0, 45.0f},      {20, 42.0588f}, {21, 36.9118f}, {40, 34.1176f}, {41, 31.9706f},
               {60, 29.1765f}, {61, 26.0294f}, {170, 10.0f},   {238, 0.0f}};
  for (const auto& c : cases) {
    StageDramaScript::scenarioStage = c.stage;
    EXPECT_NEAR(VelkFormula::GetEnemyMissChance(), c.expected, 1e-4f) << c.stage;
  }
  StageDramaScript::scenarioStage = 300;
  EXPECT_LT(VelkFormula::GetEnemyMissChance(), 0.0f);  // no clamp
}

TEST_F(VelkFormulaTest, VehiclesAndVillagers) {
  for (int32_t stage : {15, 16, 17}) {  // group row 6
    StageDramaScript::scenarioStage = stage;
    EXPECT_EQ(VelkFormula::GetVillHP(), 15.0f) << stage;
    EXPECT_EQ(VelkFormula::GetVillCarHP(), 75.0f) << stage;
  }
  for (int32_t d : {0, 1}) {
    StageDramaScript::worldMapDifficulty = d;
    EXPECT_EQ(VelkFormula::GetEnemyVehDef(nullptr, 0), 0.0f);
  }
  for (int32_t d : {2, 3}) {
    StageDramaScript::worldMapDifficulty = d;
    EXPECT_EQ(VelkFormula::GetEnemyVehDef(nullptr, 0), 1.0f);
  }
  const auto& g = *VelkDatabase::GetStageFactor(VelkDatabase::kBaseFactorKey);
  const auto& r = *VelkDatabase::GetStageFactor(6);
  // The loops above leave the stage at 17 and the difficulty at 3. The stage still reads group row
  // 6, and the plain product shows that vehicle hit points take no difficulty factor.
  EXPECT_EQ(VelkFormula::GetEnemyVehHP(nullptr, 0), float(g.getVehHP()) * float(r.getVehHP()));
}

TEST_F(VelkFormulaTest, StageRewardByGivenStageAndDifficulty) {
  const auto& row = *VelkDatabase::GetStageReward(1);
  // Stage and difficulty come in as arguments here, not from StageDramaScript. Stages 0 to 2 share
  // row 1, and difficulties 0 and 4 pay the plain base coin.
  for (int32_t stage : {0, 1, 2}) {
    EXPECT_EQ(VelkFormula::GetStageReward(stage, 0), float(row.getBaseCoin()));
    EXPECT_EQ(VelkFormula::GetStageReward(stage, 4), float(row.getBaseCoin()));
    EXPECT_EQ(VelkFormula::GetStageReward(stage, 1), float(row.getBaseCoin() * row.getDiffEasy()));
    EXPECT_EQ(VelkFormula::GetStageReward(stage, 2), float(row.getBaseCoin() * row.getDiffNormal()));
    EXPECT_EQ(VelkFormula::GetStageReward(stage, 3), float(row.getBaseCoin() * row.getDiffHard()));
  }
}

TEST_F(VelkFormulaTest, UpgradeCostAndTimeCountOnlyOwnQueuedUpgrades) {
  int32_t id = AnyWeaponId();
  auto w = Weapon(id, 1);
  const auto& row = *VelkDatabase::GetWeaponInfo(id);
  // The shop's id is the weapon's type, which is how the formulas find the queue that belongs to a
  // weapon.
  auto shop = AddShop(w->getType(), 1);
  EXPECT_FLOAT_EQ(VelkFormula::GetWeaponUpgradeCost(*w), float(row.getUpgradeCost()));
  EXPECT_FLOAT_EQ(VelkFormula::GetWeaponUpgradeTime(*w), float(row.getUpTimeBase()));

  auto& queue = *shop->getProduceQueue();
  // None of these three may count: the first is a production job, the second upgrades another
  // weapon, and the third lies outside the slots.
  queue[1] = Job(id, UserKey::ShopFactory_Produce);
  queue[2] = Job(id + 100000, UserKey::ShopFactory_Upgrade);
  queue[7] = Job(id, UserKey::ShopFactory_Upgrade);  // not a slot
  EXPECT_EQ(VelkFormula::QueuedUpgrades(*w), 0);
  EXPECT_FLOAT_EQ(VelkFormula::GetWeaponUpgradeCost(*w), float(row.getUpgradeCost()));

  queue[0] = Job(id, UserKey::ShopFactory_Upgrade);
  EXPECT_EQ(VelkFormula::QueuedUpgrades(*w), 1);
  // One queued upgrade prices the next as if the weapon were already a level higher: the cost
  // factor goes up by 1 and the time base is doubled, each with its fixed increase added once.
  EXPECT_FLOAT_EQ(VelkFormula::GetWeaponUpgradeCost(*w),
                  float(row.getUpgradeCost() * (row.getUpgradeFactor() + 1) + row.getUpgradeIns()));
  EXPECT_FLOAT_EQ(VelkFormula::GetWeaponUpgradeTime(*w), float(row.getUpTimeBase() * 2 + row.getUpTimeIns()));
}

TEST_F(VelkFormulaTest, WeaponColumnsAndFixedAnswers) {
  int32_t id = AnyWeaponId();
  auto w = Weapon(id, 3);
  const auto& row = *VelkDatabase::GetWeaponInfo(id);
  EXPECT_EQ(VelkFormula::GetWeaponUnlockLv(*w), row.getUnlockLevel());
  EXPECT_EQ(VelkFormula::GetWeaponUnlockCost(*w), float(row.getUnlockCost()));
  EXPECT_EQ(VelkFormula::GetWeaponProduceCost(*w), float(row.getPrice()));
  EXPECT_EQ(VelkFormula::GetWeaponProduceTime(*w), float(row.getReloadTime()));
  EXPECT_EQ(VelkFormula::GetWeaponNeedShopLv(*w), 0.0f);
  EXPECT_TRUE(VelkFormula::GetWeaponCanUpgrade(*w));
  // Damage at level 3 is the base plus two factors, since level 1 adds none. The next-level shield
  // below uses the same columns one level on, hence three.
  EXPECT_EQ(VelkFormula::GetWeaponDmage(*w), float(row.getDamageBase() + 2 * row.getDamageFactor()));
  EXPECT_EQ(VelkFormula::GetCarNextShield(*w), float(row.getDamageBase() + 3 * row.getDamageFactor()));
  w->setUnlockBlue(7);
  w->setCurrnetBlue(3);
  w->setType(1);
  // Four blueprints are missing, 7 less 3. Type 1 pays 40 for them, while type 3 with the same
  // numbers pays 5.
  EXPECT_EQ(VelkFormula::GetWeaponDiamondCost(*w), 40.0f);
  w->setType(3);
  EXPECT_EQ(VelkFormula::GetWeaponDiamondCost(*w), 5.0f);
  EXPECT_EQ(VelkFormula::GetWeaponProgressSkipCost(0), 1.0f);
  // The price is 1 plus the seconds divided by 60, with the fraction kept: 59 seconds cost 1.98333
  // and 90 cost 2.5.
  EXPECT_NEAR(VelkFormula::GetWeaponProgressSkipCost(59), 1.98333f, 1e-5f);
  EXPECT_EQ(VelkFormula::GetWeaponProgressSkipCost(60), 2.0f);
  EXPECT_EQ(VelkFormula::GetWeaponProgressSkipCost(90), 2.5f);
}

TEST_F(VelkFormulaTest, EquippedCarShield) {
  auto car = Weapon(AnyWeaponId(), 2);
  (*profile->getUserEquiped())[UserKey::Car_EquipPos_Id] = car;
  // The car is found through its equip position, so the test puts it there and not in the vehicle
  // map.
  EXPECT_EQ(VelkFormula::GetCurrentCarShield(), VelkFormula::GetCarCurrentShield(*car));
}

TEST_F(VelkFormulaTest, ShopSlotsCostsAndSkips) {
  // A fixed time keeps the finish dates below at an exact distance from now; with a running clock,
  // 60 seconds left could read as 59.
  auto clock = platform::Clock::UseManual(platform::DateTime(2026, 3, 1, 10, 0, 0));
  auto shop = AddShop(1, 3);
  EXPECT_EQ(VelkFormula::GetShopUpgradeCost(*shop), 4.0f);
  EXPECT_EQ(VelkFormula::GetShopUpgradeTime(*shop), 180.0f);
  (*shop->getProduceQueue())[0] = Job(1, UserKey::ShopFactory_Produce);
  (*shop->getProduceQueue())[2] = Job(1, UserKey::ShopFactory_Produce);
  EXPECT_EQ(VelkFormula::GetShopAvailableSlot(*shop), 2);
  // Slot 1 is free although slots 0 and 2 on either side are taken, so the check looks at the
  // slot's own key and not at how many jobs there are.
  EXPECT_TRUE(VelkFormula::CheckShopSlotAvailable(*shop, 1));
  EXPECT_FALSE(VelkFormula::CheckShopSlotAvailable(*shop, 2));

  auto finishIn = [&](double seconds) {
    shop->setFinishTime(platform::Clock::Now().AddSeconds(seconds).ToOADate());
  };
  struct Case {
    double left;
    float gems;
  } gems[] = {{59, 1}, {60, 2}, {3600, 61}, {-30, 1}, {-60, 0}, {-90, 0}, {-119, 0}, {-600, 0}};
  for (const auto& c : gems) {
    finishIn(c.left);
    EXPECT_EQ(VelkFormula::GetShopGemToSkip(*shop), c.gems) << c.left;
  }
  finishIn(135);
  EXPECT_EQ(VelkFormula::GetShopCoinToReturn(*shop), 1.0f);
  finishIn(180);
  EXPECT_EQ(VelkFormula::GetShopCoinToReturn(*shop), 0.0f);
  auto idle = AddShop(2, 0);
  idle->setFinishTime(platform::Clock::Now().ToOADate());
  EXPECT_EQ(VelkFormula::GetShopCoinToReturn(*idle), 0.0f);  // no upgrade time, no refund
  // The clock is shared by the whole process and this fixture's SetUp does not choose one, so it
  // is put back here for the tests that follow.
  platform::Clock::UseSystem();
}

TEST_F(VelkFormulaTest, NextUnlockListsOwnedItemsOfTheNextShopLevel) {
  auto shop = AddShop(1, 0);
  int32_t expected = 0;
  for (const auto& [id, row] : VelkDatabase::WeaponInformationMap) {
    // Every weapon of type 1 is given to the player, but only those unlocked at level 1, the one
    // after the shop's 0, are counted. The others are there to be filtered out.
    if (row->getType() != 1) continue;
    (*profile->getUserWeaponMap())[id] = Weapon(id, 0);
    if (row->getUnlockLevel() == 1) ++expected;
  }
  auto list = VelkFormula::GetShopNextUnlockWeapon(*shop);
  EXPECT_EQ(static_cast<int32_t>(list.size()), expected);
  for (auto& w : list) {
    EXPECT_EQ(w, (*profile->getUserWeaponMap())[w->getId()]);  // the player's own record
  }
}

TEST_F(VelkFormulaTest, LevelFuelAndSkillPoints) {
  EXPECT_EQ(VelkFormula::GetSKilPointLeft(), 0);  // level 1, nothing spent
  profile->setUserLevel(10);
  const auto& row = *VelkDatabase::GetPlayerInfo(10);
  // A player row keeps the experience for the next level in its base hit point column and the
  // maximum fuel in its base attack column.
  EXPECT_EQ(VelkFormula::GetPlayerNextLevelExp(), static_cast<int32_t>(row.getBaseHp()));
  EXPECT_EQ(VelkFormula::GetNextLevelUpExp(), static_cast<float>(static_cast<int32_t>(row.getBaseHp())));
  EXPECT_EQ(VelkFormula::GetPlayerMaxFuel(), static_cast<int32_t>(row.getBaseAtk()));
  // One point for each level after the first, less the whole levels spent. Level 10 gives 9, and 3
  // and 2 spent leave 4. Back at level 1 the same skills leave 0 - 5 = -5, as the result is not
  // held at 0.
  EXPECT_EQ(VelkFormula::GetSKilPointLeft(), 9);
  SetSkill(805, 3);
  SetSkill(1203, 2.9);  // counts as 2
  SetSkill(1299, 50);   // outside the counted ids
  EXPECT_EQ(VelkFormula::GetSKilPointLeft(), 4);
  profile->setUserLevel(1);
  EXPECT_EQ(VelkFormula::GetSKilPointLeft(), -5);
  EXPECT_EQ(VelkFormula::GetSKillUnlockLv(805), 0);
}

TEST_F(VelkFormulaTest, SkillFactorPicksGetterById) {
  SetSkill(UserKey::Skill::Skill_SNI_ID + 5, 4);  // SNI AIM
  SetSkill(UserKey::Skill::Skill_ETC_ID + 5, 2);  // AMMO_PENE
  SetSkill(UserKey::Skill::Skill_ETC_ID + 12, 3);  // CQB_EVAD
  // The id picks both the getter and the gun class: 1005 is the fifth skill of the SNI group, so
  // it must match GetSkillAim for class 2, at 4 * 0.05.
  EXPECT_FLOAT_EQ(VelkFormula::GetSKillFactor(1005), float(StaticHelper::GetSkillAim(2)));
  EXPECT_FLOAT_EQ(VelkFormula::GetSKillFactor(1005), 4 * 0.05f);
  EXPECT_FLOAT_EQ(VelkFormula::GetSKillFactor(1205), float(StaticHelper::GetSkillAmmoPene()));
  EXPECT_FLOAT_EQ(VelkFormula::GetSKillFactor(1212), float(StaticHelper::GetSkillCQBEvad()));
  EXPECT_FLOAT_EQ(VelkFormula::GetSKillFactor(1212), 3 * 0.04f);
  // Ids just past the end of a group, 808 and 1213, belong to no skill and give 0.
  EXPECT_EQ(VelkFormula::GetSKillFactor(808), 0.0f);
  EXPECT_EQ(VelkFormula::GetSKillFactor(1213), 0.0f);
}

TEST_F(VelkFormulaTest, TownRewardsAndBuildingPrices) {
  struct Case {
    int32_t floor;
    float coin;
    float exp;
  } cases[] = {{0, 100, 20}, {4, 100, 20}, {5, 110, 20}, {9, 110, 20}, {10, 120, 22}, {14, 120, 22}};
  for (const auto& c : cases) {
    profile->setUserCurrentFloor(c.floor);
    EXPECT_EQ(VelkFormula::GetCurrentStageCoin(), c.coin) << c.floor;
    EXPECT_EQ(VelkFormula::GetCurrentStageExp(), c.exp) << c.floor;
  }
  struct Price {
    int32_t build;
    int32_t purchased;
    float price;
  } prices[] = {{0, 1, 100}, {1, 1, 200}, {3, 1, 400}, {4, 1, 1000}, {0, 2, 1100}, {4, 2, 3000}};
  for (const auto& p : prices) {
    UserShop b;
    b.setBuildStatus(p.build);
    b.setPurchased(p.purchased);
    EXPECT_EQ(VelkFormula::GetBuildingPrice(b), p.price) << p.build << "/" << p.purchased;
  }
}
