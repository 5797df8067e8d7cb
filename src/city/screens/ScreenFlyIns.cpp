/*
 * Books a reward where asked and starts the matching fly-in from a given place. When there is no
 * effect manager, each method moves the displayed amount itself or, for experience, adds it
 * directly, so the numbers still agree.
 */
#include "city/screens/ScreenFlyIns.h"

#include "fx/VisualEffectManager.h"
#include "profile/GameData.h"

namespace game {

// The amount is booked here, so the effect receives false instead of isUpdate; passing isUpdate on
// would ask for a second booking.
void ScreenFlyIns::Coin(bool isUpdate, platform::Vec3 from, int64_t amount, platform::SceneObject* layer) {
  if (isUpdate) GameData::AddCoin(amount);
  if (VisualEffectManager* fx = VisualEffectManager::Required()) {
    if (layer) fx->BigCoinReward(false, from, amount, *layer);
    else fx->BigCoinReward(false, from, amount);
  } else {
    GameData::displayCoin += amount;
  }
}

// Unlike Coin, this hands isUpdate to the effect and books the amount itself only in the fallback.
void ScreenFlyIns::ShopCoin(bool isUpdate, platform::Vec3 from, int64_t amount, platform::SceneObject* layer) {
  if (VisualEffectManager* fx = VisualEffectManager::Required()) {
    if (layer) fx->BigCoinShopReward(isUpdate, from, amount, *layer);
    else fx->BigCoinShopReward(isUpdate, from, amount);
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

// Nothing is added here while the effect manager exists, as the fly-in carries the experience.
void ScreenFlyIns::Exp(platform::Vec3 from, int32_t amount, int32_t pieces, platform::SceneObject* layer) {
  VisualEffectManager* fx = VisualEffectManager::Required();
  if (!fx) GameData::AddExp(amount);
  else if (layer) fx->BigExpMoreReward(from, amount, pieces, *layer);
  else fx->BigExpMoreReward(from, amount, pieces);
}

}  // namespace game
