#pragma once
// The 39 fields of a shooter weapon (gun, medicine, bomb, coffee or car), as
// the weapon table's rows and the profile's owned weapons both hold them: the
// same fields in the same order, so the two codec forms are alike byte for
// byte. Each of the two record types derives from this once; they stay
// distinct types that never copy into each other.
#include <cstdint>
#include <memory>
#include <tuple>

#include "profile/IntMap.h"
#include "profile/RecordCodec.h"
#include "profile/UserSetting.h"

namespace game {

template <class D>
class WeaponFields : public Record<D> {
 public:
  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getIndex() const { return index_; }
  void setIndex(int32_t value) { index_ = value; }
  int32_t getType() const { return type_; }
  void setType(int32_t value) { type_ = value; }
  int32_t getGunType() const { return gunType_; }
  void setGunType(int32_t value) { gunType_ = value; }
  int32_t getLevel() const { return level_; }
  void setLevel(int32_t value) { level_ = value; }
  int32_t getQuality() const { return quality_; }
  void setQuality(int32_t value) { quality_ = value; }
  int32_t getAmount() const { return amount_; }
  void setAmount(int32_t value) { amount_ = value; }
  int32_t getUnlockLevel() const { return unlockLevel_; }
  void setUnlockLevel(int32_t value) { unlockLevel_ = value; }
  double getSpreadCoolDown() const { return spreadCoolDown_; }
  void setSpreadCoolDown(double value) { spreadCoolDown_ = value; }
  double getSpreadSpeed() const { return spreadSpeed_; }
  void setSpreadSpeed(double value) { spreadSpeed_ = value; }
  double getSpreadMaxEffect() const { return spreadMaxEffect_; }
  void setSpreadMaxEffect(double value) { spreadMaxEffect_ = value; }
  double getShotInterval() const { return shotInterval_; }
  void setShotInterval(double value) { shotInterval_ = value; }
  double getDamageBase() const { return damageBase_; }
  void setDamageBase(double value) { damageBase_ = value; }
  double getDamageFactor() const { return damageFactor_; }
  void setDamageFactor(double value) { damageFactor_ = value; }
  int32_t getMaxBullet() const { return maxBullet_; }
  void setMaxBullet(int32_t value) { maxBullet_ = value; }
  int32_t getCarryBullet() const { return carryBullet_; }
  void setCarryBullet(int32_t value) { carryBullet_ = value; }
  double getShotRange() const { return shotRange_; }
  void setShotRange(double value) { shotRange_ = value; }
  int32_t getUnlockBlue() const { return unlockBlue_; }
  void setUnlockBlue(int32_t value) { unlockBlue_ = value; }
  int32_t getCurrnetBlue() const { return currnetBlue_; }
  void setCurrnetBlue(int32_t value) { currnetBlue_ = value; }
  int32_t getUpgradeStatus() const { return upgradeStatus_; }
  void setUpgradeStatus(int32_t value) { upgradeStatus_ = value; }
  double getFinishTime() const { return finishTime_; }
  void setFinishTime(double value) { finishTime_ = value; }
  int32_t getCurrenyType() const { return currenyType_; }
  void setCurrenyType(int32_t value) { currenyType_ = value; }
  double getReloadTime() const { return reloadTime_; }
  void setReloadTime(double value) { reloadTime_ = value; }
  int32_t getAbility1() const { return ability1_; }
  void setAbility1(int32_t value) { ability1_ = value; }
  double getAbility1Factor() const { return ability1Factor_; }
  void setAbility1Factor(double value) { ability1Factor_ = value; }
  int32_t getAbility2() const { return ability2_; }
  void setAbility2(int32_t value) { ability2_ = value; }
  double getAbility2Factor() const { return ability2Factor_; }
  void setAbility2Factor(double value) { ability2Factor_ = value; }
  double getUnlockCost() const { return unlockCost_; }
  void setUnlockCost(double value) { unlockCost_ = value; }
  double getUpgradeCost() const { return upgradeCost_; }
  void setUpgradeCost(double value) { upgradeCost_ = value; }
  double getUpgradeIns() const { return upgradeIns_; }
  void setUpgradeIns(double value) { upgradeIns_ = value; }
  double getUpgradeFactor() const { return upgradeFactor_; }
  void setUpgradeFactor(double value) { upgradeFactor_ = value; }
  double getPrice() const { return price_; }
  void setPrice(double value) { price_ = value; }
  double getCurrencyPrice() const { return currencyPrice_; }
  void setCurrencyPrice(double value) { currencyPrice_ = value; }
  double getUpTimeBase() const { return upTimeBase_; }
  void setUpTimeBase(double value) { upTimeBase_ = value; }
  double getUpTimeIns() const { return upTimeIns_; }
  void setUpTimeIns(double value) { upTimeIns_ = value; }
  double getUpTimeFactor() const { return upTimeFactor_; }
  void setUpTimeFactor(double value) { upTimeFactor_ = value; }
  bool getIsAppear() const { return isAppear_; }
  void setIsAppear(bool value) { isAppear_ = value; }
  bool getIsNewItem() const { return isNewItem_; }
  void setIsNewItem(bool value) { isNewItem_ = value; }
  // The record's own map object, shared with the caller; never null.
  const std::shared_ptr<IntMap<UserSetting>>& getWeaponSetting() const { return WeaponSetting_; }
  void setWeaponSetting(std::shared_ptr<IntMap<UserSetting>> map) { WeaponSetting_ = map ? std::move(map) : NewIntMap<UserSetting>(); }

