/*
 * Runs the diamond shop screen: two offer boxes paid for by watching a video, and a fixed price
 * list paid in diamonds. Both purchases take two steps. A button handler stores the selection in a
 * member, and a callback later reads it back to pay out, so the selection must still be the right
 * one when the ad or the confirm box finishes. Offer state lives in the profile's offer map, and
 * Refresh copies it into the boxes.
 */
#include "city/screens/ShopViewHandler.h"

#include "app/CombineAdsManager.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/ScreenFlyIns.h"
#include "city/world/SmoothCamera.h"
#include "fx/VisualEffectManager.h"
#include "city/screens/MenuManager.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/screens/ScreenFlyIns.h"
#include "city/screens/TopMenuFrame.h"
#include "city/screens/TopUIViewType.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserUnlockItem.h"
#include "rules/Formula.h"
#include "rules/TimeManager.h"
#include "rules/UnitValue.h"

namespace game {
namespace {

// One row of the price list: the cost in diamonds and the quantity handed over. A row's position
// is its item type, so reordering rows changes what each button sells.
struct DiamondItem {
  int32_t price;
  int32_t amount;  // potions: 1
};

// By UserUseDiamondDataEventType value 0..11.
constexpr std::array<DiamondItem, 12> kItems{{{10, 1},
                                              {10, 1},
                                              {10, 1},
                                              {25, 75},
                                              {150, 450},
                                              {300, 900},
                                              {30, 12000},
                                              {60, 24000},
                                              {120, 48000},
                                              {240, 115200},
                                              {500, 260000},
                                              {1000, 560000}}};

// Guards every index into kItems. The test is made on the signed value, so a negative type is
// rejected before the cast to size_t could turn it into a huge index.
bool Known(int32_t type) { return type >= 0 && type < static_cast<int32_t>(kItems.size()); }
bool IsPotion(int32_t type) { return type >= 0 && type <= 2; }
// Types 3 to 5 pay special points. Whatever is known but neither potion nor chip, 6 to 11, is
// treated as coins by the callers.
bool IsChip(int32_t type) { return type >= 3 && type <= 5; }
// Attack, defence and talent potions are ConsumeItemType 2, 3 and 4.
int32_t PotionKind(int32_t type) { return type + 2; }

std::string OfferName(int32_t itemId) { return InterfaceManager::getShopAdsItemText(static_cast<ShopAdsItem>(itemId)); }

// The map keeps ownership, so the pointer is only for immediate use. A slot with no entry gives
// null, which callers treat as nothing on offer.
UserUnlockItem* Offer(int32_t slot) {
  auto it = GameData::localShopAdsItemMap->find(slot);
  return it == GameData::localShopAdsItemMap->end() ? nullptr : it->second.get();
}

}  // namespace

// An unknown type gets a price of 999 instead of reading past the table. PurchaseItemReward
// rejects such a type first, so that figure can be shown but is not charged there.
int32_t ShopViewHandler::getPurchaseItemDiamondValue(int32_t in_type) {
  return Known(in_type) ? kItems[static_cast<size_t>(in_type)].price : 999;
}

int32_t ShopViewHandler::getPurchaseItemDiamondValue(UserUseDiamondDataEventType in_type) {
  return getPurchaseItemDiamondValue(static_cast<int32_t>(in_type));
}

// Builds the question from text ids. Type 0 has potion kind 2 and so takes its name from text
// 7003; type 3 shows text 1003 followed by " x 75". Coin packs get an extra red line below the
// question.
std::string ShopViewHandler::PurchaseContent(int32_t type) {
  const std::string head = GameText::LangMap(5014) + " <color=yellow>";
  if (IsPotion(type)) return head + GameText::LangMap(7001 + PotionKind(type)) + "</color> ?";
  if (!Known(type)) return head + "</color> ?";
  const std::string amount = " x " + platform::TextFormat::ToText(kItems[static_cast<size_t>(type)].amount);
  if (IsChip(type)) return head + GameText::LangMap(1003) + amount + "</color> ?";
  return head + GameText::LangMap(1001) + amount + "</color> ?\n<color=red> " + GameText::LangMap(5041) + "</color>";
}

// Only the height changes; the frame's current width is passed back in.
void ShopViewHandler::SetFrameHeight(float h) {
  if (frame) frame->SetSizeDelta({frame->sizeDelta().x, h});
}

void ShopViewHandler::OpenMenuButton() {
  if (!isOpen()) {
    SoundHandler::SelectButtonSound();
    Refresh();
    RefreshAdsTime();
    // With another top screen already open, the frame appears at full height at once instead of
    // sliding.
    if (InterfaceManager::IsOpenedTopUI()) {
      if (group) group->SetActive(true);
      SetFrameHeight(kFrameHeight);
    } else {
      TopMenuFrame::SlideOpen(*this, frame, group, kFrameHeight, 0.5f);
    }
  }
  // Runs even when the shop is already open, since it sits outside the check above.
  if (InterfaceManager* hud = InterfaceManager::Required()) hud->CloseTopUIInterface(TopUIViewType::Shop);
}

void ShopViewHandler::CloseMenuButton() {
  if (!isOpen()) return;
  SoundHandler::CloseButtonSound();
  TopMenuFrame::SlideClosed(*this, frame, group, kFrameHeight, 0.5f);
}

void ShopViewHandler::Refresh() {
  for (int32_t i = 0; i < static_cast<int32_t>(adsItems.size()); ++i) {
    BaseBoxData* box = adsItems[static_cast<size_t>(i)].get();
    UserUnlockItem* offer = Offer(i);
    if (!box) continue;
    // A missing offer and one already taken look the same: dimmed to 0.4, not clickable, with
    // picture and texts cleared.
    const bool available = offer && offer->getHasUnlocked();
    if (box->canavsGroup) {
      box->canavsGroup->SetAlpha(available ? 1.0f : 0.4f);
      box->canavsGroup->interactable = available;
    }
    if (box->baseImage) box->baseImage->object().SetActive(available);
    if (!available) {
      if (box->baseText) box->baseText->SetText("");
      if (box->baseText_2) box->baseText_2->SetText("");
      continue;
    }
    const int32_t id = offer->getItemId();
    // A coin offer's count is recalculated on each redraw and stored in the offer itself. The
    // payout reads that stored count, so the player receives the number the box last showed.
    if (id == 0) offer->setCount(Formula::getVideoOfferCoin());
    if (box->baseImage) box->baseImage->SetSprite(InterfaceManager::getShopAdsItemSprite(static_cast<ShopAdsItem>(id)));
    if (box->baseText) box->baseText->SetText("x " + UnitValue(offer->getCount()).value());
    if (box->baseText_2) box->baseText_2->SetText(OfferName(id));
  }
}

void ShopViewHandler::RefreshAdsTime() {
  if (adsOfferTimeText) adsOfferTimeText->SetText(TimeManager::SecToStringTime(GameData::localShopAdsOfferTime()));
}

void ShopViewHandler::AdsOfferButton(int32_t in_type) {
  auto* ads = CombineAdsManager::instance.get();
  if (!ads || !ads->IsAdsAvailable()) {
    if (PopupMessageHandler::instance) PopupMessageHandler::instance->PopupNotEnoughAds();
    return;
  }
  // The ad callback carries no slot number, so the slot is remembered here before the ad starts.
  _selectedAdsOfferIndex = in_type;
  ads->ShowAdsAndGetReward([this] { getAdsOfferReward(); });
}

void ShopViewHandler::getAdsOfferReward() {
  UserUnlockItem* offer = Offer(_selectedAdsOfferIndex);
  // A slot already taken pays nothing a second time.
  if (!offer || !offer->getHasUnlocked()) return;
  // Cleared before anything is paid, so a repeated callback stops at the check above.
  offer->setHasUnlocked(false);
  BaseBoxData* box = _selectedAdsOfferIndex >= 0 && _selectedAdsOfferIndex < 2
                         ? adsItems[static_cast<size_t>(_selectedAdsOfferIndex)].get()
                         : nullptr;
  // The fly-in starts from the offer's picture, or from a default position when the box or picture
  // is absent.
  const platform::Vec3 from =
      box && box->baseImage ? box->baseImage->object().transform().position() : platform::Vec3{};
  const int32_t id = offer->getItemId();
  const int32_t count = offer->getCount();
  if (id == 0) {
    ScreenFlyIns::Coin(true, from, count);
    AnalyticsManager::UserVideoOfferDataEvent(UserVideoOfferDataEventType::Coin);
  } else if (id == 1) {
    ScreenFlyIns::Diamond(true, from, count);
    AnalyticsManager::UserVideoOfferDataEvent(UserVideoOfferDataEventType::Diamond);
  } else if (id >= 2 && id <= 6) {
    GameData::AddConsumeItemValue(id - 2, count);
    if (MenuManager::instance) MenuManager::instance->SetupNewItemTips(EquipmentType::Item);
    AnalyticsManager::UserVideoOfferDataEvent(static_cast<UserVideoOfferDataEventType>(id + 1));
  }
  Refresh();
}

void ShopViewHandler::PurchaseItemByDiamondButton(int32_t in_index) {
  _selectedPurchaseItemType = static_cast<UserUseDiamondDataEventType>(in_index);
  // Nothing is charged here. The confirm box calls PurchaseItemReward, which uses the type stored
  // above.
  if (!PopupMessageHandler::instance) return;
  PopupMessageHandler::instance->ActionMessage(PurchaseContent(in_index), GameText::LangMap(1014),
                                               GameText::LangMap(1015), [this] { PurchaseItemReward(); },
                                               {PopupMessageHandler::ValueType::Diamond},
                                               {platform::TextFormat::ToText(getPurchaseItemDiamondValue(in_index))});
}

void ShopViewHandler::PurchaseItemReward() {
  const auto type = static_cast<int32_t>(_selectedPurchaseItemType);
  // An unknown item is not sold (it has no reward).
  if (!Known(type)) return;
  const int32_t price = getPurchaseItemDiamondValue(type);
  // The balance is checked when the player confirms, not when the box opens, so a balance that
  // changed in between is respected.
  if (!GameData::HasEnoughDiamond(price)) {
    if (PopupMessageHandler::instance) PopupMessageHandler::instance->PopupNotEnoughDiamond();
    return;
  }
  // The displayed counter and the profile balance are separate values and must move by the same
  // amount. The same pairing applies to special points and coins below.
  GameData::displayDiamond -= price;
  GameData::AddDiamond(-price);
  AnalyticsManager::UserUseDiamondDataEvent(_selectedPurchaseItemType);
  const int32_t amount = kItems[static_cast<size_t>(type)].amount;
  if (IsPotion(type)) {
    GameData::AddConsumeItemValue(PotionKind(type), 1);
    if (MenuManager::instance) MenuManager::instance->SetupNewItemTips(EquipmentType::Item);
  } else if (IsChip(type)) {
    GameData::AddSpecialPoint(amount);
    GameData::displaySpecialPoint += amount;
  } else {
    GameData::AddCoin(amount);
    GameData::displayCoin += amount;
  }
}

}  // namespace game
