#pragma once
// The shooter world's static tables, built once at start-up (after the city
// tables, before the profile is loaded) from the rows written out in
// VelkDatabase.cpp, and only read afterwards. Walks yield rows in the order
// the builders added them.
//
// Readers use the maps directly (find, walk, size) or the strict lookups below,
// which throw std::out_of_range naming the table and the key.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/IntMap.h"
#include "tables/shooter/StageEnemyFactor.h"
#include "tables/shooter/StageReward.h"
#include "tables/shooter/UserWeaponInfo.h"

namespace game {

struct VelkDatabase {
  // Special keys, which the stage group key never gives.
  static constexpr int32_t kBaseFactorKey = -9999;
  static constexpr int32_t kTutorialStageKey = -110;
  static constexpr int32_t kChallenge1Key = -1000;
  static constexpr int32_t kChallenge2Key = -2000;
  static constexpr int32_t kChallenge3Key = -3000;

  // Runs the five builders once; later calls change nothing. A builder that
  // throws leaves the store unbuilt, so the error reaches the start-up.
  static void Init();
  static bool HasInit() { return _hasInit; }

  // Appends 1 four times to StageDrama; nothing in a run calls it.
  static void InitMap();

  // The row key of stage number s for both stage tables: (int)(s / 3.0f) + 1,
  // divided in single precision and truncated toward zero.
  static int32_t StageGroupKey(int32_t stageNumber);

  // The stage factor row key of stage number s: its group key, raised to 1
  // when that is below 1. The table has no rows for negative stages (the base
  // tutorial's fight, -110, gives -35); the fights before the first stage
  // play at the strength of stages 0 to 2.
  static int32_t StageFactorKey(int32_t stageNumber);

  inline static IntMap<UserWeaponInfo> WeaponInformationMap;
  inline static IntMap<StageEnemyFactor> StageFactorInformationMap;
  inline static IntMap<StageEnemyFactor> CareerFactorInformationMap;
  inline static IntMap<StageReward> StageRewardInformationMap;
  inline static IntMap<StageEnemyFactor> PlayerInformationMap;
  inline static std::vector<int32_t> StageDrama;

  // Strict lookups: a missing key is the caller's error.
  static const std::shared_ptr<UserWeaponInfo>& GetWeaponInfo(int32_t id);
  static const std::shared_ptr<StageEnemyFactor>& GetStageFactor(int32_t key);
  static const std::shared_ptr<StageEnemyFactor>& GetCareerFactor(int32_t career);
  static const std::shared_ptr<StageReward>& GetStageReward(int32_t key);
  static const std::shared_ptr<StageEnemyFactor>& GetPlayerInfo(int32_t level);

 private:
  static void InitGun();
  static void InitStage();
  static void InitCareer();
  static void InitStageInfo();
  static void InitPlayerInfo();

  inline static bool _hasInit = false;
};

}  // namespace game