  // Declaration order: the order of the codec form and of the text form.
  static constexpr auto Fields() {
    return std::tuple{&WeaponFields::id_, &WeaponFields::index_, &WeaponFields::type_,
                      &WeaponFields::gunType_, &WeaponFields::level_, &WeaponFields::quality_,
                      &WeaponFields::amount_, &WeaponFields::unlockLevel_, &WeaponFields::spreadCoolDown_,
                      &WeaponFields::spreadSpeed_, &WeaponFields::spreadMaxEffect_,
                      &WeaponFields::shotInterval_, &WeaponFields::damageBase_, &WeaponFields::damageFactor_,
                      &WeaponFields::maxBullet_, &WeaponFields::carryBullet_, &WeaponFields::shotRange_,
                      &WeaponFields::unlockBlue_, &WeaponFields::currnetBlue_, &WeaponFields::upgradeStatus_,
                      &WeaponFields::finishTime_, &WeaponFields::currenyType_, &WeaponFields::reloadTime_,
                      &WeaponFields::ability1_, &WeaponFields::ability1Factor_, &WeaponFields::ability2_,
                      &WeaponFields::ability2Factor_, &WeaponFields::unlockCost_,
                      &WeaponFields::upgradeCost_, &WeaponFields::upgradeIns_, &WeaponFields::upgradeFactor_,
                      &WeaponFields::price_, &WeaponFields::currencyPrice_, &WeaponFields::upTimeBase_,
                      &WeaponFields::upTimeIns_, &WeaponFields::upTimeFactor_, &WeaponFields::isAppear_,
                      &WeaponFields::isNewItem_, &WeaponFields::WeaponSetting_};
  }

 protected:
  WeaponFields() = default;

  int32_t id_ = 0;
  int32_t index_ = 0;
  int32_t type_ = 0;
  int32_t gunType_ = 0;
  int32_t level_ = 0;
  int32_t quality_ = 0;
  int32_t amount_ = 0;
  int32_t unlockLevel_ = 0;
  double spreadCoolDown_ = 0;
  double spreadSpeed_ = 0;
  double spreadMaxEffect_ = 0;
  double shotInterval_ = 0;
  double damageBase_ = 0;
  double damageFactor_ = 0;
  int32_t maxBullet_ = 0;
  int32_t carryBullet_ = 0;
  double shotRange_ = 0;
  int32_t unlockBlue_ = 0;
  int32_t currnetBlue_ = 0;
  int32_t upgradeStatus_ = 0;
  double finishTime_ = 0;
  int32_t currenyType_ = 0;
  double reloadTime_ = 0;
  int32_t ability1_ = 0;
  double ability1Factor_ = 0;
  int32_t ability2_ = 0;
  double ability2Factor_ = 0;
  double unlockCost_ = 0;
  double upgradeCost_ = 0;
  double upgradeIns_ = 0;
  double upgradeFactor_ = 0;
  double price_ = 0;
  double currencyPrice_ = 0;
  double upTimeBase_ = 0;
  double upTimeIns_ = 0;
  double upTimeFactor_ = 0;
  bool isAppear_ = false;
  bool isNewItem_ = true;
  std::shared_ptr<IntMap<UserSetting>> WeaponSetting_ = NewIntMap<UserSetting>();
};

}  // namespace game
