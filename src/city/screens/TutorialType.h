#pragma once
// The chain of city tutorials and the three heights of the tutor's message box.
#include <cstdint>

namespace game {

enum class TutorialType : int32_t {
  Introduction = 0,
  CharacterOpening = 1,
  OpenUIPlayerValue = 2,
  OpenUICityLevel = 3,
  OpenTalent_1 = 4,
  OpenBossButton = 5,
  HowToUseAndLevelUpWeapon = 6,
  HowToLevelUpMask = 7,
  HowToUseMask = 8,
  OpenTalent_2 = 9,
  HowToUseAndLevelUpBag = 10,
  OpenTalent_3 = 11,
  OpenUIShop = 12,
  OpenUITowerAndTravel = 13,
  HowToBuildAndBuyRoom = 14,
  HowToUseAndBuyVehicleBuddyTeam = 15,
  OpenUITalentMenu = 16,
  OpenUIAutoAttackBossButton = 17,
  Done = 18,
  OpenUIPvpButton = 19,
  HowToPvp = 20,
};

enum class RectPoint : int32_t { Top = 0, Middle = 1, Bottom = 2 };

}  // namespace game
