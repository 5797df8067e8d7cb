#pragma once
// The base shops' timed work: the four-slot job queue (upgrade or produce one
// item), the shop's own upgrade, finishing what is due (also the time that
// passed while the game was closed) and skipping for gems. Every refusal is
// silent and leaves the profile as it was.
#include <cstdint>
#include <memory>

#include "platform/device/DateTime.h"

namespace game {

class UserSetting;
class UserShop;
class UserWeapon;

struct ShopJobQueue {
  static constexpr int32_t kSlots = 4;

  static platform::DateTime Now();
  // Seconds from now to an OLE date (negative once it has passed).
  static double SecondsUntil(double oleDate);

  // The job in a slot, or null.
  static std::shared_ptr<UserSetting> Job(const UserShop& shop, int32_t slot);
  // The item a job works on: a car for the car shop, a weapon otherwise.
  static std::shared_ptr<UserWeapon> JobItem(const UserShop& shop, const UserSetting& job);

  // Queue an upgrade or a production of item in shop; true when a job was made.
  static bool QueueUpgrade(UserShop& shop, const UserWeapon& item);
  static bool QueueProduce(UserShop& shop, const UserWeapon& item);

  // Applies a job to its item and removes it from its slot (no save).
  static void FinishJob(UserShop& shop, int32_t slot);
  // Finishes the shop's upgrade when it is due, or else the running job and
  // every waiting job that fits in the overshoot. True when the shop's own
  // upgrade ended here.
  static bool FinishDue(UserShop& shop);
  // The running job for gems; false when there is none or too few gems.
  static bool SkipRunning(UserShop& shop);
  // The gems the running job's skip costs now (0 with no job).
  static int32_t SkipCost(const UserShop& shop);

  // The shop's own upgrade.
  static bool StartShopUpgrade(UserShop& shop);
  static bool SkipShopUpgrade(UserShop& shop);
  static void CancelShopUpgrade(UserShop& shop);
  static bool IsUpgrading(const UserShop& shop);
};

}  // namespace game
