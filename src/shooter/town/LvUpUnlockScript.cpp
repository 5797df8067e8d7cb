#include "shooter/town/LvUpUnlockScript.h"

#include <string>

#include "rules/StaticHelper.h"
#include "profile/UserCity.h"
#include "profile/UserProfile.h"
#include "tables/shooter/VelkDatabase.h"

namespace game {

void LvUpUnlockScript::Setup(int32_t _lv) {
  unlockedWeaponIds.clear();
  unlockedCityIds.clear();
  for (const auto& [id, row] : VelkDatabase::WeaponInformationMap) {
    if (row->getUnlockLevel() == _lv) unlockedWeaponIds.push_back(id);
  }
  for (const auto& [id, town] : *StaticHelper::GetUserProfile()->getUserCityMap()) {
    if (town->getUnlockLevel() == _lv) unlockedCityIds.push_back(id);
  }
  if (auto* text = levelText.get()) text->SetText("Lv." + std::to_string(_lv));
  if (auto* g = group.get()) g->SetActive(true);
}

}  // namespace game
