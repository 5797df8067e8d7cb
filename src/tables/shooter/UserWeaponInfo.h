#pragma once
// A row of the shooter weapon table: one gun, medicine, bomb, coffee or car.
// The profile's owned UserWeapon has the same fields; the two types never copy
// into each other.
#include <tuple>

#include "tables/shooter/WeaponFields.h"

namespace game {

class UserWeaponInfo : public WeaponFields<UserWeaponInfo> {
 public:
  // The weapon sheet's 24 columns in its order (the rest keep their defaults);
  // the first, the id, is the row's key.
  static constexpr auto SheetColumns() {
    return std::tuple{&UserWeaponInfo::id_, &UserWeaponInfo::type_, &UserWeaponInfo::gunType_,
                      &UserWeaponInfo::index_, &UserWeaponInfo::unlockLevel_, &UserWeaponInfo::spreadSpeed_,
                      &UserWeaponInfo::spreadCoolDown_, &UserWeaponInfo::spreadMaxEffect_,
                      &UserWeaponInfo::maxBullet_, &UserWeaponInfo::shotInterval_,
                      &UserWeaponInfo::damageBase_, &UserWeaponInfo::damageFactor_,
                      &UserWeaponInfo::shotRange_, &UserWeaponInfo::currenyType_,
                      &UserWeaponInfo::reloadTime_, &UserWeaponInfo::unlockCost_,
                      &UserWeaponInfo::upgradeCost_, &UserWeaponInfo::upgradeIns_,
                      &UserWeaponInfo::upgradeFactor_, &UserWeaponInfo::price_,
                      &UserWeaponInfo::currencyPrice_, &UserWeaponInfo::upTimeBase_,
                      &UserWeaponInfo::upTimeIns_, &UserWeaponInfo::upTimeFactor_};
  }
};

}  // namespace game
