#include "city/screens/ScreenFlyIns.h"

#include "city/buildings/CityScreenCalls.h"
#include "profile/GameData.h"

namespace game {

void ScreenFlyIns::Coin(bool isUpdate, platform::Vec3 from, int64_t amount) {
  EffectCalls::BigCoinReward(isUpdate, from, amount);
}

void ScreenFlyIns::SpecialPoint(bool isUpdate, platform::Vec3 from, int32_t amount) {
  EffectCalls::BigSpecialPointReward(isUpdate, from, amount);
}

void ScreenFlyIns::Diamond(bool isUpdate, platform::Vec3 from, int32_t amount) {
  if (isUpdate) GameData::AddDiamond(amount);
  if (diamondFlyIn) {
    diamondFlyIn(amount, from);
    return;
  }
  GameData::displayDiamond += amount;
}

void ScreenFlyIns::Exp(platform::Vec3 from, int32_t amount, int32_t pieces) {
  if (expFlyIn) {
    expFlyIn(amount, from, pieces);
    return;
  }
  GameData::AddExp(amount);
}

}  // namespace game
