#pragma once
// The tower's character info panel: the player's name, turning model,
// combat stats and lifetime statistics.
#include "city/world/HumanBodyNode.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

namespace game {

class TowerViewCharacterInfoHandler : public platform::Component {
 public:
  void StartButton();
  void Refresh();
  void CloseButton();

  platform::Ref<platform::SceneObject> group;
  platform::Ref<HumanBodyNode> humanBody;
  platform::Ref<platform::Label> nameText, attackText, defenseText, talentDamageText, criticalRateText,
      criticalDamageText, dodgeRateText, highestCityText, currentCityText, maxDamageText, totalKilledEnemiesText,
      totalShopRobberyText, totalGainTreasureBoxesText, totalVisitedCitiesText, stockRevenueText, sicBoRevenueText,
      slotMachineRevenueText, shopRevenueText;
};

}  // namespace game
