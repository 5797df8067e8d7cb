// The stage player's looks at pages it passes anyway: the cloud buttons of
// the options page, the equipment page's item slots; and its choice at the
// revive offer.
#include "ShooterPlayer.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "platform/core/SceneObject.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "shooter/run/BattleUIManager.h"
#include "rules/StaticHelper.h"
#include "shooter/run/PlayerController.h"

namespace content {

platform::SceneObject* ShooterPlayer::CloudButton(platform::SceneObject* page, OptionTap tap) {
  return Child(page, tap == OptionTap::Upload ? "Panel/SaveBtn" : "Panel/LoadBtn");
}

bool ShooterPlayer::CloudPressed() const {
  // Neither button changes what the page shows (no cloud answers here): the
  // press is done once its tap has had time to land and be let go.
  constexpr double kCloudLook = 0.25;
  return optionSent_ && Now() - optionSince_ >= kCloudLook;
}

int32_t ShooterPlayer::SlotFor(const std::function<int32_t(const std::shared_ptr<game::UserWeapon>&)>& rank) {
  const auto& worn = *game::StaticHelper::GetUserProfile()->getUserEquiped();
  int32_t slot = 0, best = 0;
  for (int32_t s = 3; s <= 5; ++s) {
    auto it = worn.find(s);
    const int32_t r = rank(it == worn.end() ? nullptr : it->second);
    if (r < 0) return -1;
    if (r > best) {
      best = r;
      slot = s;
    }
  }
  return slot;
}

bool ShooterPlayer::KitsOutlastRevive(const game::PlayerController& p) {
  // Seated, the car's shield is at its end, which the health kits do not
  // show a figure for: the video is watched.
  if (p.IsCarSeated() || p.IsTankCart || !p.IsAlive) return false;
  auto* hud = game::BattleUIManager::GetInstance().get();
  if (!hud) return false;
  double mends = 0;
  for (size_t slot = 0; slot < p.supItem.size() && slot < hud->SupItem_UI.size(); ++slot) {
    const auto& item = p.supItem[slot];
    const platform::SceneObject* button = hud->SupItem_UI[slot].get();
    if (!item || item->getType() != game::UserKey::ItemType::Medicine || item->getAmount() < 1 || !Heals(*item) ||
        !button || !button->activeInHierarchy())
      continue;
    // What the shop's panel shows a kit mends at its level.
    const double each = item->getDamageBase() + static_cast<double>(std::max(item->getLevel(), 1) - 1);
    mends += each * static_cast<double>(item->getAmount());
  }
  return mends > 0 && mends >= 0.5 * static_cast<double>(p.MaxHealth) - static_cast<double>(p.Health);
}

}  // namespace content
