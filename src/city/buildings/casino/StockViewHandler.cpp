/*
 * Fills and shows the stock screen and, while it is hidden, steps the prices from HudTick. Opening
 * refreshes the stocks before activating the screen, and OnRefreshSec sums their profits into one
 * coloured total.
 */
#include "city/buildings/casino/StockViewHandler.h"

#include <string>

#include "city/buildings/BuildingUi.h"
#include "fx/SoundHandler.h"
#include "profile/GameData.h"

namespace game {

void StockViewHandler::OpenButton() {
  // A tap while the screen is already open plays no sound and refreshes nothing.
  if (object().activeSelf()) return;
  SoundHandler::SelectButtonSound();
  Refresh();
  object().SetActive(true);
  BuildingUi::Punch(group.get(), 0.2f, 0.5f);
}

void StockViewHandler::CloseButton() {
  SoundHandler::CloseButtonSound();
  object().SetActive(false);
}

void StockViewHandler::Refresh() {
  for (auto& s : stockAnimations)
    if (s) s->Refresh();
}

void StockViewHandler::RefreshStock() {
  for (auto& s : stockAnimations)
    if (s) s->RefreshStockValue();
}

void StockViewHandler::HudTick() {
  if (object().activeInHierarchy()) return;
  // Starting at 0 the counter runs 1, 0, 1, 0, so prices step on the first call and then on every
  // second one.
  if (_refreshStockTime >= 1) {
    --_refreshStockTime;
  } else {
    _refreshStockTime = 1;
    RefreshStock();
  }
}

void StockViewHandler::OnRefreshSec() {
  BuildingUi::SetText(coinText, BuildingUi::Money(GameData::displayCoin));
  int32_t total = 0;
  for (auto& s : stockAnimations)
    if (s) total += s->getProfitValue();
  if (profitText) {
    profitText->SetText(std::to_string(total));
    profitText->SetColor(BuildingUi::NumberColor(total));
  }
}

}  // namespace game
