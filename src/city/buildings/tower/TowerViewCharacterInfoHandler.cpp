/*
 * Opens the character panel, keeps its model turning and writes the player's statistics as
 * labelled lines. StartButton starts an endless tween on the model's object and fills the texts
 * before showing the panel; CloseButton has to stop that tween by the same object. Combat values
 * come from the battle's player, lifetime figures from GameData's counters, so the latter are
 * filled even when no battle exists.
 */
#include "city/buildings/tower/TowerViewCharacterInfoHandler.h"

#include <string>

#include "city/buildings/BuildingUi.h"
#include "city/world/BattleManager.h"
#include "city/world/HumanController.h"
#include "fx/SoundHandler.h"
#include "platform/core/Transform.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "rules/UnitValue.h"

namespace game {

void TowerViewCharacterInfoHandler::StartButton() {
  SoundHandler::SelectButtonSound();
  if (platform::SceneObject* model = humanBody ? &humanBody->object() : nullptr) {
    model->transform().SetLocalEulerAngles({0, 0, 0});
    // Ends a turn still running from an earlier opening; otherwise two tweens would set the same
    // angle.
    platform::Tweens::KillTarget(*model);
    // The callback holds a Ref and tests it on each step, so a destroyed model is not touched.
    platform::Ref<platform::SceneObject> ref(*model);
    // One turn takes 8 seconds, 45 degrees per second, so the model stands at 90 degrees after 2
    // seconds. Linear easing keeps the speed even where 360 wraps to 0.
    platform::Tweens::Value(0.0f, 360.0f, 8.0f,
                            [ref](float v) {
                              if (ref) ref->transform().SetLocalEulerAngles({0, v, 0});
                            })
        .SetEase(platform::Ease::Linear)
        .SetLoops(platform::Tween::kEndless)
        .BindTo(*model);
  }
  Refresh();
  object().SetActive(true);
  BuildingUi::Show(group, true);
  BuildingUi::Punch(group.get(), 0.2f, 1.0f);
}

void TowerViewCharacterInfoHandler::Refresh() {
  // Joins a text id's localized label and a value, as in "label: value".
  auto line = [](const platform::Ref<platform::Label>& l, int32_t label, const std::string& value) {
    BuildingUi::SetText(l, BuildingUi::Text(label) + ": " + value);
  };
  // Counters read through this get the money format, including plain counts such as killed
  // enemies; the city level and current floor below are written as bare digits.
  auto stat = [](CountingDataType t) { return BuildingUi::Money(GameData::getCountingData(t)); };
  if (auto profile = StaticHelper::GetUserProfile()) BuildingUi::SetText(nameText, profile->getUserDisplayName());
  if (humanBody) humanBody->RefreshEquipmentAllModel();
  BattleManager* battle = BattleManager::instance.get();
  // Without a battle's player the stats keep what they showed.
  if (const HumanController* player = battle ? battle->player.get() : nullptr) {
    auto money = [](double v) { return UnitValue(v).value(); };
    line(attackText, 3001, money(player->currentAttack()));
    line(defenseText, 3002, money(player->currentDefense()));
    line(talentDamageText, 3003, money(player->currentTalentDamage()));
    line(criticalRateText, 6005, std::to_string(player->currentCriticalRate()) + " %");
    // The stat holds only the extra over a normal hit, so 50 is shown as "150 %".
    line(criticalDamageText, 6006, std::to_string(player->currentCriticalDamage() + 100) + " %");
    line(dodgeRateText, 6004, std::to_string(player->currentDodgeRate()) + " %");
  }
  line(highestCityText, 2028, std::to_string(GameData::getCountingData(CountingDataType::HighestCityLevel)));
  line(currentCityText, 2029, std::to_string(GameData::currentFloor()));
  line(maxDamageText, 2030, stat(CountingDataType::MaximunDamage));
  line(totalKilledEnemiesText, 2031, stat(CountingDataType::TotalKilledEnemies));
  line(totalShopRobberyText, 2032, stat(CountingDataType::TotalShopRobbery));
  line(totalGainTreasureBoxesText, 2033, stat(CountingDataType::TotalGainTreasureBoxes));
  line(totalVisitedCitiesText, 2034, stat(CountingDataType::TotalVisitedCities));
  line(stockRevenueText, 2035, stat(CountingDataType::StockRevenue));
  line(sicBoRevenueText, 2036, stat(CountingDataType::SicBoGameRevenue));
  line(slotMachineRevenueText, 2037, stat(CountingDataType::SlotMachineRevenue));
  line(shopRevenueText, 2038, stat(CountingDataType::ShopRevenus));
}

void TowerViewCharacterInfoHandler::CloseButton() {
  SoundHandler::CloseButtonSound();
  // The tween loops endlessly, so it is stopped here and StartButton begins a new one.
  if (humanBody) platform::Tweens::KillTarget(humanBody->object());
  BuildingUi::Show(group, false);
  object().SetActive(false);
}

}  // namespace game
