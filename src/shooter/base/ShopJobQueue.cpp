/*
 * Keeps each shop's queue of item jobs and the upgrade of the shop itself, and moves the coins and
 * gems for both. Slot 0 holds the running job and higher slots wait. A job stores its end date and
 * its full length in seconds; the length is what lets a new end date be set when a waiting job
 * starts. Nothing here runs on a timer: finished work is settled when FinishDue is called.
 */
#include "shooter/base/ShopJobQueue.h"

#include <cmath>
#include <string>

#include "data/UserSetting.h"
#include "fx/SoundHandler.h"
#include "platform/device/Clock.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"

namespace game {
namespace {

constexpr int32_t kCarShop = 5;

int64_t WholeSeconds(double seconds) { return static_cast<int64_t>(std::trunc(seconds)); }

double OleIn(double seconds) { return ShopJobQueue::Now().AddSeconds(seconds).ToOADate(); }

// Takes the lowest free slot. With none free the job is dropped, so both callers check for a free
// slot before they charge or queue.
void PutInFirstFreeSlot(UserShop& shop, std::shared_ptr<UserSetting> job) {
  for (int32_t slot = 0; slot < ShopJobQueue::kSlots; ++slot) {
    if (VelkFormula::CheckShopSlotAvailable(shop, slot)) {
      shop.getProduceQueue()->insert_or_assign(slot, std::move(job));
      return;
    }
  }
}

std::shared_ptr<UserSetting> NewJob(const UserWeapon& item, std::string_view kind, int64_t seconds) {
  auto job = std::make_shared<UserSetting>();
  job->setId(item.getId());
  job->setStringValue(std::string(kind));
  // Counts from now, which is right for slot 0. For a waiting job it is a placeholder, replaced
  // when the job moves to slot 0.
  job->setDoubleValue(OleIn(static_cast<double>(seconds)));
  job->setLongValue(seconds);
  return job;
}

}  // namespace

platform::DateTime ShopJobQueue::Now() { return platform::Clock::Now(); }

// Negative once the date has passed; FinishDue uses that to measure how late it is.
double ShopJobQueue::SecondsUntil(double oleDate) {
  return (platform::DateTime::FromOADate(oleDate) - Now()).TotalSeconds();
}

std::shared_ptr<UserSetting> ShopJobQueue::Job(const UserShop& shop, int32_t slot) {
  auto it = shop.getProduceQueue()->find(slot);
  return it == shop.getProduceQueue()->end() ? nullptr : it->second;
}

std::shared_ptr<UserWeapon> ShopJobQueue::JobItem(const UserShop& shop, const UserSetting& job) {
  // In the car shop a job's id names a car, elsewhere a weapon.
  return shop.getId() == kCarShop ? StaticHelper::GetUserCar(job) : StaticHelper::GetUserWeapon(job);
}

bool ShopJobQueue::QueueUpgrade(UserShop& shop, const UserWeapon& item) {
  if (shop.getId() == UserKey::Shop::Coffee || item.getLevel() >= UserKey::UserWeaponMaxLv) return false;
  SoundHandler::BtnSound();
  // Price and time count the upgrades of this item already queued, so both
  // are read before the new row joins.
  float price = VelkFormula::GetWeaponUpgradeCost(item);
  // Having exactly the price is enough. Nothing has been charged or queued yet, so a refusal
  // leaves the shop as it was.
  if (VelkFormula::GetShopAvailableSlot(shop) <= 0 || price > StaticHelper::GetUserProfile()->getUserCoins()) {
    return false;
  }
  int64_t seconds = WholeSeconds(VelkFormula::GetWeaponUpgradeTime(item));
  StaticHelper::AddCoinValue(-price);
  PutInFirstFreeSlot(shop, NewJob(item, UserKey::ShopFactory_Upgrade, seconds));
  return true;
}

bool ShopJobQueue::QueueProduce(UserShop& shop, const UserWeapon& item) {
  if (shop.getId() == UserKey::Shop::Weapon || shop.getId() == UserKey::Shop::Coffee) return false;
  SoundHandler::BtnSound();
  float price = VelkFormula::GetWeaponProduceCost(item);
  if (VelkFormula::GetShopAvailableSlot(shop) <= 0 || price > StaticHelper::GetUserProfile()->getUserCoins()) {
    return false;
  }
  int64_t seconds = WholeSeconds(VelkFormula::GetWeaponProduceTime(item));
  PutInFirstFreeSlot(shop, NewJob(item, UserKey::ShopFactory_Produce, seconds));
  StaticHelper::AddCoinValue(-price);
  return true;
}

// Grants the job's result, one level or one piece, and empties the slot. It does not move the
// other jobs up; the callers do that.
void ShopJobQueue::FinishJob(UserShop& shop, int32_t slot) {
  std::shared_ptr<UserSetting> job = Job(shop, slot);
  if (!job) return;
  std::shared_ptr<UserWeapon> item = JobItem(shop, *job);
  if (job->getStringValue() == UserKey::ShopFactory_Upgrade) {
    StaticHelper::AddWeaponLv(*item, 1);
  } else if (job->getStringValue() == UserKey::ShopFactory_Produce) {
    StaticHelper::AddWeaponAmount(*item, 1);
  }
  shop.getProduceQueue()->erase(slot);
}

bool ShopJobQueue::FinishDue(UserShop& shop) {
  // While the shop itself is being upgraded its item jobs are not settled. Returning true is
  // reserved for the call that completes that upgrade.
  if (IsUpgrading(shop)) {
    if (SecondsUntil(shop.getFinishTime()) > 0) return false;
    shop.setLevel(shop.getLevel() + 1);
    shop.setBuildStatus(0);
    return true;
  }
  std::shared_ptr<UserSetting> running = Job(shop, 0);
  if (!running || SecondsUntil(running->getDoubleValue()) > 0) return false;
  // Time passed since the running job ended is spent on the waiting ones. If it ended 100 seconds
  // ago and jobs of 60 and 90 seconds wait, the first is finished, leaving 40, and the second
  // moves to slot 0 with 50 seconds to go.
  double overshoot = -SecondsUntil(running->getDoubleValue());
  FinishJob(shop, 0);
  for (int32_t slot = 1; slot < kSlots; ++slot) {
    std::shared_ptr<UserSetting> waiting = Job(shop, slot);
    if (!waiting) continue;
    double length = static_cast<double>(waiting->getLongValue());
    if (length <= overshoot) {
      overshoot -= length;
      FinishJob(shop, slot);
      continue;
    }
    // Looks for the lowest free slot below the job's own; reaching its own slot means it stays
    // where it is.
    for (int32_t to = 0; to < kSlots; ++to) {
      if (to != slot && !VelkFormula::CheckShopSlotAvailable(shop, to)) continue;
      if (to == slot) break;
      shop.getProduceQueue()->erase(slot);
      // The time already passed counts for the job that starts running.
      if (to == 0) waiting->setDoubleValue(OleIn(length - overshoot));
      shop.getProduceQueue()->insert_or_assign(to, waiting);
      break;
    }
  }
  return false;
}

int32_t ShopJobQueue::SkipCost(const UserShop& shop) {
  std::shared_ptr<UserSetting> running = Job(shop, 0);
  if (!running) return 0;
  auto seconds = static_cast<int32_t>(WholeSeconds(SecondsUntil(running->getDoubleValue())));
  return static_cast<int32_t>(std::trunc(VelkFormula::GetWeaponProgressSkipCost(seconds)));
}

bool ShopJobQueue::SkipRunning(UserShop& shop) {
  SoundHandler::BtnSound();
  // Needed before the price check: SkipCost gives 0 for an empty slot, which anyone could pay.
  if (!Job(shop, 0)) return false;
  int32_t gems = SkipCost(shop);
  if (StaticHelper::GetUserProfile()->getUserDiamond() < gems) return false;
  StaticHelper::AddDiamondValue(-gems);
  FinishJob(shop, 0);
  // Moves every waiting job down one slot. The one reaching slot 0 starts now with its full
  // length, as no time has counted towards it yet.
  for (int32_t slot = 0; slot + 1 < kSlots; ++slot) {
    std::shared_ptr<UserSetting> next = Job(shop, slot + 1);
    if (!next) continue;
    shop.getProduceQueue()->erase(slot + 1);
    if (slot == 0) next->setDoubleValue(OleIn(static_cast<double>(next->getLongValue())));
    shop.getProduceQueue()->insert_or_assign(slot, next);
  }
  return true;
}

bool ShopJobQueue::IsUpgrading(const UserShop& shop) { return shop.getBuildStatus() >= 1; }

bool ShopJobQueue::StartShopUpgrade(UserShop& shop) {
  float price = VelkFormula::GetShopUpgradeCost(shop);
  if (price > StaticHelper::GetUserProfile()->getUserCoins()) return false;
  // The level stays as it is during the upgrade; FinishDue or SkipShopUpgrade raises it at the
  // end.
  shop.setBuildStatus(1);
  shop.setFinishTime(OleIn(static_cast<double>(WholeSeconds(VelkFormula::GetShopUpgradeTime(shop)))));
  StaticHelper::AddCoinValue(-price);
  return true;
}

bool ShopJobQueue::SkipShopUpgrade(UserShop& shop) {
  float gems = VelkFormula::GetShopGemToSkip(shop);
  if (StaticHelper::GetUserProfile()->getUserDiamond() < gems) return false;
  shop.setLevel(shop.getLevel() + 1);
  // Clearing the status is enough to end the upgrade, because IsUpgrading reads nothing else and
  // the old finish time is then ignored.
  shop.setBuildStatus(0);
  StaticHelper::AddDiamondValue(-gems);
  return true;
}

void ShopJobQueue::CancelShopUpgrade(UserShop& shop) {
  // The refund is worked out first, while the shop still counts as upgrading.
  float refund = VelkFormula::GetShopCoinToReturn(shop);
  shop.setBuildStatus(0);
  StaticHelper::AddCoinValue(refund);
}

}  // namespace game
