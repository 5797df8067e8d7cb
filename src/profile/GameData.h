#pragma once
// The city world's live state. After the live-state build (LoadSave) each of
// the twenty maps below is the very map object of the current profile's
// field, so every change made through GameData is part of the profile and
// reaches the save file with the next save. The city numbers (level,
// currencies, experience, potions, floor, capture values) are scrambled
// digit texts in localValueMap, decoded on every read. Main thread only.
//
// Before the build every map is an empty map of its own and no number can be
// read (a read throws std::out_of_range).
#include <cstdint>
#include <memory>

#include "profile/CountingDataType.h"
#include "data/IntMap.h"
#include "profile/ValueType.h"
#include "profile/EquipmentType.h"
#include "tables/ConsumeItemType.h"

namespace game {

class CaptureMapPvpData;
class UserBattleLog;
class UserBuddy;
class UserCaptureLocation;
class UserItemEquipment;
class UserPlayerInfo;
class UserSetting;
class UserStock;
class UserUnderground;
class UserUnlockItem;
class UserValue;

struct GameData {
  // Battle values that are never saved.
  inline static std::shared_ptr<CaptureMapPvpData> capturePvpLocationData;
  inline static float tempTimeScale = 1.0f;
  inline static bool isAutoCallBoss = false;
  inline static int32_t policeAttentionValue = 0;

  // What the HUD shows: rewards reach these when their fly-in arrives.
  inline static int64_t displayCoin = 0;
  inline static int32_t displayDiamond = 0;
  inline static int32_t displaySpecialPoint = 0;
  inline static int32_t displayExp = 0;

  inline static std::shared_ptr<IntMap<UserSetting>> localBonusPotionTimeMap = NewIntMap<UserSetting>();
  inline static std::shared_ptr<IntMap<UserItemEquipment>> localGunMap = NewIntMap<UserItemEquipment>();
  inline static std::shared_ptr<IntMap<UserItemEquipment>> localMaskMap = NewIntMap<UserItemEquipment>();
  inline static std::shared_ptr<IntMap<UserItemEquipment>> localBagMap = NewIntMap<UserItemEquipment>();
  inline static std::shared_ptr<IntMap<UserSetting>> localCountingMap = NewIntMap<UserSetting>();
  inline static std::shared_ptr<IntMap<UserBattleLog>> localUserBattleLogMap = NewIntMap<UserBattleLog>();
  inline static std::shared_ptr<IntMap<UserUnlockItem>> localTalentMap = NewIntMap<UserUnlockItem>();
  inline static std::shared_ptr<IntMap<UserSetting>> localCurrentTalentIndexMap = NewIntMap<UserSetting>();
  inline static std::shared_ptr<IntMap<UserCaptureLocation>> localCaptureLocation = NewIntMap<UserCaptureLocation>();
  inline static std::shared_ptr<IntMap<UserUnlockItem>> localCarMap = NewIntMap<UserUnlockItem>();
  inline static std::shared_ptr<IntMap<UserUnderground>> localUndergroundMap = NewIntMap<UserUnderground>();
  inline static std::shared_ptr<IntMap<UserSetting>> localCurrentTeammateMap = NewIntMap<UserSetting>();
  inline static std::shared_ptr<IntMap<UserBuddy>> localBuddyMap = NewIntMap<UserBuddy>();
  inline static std::shared_ptr<IntMap<UserValue>> localValueMap = NewIntMap<UserValue>();
  inline static std::shared_ptr<IntMap<UserUnlockItem>> localShopAdsItemMap = NewIntMap<UserUnlockItem>();
  inline static std::shared_ptr<IntMap<UserStock>> localStockMap = NewIntMap<UserStock>();
  inline static std::shared_ptr<IntMap<UserUnlockItem>> localTowerMap = NewIntMap<UserUnlockItem>();
  inline static std::shared_ptr<IntMap<UserPlayerInfo>> localPlayerInfoMap = NewIntMap<UserPlayerInfo>();
  inline static std::shared_ptr<IntMap<UserUnlockItem>> localCaptureDefenderMap = NewIntMap<UserUnlockItem>();
  inline static std::shared_ptr<IntMap<UserUnlockItem>> localCaptureDefenderTeamMap = NewIntMap<UserUnlockItem>();

  // ---- the live-state build ----------------------------------------------

  // Makes every map anew with the rows every player has, lays the profile's
  // stored rows over them, puts each new map into the profile, and saves.
  // Needs the city tables and a current profile with its value key.
  static void LoadSave();
  // One video offer of the shop, held by no map: slot type 0 draws coins,
  // diamonds or a respawn potion, 1 one of the four bonus potions.
  static std::shared_ptr<UserUnlockItem> RandomShopAdsItem(int32_t type);

  // ---- properties over the profile's scalar fields ------------------------

