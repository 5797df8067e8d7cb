#pragma once
// The shooter world's analytics events: the start-up's basic numbers, town
// buildings bought, weapons, medicine, bombs and cars levelled or bought,
// reward videos and tutorial steps. Each is a custom event of the analytics
// service: a name and keys with numbers. The event names are what the
// service has always received, odd pairings included.
#include <cstdint>
#include <string_view>

#include "platform/core/Component.h"

namespace game {

class UserWeapon;

// Key sets: an event's key is the member's name as written here.
enum class BasicDataType : int32_t { Coin = 0, Gems = 1, Level = 2, Floor = 3, BossKilled = 4, EmenyKilled = 5 };
enum class AdsAnDataType : int32_t { CoinAds = 0, GemAds = 1, MapAds = 2, MissionAds = 3 };
enum class TutorStageAnDataType : int32_t {
  Logo = 0,
  PopNameInput = 1,
  ChangeName = 2,
  OffBoard = 3,
  MeetTobrin = 4,
  KilledGuy = 5,
  ReachCar = 6,
  ShowWeaponShop = 7,
  GunBought = 8,
  GoMission = 9,
  StartFirstMission = 10,
  FinishFirstMission = 11,
  BussinessTutor = 12,
  CarTutor = 13,
  UnlockNextCity = 14,
};

std::string_view NameOf(BasicDataType t);
std::string_view NameOf(AdsAnDataType t);
std::string_view NameOf(TutorStageAnDataType t);

class StageAnalyticsManager : public platform::Component {
 public:
  // "BasicDataEvent" with the profile's level, coins, gems, floor and kill counts.
  static void UserBasicDataEvent();
  // "CityBuildingDataEvent" with the one key "CityB:<city> - <building>".
  static void BuyBuildingEvent(int32_t _city, int32_t _buildID);
  // After a record's level rose: guns, medicine, bombs and cars each have their event.
  static void UpgradeWeaponEvent(const UserWeapon& _wp);
  // After a record's amount rose: medicine and bombs each have their event.
  static void BuyWeaponEvent(const UserWeapon& _wp);

  static void BuyGunEvent(const UserWeapon& _wp);
  static void UpgradeMedicineEvent(const UserWeapon& _wp);
  static void UpgradeBombEvent(const UserWeapon& _wp);
  static void BuyCarEvent(const UserWeapon& _wp);
  static void BuyMedicineEvent(const UserWeapon& _wp);
  static void BuyBombEvent(const UserWeapon& _wp);

  static void AdvertisementEvent(AdsAnDataType _aadt);
  static void TutorEvent(TutorStageAnDataType _tsat);
};

}  // namespace game
