/*
 * Drives one popup that either finishes or cancels a shop's running upgrade. Both setups go
 * through Fill, which stores the shop id and mode and starts a one-second refresh of the amount.
 * The buttons look the shop up again and leave the payment or refund to ShopJobQueue.
 */
#include "shooter/base/ShopConfirmScript.h"

#include "fx/texts/GameText.h"
#include "fx/texts/SpriteDataBase.h"
#include "platform/base/TextFormat.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/base/ShopJobQueue.h"

namespace game {
namespace {

// The pointer belongs to the profile's map, so callers fetch it anew each time and must handle
// null for a missing profile or shop.
UserShop* ShopOf(int32_t id) {
  auto held = StaticHelper::GetUserProfile();
  if (!held) return nullptr;
  auto it = held->getUserShopMap()->find(id);
  return it == held->getUserShopMap()->end() ? nullptr : it->second.get();
}

void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->SetActive(on);
}

std::string Plain(float v) { return platform::TextFormat::Format("{0}", {v}); }

}  // namespace

void ShopConfirmScript::Fill(int32_t id, int32_t newMode) {
  shopId = id;
  if (auto* t = Title.get()) t->SetText(GameText::GetShopName(id));
  if (auto* icon = Shop_Icon.get()) {
    if (auto* db = SpriteDataBase::GetInstance().get()) icon->ChangeSpriteWithSize(db->GetShopSprite(id));
  }
  if (auto* t = Des.get()) t->SetText(GameText::LangMap(newMode == 0 ? 10000021 : 10000020));
  if (auto* t = ReturnCoin.get()) t->object().SetActive(newMode == 1);
  if (auto* t = NeedGem.get()) {
    // The label's parent is switched, so whatever sits beside the price is hidden with it.
    if (auto* parent = t->object().transform().parent()) parent->object().SetActive(newMode == 0);
  }
  Show(ConfirmBtn, newMode == 0);
  Show(CancelBtn, newMode == 1);
  mode = newMode;
  // Runs after shopId and mode are set, since it reads both, and fills in the amount without a
  // second's wait.
  Timer1s();
  Unschedule("Timer1s");
  ScheduleRepeating("Timer1s", 1.0f, 1.0f, [this] { Timer1s(); });
}

void ShopConfirmScript::Timer1s() {
  UserShop* shop = ShopOf(shopId);
  if (!shop) return;
  if (mode == 0) {
    if (auto* t = NeedGem.get()) t->SetText(Plain(VelkFormula::GetShopGemToSkip(*shop)));
  } else if (mode == 1) {
    if (auto* t = ReturnCoin.get()) t->SetText(Plain(VelkFormula::GetShopCoinToReturn(*shop)));
  }
}

void ShopConfirmScript::PressConfirm() {
  UserShop* shop = ShopOf(shopId);
  // Only a running upgrade can be finished; a stale popup pays nothing.
  if (!shop || !ShopJobQueue::IsUpgrading(*shop)) return Closing();
  // With too few gems the popup stays open and nothing changes.
  if (!ShopJobQueue::SkipShopUpgrade(*shop)) return;
  Closing();
}

void ShopConfirmScript::PressCancel() {
  UserShop* shop = ShopOf(shopId);
  // If the upgrade ended while the popup was open, there is no refund and the popup just closes.
  if (shop && ShopJobQueue::IsUpgrading(*shop)) ShopJobQueue::CancelShopUpgrade(*shop);
  Closing();
}

void ShopConfirmScript::Closing() {
  Unschedule("Timer1s");
  platform::Destroy(object());
}

}  // namespace game
