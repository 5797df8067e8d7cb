#include "city/screens/MenuManager.h"

#include "profile/GameData.h"
#include "rules/StaticHelper.h"
#include "profile/UserProfile.h"
#include "profile/UserItemEquipment.h"
#include "rules/Formula.h"

namespace game {
namespace {

// A missing current row (an older profile before its basic items) shows no tip.
bool CanLevelUp(const IntMap<UserItemEquipment>& owned, int32_t currentId) {
  auto it = owned.find(currentId);
  if (it == owned.end()) return false;
  const UserItemEquipment& item = *it->second;
  return item.getLevel() < Formula::getEquipmentMaxLevel(item.getQuality()) &&
         GameData::HasEnoughCoin(Formula::getUpEquipmentLevelCoinCount(item.getLevel()));
}

}  // namespace

void MenuManager::CheckEnoughToLevelUpEquipment() {
  int32_t step = GameData::localTutorialIndex();
  const UserProfile& up = *StaticHelper::GetUserProfile();
  if (gunLevelUpTips) {
    gunLevelUpTips->SetActive(CanLevelUp(*GameData::localGunMap, up.getUserCurrentGun()));
  }
  if (maskLevelUpTips) {
    maskLevelUpTips->SetActive(step >= 9 && CanLevelUp(*GameData::localMaskMap,
                                                       up.getUserCurrentMask()));
  }
  if (bagLevelUpTips) {
    bagLevelUpTips->SetActive(step >= 11 &&
                              CanLevelUp(*GameData::localBagMap, up.getUserCurrentBag()));
  }
}

void MenuManager::SetupNewItemTips(int32_t tab) {
  if (newTip) newTip->SetActive(true);
  if (tab < 0 || tab >= static_cast<int32_t>(viewNewTips.size())) return;
  if (const auto& tip = viewNewTips[static_cast<size_t>(tab)]) tip->SetActive(true);
}

}  // namespace game
