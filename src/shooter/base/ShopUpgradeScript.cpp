/*
 * Fills the popup for one shop's own upgrade and, once confirmed, hands the start to ShopJobQueue.
 * Setup stores the shop and draws everything from the VelkFormula rules; Upgrade depends on that
 * stored shop and does nothing without it. After a successful start the base room is refreshed
 * before the popup goes away, while a refused start leaves the popup open.
 */
#include "shooter/base/ShopUpgradeScript.h"

#include "fx/texts/GameText.h"
#include "fx/texts/SpriteDataBase.h"
#include "platform/base/TextFormat.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/base/ShopJobQueue.h"
#include "shooter/worldmap/UguiContainer.h"

namespace game {

void ShopUpgradeScript::Setup(std::shared_ptr<UserShop> shop) {
  userShop = std::move(shop);
  if (!userShop) return;
  const UserShop& s = *userShop;
  if (auto* t = Header_txt.get()) t->SetText(platform::TextFormat::Format("Lv.{0,0}", {s.getLevel() + 1}));
  // Setup can run again on the same popup, so the boxes of the previous shop are destroyed before
  // new ones are made.
  for (auto& box : box_List) platform::Destroy(box);
  box_List.clear();
  if (platform::SceneObject* tpl = newItem.get()) {
    // The template is switched on only while it is being copied, and hidden again after the loop.
    tpl->SetActive(true);
    for (const std::shared_ptr<UserWeapon>& item : VelkFormula::GetShopNextUnlockWeapon(s)) {
      platform::SceneObject& box = platform::Clone(*tpl, newItem_List.get() ? &newItem_List->transform() : nullptr);
      box_List.push_back(box);
      if (auto* c = box.Get<UguiContainer>()) {
        c->SetText(0, GameText::GetEquipName(*item));
        c->SetText(1, GameText::LangMap(item->getLevel() < 1 ? 1016 : 10000006));
        if (auto* db = SpriteDataBase::GetInstance().get()) c->SetSpriteWithSize(0, db->GetEquipSprite(*item));
      }
    }
    tpl->SetActive(false);
  }
  if (auto* t = Cost_Coin.get()) t->SetText(platform::TextFormat::Format("{0}", {VelkFormula::GetShopUpgradeCost(s)}));
  if (auto* t = Cost_Time.get()) t->SetText(platform::TextFormat::Format("{0}", {VelkFormula::GetShopUpgradeTime(s)}));
}

void ShopUpgradeScript::Upgrade() {
  if (!userShop) return;
  // The profile's own record, looked up again by id.
  auto it = StaticHelper::GetUserProfile()->getUserShopMap()->find(userShop->getId());
  if (it == StaticHelper::GetUserProfile()->getUserShopMap()->end()) return;
  if (!ShopJobQueue::StartShopUpgrade(*it->second)) return;
  if (auto* room = RealRoomScript::GetInstance().get()) {
    room->Clock1s();
    room->PressShop(userShop->getId());
  }
  // Closing comes last because it can destroy this component, and the lines above still read
  // userShop.
  Closing();
}

// With a room present the room takes its popup down; without one the popup destroys its own
// object.
void ShopUpgradeScript::Closing() {
  if (auto* room = RealRoomScript::GetInstance().get()) {
    room->KillShopUpgradePage();
  } else {
    platform::Destroy(object());
  }
}

}  // namespace game
