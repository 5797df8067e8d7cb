/*
 * Runs the teammate screen over two stores: the current car's seat count and the profile's seat
 * rows, in which -1 marks an empty seat. Picks and removals write a row through Seat and then call
 * SwitchViewButton, which repaints the seat buttons and lets Refresh choose between the detail
 * panel, the buddy selector and the no-seat message. Separately, CheckEnoughToLevelUpEquipment
 * runs at start and on coin changes to light the level-up tips, and disableLevelUpTips keeps a
 * seat already looked at quiet until the screen closes.
 */
#include "city/screens/TeammateViewHandler.h"

#include "city/screens/InterfaceManager.h"
#include "city/screens/ScreenFlyIns.h"
#include "city/world/SmoothCamera.h"
#include "fx/VisualEffectManager.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/screens/TopMenuFrame.h"
#include "city/screens/TopUIViewType.h"
#include "data/UserSetting.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserBuddy.h"
#include "rules/Formula.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

// Below 0 a level reads as 0 coins to raise; a missing buddy has no price.
int64_t NextLevelPrice(int32_t id, int32_t* level = nullptr) {
  auto it = GameData::localBuddyMap->find(id);
  if (it == GameData::localBuddyMap->end() || !it->second) return -1;
  // Written just when the buddy exists, so the caller must preset it.
  if (level) *level = it->second->getLevel();
  return Formula::getUpBuddyLevelCoinCount(it->second->getLevel());
}

void Tint(platform::Image* image, bool viewed) {
  if (image) image->SetColor(viewed ? platform::Color{1, 1, 1, 1} : platform::Color{0.5f, 0.5f, 0.5f, 1});
}

}  // namespace

int32_t TeammateViewHandler::SeatSize() {
  // An unknown car counts as having no seats, which sends even seat 0 to the no-seat message.
  auto it = GameDatabase::carMap.find(GameData::localCurrentCar());
  return it == GameDatabase::carMap.end() ? 0 : it->second->getSeatSize();
}

int32_t TeammateViewHandler::Seated(int32_t seat) {
  auto it = GameData::localCurrentTeammateMap->find(seat);
  return it == GameData::localCurrentTeammateMap->end() || !it->second ? -1 : it->second->getIntValue();
}

void TeammateViewHandler::Seat(int32_t seat, int32_t id) {
  auto it = GameData::localCurrentTeammateMap->find(seat);
  // Changes existing rows only; a seat without a row is left alone rather than added.
  if (it != GameData::localCurrentTeammateMap->end() && it->second) it->second->setIntValue(id);
}

void TeammateViewHandler::OpenMenuButton() {
  // The last viewed seat is kept while the car has it; after a change to a two-seat car, view 2
  // falls back to 0.
  SwitchViewButton(currentView < SeatSize() ? currentView : 0);
  TopMenuFrame::SlideOpen(*this, frame, group, kFrameHeight, 0.3f);
  if (InterfaceManager* hud = InterfaceManager::Required()) hud->CloseTopUIInterface(TopUIViewType::Teammate);
}

void TeammateViewHandler::CloseMenuButton() {
  if (!isOpen()) return;
  SoundHandler::CloseButtonSound();
  if (detailInfo) detailInfo->CloseButton();
  // Seats viewed during this visit may show their tips again.
  disableLevelUpTips = {};
  TopMenuFrame::SlideClosed(*this, frame, group, kFrameHeight, 0.3f);
}

