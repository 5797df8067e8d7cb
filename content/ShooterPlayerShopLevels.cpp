// The stage player's weighing of a base shop's own upgrade: the shop's level
// only prices its next upgrade, while an upgrading shop holds its jobs. At a
// wall (a map stage lost), when the worn items' levels are wanted now, no
// upgrade is started over a queue holding a worn item's job, and one that
// holds such a job for longer than a short wait is cancelled in its confirm
// popup.
#include "ShooterPlayer.h"

#include <memory>

#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/base/ShopJobQueue.h"

namespace content {

bool ShooterPlayer::HoldsWornJob(const game::UserShop& shop) {
  auto profile = game::StaticHelper::GetUserProfile();
  if (!profile) return false;
  const auto& slots = *profile->getUserEquiped();
  for (const auto& [slot, job] : *shop.getProduceQueue()) {
    if (!job) continue;
    auto item = game::ShopJobQueue::JobItem(shop, *job);
    if (!item) continue;
    for (const auto& [at, worn] : slots)
      if (worn && (worn == item || (worn->getId() == item->getId() && worn->getType() == item->getType())))
        return true;
  }
  return false;
}

bool ShooterPlayer::CancelWanted(int32_t id) const {
  if (hardStage_ == 0 || !TutorGunsDone() || id < 0 || id >= game::RealRoomScript::kShops || !ShopOpen(id)) return false;
  const auto& shops = *game::StaticHelper::GetUserProfile()->getUserShopMap();
  auto it = shops.find(id);
  if (it == shops.end() || !it->second || !game::ShopJobQueue::IsUpgrading(*it->second)) return false;
  // A minute's wait is waited out; what the finish costs in spare gems was
  // weighed before (the finish goes first).
  return game::ShopJobQueue::SecondsUntil(it->second->getFinishTime()) > kHeldWait && HoldsWornJob(*it->second);
}

int32_t ShooterPlayer::ShopToCancel() const {
  for (int32_t id = 0; id < game::RealRoomScript::kShops; ++id)
    if (CancelWanted(id)) return id;
  return -1;
}

bool ShooterPlayer::LevelWaits(const game::UserShop& shop) const {
  // Its jobs would stand still for a minute a level.
  return hardStage_ != 0 && HoldsWornJob(shop);
}

}  // namespace content
