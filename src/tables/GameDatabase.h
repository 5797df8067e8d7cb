#pragma once
// The city world's static tables, built once at start-up from the rows written
// out in GameDatabase.cpp and only read afterwards. Every table is keyed from 0
// without gaps, each row's id equals its key, and walks yield ascending keys.
//
// Readers use the maps directly (find, walk, size) or the strict lookups below,
// which throw std::out_of_range naming the table and the key.
#include <cstdint>
#include <memory>

#include "data/IntMap.h"
#include "tables/BuddyDatabase.h"
#include "tables/CaptureDefenderDatabase.h"
#include "tables/CarDatabase.h"
#include "tables/CityDatabase.h"
#include "tables/DailyRewardDatabase.h"
#include "tables/EquirpmentSpecialEffectDatabase.h"
#include "tables/GunInformationDatabase.h"
#include "tables/ItemDatabase.h"
#include "tables/TalentDatabase.h"
#include "tables/TowerBuildingDatabase.h"
#include "tables/UndergroundBuildingDatabase.h"

namespace game {

struct GameDatabase {
  // Runs the eleven builders once; later calls change nothing. A builder that
  // throws leaves the store unbuilt, so the error reaches the start-up.
  static void Init();
  static bool HasInit() { return _hasInit; }

  inline static IntMap<GunInformationDatabase> gunInformationMap;
  inline static IntMap<BuddyDatabase> buddyMap;
  inline static IntMap<CarDatabase> carMap;
  inline static IntMap<TalentDatabase> talentMap;
  inline static IntMap<UndergroundBuildingDatabase> undergroundBuildingMap;
  inline static IntMap<EquirpmentSpecialEffectDatabase> equirpmentSpecialEffectMap;
  inline static IntMap<ItemDatabase> itemDatabase;
  inline static IntMap<TowerBuildingDatabase> towerBuildingMap;
  inline static IntMap<CityDatabase> cityMap;
  inline static IntMap<DailyRewardDatabase> dailyRewardMap;
  inline static IntMap<CaptureDefenderDatabase> captureDefenderMap;

  // Strict lookups: a missing key is the caller's error.
  static const std::shared_ptr<GunInformationDatabase>& GetGunInformation(int32_t gunType);
  static const std::shared_ptr<BuddyDatabase>& GetBuddy(int32_t id);
  static const std::shared_ptr<CarDatabase>& GetCar(int32_t id);
  static const std::shared_ptr<TalentDatabase>& GetTalent(int32_t id);
  static const std::shared_ptr<UndergroundBuildingDatabase>& GetUndergroundBuilding(int32_t id);
  static const std::shared_ptr<EquirpmentSpecialEffectDatabase>& GetEquirpmentSpecialEffect(int32_t id);
  static const std::shared_ptr<ItemDatabase>& GetItem(int32_t id);
  static const std::shared_ptr<TowerBuildingDatabase>& GetTowerBuilding(int32_t id);
  static const std::shared_ptr<CityDatabase>& GetCity(int32_t floorKey);
  static const std::shared_ptr<DailyRewardDatabase>& GetDailyReward(int32_t day);
  static const std::shared_ptr<CaptureDefenderDatabase>& GetCaptureDefender(int32_t id);

 private:
  static void InitGunInformation();
  static void InitBuddy();
  static void InitCar();
  static void InitTalent();
  static void InitUndergroundBuilding();
  static void InitEquirpmentSpecialEffect();
  static void InitItemDatabase();
  static void InitTowerBuildingDatabase();
  static void InitCityDatabase();
  static void InitDailyRewardDatabase();
  static void InitCaptureDefenderDatabase();

  inline static bool _hasInit = false;
};

}  // namespace game
