#include "city/screens/ScreenFlyIns.h"

#include "fx/VisualEffectManager.h"
#include "profile/GameData.h"

namespace game {

void ScreenFlyIns::Coin(bool isUpdate, platform::Vec3 from, int64_t amount) {
  if (isUpdate) GameData::AddCoin(amount);
  if (VisualEffectManager* fx = VisualEffectManager::Required()) fx->BigCoinReward(false, from, amount);
  else GameData::displayCoin += amount;
}

void ScreenFlyIns::ShopCoin(bool isUpdate, platform::Vec3 from, int64_t amount) {
  if (VisualEffectManager* fx = VisualEffectManager::Required()) {
    fx->BigCoinShopReward(isUpdate, from, amount);
    return;
  }
  if (isUpdate) GameData::AddCoin(amount);
  GameData::displayCoin += amount;
}

void ScreenFlyIns::SpecialPoint(bool isUpdate, platform::Vec3 from, int32_t amount) {
  if (isUpdate) GameData::AddSpecialPoint(amount);
  if (VisualEffectManager* fx = VisualEffectManager::Required()) fx->BigSpecialPointReward(false, from, amount);
  else GameData::displaySpecialPoint += amount;
}

void ScreenFlyIns::Diamond(bool isUpdate, platform::Vec3 from, int32_t amount) {
  if (isUpdate) GameData::AddDiamond(amount);
  if (VisualEffectManager* fx = VisualEffectManager::Required()) fx->BigDiamondReward(false, from, amount);
  else GameData::displayDiamond += amount;
}

void ScreenFlyIns::Exp(platform::Vec3 from, int32_t amount, int32_t pieces) {
  if (VisualEffectManager* fx = VisualEffectManager::Required()) fx->BigExpMoreReward(from, amount, pieces);
  else GameData::AddExp(amount);
}

}  // namespace game
