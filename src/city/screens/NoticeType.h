#pragma once
// Kinds of notice on the city HUD's notice bar.
#include <cstdint>

namespace game {

enum class NoticeType : int32_t {
  None = 0,
  VideoOffer = 1,
  SpinWheel = 2,
  StaffTreasure = 3,
  Levelup = 4,
  NewTalent = 5,
  NewBuddy = 6,
  NewCar = 7,
  TravelChip = 8,
  OfflineReward = 9,
  RatingOurApps = 10,
};

}  // namespace game
