/*
 * Charges a price after checking the balance, so a refusal changes nothing; the displayed amount
 * and the balance drop together.
 */
#include "city/screens/CatalogueScreen.h"

#include "city/screens/PopupMessageHandler.h"
#include "profile/GameData.h"

namespace game {

bool CatalogueScreen::Pay(int32_t costType, int32_t price) {
  if (costType == 0) {
    if (!GameData::HasEnoughCoin(price)) {
      if (PopupMessageHandler::instance) PopupMessageHandler::instance->PopupNotEnoughCoin();
      return false;
    }
    GameData::displayCoin -= price;
    GameData::AddCoin(-static_cast<int64_t>(price));
    return true;
  }
  if (costType == 1) {
    if (!GameData::HasEnoughDiamond(price)) {
      if (PopupMessageHandler::instance) PopupMessageHandler::instance->PopupNotEnoughDiamond();
      return false;
    }
    GameData::displayDiamond -= price;
    GameData::AddDiamond(-price);
    return true;
  }
  // CostType::SpecialPoint ends here, without a toast; callers must treat false as not sold.
  return false;
}

}  // namespace game
