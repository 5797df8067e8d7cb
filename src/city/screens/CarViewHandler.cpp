/*
 * Runs the garage: opening, buying and choosing all work on currentIndex and have the panel redraw
 * itself. The panel calls back setCurrentIndex, which stores the index without asking for another
 * draw, so the two don't call each other in a loop. Choosing a car writes the profile first and
 * then updates whatever depends on it.
 */
#include "city/screens/CarViewHandler.h"

#include "app/AnalyticsManager.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/ScreenFlyIns.h"
#include "city/world/SmoothCamera.h"
#include "fx/VisualEffectManager.h"
#include "city/screens/CatalogueScreen.h"
#include "city/screens/TeammateViewHandler.h"
#include "city/screens/TopMenuFrame.h"
#include "city/screens/TopUIViewType.h"
#include "city/world/BattleManager.h"
#include "fx/SoundHandler.h"
#include "profile/GameData.h"
#include "profile/UserUnlockItem.h"
#include "shooter/run/CarController.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

// Null when the player has no row for the car. A row alone doesn't mean ownership: callers must
// also test getHasUnlocked.
UserUnlockItem* Owned(int32_t id) {
  auto it = GameData::localCarMap->find(id);
  return it == GameData::localCarMap->end() ? nullptr : it->second.get();
}

}  // namespace

// Picks the place to store by the same test that currentIndex reads by; the two must stay matched,
// or a stored index would not be read back.
void CarViewHandler::setCurrentIndex(int32_t index) {
  if (scrollSnapRect) {
    scrollSnapRect->currentIndex = index;
    scrollSnapRect->LayOut();
  } else {
    _index = index;
  }
}

void CarViewHandler::OpenMenuButton() {
  if (!isOpen()) {
    // Taken before the panel is drawn, since drawing clears the centred car's new mark.
    tempIsNewList = CatalogueScreen::NewFlags(*GameData::localCarMap);
    SoundHandler::SelectButtonSound();
    if (detailData) detailData->SetDetailInfo(currentIndex());
    if (ScrollSnapRect* carousel = scrollSnapRect.get()) {
      carousel->StartTurning(16);
      for (int32_t i = 0; i < static_cast<int32_t>(carousel->boxes.size()); ++i) {
        auto row = GameDatabase::carMap.find(i);
        const bool locked = row != GameDatabase::carMap.end() && GameData::level() < row->second->getUnlockLevel();
        carousel->TintModel(i, locked ? platform::Color::black() : platform::Color::white());
      }
    }
    if (InterfaceManager* hud = InterfaceManager::Required()) hud->CloseTopUIInterface();
    TopMenuFrame::SlideOpen(*this, frame, group, kFrameHeight, 0.5f);
  }
  // Runs on every press, whether the screen was already open or not.
  if (InterfaceManager* hud = InterfaceManager::Required()) hud->CloseTopUIInterface(TopUIViewType::Car);
}

void CarViewHandler::CloseMenuButton() {
  if (!isOpen()) return;
  SoundHandler::CloseButtonSound();
  if (scrollSnapRect) scrollSnapRect->StopTurning();
  TopMenuFrame::SlideClosed(*this, frame, group, kFrameHeight, 0.5f);
}

void CarViewHandler::PurchaseButton() {
  const int32_t index = currentIndex();
  auto row = GameDatabase::carMap.find(index);
  UserUnlockItem* owned = Owned(index);
  if (row == GameDatabase::carMap.end() || !row->second || !owned) return;
  const CarDatabase& c = *row->second;
  // The tutorial presses this directly: the handler keeps its own limits.
  if (GameData::level() < c.getUnlockLevel() || owned->getHasUnlocked()) return;
  // Last of the checks because it charges the player; nothing after it can refuse.
  if (!CatalogueScreen::Pay(c.getCostType(), c.getCostValue())) return;
  SoundHandler::CollectItemSound();
  AnalyticsManager::UserBoughtCarDataEvent(c.getId());
  owned->setHasUnlocked(true);
  if (detailData) detailData->SetDetailInfo(index);
}

void CarViewHandler::UseButton() {
  const int32_t index = currentIndex();
  UserUnlockItem* owned = Owned(index);
  if (!owned || !owned->getHasUnlocked()) return;
  SoundHandler::SelectButtonSound();
  // Stored before the redraw, which compares the current car with the index to choose between the
  // selected mark and the use button.
  GameData::setLocalCurrentCar(index);
  if (detailData) detailData->SetDetailInfo(index);
  if (BattleManager* battle = BattleManager::instance.get()) {
    // Only a CarController can switch its model; with another kind of car, or none, the bonus is
    // still refreshed.
    if (auto* car = dynamic_cast<CarController*>(battle->car.get())) car->SwitchCar(index);
    battle->RefreshCarBonus();
  }
  if (TeammateViewHandler* teammates = TeammateViewHandler::instance.get())
    if (teammates->isOpen()) teammates->Refresh();
}

}  // namespace game
