#include "shooter/town/BigMapCenter.h"

#include <string>

#include "rules/StaticHelper.h"
#include "profile/UserCity.h"
#include "profile/UserProfile.h"
#include "fx/texts/GameText.h"

namespace game {

void BigMapCenter::CheckCityUnlockLv() {
  const UserProfile& up = *StaticHelper::GetUserProfile();
  for (size_t edge = 0; edge < edgeCityIds.size(); ++edge) {
    int32_t cityId = edgeCityIds[edge];
    if (cityId <= 0) {
      if (auto* label = edgeLabels[edge].get()) label->SetText("");
      continue;
    }
    int32_t need = At(*up.getUserCityMap(), cityId, "userCityMap")->getUnlockLevel();
    bool locked = up.getUserLevel() < need;
    if (auto* label = edgeLabels[edge].get()) {
      label->SetText(locked ? "Lv." + std::to_string(need) + "\n" + GameText::LangMap(kLockedTextId)
                            : GameText::GetCityName(cityId));
    }
    if (auto* block = edgeBlocks[edge].get()) block->SetActive(locked);
  }
}

}  // namespace game
