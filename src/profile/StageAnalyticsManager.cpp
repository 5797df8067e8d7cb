/*
 * Reports the player's progress, purchases, adverts and tutorial steps as analytics custom events.
 * UserBasicDataEvent sends several values of the current profile in one event, while the other
 * reports go through One with a single key and number. Enum values become key texts through the
 * NameOf tables, and the two weapon entry points choose the report by the weapon's type.
 */
#include "profile/StageAnalyticsManager.h"

#include <array>
#include <string>

#include "platform/device/Analytics.h"
#include "profile/ProfileStore.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"

namespace game {
namespace {

void One(std::string_view event, std::string key, platform::AnalyticsNumber value) {
  platform::Analytics::CustomEvent(event, {{std::move(key), value}});
}

// An enum value outside the table gives an empty text instead of reading past its end. A negative
// value is covered too, since the cast to size_t makes it huge.
template <size_t N, typename E>
std::string_view Pick(const std::array<std::string_view, N>& names, E e) {
  auto i = static_cast<size_t>(e);
  return i < N ? names[i] : std::string_view();
}

}  // namespace

// Entries are found by the enum's number, so the table must keep the enum's order. The texts are
// sent as event keys: changing one makes later reports arrive under a different key.
std::string_view NameOf(BasicDataType t) {
  static constexpr std::array<std::string_view, 6> names = {"Coin",  "Gems",       "Level",
                                                            "Floor", "BossKilled", "EmenyKilled"};
  return Pick(names, t);
}

std::string_view NameOf(AdsAnDataType t) {
  static constexpr std::array<std::string_view, 4> names = {"CoinAds", "GemAds", "MapAds", "MissionAds"};
  return Pick(names, t);
}

std::string_view NameOf(TutorStageAnDataType t) {
  static constexpr std::array<std::string_view, 15> names = {
      "Logo",        "PopNameInput",   "ChangeName", "OffBoard",          "MeetTobrin",
      "KilledGuy",   "ReachCar",       "ShowWeaponShop", "GunBought",     "GoMission",
      "StartFirstMission", "FinishFirstMission", "BussinessTutor", "CarTutor", "UnlockNextCity"};
  return Pick(names, t);
}

void StageAnalyticsManager::UserBasicDataEvent() {
  // Needs a current profile. The shared_ptr returned here is gone after this line, so the
  // reference relies on the store still holding the profile.
  const UserProfile& up = *ProfileStore::GetUserProfile();
  const auto& settings = *up.getUserSettingMap();
  platform::AnalyticsData data{
      {std::string(NameOf(BasicDataType::Level)), up.getUserLevel()},
      {std::string(NameOf(BasicDataType::Coin)), up.getUserCoins()},
      {std::string(NameOf(BasicDataType::Gems)), up.getUserDiamond()},
      {std::string(NameOf(BasicDataType::Floor)), up.getUserCurrentFloor()},
      {std::string(NameOf(BasicDataType::EmenyKilled)),
       At(settings, UserKey::Profile_Killed, "userSettingMap")->getIntValue()},
      {std::string(NameOf(BasicDataType::BossKilled)),
       At(settings, UserKey::Profile_BossKilled, "userSettingMap")->getIntValue()},
  };
  platform::Analytics::CustomEvent("BasicDataEvent", data);
}

// City 2 and building 14 send the key "CityB:2 - 14" with the value 1, so each call counts one
// building.
void StageAnalyticsManager::BuyBuildingEvent(int32_t _city, int32_t _buildID) {
  One("CityBuildingDataEvent", "CityB:" + std::to_string(_city) + " - " + std::to_string(_buildID), 1);
}

// Types without a case, such as 3, send nothing.
void StageAnalyticsManager::UpgradeWeaponEvent(const UserWeapon& _wp) {
  switch (_wp.getType()) {
    case 0: BuyGunEvent(_wp); break;
    case 1: UpgradeMedicineEvent(_wp); break;
    case 2: UpgradeBombEvent(_wp); break;
    case 5: BuyCarEvent(_wp); break;
    default: break;
  }
}

// Handles types 1 and 2 only; a weapon of type 0 or 5 is reported through UpgradeWeaponEvent
// alone.
void StageAnalyticsManager::BuyWeaponEvent(const UserWeapon& _wp) {
  switch (_wp.getType()) {
    case 1: BuyMedicineEvent(_wp); break;
    case 2: BuyBombEvent(_wp); break;
    default: break;
  }
}

// The id goes into the key and the level is the value: gun 3 at level 4 sends "Gun_3" with 4.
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
// Sends a count of 1 whatever the weapon's level, unlike the reports that carry the level.
void StageAnalyticsManager::BuyMedicineEvent(const UserWeapon& _wp) {
  One("MedicUpgrade_DataEvent", "Med_" + std::to_string(_wp.getId()), 1);
}
void StageAnalyticsManager::BuyBombEvent(const UserWeapon& _wp) {
  One("BombUpgrade_DataEvent", "Bomb_" + std::to_string(_wp.getId()), 1);
}

void StageAnalyticsManager::AdvertisementEvent(AdsAnDataType _aadt) {
  One("Adv_DataEvent", std::string(NameOf(_aadt)), 1);
}

void StageAnalyticsManager::TutorEvent(TutorStageAnDataType _tsat) {
  One("Tutor_DataEvent", std::string(NameOf(_tsat)), 1);
}

}  // namespace game
