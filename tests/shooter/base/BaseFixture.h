#pragma once
// A new player's profile with the base's shops, a manual clock and helpers to
// pick owned items and queue rows by hand.
#include <memory>
#include <string_view>

#include "data/UserSetting.h"
#include "fx/texts/GameLanguageManager.h"
#include "fx/texts/GameText.h"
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
    // Item, description and shop names the screens show, as "t<id>".
    for (int32_t prefix : {GameText::handGun_prefix, GameText::SMG_prefix, GameText::sniper_prefix,
                           GameText::shotgun_prefix, GameText::bomb_prefix, GameText::bombDes_prefix,
                           GameText::med_prefix, GameText::medDes_prefix, GameText::coffee_prefix,
                           GameText::coffeeDes_prefix, GameText::car_prefix, GameText::shopName_prefix,
                           GameText::carSkill_prefix}) {
      for (int32_t i = 0; i < 100; ++i) GameLanguageManager::languageMap[prefix + i] = "t" + std::to_string(prefix + i);
    }
    for (int32_t id : {1016, 10000006, 10000020, 10000021}) GameLanguageManager::languageMap[id] = "t" + std::to_string(id);
    // The base tutorial's texts.
    for (int32_t n = 0; n <= 410; ++n) GameLanguageManager::languageMap[GameText::tutor_prefix + n] = "tutor" + std::to_string(n);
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
