// The town player's bombs for the map bosses: the weapon shop's bomb page
// (its tab, an entry's buy button, its box and equip button), a look into
// the coffee page after a lost boss, and the bomb's HUD button in the fight.
#include "TownPlayer.h"

#include <algorithm>
#include <memory>

#include "PlayerInput.h"
#include "fx/SpriteChooser.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/base/AllItemCell.h"
#include "shooter/base/AllItemController.h"
#include "shooter/base/OneShopScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/PlayerController.h"

namespace content {
namespace {

int64_t Coins() { return game::StaticHelper::GetUserProfile()->getUserCoins(); }

std::shared_ptr<game::UserWeapon> InSlot(int32_t slot) {
  const auto& worn = *game::StaticHelper::GetUserProfile()->getUserEquiped();
  auto it = worn.find(slot);
  return it == worn.end() ? nullptr : it->second;
}

// A thrown bomb's blast at its level (the grenade's; smoke and flash hurt
// little). The rocket is left out: its first press only takes the launcher
// out, and the gun is gone from the hand until a switch.
double BombDamage(const game::UserWeapon& b) {
  if (b.getIndex() < 0 || b.getIndex() > 2) return 0;
  return b.getDamageBase() + std::max(0, b.getLevel() - 1) * b.getDamageFactor();
}

// Of the bombs the level opens for coins, the one that hurts most per coin;
// null when none.
std::shared_ptr<game::UserWeapon> BossBomb() { return TownPlayer::BestForCoins(game::UserKey::ItemType::Bomb, BombDamage); }

}  // namespace

bool TownPlayer::BombWanted() const {
  auto bomb = BossBomb();
  return bomb && ((bomb->getAmount() > 0 && InSlot(3) != bomb) || BombToBuy());
}

bool TownPlayer::BombToBuy() const {
  auto bomb = BossBomb();
  if (!bomb || bossLostAtLevel_ < 0 || bomb->getAmount() >= kBombsForBoss) return false;
  // Coins to spare: the worn gun's next level still paid after the bomb.
  auto gun = InSlot(1);
  const float reserve = gun ? game::VelkFormula::GetWeaponUpgradeCost(*gun) : 0.0f;
  return static_cast<float>(Coins()) >= reserve + game::VelkFormula::GetWeaponProduceCost(*bomb);
}

bool TownPlayer::ShopBombStep(game::OneShopScript& shop, double now) {
  auto* grid = shop.allItemController.get();
  if (!grid || bombDone_) return false;
  // The garage shares the page and has neither tab.
  if (grid->pageId == 5) {
    bombDone_ = true;
    return false;
  }
  auto turnTo = [&](const platform::Ref<game::SpriteChooser>& tab, int32_t page) {
    listSwipes_ = 0;
    if (grid->pageId == page) return false;
    return tab.get() && Tap(&tab->object(), now);
  };
  // The page may still be sliding in under its cover: a tab gets a while.
  auto tabFailed = [&](const char* what) {
    if (bombTabSince_ < 0) bombTabSince_ = now;
    if (now - bombTabSince_ < kPageWait) return false;
    platform::Log::Warning(std::string("TownPlayer: the weapon shop's ") + what + " tab cannot be tapped");
    bombDone_ = true;
    return true;
  };
  if (BombWanted()) {
    if (grid->pageId != 2) {
      if (turnTo(shop.Top_Bomb, 2)) return true;
      return !tabFailed("bomb");
    }
    bombTabSince_ = -1;
    auto bomb = BossBomb();
    if (BombToBuy()) {
      if (PressEntry(shop, bomb, Press::Buy, now)) return true;
    } else if (auto tapped = WearFromGrid(shop, bomb, now)) {
      return *tapped;
    }
    // The entry is not to be reached: no more bombs this visit.
    bombDone_ = true;
    return turnTo(shop.Top_Gun, 0);
  }
  // After a lost boss a boost would help too: the coffee page is looked
  // into at the first visit after each such loss (the town's shop lists
  // none for sale).
  const int64_t losses = bossesFought_ - bossesBeaten_;
  if (bossLostAtLevel_ >= 0 && coffeeAtLosses_ < losses) {
    if (grid->pageId != 3) {
      if (turnTo(shop.Top_Coffee, 3)) return true;
      if (!tabFailed("coffee")) return true;
      coffeeAtLosses_ = losses;
      return false;
    }
    bombTabSince_ = -1;
    coffeeAtLosses_ = losses;
    ++coffeePagesSeen_;
    return true;
  }
  // Back on the gun page for the upgrades.
  if (turnTo(shop.Top_Gun, 0)) return true;
  bombDone_ = true;
  return false;
}

void TownPlayer::BombsAtEntry() {
  bombDone_ = false;
  bombTabSince_ = -1;
  auto bomb = BossBomb();
  bombsAtEntry_ = bomb ? bomb->getAmount() : 0;
  bombWornAtEntry_ = bomb && InSlot(3) == bomb;
}

void TownPlayer::BombsAtExit() {
  auto bomb = BossBomb();
  if (!bomb) return;
  bombsBought_ += std::max(0, bomb->getAmount() - bombsAtEntry_);
  if (InSlot(3) == bomb && !bombWornAtEntry_) ++bombsWorn_;
}

void TownPlayer::ThrowBomb(const game::PlayerController& p, float distance) {
  auto* hud = game::BattleUIManager::GetInstance().get();
  if (!hud || p.IsCarSeated() || p.IsLockedStreetUI || !p.aimTarget.get() || distance > kBombReach) return;
  if (bombAt_ >= 0 && Now() - bombAt_ < kBombStep) return;
  for (size_t slot = 0; slot < p.supItem.size() && slot < hud->SupItem_UI.size(); ++slot) {
    const auto& item = p.supItem[slot];
    if (!item || item->getType() != game::UserKey::ItemType::Bomb || item->getAmount() < 1 || BombDamage(*item) <= 0)
      continue;
    if (hands_.Tap(hud->SupItem_UI[slot].get())) {
      ++bombsThrown_;
      bombAt_ = Now();
    }
    return;
  }
}

}  // namespace content