  static int32_t localTutorialIndex();
  static void setLocalTutorialIndex(int32_t value);
  static int32_t targetShopCount();
  static void setTargetShopCount(int32_t value);
  static int32_t localFreeSpinWheelTime();
  static void setLocalFreeSpinWheelTime(int32_t value);
  static int32_t localShopAdsOfferTime();
  static void setLocalShopAdsOfferTime(int32_t value);
  static int32_t localDailyRewardTime();
  static void setLocalDailyRewardTime(int32_t value);
  static int32_t localDailyRewardDay();
  static void setLocalDailyRewardDay(int32_t value);
  static int32_t localCurrentCar();
  static void setLocalCurrentCar(int32_t value);
  static int32_t topFloor();
  static void setTopFloor(int32_t value);
  static int32_t localGameLanguage();
  static void setLocalGameLanguage(int32_t value);
  static bool localMusic();
  static void setLocalMusic(bool value);
  static bool localSound();
  static void setLocalSound(bool value);
  static bool localOnEffect();
  static void setLocalOnEffect(bool value);
  static bool localOnCityProps();
  static void setLocalOnCityProps(bool value);
  static bool localOnCityTraffic();
  static void setLocalOnCityTraffic(bool value);
  static bool localOnShadow();
  static void setLocalOnShadow(bool value);

  // The current gun, mask and bag rows; a current id without a row throws.
  static const std::shared_ptr<UserItemEquipment>& localCurrentGun();
  static const std::shared_ptr<UserItemEquipment>& localCurrentMask();
  static const std::shared_ptr<UserItemEquipment>& localCurrentBag();
  // Gun, Mask, Bag give the current row's id; any other type -1.
  static int32_t getLocalEquipmentId(EquipmentType type);
  static int32_t getLocalEquipmentId(int32_t type) { return getLocalEquipmentId(static_cast<EquipmentType>(type)); }
  // Gun, Mask, Bag store the current id; any other type does nothing.
  static void setLocalEquipmentId(EquipmentType type, int32_t id);
  static void setLocalEquipmentId(int32_t type, int32_t id) { setLocalEquipmentId(static_cast<EquipmentType>(type), id); }
  // Every read hands out a new equipment id (the profile's counter plus one).
  static int32_t localAssetEquipmentUID();

  // ---- the encoded numbers -------------------------------------------------

  static int32_t level();
  static int64_t coin();
  static int32_t diamond();
  static int32_t specialPoint();
  static int32_t exp();
  static int32_t currentFloor();
  static int32_t captureBossLevel();
  static int32_t captureBossMaxLevel();
  static int32_t captureAttackPoint();
  // Potions of that kind; a value outside the five kinds gives 0.
  static int32_t getConsumeItemValue(ConsumeItemType type);
  static int32_t getConsumeItemValue(int32_t type) { return getConsumeItemValue(static_cast<ConsumeItemType>(type)); }

  // Sums below 0 are stored as 0.
  static void AddCoin(int64_t value);
  static void ResetCoinToZero();
  static void AddDiamond(int32_t value);
  static void AddSpecialPoint(int32_t value);
  // The experience road: animates the HUD's bar over 0.3 s and, when the
  // next level is reached, levels up as the animation ends.
  static void AddExp(int32_t exp);
  // The level road: effect, notice and, from tutorial step 15, the unlock
  // notices. A level above the cap changes nothing.
  static void AddLevel(int32_t value);
  static void TestAddLevel(int32_t value);
  static void AddCurrentFloor(int32_t value);
  static void SetCurrentFloor(int32_t value);
  static void AddCaptureBossLevel(int32_t value);
  static void AddCaptureBossMaxLevel(int32_t value);
  static void AddCaptureAttackPoint(int32_t value);
  static void AddConsumeItemValue(ConsumeItemType type, int32_t value);
  static void AddConsumeItemValue(int32_t type, int32_t value) {
    AddConsumeItemValue(static_cast<ConsumeItemType>(type), value);
  }

  // Both the HUD's counter and the stored number must cover the price, so a
  // reward still in flight cannot be spent.
  static bool HasEnoughCoin(int64_t value);
  static bool HasEnoughCoin(int32_t value) { return HasEnoughCoin(static_cast<int64_t>(value)); }
  static bool HasEnoughDiamond(int32_t value);
  static bool HasEnoughSpecialPoint(int32_t value);

  // ---- statistics ------------------------------------------------------------

  static int64_t getCountingData(CountingDataType type);
  static void AddCountingData(CountingDataType type, int64_t value);
  // The highest city level and the maximum damage only ever rise.
  static void SetCountingData(CountingDataType type, int64_t value);

  // ---- derived values ---------------------------------------------------------

  static int32_t TotalCaptureTeamDp();
  static int32_t getCaptureTeamIndex(int32_t index);
  static int32_t localCurrentUndergroundMaxFloor();
  static int32_t localCurrentTowerMaxFloor();
  static int32_t getUndergroundBonusTypeTotalCount(int32_t type);
  static int32_t UnlockedBuddyCount();
  static int32_t UnlockedCarCount();
  static int32_t UnlockedTowerCount();
  // Bonus fractions of the battle's player fighter (0.15 for 15 per cent);
  // 0 while no battle exists.
  static float localCoinBonus();
  static float localOfflineCoinBonus();
  static float localExpBonus();
  static float localSpecialPointBonus();
};

}  // namespace game
