/*
 * Opens, draws and closes the buddy screen and sells the centred buddy. Opening, a tap on a box
 * and a purchase all draw the panel through SetDetailInfo, which also moves the centred index.
 * That index serves as carousel box number, table key and key of the player's buddies alike.
 * Drawing a buddy clears its stored new mark, so the badge is read from a snapshot that must be
 * taken before the first draw.
 */
#include "city/screens/BuddyViewHandler.h"

#include "app/AnalyticsManager.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/ScreenFlyIns.h"
#include "city/world/SmoothCamera.h"
#include "fx/VisualEffectManager.h"
#include "city/screens/CatalogueScreen.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/TopMenuFrame.h"
#include "city/screens/TopUIViewType.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserBuddy.h"
#include "rules/Formula.h"
#include "rules/UnitValue.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// Grows the bar from nothing to the fraction `to` of the width `full`, leaving its height alone.
// The previous tween is killed first, or two of them would write the width in turn after a quick
// redraw.
void Bar(platform::UiRect* bar, float full, float to) {
  if (!bar) return;
  platform::Tweens::KillTarget(*bar);
  platform::Tweens::Value(0.0f, to, 0.3f, [bar, full](float v) { bar->SetSizeDelta({full * v, bar->sizeDelta().y}); })
      .SetEase(platform::Ease::Linear)
      .BindTo(*bar);
}

std::string Num(int64_t v) { return platform::TextFormat::ToText(v); }

}  // namespace

void BuddyViewHandler::OpenMenuButton() {
  // A press while the screen is open skips the setup, which would replay the slide and replace the
  // snapshot; only the closing call at the end runs.
  if (!isOpen()) {
    // Has to come before Refresh, which clears isNew of the centred buddy and would cost it its
    // badge.
    _tempIsNewList = CatalogueScreen::NewFlags(*GameData::localBuddyMap);
    SoundHandler::SelectButtonSound();
    Refresh();
    if (ScrollSnapRect* carousel = scrollSnapRect.get()) {
      carousel->StartTurning(16);
      // The box number is looked up as a buddy id; a box without a table row stays white.
      for (int32_t i = 0; i < static_cast<int32_t>(carousel->boxes.size()); ++i) {
        auto row = GameDatabase::buddyMap.find(i);
        const bool locked = row != GameDatabase::buddyMap.end() && GameData::level() < row->second->getUnlockLevel();
        carousel->TintModel(i, locked ? platform::Color::black() : platform::Color::white());
      }
    }
    if (InterfaceManager* hud = InterfaceManager::Required()) hud->CloseTopUIInterface();
    TopMenuFrame::SlideOpen(*this, frame, group, kFrameHeight, 0.5f);
  }
  if (InterfaceManager* hud = InterfaceManager::Required()) hud->CloseTopUIInterface(TopUIViewType::Buddy);
}

void BuddyViewHandler::CloseMenuButton() {
  if (!isOpen()) return;
  SoundHandler::CloseButtonSound();
  if (scrollSnapRect) scrollSnapRect->StopTurning();
  TopMenuFrame::SlideClosed(*this, frame, group, kFrameHeight, 0.5f);
}

void BuddyViewHandler::SetDetailInfo(int32_t index) {
  if (scrollSnapRect) {
    scrollSnapRect->currentIndex = index;
    scrollSnapRect->LayOut();
  } else {
    _index = index;
  }
  auto row = GameDatabase::buddyMap.find(index);
  auto owned = GameData::localBuddyMap->find(index);
  BuddyViewDetailData* d = detailData.get();
  // The index has moved by now even if this returns; the panel then keeps its earlier contents.
  if (row == GameDatabase::buddyMap.end() || owned == GameData::localBuddyMap->end() || !d) return;
  const BuddyDatabase& b = *row->second;
  UserBuddy& u = *owned->second;
  if (d->buddyName) d->buddyName->SetText(GameText::LangMap(b.getName()));
  if (d->gunTypeIcon) d->gunTypeIcon->SetSprite(InterfaceManager::getGunTypeSprite(b.getGunType()));
  if (d->gunTypeText) d->gunTypeText->SetText(InterfaceManager::getGunTypeName(b.getGunType()));
  if (d->starIcon) d->starIcon->SetSprite(InterfaceManager::getStarsIcon(b.getQuality()));
  const int32_t base = b.getBaseAttack();
  const int32_t extra = Formula::getBuddyAbilityByLevel(base, u.getLevel());
  // A base attack of 225 gives 0.5 and so a width of 82; an extra of 25 gives 0.25 of 36, a width
  // of 9.
  Bar(d->attackBaseBar.get(), 164, static_cast<float>(base) / 450.0f);
  Bar(d->attackExtraBar.get(), 36, static_cast<float>(extra) / 100.0f);
  if (d->levelText) d->levelText->SetText(Num(u.getLevel()) + " / " + Num(Formula::getBuddyMaxLevel(b.getQuality())));
  if (d->attackText) d->attackText->SetText(GameText::LangMap(3001) + ": " + Num(base) + " + " + Num(extra));
  // Read from the snapshot, so the badge is still there when the player swipes away and back.
  Show(d->newGroup, CatalogueScreen::Flag(_tempIsNewList, b.getId()));
  // Ownership is tested before level, so an owned buddy shows as owned even below its unlock
  // level.
  if (u.getHasUnlocked()) {
    Show(d->purchaseButton, false);
    Show(d->lockGroup, false);
    Show(d->unlockImage, false);
    Show(d->hasGroup, true);
  } else if (GameData::level() < b.getUnlockLevel()) {
    if (d->buddyName) d->buddyName->SetText("???");
    Show(d->purchaseButton, false);
    Show(d->hasGroup, false);
    Show(d->lockGroup, true);
    Show(d->unlockImage, true);
    if (d->unlockLevelText) d->unlockLevelText->SetText("Lv." + Num(b.getUnlockLevel()));
    Show(d->newGroup, false);
    // Leaves before the mark is cleared: a locked buddy stays new until it is drawn at a
    // sufficient level.
    return;
  } else {
    Show(d->purchaseButton, true);
    Show(d->lockGroup, false);
    Show(d->unlockImage, false);
    Show(d->hasGroup, false);
    if (d->unlockTypeIcon)
      d->unlockTypeIcon->SetSprite(InterfaceManager::getCostTypeSprite(static_cast<CostType>(b.getCostType())));
    if (d->unlockValue) d->unlockValue->SetText(UnitValue(static_cast<int64_t>(b.getCostValue())).value());
  }
  u.setIsNew(false);
}

void BuddyViewHandler::PurchaseButton() {
  auto row = GameDatabase::buddyMap.find(currentIndex());
  auto owned = GameData::localBuddyMap->find(currentIndex());
  if (row == GameDatabase::buddyMap.end() || owned == GameData::localBuddyMap->end()) return;
  const BuddyDatabase& b = *row->second;
  // The handler keeps its limits itself: the tutorial presses it directly.
  if (owned->second->getHasUnlocked() || GameData::level() < b.getUnlockLevel()) return;
  // Pay takes the money, so each check that can refuse the purchase stands before it.
  if (!CatalogueScreen::Pay(b.getCostType(), b.getCostValue())) return;
  SoundHandler::CollectItemSound();
  AnalyticsManager::UserBoughtBuddyDataEvent(b.getId());
  owned->second->setHasUnlocked(true);
  // Redraws after the unlock is stored, which turns the price into the owned group.
  Refresh();
}

}  // namespace game
