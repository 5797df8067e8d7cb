// The shooter world's facade: truncations, the level-up, refreshes and
// saves, owned things, skills, stage rows, towns and time.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

#include "LiveFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/device/DateTime.h"
#include "platform/device/SaveStore.h"
#include "profile/ProfileSaveFormat.h"
#include "profile/UserKey.h"
#include "rules/VelkFormula.h"
#include "shooter/base/UpperInfoScript.h"
#include "shooter/town/LvUpUnlockScript.h"

namespace game {
namespace {

// Each test starts from the profile FilledProfile makes: shooter content is in place, but the city
// has not been built over it. Tests change that profile through up and then ask StaticHelper for
// the result.
class ShooterFacade : public testing::LiveState {
 protected:
  // The base set-up has to run first, since it resets the engine and settings and loads both table
  // stores before the new profile is made and filled.
  void SetUp() override {
    LiveState::SetUp();
    up = &FilledProfile();
  }
  // Sets the double value of any setting row, so boosts and the city clock use it as well as
  // skills. The row must already exist: at() throws on an unknown id instead of quietly adding a
  // row that no rule reads.
  void SetSkill(int32_t id, double level) { up->getUserSettingMap()->at(id)->setDoubleValue(level); }
  // Borrowed from the profile StaticHelper holds, so it is good only while that profile stays the
  // current one.
  UserProfile* up = nullptr;
};

// The fraction goes from the amount before it is added, not from the sum. The profile starts with
// 60 coins: 2.9 adds 2 for 62, and -2.9 takes 2 for 60, where cutting the sum 59.1 would leave 59.
// Then 0.99 adds nothing and -1.5 takes 1. Diamonds go 0, 7, 4 in the same way.
TEST_F(ShooterFacade, AmountsAreCutTowardZero) {
  StaticHelper::AddCoinValue(2.9);
  EXPECT_EQ(up->getUserCoins(), 62);
  StaticHelper::AddCoinValue(-2.9);
  EXPECT_EQ(up->getUserCoins(), 60);
  StaticHelper::AddCoinValue_NoSave(0.99);
  StaticHelper::AddCoinValue_NoDisplay(-1.5);
  EXPECT_EQ(up->getUserCoins(), 59);
  StaticHelper::AddDiamondValue(7.7);
  StaticHelper::AddDiamondValue(-3.2);
  EXPECT_EQ(up->getUserDiamond(), 4);
  StaticHelper::AddPlayerFuel(-3);
  EXPECT_EQ(StaticHelper::GetPlayerFuel(), 7);
  up->getUserSettingMap()->at(UserKey::LanguageStatus)->setDoubleValue(2.7);
  EXPECT_EQ(StaticHelper::GetLanguageId(), 2);
}

// Coins, diamonds and fuel additions save at once (also with no header or
// stage HUD); the other changes wait in memory for the next save.
TEST_F(ShooterFacade, OnlyTheSavingOperationsWriteTheFile) {
  platform::SceneObject::Create("SaveDataManager").Add<SaveDataManager>();
  // Reads the raw save file. A file that can't be opened gives an empty vector rather than a
  // failure, so the baseline save below has to come before the first comparison.
  auto fileBytes = [&] {
    std::ifstream in(folder.File("savedGames"), std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
  };
  // The baseline on disk. Waiting for the writers here and after each operation keeps a read from
  // meeting a write still under way.
  StaticHelper::SaveUserProfile_Locally();
  SaveDataManager::WaitForWriters();
  struct Case {
    const char* name;
    std::function<void()> op;
    // Whether the operation must change the file by itself, with no further save call.
    bool saves;
  } cases[] = {
      {"AddCoinValue_NoSave", [] { StaticHelper::AddCoinValue_NoSave(4); }, false},
      {"SetPlayerFuel", [] { StaticHelper::SetPlayerFuel(3); }, false},
      {"AddUserSettingInt", [] { StaticHelper::AddUserSettingInt(UserKey::Profile_Killed, 2); }, false},
      {"AddUserSettingDouble", [] { StaticHelper::AddUserSettingDouble(UserKey::Profile_CityTotalProfit + 1, 2.5); }, false},
      {"AddFloor", [] { StaticHelper::AddFloor(1); }, false},
      {"SetSound", [] { StaticHelper::SetSound(0.25f); }, false},
      {"SetMusic", [] { StaticHelper::SetMusic(0.75f); }, false},
      {"SetMouseSen", [] { StaticHelper::SetMouseSen(0.125f); }, false},
      {"AddExpValue", [] { StaticHelper::AddExpValue(1e6); }, false},
      {"AddCoinValue", [] { StaticHelper::AddCoinValue(5.5); }, true},
      {"AddCoinValue_NoDisplay", [] { StaticHelper::AddCoinValue_NoDisplay(-1); }, true},
      {"AddDiamondValue", [] { StaticHelper::AddDiamondValue(3); }, true},
      {"AddPlayerFuel", [] { StaticHelper::AddPlayerFuel(0); }, true},
  };
  // The rows share one profile and run in order, so the unsaved changes of the first nine pile up
  // in memory and reach the disk with the first saving row, AddCoinValue. AddPlayerFuel(0) adds
  // nothing, yet its row still expects the file's bytes to differ.
  for (const Case& c : cases) {
    auto before = fileBytes();
    c.op();
    SaveDataManager::WaitForWriters();
    auto after = fileBytes();
    if (!c.saves) {
      EXPECT_EQ(after, before) << c.name;
      continue;
    }
    EXPECT_NE(after, before) << c.name;
    // Different bytes alone would not prove a good save. The file is read back with the game's own
    // address and key, parsed, and written out again; the result must equal the profile in memory,
    // earlier unsaved changes included.
    platform::BytesResult read = platform::SaveStore::Read(StaticHelper::SaveAddress(
        StaticHelper::SaveFilePath(), StaticHelper::kMainSaveFile, platform::Settings::saveGameKey()));
    ASSERT_TRUE(read) << c.name;
    auto saved = StaticHelper::ByteArrayToUserProfile(read.bytes);
    ASSERT_TRUE(saved) << c.name;
    EXPECT_EQ(ProfileSaveFormat::Write(*saved), StaticHelper::UserProfileToByteArray()) << c.name;
  }
  // 5.5 counts as 5, so the coins end at 68. The level is 2 because the AddExpValue row passed the
  // first threshold, although that row saved nothing.
  EXPECT_EQ(up->getUserCoins(), 60 + 4 + 5 - 1);
  EXPECT_EQ(up->getUserCurrentFloor(), 2);
  EXPECT_EQ(up->getUserLevel(), 2);
}

TEST_F(ShooterFacade, CoinsRefreshTheHeader) {
  auto& obj = platform::SceneObject::Create("Header");
  auto& header = obj.Add<UpperInfoScript>();
  auto& coins = platform::SceneObject::Create("Coins", &obj).Add<platform::Label>();
  auto& fuel = platform::SceneObject::Create("Fuel", &obj).Add<platform::Label>();
  header.Header_Coin = coins;
  header.Header_Fuel = fuel;
  // 60 starting coins and 40 more show as 100. The same call also refreshes the fuel label,
  // although no fuel changed.
  StaticHelper::AddCoinValue(40);
  EXPECT_EQ(coins.text(), "100");
  EXPECT_EQ(fuel.text(), "10/" + std::to_string(VelkFormula::GetPlayerMaxFuel()));
  // The profile now holds 105 coins, but the label keeps its old text: this variant leaves the
  // header alone.
  StaticHelper::AddCoinValue_NoDisplay(5);
  EXPECT_EQ(coins.text(), "100");
}

TEST_F(ShooterFacade, ExperienceRaisesOneLevelAtMost) {
  int32_t threshold = static_cast<int32_t>(VelkFormula::GetNextLevelUpExp());
  // Reaching the threshold exactly is not enough. The level rises only when the experience is
  // greater than it, so the whole amount stays on the profile at level 1.
  StaticHelper::AddExpValue(threshold);
  EXPECT_EQ(up->getUserLevel(), 1);
  EXPECT_EQ(up->getUserExp(), threshold);

  // The popup joins the scene only now, so the step above also runs without one. On the level-up
  // it receives the new level in thisLv.
  auto& popup = platform::SceneObject::Create("LvUp").Add<LvUpUnlockScript>();
  // Far more than one level's worth still gives one level, and the surplus is dropped: experience
  // restarts at 0 instead of carrying over.
  StaticHelper::AddExpValue(1000000.7);
  EXPECT_EQ(up->getUserLevel(), 2);
  EXPECT_EQ(up->getUserExp(), 0);
  EXPECT_EQ(popup.thisLv, 2);

  // Level 100 is the top. 99 still rises to it, but the next huge amount leaves the level alone
  // and keeps no experience.
  up->setUserLevel(99);
  StaticHelper::AddExpValue(1e7);
  EXPECT_EQ(up->getUserLevel(), 100);
  StaticHelper::AddExpValue(1e7);
  EXPECT_EQ(up->getUserLevel(), 100);
  EXPECT_EQ(up->getUserExp(), 0);
}

// Sums past the 32-bit range neither wrap nor overflow.
TEST_F(ShooterFacade, HugeAmountsStayInRange) {
  up->setUserExp(10);
  // 10 plus 3e9 is above the 32-bit maximum of 2147483647. A wrapped sum would turn negative and
  // miss the level-up, so level 2 shows that the threshold was compared with a sum that kept its
  // size.
  StaticHelper::AddExpValue(3e9);
  EXPECT_EQ(up->getUserLevel(), 2);
  EXPECT_EQ(up->getUserExp(), 0);
  up->setUserExp(-10);
  // There is no level to lose, so the experience just stops at the lowest 32-bit value. Diamonds
  // stop at the highest in the same way, and taking 1 afterwards counts down from that limit.
  StaticHelper::AddExpValue(-3e9);
  EXPECT_EQ(up->getUserExp(), std::numeric_limits<int32_t>::min());
  up->setUserDiamond(5);
  StaticHelper::AddDiamondValue(3e9);
  EXPECT_EQ(up->getUserDiamond(), std::numeric_limits<int32_t>::max());
  StaticHelper::AddDiamondValue(-1);
  EXPECT_EQ(up->getUserDiamond(), std::numeric_limits<int32_t>::max() - 1);
}

TEST_F(ShooterFacade, ALevelUpRaisesLowFuelToTheNewMaximumOnly) {
  struct Case {
    int32_t fuelBefore, fuelAfter;
  };
  // The base attack column of a player row holds that level's maximum fuel;
  // VelkFormula::GetPlayerMaxFuel reads the same column.
  int32_t max2 = static_cast<int32_t>(VelkDatabase::GetPlayerInfo(2)->getBaseAtk());
  for (Case c : {Case{3, max2}, Case{max2, max2}, Case{max2 + 5, max2 + 5}}) {
    // Each pass levels up, so level and experience go back to the start. Otherwise the second pass
    // would reach level 3 and be held against the wrong maximum. Fuel above the new maximum, max2
    // + 5, must not be cut down to it.
    up->setUserLevel(1);
    up->setUserExp(0);
    StaticHelper::SetPlayerFuel(c.fuelBefore);
    StaticHelper::AddExpValue(1e6);
    EXPECT_EQ(StaticHelper::GetPlayerFuel(), c.fuelAfter) << c.fuelBefore;
  }
}

TEST_F(ShooterFacade, BoostsRunUntilTheirEndDate) {
  auto now = platform::Clock::Now();
  EXPECT_FALSE(StaticHelper::CheckMoneyBonus());
  // The clock is manual and stands still, so this end date equals the current time exactly. A
  // boost ending now has already ended: the end must lie strictly later.
  SetSkill(UserKey::MoneyBoost, now.ToOADate());
  EXPECT_FALSE(StaticHelper::CheckMoneyBonus());
  // One minute ahead is enough for the health boost to run. The speed check stays false because
  // each boost reads its own row.
  SetSkill(UserKey::HealthBoost, now.AddTicks(platform::Duration::kTicksPerMinute).ToOADate());
  EXPECT_TRUE(StaticHelper::CheckHealthBonus());
  EXPECT_FALSE(StaticHelper::CheckSpeedBonus());
}

TEST_F(ShooterFacade, OwnedThingsAndAutoHeal) {
  auto& equipped = *up->getUserEquiped();
  auto medkit = [](int32_t amount, int32_t index) {
    auto w = std::make_shared<UserWeapon>();
    w->setType(UserKey::ItemType::Medicine);
    w->setIndex(index);
    w->setAmount(amount);
    return w;
  };
  // Slots 3 and 5 are then filled by hand. With both stocked the higher slot, 5, is the answer;
  // once its amount is 0 the search falls back to slot 3; and a medkit of index 2 does not count,
  // which leaves -1.
  equipped.erase(5);
  equipped[3] = medkit(2, 4);
  equipped[5] = medkit(1, 4);
  EXPECT_EQ(StaticHelper::CheckHaveAutoHeal(), 5);
  equipped[5] = medkit(0, 4);
  EXPECT_EQ(StaticHelper::CheckHaveAutoHeal(), 3);
  equipped[3] = medkit(3, 2);
  EXPECT_EQ(StaticHelper::CheckHaveAutoHeal(), -1);

  // Id 4002 lies in both the vehicle map and the weapon map. The level goes to the vehicle entry,
  // while the weapon entry with the same id stays at 1.
  const UserWeapon& car = *up->getUserVehicleMap()->at(4002);
  StaticHelper::AddWeaponLv(car, 2);
  EXPECT_EQ(up->getUserVehicleMap()->at(4002)->getLevel(), 2);
  EXPECT_EQ(up->getUserWeaponMap()->at(4002)->getLevel(), 1);
  StaticHelper::AddWeaponAmount(*up->getUserWeaponMap()->at(2001), 3);
  EXPECT_EQ(up->getUserWeaponMap()->at(2001)->getAmount(), 3);
  // Just two events, in call order: one from the car's level and one from the amount of item 2001.
  // The recorder is new for each test, so this also shows that making the profile and the heal
  // checks sent none.
  ASSERT_EQ(analytics->events.size(), 2u);
  EXPECT_EQ(analytics->events[0].first, "CarBuy_DataEvent");
  EXPECT_EQ(analytics->events[1].first, "BombUpgrade_DataEvent");

  auto other = up->getUserVehicleMap()->at(4003);
  // The comparison is between pointers: the current car is the vehicle map's own record and not a
  // copy, so a change to one is seen through the other.
  StaticHelper::SetUserCar(other);
  EXPECT_EQ(StaticHelper::GetUserCurentCar(), other);

  const UserWeapon& gun = *up->getUserWeaponMap()->at(1);
  EXPECT_FLOAT_EQ(StaticHelper::GetDamage(gun), static_cast<float>(VelkDatabase::GetWeaponInfo(1)->getDamageBase()));
}

TEST_F(ShooterFacade, AutoHealTakesTheLastStockedAutomaticMedkit) {
  auto item = [](int32_t type, int32_t index, int32_t amount) {
    auto w = std::make_shared<UserWeapon>();
    w->setType(type);
    w->setIndex(index);
    w->setAmount(amount);
    return w;
  };
  constexpr int32_t Med = UserKey::ItemType::Medicine;
  // One equipped item, given by its slot key and the three fields the search looks at.
  struct Slot {
    int32_t slot, type, index, amount;
  };
  struct Case {
    std::vector<Slot> slots;
    // The winning slot key, or -1 when no slot qualifies. An item qualifies only if it is
    // medicine, has index 4 and has an amount above 0; among several the highest slot wins,
    // whichever holds more.
    int32_t expected;
  } cases[] = {
      {{{3, Med, 4, 1}, {5, Med, 4, 2}}, 5},
      {{{3, Med, 4, 1}, {4, Med, 4, 1}}, 4},
      {{{4, Med, 4, 3}}, 4},
      {{{5, Med, 4, 0}}, -1},
      {{{3, Med, 3, 5}}, -1},
      {{{3, UserKey::ItemType::Bomb, 4, 5}}, -1},
      {{}, -1},
  };
  auto& equipped = *up->getUserEquiped();
  for (const Case& c : cases) {
    // The slots must be emptied between cases. emplace does not replace an existing key, so an
    // item left from the last case would stay and decide this one.
    for (int32_t s : {3, 4, 5}) equipped.erase(s);
    for (const Slot& s : c.slots) equipped.emplace(s.slot, item(s.type, s.index, s.amount));
    EXPECT_EQ(StaticHelper::CheckHaveAutoHeal(), c.expected) << c.slots.size();
  }
}

TEST_F(ShooterFacade, AmountsAlwaysGoToTheWeaponMapLevelsOfCarsToTheVehicleMap) {
  const UserWeapon& car = *up->getUserVehicleMap()->at(4002);
  // The vehicle's own record is passed in, yet the amount lands on the weapon map entry with the
  // same id and the vehicle's amount stays 0. Levels split by kind: weapon 1001 goes from 1 to 4
  // in the weapon map.
  StaticHelper::AddWeaponAmount(car, 2);
  EXPECT_EQ(up->getUserWeaponMap()->at(4002)->getAmount(), 2);
  EXPECT_EQ(up->getUserVehicleMap()->at(4002)->getAmount(), 0);
  StaticHelper::AddWeaponLv(*up->getUserWeaponMap()->at(1001), 3);
  EXPECT_EQ(up->getUserWeaponMap()->at(1001)->getLevel(), 4);
}

// Each bonus reads its own skill row and multiplies by its own factor.
TEST_F(ShooterFacade, EverySkillBonusAtLevelThree) {
  using S = UserKey::Skill;
  struct Case {
    int32_t row;
    float (*bonus)();
    float expected;
  } general[] = {
      {S::Skill_ETC_HEALTH, &StaticHelper::GetSkillHealth, 3 * 2.0f},
      {S::Skill_ETC_SHIELD, &StaticHelper::GetSkillShield, 6.0f},
      {S::Skill_ETC_MEDPACK_SAVE, &StaticHelper::GetSkillMedSave, 3 * 0.025f},
      {S::Skill_ETC_MEDPACK_BETTER, &StaticHelper::GetSkillMedBetter, 3 * 0.05f},
      {S::Skill_ETC_AMMO_PENE, &StaticHelper::GetSkillAmmoPene, 3 * 0.015f},
      {S::Skill_ETC_AMMO_SAVE, &StaticHelper::GetSkillAmmoSave, 3 * 0.025f},
      {S::Skill_ETC_BOMB_SAVE, &StaticHelper::GetSkillBombSave, 3 * 0.025f},
      {S::Skill_ETC_BOMB_AREA, &StaticHelper::GetSkillBombArea, 3 * 0.05f},
      {S::Skill_ETC_WEAPON_SWITCH, &StaticHelper::GetSkillWeaSwi, 3 * 0.05f},
      {S::Skill_ETC_CQB_DMG, &StaticHelper::GetSkillCQBDmg, 24.0f},
      {S::Skill_ETC_CQB_SPEED, &StaticHelper::GetSkillCQBSpeed, 3 * 0.04f},
      {S::Skill_ETC_CQB_EVAD, &StaticHelper::GetSkillCQBEvad, 3 * 0.04f},
  };
  // Level 3.7 must give the same bonus as 3, so the level is cut to a whole number before it is
  // multiplied. The expected values repeat the float product, as in 3 * 0.025f, because the
  // comparison is exact. Each row goes back to 0 before the next one runs.
  for (const Case& c : general) {
    EXPECT_EQ(c.bonus(), 0.0f) << c.row;
    SetSkill(c.row, 3.7);
    EXPECT_EQ(c.bonus(), c.expected) << c.row;
    SetSkill(c.row, 0);
  }
  struct ClassCase {
    // Added to the gun class's base id to find the skill row.
    int32_t offset;
    float (*bonus)(int32_t);
    // Critical rate and critical damage have a base even without the skill: 0.05 grows to 0.11 at
    // level 3, and 0.2 to 0.29. The others start from 0.
    float atZero, atThree;
  } perClass[] = {
      {1, &StaticHelper::GetSkillAmmoPlus, 0.0f, 3 * 0.02f},
      {2, &StaticHelper::GetSkillDmgPlus, 0.0f, 3 * 0.05f},
      {3, &StaticHelper::GetSkillCriRate, 0.05f, 3 * 0.02f + 0.05f},
      {4, &StaticHelper::GetSkillCriDmg, 0.2f, 3 * 0.03f + 0.2f},
      {5, &StaticHelper::GetSkillAim, 0.0f, 3 * 0.05f},
      {6, &StaticHelper::GetSkillRecoil, 0.0f, 3 * 0.04f},
      {7, &StaticHelper::GetSkillRange, 0.0f, 3.0f},
  };
  // The index is the gun type the bonus functions take, so the order matters: 0 is HG, 1 SMG, 2
  // SNI and 3 SG.
  const int32_t bases[] = {UserKey::Skill_HG_ID, S::Skill_SMG_ID, S::Skill_SNI_ID, S::Skill_SG_ID};
  for (int32_t gunType = 0; gunType < 4; ++gunType) {
    for (const ClassCase& c : perClass) {
      EXPECT_EQ(c.bonus(gunType), c.atZero) << gunType << "/" << c.offset;
      SetSkill(bases[gunType] + c.offset, 3);
      EXPECT_EQ(c.bonus(gunType), c.atThree) << gunType << "/" << c.offset;
      // The next class, with 3 wrapping round to 0, must still give its zero-level value;
      // otherwise a bonus that read the wrong class's row would pass.
      EXPECT_EQ(c.bonus((gunType + 1) % 4), c.atZero) << gunType << "/" << c.offset;
      SetSkill(bases[gunType] + c.offset, 0);
    }
  }
}

TEST_F(ShooterFacade, AmmoPenetrationNeverHappensAtLevelZero) {
  // The answer comes from a roll, so one call proves little: a comparison that let a zero chance
  // through on a rare roll would show up only over many tries.
  for (int i = 0; i < 200; ++i) EXPECT_FALSE(StaticHelper::GetSkillAmmoPene_Will());
  SetSkill(UserKey::Skill::Skill_ETC_AMMO_PENE, 70);  // 105 per cent beats every roll
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(StaticHelper::GetSkillAmmoPene_Will());
}

TEST_F(ShooterFacade, SkillBonusesFromTheirLevels) {
  EXPECT_FLOAT_EQ(StaticHelper::GetSkillCriRate(0), 0.05f);
  EXPECT_FLOAT_EQ(StaticHelper::GetSkillCriDmg(3), 0.2f);
  EXPECT_FALSE(StaticHelper::GetSkillAmmoPene_Will());
  EXPECT_EQ(StaticHelper::GetMaxHp(1), 100);
  SetSkill(UserKey::Skill::Skill_ETC_CQB_DMG, 3.9);
  EXPECT_FLOAT_EQ(StaticHelper::GetSkillCQBDmg(), 24);
  SetSkill(UserKey::Skill::Skill_SMG_DMG, 2);
  // Gun type 1 is the SMG class, so its damage skill must not reach type 0.
  EXPECT_FLOAT_EQ(StaticHelper::GetSkillDmgPlus(1), 2 * 0.05f);
  EXPECT_FLOAT_EQ(StaticHelper::GetSkillDmgPlus(0), 0);
  SetSkill(UserKey::Skill::Skill_ETC_HEALTH, 3);
  // Level 1 gives 1 + 99 = 100 hit points, and health skill level 3 adds 2 for each level, which
  // makes 106.
  EXPECT_EQ(StaticHelper::GetCurrentMaxHp(), 1 + 99 + 6);
  // An unknown skill name throws instead of giving an id that might belong to some other row.
  EXPECT_THROW(StaticHelper::skillLvIdentifier(0, "NOPE"), std::out_of_range);
}

TEST_F(ShooterFacade, StagesReadTheirGroupRow) {
  struct Case {
    // Three stages share a row, which is the stage divided by 3 without remainder, plus 1: stages
    // 0 to 2 read row 1, stage 5 reads 5 / 3 + 1 = 2, and stage 6 starts row 3.
    int32_t stage, row;
  } cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}};
  for (const Case& c : cases) {
    const StageReward& row = *VelkDatabase::GetStageReward(c.row);
    EXPECT_EQ(StaticHelper::GetStageFuelCost(c.stage), static_cast<int32_t>(row.getFuelCost())) << c.stage;
    EXPECT_EQ(StaticHelper::GetStageExp(c.stage), static_cast<int32_t>(row.getBaseExp())) << c.stage;
  }
  const StageReward& r2 = *VelkDatabase::GetStageReward(2);
  // Difficulties 0 and 4 have no factor of their own and pay the plain base; 3 multiplies it by
  // the hard factor.
  for (int diff : {0, 4}) EXPECT_FLOAT_EQ(StaticHelper::GetStageCoin(3, diff), static_cast<float>(r2.getBaseCoin()));
  EXPECT_FLOAT_EQ(StaticHelper::GetStageCoin(3, 3), static_cast<float>(r2.getBaseCoin() * r2.getDiffHard()));
  // This one takes the row number itself, so 3 means row 3, whereas the calls above turn stage 3
  // into row 2.
  EXPECT_EQ(StaticHelper::GetStageBaseCoin_T(3), static_cast<int32_t>(VelkDatabase::GetStageReward(3)->getBaseCoin()));
}

TEST_F(ShooterFacade, TownsCountOwnedBuildingsMissionsAndTheClock) {
  EXPECT_EQ(StaticHelper::GetTotalIncomePerHour(), 0.0f);
  EXPECT_EQ(StaticHelper::GetTotalMissionAmount(), 1);
  // A level above 0 makes a building owned. Both are building 1 of their town and count as hotels,
  // and level 2 still counts as one building in getOwnBuildingNum.
  StaticHelper::GetCityBuilding(2, 1)->setLevel(1);
  StaticHelper::GetCityBuilding(3, 1)->setLevel(2);
  EXPECT_EQ(StaticHelper::GetTotalIncomePerHour(), 170.0f);
  EXPECT_EQ(StaticHelper::GetTotalHotel(), 2);
  EXPECT_EQ(StaticHelper::getOwnBuildingNum(3), 1.0f);
  // One mission is there from the start. Two waiting ones and one slot whose value is no longer -1
  // make 4; removing one waiting entry and setting the slot back to -1 leaves 2.
  up->getUserCityMap()->at(4)->getWaitMissionMap()->emplace(0, std::make_shared<UserSetting>());
  up->getUserCityMap()->at(4)->getWaitMissionMap()->emplace(1, std::make_shared<UserSetting>());
  up->getUserCityMap()->at(5)->getMissionMap()->at(3)->setIntValue(7);
  EXPECT_EQ(StaticHelper::GetTotalMissionAmount(), 4);
  up->getUserCityMap()->at(4)->getWaitMissionMap()->erase(1);
  up->getUserCityMap()->at(5)->getMissionMap()->at(3)->setIntValue(-1);
  EXPECT_EQ(StaticHelper::GetTotalMissionAmount(), 2);

  struct Case {
    double count;
    int32_t hour;
    // Day runs from hour 7 up to but not including 18. The hour is the whole part of the count
    // modulo 24: 49.5 gives 49 - 48 = 1, and 42 gives 18, which is already night.
    bool day;
  } cases[] = {{49.5, 1, false}, {7, 7, true}, {17.9, 17, true}, {6.9, 6, false}, {42, 18, false}};
  for (const Case& c : cases) {
    SetSkill(UserKey::Time_HourGone, c.count);
    EXPECT_EQ(StaticHelper::GetCurrentCityTime(), c.hour) << c.count;
    EXPECT_EQ(StaticHelper::GetIsDayTime(), c.day) << c.count;
  }
}

// One running float sum over every owned building of the ten towns.
TEST_F(ShooterFacade, TotalIncomeIsOneRunningFloatSum) {
  StaticHelper::GetCityBuilding(1, 0)->setLevel(1);
  StaticHelper::GetCityBuilding(1, 0)->setFinishTime(16777216);  // 2^24: adding 1 is lost
  for (int32_t k : {1, 2}) {
    StaticHelper::GetCityBuilding(2, k)->setLevel(1);
    StaticHelper::GetCityBuilding(2, k)->setFinishTime(1);
  }
  // Town 2 alone earns 2, yet the total does not move. Added to 2^24 one at a time, each 1 is
  // rounded away; adding the town's subtotal of 2 would give 16777218, so summing town by town
  // would change the result.
  EXPECT_EQ(StaticHelper::GetTotalIncomePerHour(2), 2.0f);
  EXPECT_EQ(StaticHelper::GetTotalIncomePerHour(), 16777216.0f);
  StaticHelper::GetCityBuilding(3, 4)->setLevel(1);
  EXPECT_EQ(StaticHelper::GetTotalIncomePerHour(3), 100.0f);
  EXPECT_EQ(StaticHelper::GetTotalLandscape(), 1);
  EXPECT_EQ(StaticHelper::GetTotalCasino(), 1);
  EXPECT_EQ(StaticHelper::GetTotalWeed(), 1);
  EXPECT_EQ(StaticHelper::GetTotalSalon(), 0);
  // Each town's profit has its own row, at the base id plus the town number. 1.25 is exact as a
  // float, so the plain comparison holds.
  up->getUserSettingMap()->at(UserKey::Profile_CityTotalProfit + 3)->setDoubleValue(1.25);
  EXPECT_EQ(StaticHelper::getTotalProfit(3), 1.25f);
}

TEST_F(ShooterFacade, EpochMillisecondsRoundTripThroughCalendarTimes) {
  // The last value ends in 123 milliseconds, so a conversion that dropped parts of a second would
  // fail.
  for (int64_t ms : {int64_t{0}, int64_t{1}, int64_t{1766750000123}}) {
    EXPECT_EQ(StaticHelper::getTimeInEpochLong(StaticHelper::getTimeFromEpochLong(ms)), ms);
  }
  // Calendar times run 8 hours ahead of the epoch's zero, so 0 reads as 8 o'clock and midnight of
  // 1 January 1970 lies 28,800,000 milliseconds earlier.
  EXPECT_EQ(StaticHelper::getTimeFromEpochLong(0).Hour(), 8);
  EXPECT_EQ(StaticHelper::getTimeFromEpochLong(-8 * 3600000LL), platform::DateTime(1970, 1, 1, 0, 0, 0));
  // Far beyond the calendar: clamped with an error, no overflow.
  EXPECT_EQ(StaticHelper::getTimeFromEpochLong(std::numeric_limits<int64_t>::max()), platform::DateTime::MaxValue());
  EXPECT_EQ(StaticHelper::getTimeFromEpochLong(std::numeric_limits<int64_t>::min()), platform::DateTime::MinValue());
}

// An empty component whose only use is to own a delayed run, so that destroying its object ends
// the owner.
class Owner : public platform::Component {};

TEST_F(ShooterFacade, ADelayedRunRunsOnceAfterItsWaitUnlessItsOwnerEnds) {
  auto& kept = platform::SceneObject::Create("Kept").Add<Owner>();
  auto& gone = platform::SceneObject::Create("Gone").Add<Owner>();
  int keptRuns = 0, goneRuns = 0;
  StaticHelper::DispatchAfter(kept, [&] { ++keptRuns; }, 0.5f);
  StaticHelper::DispatchAfter(gone, [&] { ++goneRuns; }, 0.5f);
  StepSeconds(0.3f);
  EXPECT_EQ(keptRuns, 0);
  // The owner goes after 0.3 of the 0.5 seconds, so its run is still pending and must be dropped.
  // The steps after this reach 1.3 seconds, over twice the wait, which shows that the kept run
  // does not repeat.
  platform::DestroyNow(gone.object());
  StepSeconds(1.0f);
  EXPECT_EQ(keptRuns, 1);
  EXPECT_EQ(goneRuns, 0);
}

}  // namespace
}  // namespace game
