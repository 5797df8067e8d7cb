#pragma once
// The shooter world's analytics events. For now: the start-up's basic data
// and the weapon buy and level-up reports.
#include "platform/Component.h"

namespace game {

class UserWeapon;

class StageAnalyticsManager : public platform::Component {
 public:
  // "BasicDataEvent" with the profile's level, coins, gems, floor and kill counts.
  static void UserBasicDataEvent();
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
};

}  // namespace game
