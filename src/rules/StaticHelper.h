#pragma once
// StaticHelper, the name the game calls: the profile store and, over it, the
// shooter world's facade (currencies, fuel, experience, settings, owned
// things, skills, stage rewards, towns and time). Its code is in
// StaticHelperFacade.cpp, beside the formulas it uses.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/Routine.h"
#include "platform/device/DateTime.h"
#include "profile/ProfileStore.h"

namespace platform {
class Component;
}

namespace game {

class UserCity;
class UserProfile;
class UserSetting;
class UserShop;
class UserWeapon;

struct StaticHelper : ProfileStore {
  // ---- the shooter world's facade over the profile ---------------------------
  // Amounts of coins and diamonds arrive as doubles and are cut toward zero.
  // Missing setting rows, owned records, towns or table rows are the caller's
  // error (std::out_of_range); the shooter builder creates every one named here.

  // Adds the coins, refreshes the base header and the stage HUD's counter
  // (each only when it exists), then saves.
  static void AddCoinValue(double _coin);
  static void AddCoinValue_NoDisplay(double _coin);
  // Refreshes the stage HUD's counter; the coins reach the file with the next save.
  static void AddCoinValue_NoSave(double _coin);
  static void AddDiamondValue(double _dia);

  static int32_t GetPlayerFuel();
  static void AddPlayerFuel(int32_t _value);
  static void SetPlayerFuel(int32_t _value);

  // At most one level per call; what lies beyond the threshold is dropped.
  // The level stops at 100. No save.
  static void AddExpValue(double _exp);
  static void AddFloor(int32_t _value);
  static int32_t GetFloor();
  static int32_t GetAddMissionId();

  static const std::shared_ptr<UserSetting>& GetUserSetting(int32_t _id);
  static void AddUserSettingInt(int32_t _id, int32_t _value);
  static void AddUserSettingDouble(int32_t _id, double _value);
  static bool haveSound();
  static bool haveMusic();
  static float SoundVolume();
  static float MusicVolume();
  static void SetSound(float _f);
  static void SetMusic(float _f);
  static float MouseSensitivity();
  static void SetMouseSen(float _f);
  static int32_t GetLanguageId();

  // True while the boost's end date is later than now.
  static bool CheckMoneyBonus();
  static bool CheckHealthBonus();
  static bool CheckSpeedBonus();
  static bool CheckDamageBonus();

  // Owned weapons, vehicles and equipment.
  static const std::shared_ptr<UserWeapon>& GetUserWeapon(int32_t id);
  static const std::shared_ptr<UserWeapon>& GetUserWeapon(const UserSetting& _us);
  static const std::shared_ptr<UserWeapon>& GetUserCar(const UserSetting& _us);
  static const std::shared_ptr<UserWeapon>& GetUserCar();
  static const std::shared_ptr<UserWeapon>& GetUserCurentCar();
  static void SetUserCar(std::shared_ptr<UserWeapon> _uw);
  static const std::shared_ptr<UserShop>& GetCityBuilding(int32_t _city, int32_t _index);
  static void AddWeaponAmount(const UserWeapon& _uw, int32_t _amount);
  static void AddWeaponLv(const UserWeapon& _uw, int32_t _lv);
  // The last of slots 3, 4, 5 holding an automatic medkit in stock, or -1.
  static int32_t CheckHaveAutoHeal();

  // damageBase + damageFactor x (level - 1), in double.
  static float GetDamage(const UserWeapon& _uw);
  static float GetGrenadeDamage();
  static float GetSmokeDamage();
  static float GetFlashDamage();
  static float GetRPGDamage();

  // A skill's level: the setting "Skill_" + class + "_" + skill, by the weapon
  // type (0 HG, 1 SMG, 2 SNI, 3 SG, anything else ETC).
  static int32_t skillLvIdentifier(int32_t _type, std::string_view _skill);
  static float GetSkillAmmoPlus(int32_t _gunType);
  static float GetSkillAmmoPlus(const UserWeapon& _uw);
  static float GetSkillDmgPlus(int32_t _gunType);
  static float GetSkillDmgPlus(const UserWeapon& _uw);
  static float GetSkillCriRate(int32_t _gunType);
  static float GetSkillCriRate(const UserWeapon& _uw);
  static float GetSkillCriDmg(int32_t _gunType);
  static float GetSkillCriDmg(const UserWeapon& _uw);
  static float GetSkillAim(int32_t _gunType);
  static float GetSkillAim(const UserWeapon& _uw);
  static float GetSkillRecoil(int32_t _gunType);
  static float GetSkillRecoil(const UserWeapon& _uw);
  static float GetSkillRange(int32_t _gunType);
  static float GetSkillRange(const UserWeapon& _uw);
  static float GetSkillHealth();
  static float GetSkillShield();
  static float GetSkillMedSave();
  static float GetSkillMedBetter();
  static float GetSkillAmmoPene();
  static bool GetSkillAmmoPene_Will();
  static float GetSkillAmmoSave();
  static float GetSkillBombSave();
  static float GetSkillBombArea();
  static float GetSkillWeaSwi();
  static float GetSkillCQBDmg();
  static float GetSkillCQBSpeed();
  static float GetSkillCQBEvad();

  static int32_t GetMaxHp(int32_t _lv);
  static int32_t GetCurrentMaxHp();

  // Stage rewards; a stage number reads the row of (stage / 3) + 1.
  static int32_t GetStageFuelCost(int32_t _stage);
  static int32_t GetStageBaseCoin(int32_t _stage);
  static float GetStageCoin(int32_t _stage, int32_t _diff);
  static int32_t GetStageBaseExp(int32_t _stage);
  static int32_t GetStageExp(int32_t _stage);
  static int32_t GetStageBaseCoin_T(int32_t _stage);
  static int32_t GetStageExp_T(int32_t _stage);

  // Towns 1 to 10 and their buildings 0 to 4 (owned while level > 0).
  static float GetTotalIncomePerHour();
  static float GetTotalIncomePerHour(int32_t cityPos);
  static float getTotalProfit(int32_t cityPos);
  static float getOwnBuildingNum(int32_t cityPos);
  static int32_t GetTotalCasino();
  static int32_t GetTotalHotel();
  static int32_t GetTotalWeed();
  static int32_t GetTotalSalon();
  static int32_t GetTotalLandscape();
  static int32_t GetTotalMissionAmount();
  static int32_t GetCurrentCityTime();
  static bool GetIsDayTime();

  // Milliseconds since 1970-01-01 UTC against calendar times 8 hours ahead
  // of UTC; the device clock.
  static int64_t getTimeNowInEpochLong();
  static platform::DateTime getTimeFromEpochLong(int64_t _ms);
  static platform::DateTime getTimeNow();
  static int64_t getTimeInEpochLong(platform::DateTime _time);

  // Runs `work` once after `time` seconds of game time, as a routine of
  // `parent` (ending with it runs nothing).
  static void DispatchAfter(platform::Component& parent, std::function<void()> work, float time);
  static platform::Routine RunAfterTime(std::function<void()> work, float waitTime);
};

}  // namespace game