void TeammateViewHandler::SwitchViewButton(int32_t seat) {
  const int32_t seats = SeatSize();
  // Seat 0 is let through even for a car without seats, so opening the screen still has a view to
  // show. With two seats, 0 and 1 pass and 2 gets the message.
  if (seat < 0 || seat >= kSeats || (seat != 0 && seat >= seats)) {
    if (PopupMessageHandler::instance) PopupMessageHandler::instance->PopupMiniMessage(GameText::LangMap(5012));
    return;
  }
  SoundHandler::SelectButtonSound();
  currentView = seat;
  for (int32_t i = 0; i < kSeats; ++i) {
    if (platform::Image* icon = supBottonteammateIcon[static_cast<size_t>(i)].get()) {
      const int32_t id = Seated(i);
      // Being beyond the car's seats wins over a stored buddy, which stays in its row but is not
      // drawn.
      icon->SetSprite(i >= seats     ? InterfaceManager::getMainMenu2Sprite("Teammate_noSeat")
                      : id == -1     ? InterfaceManager::getMainMenu2Sprite("Teammate_addbuddy")
                                     : InterfaceManager::getBuddyIconSprite(id));
    }
    Tint(supButtons[static_cast<size_t>(i)].get(), i == currentView);
    Tint(supBottonteammateIcon[static_cast<size_t>(i)].get(), i == currentView);
  }
  Refresh();
}

void TeammateViewHandler::Refresh() {
  const int32_t seats = SeatSize();
  int32_t seated = 0;
  for (int32_t i = 0; i < kSeats; ++i) seated += Seated(i) != -1;
  // Rows can outnumber the seats: three buddies in a two-seat car read 2/2.
  if (seated > seats) seated = seats;
  if (maxBuddyCountText)
    maxBuddyCountText->SetText(platform::TextFormat::ToText(seated) + "/" + platform::TextFormat::ToText(seats));
  if (auto& tip = viewLevelUpTips[static_cast<size_t>(currentView)]) tip->SetActive(false);
  disableLevelUpTips[static_cast<size_t>(currentView)] = true;
  auto show = [](const platform::Ref<platform::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
  };
  if (currentView < seats) {
    const int32_t id = Seated(currentView);
    if (id == -1) {
      show(noneInfo, true);
      if (selectBuddyHandler) selectBuddyHandler->StartButton();
      if (detailInfo) detailInfo->object().SetActive(false);
    } else {
      show(noneInfo, false);
      if (detailInfo) {
        detailInfo->object().SetActive(true);
        detailInfo->SetDetailData(id);
      }
    }
    show(notEnoughInfo, false);
  } else {
    show(noneInfo, false);
    if (detailInfo) detailInfo->object().SetActive(false);
    show(notEnoughInfo, true);
  }
  RefreshCurrentViewButton();
}

void TeammateViewHandler::RefreshCurrentViewButton() {
  const int32_t id = Seated(currentView);
  if (id == -1 || !detailInfo || !detailInfo->levelUpButton) return;
  const int64_t price = NextLevelPrice(id);
  // A missing buddy prices at -1 and must not pass the coin check as affordable.
  const bool enough = price >= 0 && GameData::HasEnoughCoin(price);
  detailInfo->levelUpButton->SetSprite(InterfaceManager::getEnoughButtonSprite(enough));
}

void TeammateViewHandler::CheckEnoughToLevelUpEquipment() {
  if (GameData::localTutorialIndex() < 15) return;
  bool any = false;
  if (isOpen()) RefreshCurrentViewButton();
  const int32_t seats = SeatSize();
  for (int32_t s = 0; s < kSeats; ++s) {
    const int32_t id = Seated(s);
    if (id == -1) continue;
    int32_t level = 0;
    const int64_t price = NextLevelPrice(id, &level);
    auto& tip = viewLevelUpTips[static_cast<size_t>(s)];
    if (price < 0 || !GameData::HasEnoughCoin(price)) {
      if (tip) tip->SetActive(false);
      continue;
    }
    if (level >= 100 || s >= seats) continue;
    // Set before the conditions on the seat's own tip, so an affordable seat lights the HUD tip
    // even when its own tip is held back.
    any = true;
    if (!disableLevelUpTips[static_cast<size_t>(s)] && s != currentView && tip) tip->SetActive(true);
  }
  if (!isOpen() && any && levelUpTip) levelUpTip->SetActive(true);
}

}  // namespace game
