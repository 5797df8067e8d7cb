#include "city/screens/TeammateViewHandler.h"

#include "profile/GameData.h"
#include "profile/UserBuddy.h"
#include "data/UserSetting.h"
#include "rules/Formula.h"

namespace game {

void TeammateViewHandler::CheckEnoughToLevelUpEquipment() {
  if (GameData::localTutorialIndex() < 15) return;
  for (int32_t seat = 0; seat < static_cast<int32_t>(levelUpTips.size()); ++seat) {
    if (!levelUpTips[seat]) continue;
    bool show = false;
    auto seated = GameData::localCurrentTeammateMap->find(seat);
    if (seated != GameData::localCurrentTeammateMap->end() && seated->second->getIntValue() != -1) {
      auto buddy = GameData::localBuddyMap->find(seated->second->getIntValue());
      if (buddy != GameData::localBuddyMap->end()) {
        int32_t lv = buddy->second->getLevel();
        show = lv < 100 && GameData::HasEnoughCoin(Formula::getUpBuddyLevelCoinCount(lv));
      }
    }
    levelUpTips[seat]->SetActive(show);
  }
}

}  // namespace game
