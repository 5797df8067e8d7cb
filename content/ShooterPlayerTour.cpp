// The stage player's side trips in the base and on the map: the coin and fuel
// shop for its videos, a look at a stage's side panel before the play, and a
// smoke or flash bomb made when the coins are well beyond its price.
#include "ShooterPlayer.h"

#include <cmath>
#include <string>

#include "PlayerInput.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/base/IAPShopScript.h"
#include "shooter/base/ItemListCell.h"
#include "shooter/base/ItemListController.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/base/ShopJobQueue.h"
#include "shooter/worldmap/WorldMapScript.h"

namespace content {
namespace {

bool WornItem(const game::UserWeapon& w) {
  for (const auto& [slot, item] : *game::StaticHelper::GetUserProfile()->getUserEquiped())
    if (slot != game::UserKey::Car_EquipPos_Id && item && item->getId() == w.getId()) return true;
  return false;
}

}  // namespace

bool ShooterPlayer::ResShopDue() const {
  return TutorGunsDone() && Now() - resShopAt_ >= kVideoCooldown &&
         (Now() - gemVideoAt_ >= kVideoCooldown || Now() - coinVideoAt_ >= kVideoCooldown);
}

bool ShooterPlayer::OpenResShop() {
  // One trip a cool-down.
  resShopAt_ = Now();
  resShopTapped_ = false;
  shopTap_ = ShopTap::None;
  return true;
}

bool ShooterPlayer::InResShop() {
  if (!resShopTapped_) {
    auto* room = game::RealRoomScript::GetInstance().get();
    platform::SceneObject* button = Child(room ? &room->object() : nullptr, "Header/AddGemBtn");
    if (hands_.Tap(button)) {
      resShopTapped_ = true;
      ++resShopVisits_;
      stepSince_ = Now();
    } else if (Now() - stepSince_ > kPageWait) {
      platform::Log::Warning("ShooterPlayer: the header's gem button cannot be tapped (" + Over(button) +
                             "); the base goes on");
      return true;
    }
    return false;
  }
  auto* shop = game::IAPShopScript::GetInstance().get();
  auto* scaler = shop ? shop->Scaler.get() : nullptr;
  const bool slidIn = shop && shop->object().activeInHierarchy() && scaler && std::abs(scaler->anchoredPosition().y) <= 1.0f;
  if (shopTap_ == ShopTap::None && !slidIn) {
    if (Now() - stepSince_ <= kPageWait) return false;
    platform::Log::Warning("ShooterPlayer: the header's gem button opened no shop; the base goes on");
    return true;
  }
  // No fuel is wanted here: only the videos whose cool-downs are over.
  return InFuelShop(0);
}

bool ShooterPlayer::LeaveSidePanel(game::WorldMapScript& map) {
  sideLookPending_ = false;
  if (!hands_.Tap(Child(map.Side_UI ? &map.Side_UI->object() : nullptr, "Side_Exit"))) return false;
  ++sidePanelsLooked_;
  return true;
}

bool ShooterPlayer::SidePanelOut(const game::WorldMapScript& map) const {
  // The panel's place once out.
  constexpr float kSideOut = 400.0f;
  const auto* side = map.Side_UI.get();
  return !side || side->anchoredPosition().x >= kSideOut - 0.5f;
}

bool ShooterPlayer::ChooseSpareBomb() {
  if (shop_ != game::UserKey::Shop::Bomb) return false;
  auto profile = game::StaticHelper::GetUserProfile();
  const auto& shops = *profile->getUserShopMap();
  auto record = shops.find(shop_);
  if (record == shops.end()) return false;
  const auto& queue = *record->second->getProduceQueue();
  // The one chosen last time was queued once the queue grew.
  if (spareBombId_ != 0) {
    if (queue.size() > spareQueueBefore_) ++spareBombsQueued_;
    spareBombId_ = 0;
  }
  if (spareBombTried_ || !TutorGunsDone()) return false;
  spareBombTried_ = true;
  // A slot stays free for the worn bomb's stock.
  if (queue.size() + 1 >= static_cast<size_t>(game::ShopJobQueue::kSlots)) return false;
  auto* room = game::RealRoomScript::GetInstance().get();
  auto* list = room ? room->itemListController.get() : nullptr;
  if (!list) return false;
  const float coins = static_cast<float>(profile->getUserCoins());
  int64_t fewest = kSpareBombStock;
  buy_ = {};
  for (auto& ref : list->cellList) {
    game::ItemListCell* cell = ref.get();
    if (!cell || !cell->userWeapon || !cell->object().activeInHierarchy()) continue;
    const game::UserWeapon& w = *cell->userWeapon;
    // The smoke and the flash bomb, owned and open at the level, not worn.
    if (w.getType() != game::UserKey::ItemType::Bomb || w.getIndex() < 1 || w.getIndex() > kLastThrownBomb ||
        w.getLevel() < 1 || WornItem(w) || profile->getUserLevel() < game::VelkFormula::GetWeaponUnlockLv(w))
      continue;
    if (game::VelkFormula::GetWeaponProduceCost(w) * kSpareCoins > coins) continue;
    int64_t making = 0;
    for (const auto& [slot, job] : queue)
      if (job && job->getId() == w.getId() && job->getStringValue() == game::UserKey::ShopFactory_Produce) ++making;
    const int64_t have = w.getAmount() + making;
    platform::SceneObject* press = Child(&cell->object(), "Press");
    if (have >= fewest || !press || !PlayerInput::IsOnTop(*press)) continue;
    fewest = have;
    buy_ = {.cell = press, .id = w.getId(), .produce = true, .levelBefore = w.getLevel()};
  }
  if (!buy_.cell) return false;
  spareBombId_ = buy_.id;
  spareQueueBefore_ = queue.size();
  return true;
}

}  // namespace content
