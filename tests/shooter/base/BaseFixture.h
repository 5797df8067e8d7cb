#pragma once
// A new player's profile with the base's shops, a manual clock and helpers to
// pick owned items and queue rows by hand.
#include <memory>
#include <string_view>

#include "data/UserSetting.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Clock.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "profile/UserWeapon.h"
#include "profile/live/LiveFixture.h"
#include "rules/StaticHelper.h"

namespace game::testing {

class BaseState : public LiveState {
 protected:
  void SetUp() override {
    LiveState::SetUp();
    clock = platform::Clock::UseManual();
    up = &FilledProfile();
  }
  UserShop& Shop(int32_t id) { return *up->getUserShopMap()->at(id); }
  // The first owned-map item of a type (cars from the vehicle map).
  std::shared_ptr<UserWeapon> Item(int32_t type, int32_t skip = 0) {
    const auto& map = type == 5 ? up->getUserVehicleMap() : up->getUserWeaponMap();
    for (const auto& [id, w] : *map) {
      if (w->getType() == type && skip-- == 0) return w;
    }
    return nullptr;
  }
  static double OleIn(double seconds) { return platform::Clock::Now().AddSeconds(seconds).ToOADate(); }
  // A queue row ending `endsIn` seconds from now.
  void PutJob(UserShop& shop, int32_t slot, const UserWeapon& item, std::string_view kind, double endsIn,
              int64_t length) {
    auto job = std::make_shared<UserSetting>();
    job->setId(item.getId());
    job->setStringValue(std::string(kind));
    job->setDoubleValue(OleIn(endsIn));
    job->setLongValue(length);
    shop.getProduceQueue()->insert_or_assign(slot, job);
  }
  void SetCoins(int32_t c) { up->setUserCoins(c); }
  void SetGems(int32_t g) { up->setUserDiamond(g); }

  std::shared_ptr<platform::ManualClock> clock;
  UserProfile* up = nullptr;
};

}  // namespace game::testing
