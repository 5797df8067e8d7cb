#pragma once
// The city world's analytics hooks. Its screens call them at purchases,
// video rewards, diamond spends and spin-wheel results; none of them reports
// anything.
#include <cstdint>

#include "platform/core/Component.h"

namespace game {

enum class UserVideoOfferDataEventType : int32_t {
  Coin = 0,
  Diamond = 1,
  Chip = 2,
  RespawningPotion = 3,
  ExpPotion = 4,
  AttackPotion = 5,
  DefensePotion = 6,
  TalentPotion = 7,
  BossStageRespawning = 8,
  RefreshPvpPlayers = 9,
};

enum class UserUseDiamondDataEventType : int32_t {
  AttackPotion = 0,
  DefensePotion = 1,
  TalentPotion = 2,
  Chip_75 = 3,
  Chip_450 = 4,
  Chip_900 = 5,
  Coin_12000 = 6,
  Coin_24000 = 7,
  Coin_48000 = 8,
  Coin_115200 = 9,
  Coin_260000 = 10,
  Coin_560000 = 11,
  ResetEquipment = 12,
  BossStageRespawning = 13,
  SpinWheel = 14,
  Capture_UpgradeBoss = 15,
  Capture_UnlockDefender = 16,
};

enum class UserSpinWheelDataEventType : int32_t {
  SpinWheelByFree = 0,
  SpinWheelByDiamond = 1,
  JackpotByFree = 2,
  JackpotByDiamond = 3,
  MondayJackpot = 4,
  TusedayJackpot = 5,
  WednesdayJackpot = 6,
  ThursdayJackpot = 7,
  FridayJackpot = 8,
  SaturdayJackpot = 9,
  SundayJackpot = 10,
};

class AnalyticsManager : public platform::Component {
 public:
  static void UserBasicDataEvent() {}
  static void UserBoughtBuddyDataEvent(int32_t /*buddyId*/) {}
  static void UserBoughtCarDataEvent(int32_t /*carId*/) {}
  static void UserVideoOfferDataEvent(UserVideoOfferDataEventType /*type*/) {}
  static void UserUseDiamondDataEvent(UserUseDiamondDataEventType /*type*/) {}
  static void UserSpinWheelDataEvent(UserSpinWheelDataEventType /*type*/) {}
};

}  // namespace game
