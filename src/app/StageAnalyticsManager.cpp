/*
 * Turns profile and weapon-record changes into custom analytics events. The two dispatchers pick
 * an event by the record's type, and the specific senders build a key from a prefix and the
 * record's id, then pass it with one number to a shared helper. Nothing is stored between calls.
 */
#include "app/StageAnalyticsManager.h"

#include <string>

#include "platform/Analytics.h"
#include "profile/StaticHelper.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"

namespace game {
namespace {

// A gun with id 3 at level 2 goes out as "GunBuy_DataEvent" with the single entry "Gun_3" = 2.
void One(std::string_view event, std::string key, platform::AnalyticsNumber value) {
  platform::Analytics::CustomEvent(event, {{std::move(key), value}});
}

}  // namespace

// Dereferences the current profile and its settings map, so it must run after the profile is
// loaded or created.
void StageAnalyticsManager::UserBasicDataEvent() {
  const UserProfile& up = *StaticHelper::GetUserProfile();
  const auto& settings = *up.getUserSettingMap();
  platform::AnalyticsData data{
      {"Level", up.getUserLevel()},
      {"Coin", up.getUserCoins()},
      {"Gems", up.getUserDiamond()},
      {"Floor", up.getUserCurrentFloor()},
      {"EmenyKilled", At(settings, UserKey::Profile_Killed, "userSettingMap")->getIntValue()},
      {"BossKilled", At(settings, UserKey::Profile_BossKilled, "userSettingMap")->getIntValue()},
  };
  platform::Analytics::CustomEvent("BasicDataEvent", data);
}

void StageAnalyticsManager::UpgradeWeaponEvent(const UserWeapon& _wp) {
  switch (_wp.getType()) {
    case 0: BuyGunEvent(_wp); break;
    case 1: UpgradeMedicineEvent(_wp); break;
    case 2: UpgradeBombEvent(_wp); break;
    case 5: BuyCarEvent(_wp); break;
    default: break;
  }
}

// Types 0 and 5 send nothing here: their records report level rises only, through
// UpgradeWeaponEvent.
void StageAnalyticsManager::BuyWeaponEvent(const UserWeapon& _wp) {
  switch (_wp.getType()) {
    case 1: BuyMedicineEvent(_wp); break;
    case 2: BuyBombEvent(_wp); break;
    default: break;
  }
}

void StageAnalyticsManager::BuyGunEvent(const UserWeapon& _wp) {
  One("GunBuy_DataEvent", "Gun_" + std::to_string(_wp.getId()), _wp.getLevel());
}
void StageAnalyticsManager::UpgradeMedicineEvent(const UserWeapon& _wp) {
  One("MedicBuy_DataEvent", "Med_" + std::to_string(_wp.getId()), _wp.getLevel());
}
void StageAnalyticsManager::UpgradeBombEvent(const UserWeapon& _wp) {
  One("BombBuy_DataEvent", "Bomb_" + std::to_string(_wp.getId()), _wp.getLevel());
}
void StageAnalyticsManager::BuyCarEvent(const UserWeapon& _wp) {
  One("CarBuy_DataEvent", "Car_" + std::to_string(_wp.getId()), _wp.getLevel());
}
// The value is 1 for each call, not the record's level or amount.
void StageAnalyticsManager::BuyMedicineEvent(const UserWeapon& _wp) {
  One("MedicUpgrade_DataEvent", "Med_" + std::to_string(_wp.getId()), 1);
}
void StageAnalyticsManager::BuyBombEvent(const UserWeapon& _wp) {
  One("BombUpgrade_DataEvent", "Bomb_" + std::to_string(_wp.getId()), 1);
}

}  // namespace game
