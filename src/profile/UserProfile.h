#pragma once
// The one player profile of both worlds: 35 plain fields and 27 maps. The
// equip slots of userEquiped hold the very records of userWeaponMap and
// userVehicleMap; the save keeps that sharing, the record codec and copyFrom
// do not.
#include <cstdint>
#include <string>

#include "data/RecordCodec.h"
#include "profile/UserBattleLog.h"
#include "profile/UserBuddy.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserCity.h"
#include "profile/UserItemEquipment.h"
#include "profile/UserPlayerInfo.h"
#include "data/UserSetting.h"
#include "profile/UserShop.h"
#include "profile/UserStock.h"
#include "profile/UserUnderground.h"
#include "profile/UserUnlockItem.h"
#include "profile/UserValue.h"
#include "profile/UserWeapon.h"

namespace game {

class UserProfile : public Record<UserProfile> {
 public:
  // The field table, in declaration order: drives codec, copy and text.
  static constexpr auto Fields() {
    return std::tuple{
        &UserProfile::userGameID_, &UserProfile::userValueKey_, &UserProfile::userValue_,
        &UserProfile::userSettingMap_, &UserProfile::userCreateAccountTime_,
        &UserProfile::userCoins_, &UserProfile::userDiamond_, &UserProfile::userTalentValue_,
        &UserProfile::userLevel_, &UserProfile::userExp_, &UserProfile::userSkinIndex_,
        &UserProfile::userMaskIndex_, &UserProfile::userLastLogoutTime_,
        &UserProfile::userDisplayName_, &UserProfile::userMusic_, &UserProfile::userSound_,
        &UserProfile::userSettingOnEffect_, &UserProfile::userSettingOnCityProps_,
        &UserProfile::userSettingOnCityTraffic_, &UserProfile::userSettingOnShadow_,
        &UserProfile::userAssetEquipmentUID_, &UserProfile::userTopFloor_,
        &UserProfile::userCurrentFloor_, &UserProfile::userCurrentTargetCount_,
        &UserProfile::userCurrentGun_, &UserProfile::userCurrentMask_,
        &UserProfile::userCurrentBag_, &UserProfile::userCurrentTalentIndexMap_,
        &UserProfile::userTalentMap_, &UserProfile::userCurrentTeammateMap_,
        &UserProfile::userCurrentCar_, &UserProfile::userGunMap_, &UserProfile::userMaskMap_,
        &UserProfile::userBagMap_, &UserProfile::userBuddyMap_, &UserProfile::userCarMap_,
        &UserProfile::userUndergroundMap_, &UserProfile::userBonusPotionTime_,
        &UserProfile::userFreeSpinWheelTime_, &UserProfile::userDailyRewardTime_,
        &UserProfile::userDailyRewardDay_, &UserProfile::userShopAdsOfferTime_,
        &UserProfile::userShopAdsOfferItems_, &UserProfile::userStockMap_,
        &UserProfile::userTowerMap_, &UserProfile::userCountingMap_,
        &UserProfile::userNotificationTimeByNeedYouBack_,
        &UserProfile::userNotificationTimeByCoinFull_, &UserProfile::userNewPlayer_,
        &UserProfile::userPlayerInfoMap_, &UserProfile::userGameLanguage_,
        &UserProfile::userTutorialIndex_, &UserProfile::userCaptureDefenderMap_,
        &UserProfile::userCaptureDefenderTeamIds_, &UserProfile::userCaptureMap_,
        &UserProfile::userBattleLogMap_, &UserProfile::userWeaponMap_,
        &UserProfile::userVehicleMap_, &UserProfile::userProductionMap_,
        &UserProfile::userEquiped_, &UserProfile::userShopMap_, &UserProfile::userCityMap_
    };
  }

  int64_t getUserGameID() const { return userGameID_; }
  void setUserGameID(int64_t value) { userGameID_ = value; }
  const std::string& getUserValueKey() const { return userValueKey_; }
  void setUserValueKey(std::string value) { userValueKey_ = std::move(value); }
  const std::shared_ptr<IntMap<UserValue>>& getUserValue() const { return userValue_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserValue(std::shared_ptr<IntMap<UserValue>> value) { userValue_ = value ? std::move(value) : NewIntMap<UserValue>(); }
  const std::shared_ptr<IntMap<UserSetting>>& getUserSettingMap() const { return userSettingMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserSettingMap(std::shared_ptr<IntMap<UserSetting>> value) { userSettingMap_ = value ? std::move(value) : NewIntMap<UserSetting>(); }
  int64_t getUserCreateAccountTime() const { return userCreateAccountTime_; }
  void setUserCreateAccountTime(int64_t value) { userCreateAccountTime_ = value; }
  int64_t getUserCoins() const { return userCoins_; }
  void setUserCoins(int64_t value) { userCoins_ = value; }
  int32_t getUserDiamond() const { return userDiamond_; }
  void setUserDiamond(int32_t value) { userDiamond_ = value; }
  int32_t getUserTalentValue() const { return userTalentValue_; }
  void setUserTalentValue(int32_t value) { userTalentValue_ = value; }
  int32_t getUserLevel() const { return userLevel_; }
  void setUserLevel(int32_t value) { userLevel_ = value; }
  int32_t getUserExp() const { return userExp_; }
  void setUserExp(int32_t value) { userExp_ = value; }
  int32_t getUserSkinIndex() const { return userSkinIndex_; }
  void setUserSkinIndex(int32_t value) { userSkinIndex_ = value; }
  int32_t getUserMaskIndex() const { return userMaskIndex_; }
  void setUserMaskIndex(int32_t value) { userMaskIndex_ = value; }
  const std::string& getUserLastLogoutTime() const { return userLastLogoutTime_; }
  void setUserLastLogoutTime(std::string value) { userLastLogoutTime_ = std::move(value); }
  const std::string& getUserDisplayName() const { return userDisplayName_; }
  void setUserDisplayName(std::string value) { userDisplayName_ = std::move(value); }
  bool getUserMusic() const { return userMusic_; }
  void setUserMusic(bool value) { userMusic_ = value; }
  bool getUserSound() const { return userSound_; }
  void setUserSound(bool value) { userSound_ = value; }
  bool getUserSettingOnEffect() const { return userSettingOnEffect_; }
  void setUserSettingOnEffect(bool value) { userSettingOnEffect_ = value; }
  bool getUserSettingOnCityProps() const { return userSettingOnCityProps_; }
  void setUserSettingOnCityProps(bool value) { userSettingOnCityProps_ = value; }
  bool getUserSettingOnCityTraffic() const { return userSettingOnCityTraffic_; }
  void setUserSettingOnCityTraffic(bool value) { userSettingOnCityTraffic_ = value; }
  bool getUserSettingOnShadow() const { return userSettingOnShadow_; }
  void setUserSettingOnShadow(bool value) { userSettingOnShadow_ = value; }
  int32_t getUserAssetEquipmentUID() const { return userAssetEquipmentUID_; }
  void setUserAssetEquipmentUID(int32_t value) { userAssetEquipmentUID_ = value; }
  int32_t getUserTopFloor() const { return userTopFloor_; }
  void setUserTopFloor(int32_t value) { userTopFloor_ = value; }
  int32_t getUserCurrentFloor() const { return userCurrentFloor_; }
  void setUserCurrentFloor(int32_t value) { userCurrentFloor_ = value; }
  int32_t getUserCurrentTargetCount() const { return userCurrentTargetCount_; }
  void setUserCurrentTargetCount(int32_t value) { userCurrentTargetCount_ = value; }
  int32_t getUserCurrentGun() const { return userCurrentGun_; }
  void setUserCurrentGun(int32_t value) { userCurrentGun_ = value; }
  int32_t getUserCurrentMask() const { return userCurrentMask_; }
  void setUserCurrentMask(int32_t value) { userCurrentMask_ = value; }
  int32_t getUserCurrentBag() const { return userCurrentBag_; }
  void setUserCurrentBag(int32_t value) { userCurrentBag_ = value; }
  const std::shared_ptr<IntMap<UserSetting>>& getUserCurrentTalentIndexMap() const { return userCurrentTalentIndexMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserCurrentTalentIndexMap(std::shared_ptr<IntMap<UserSetting>> value) { userCurrentTalentIndexMap_ = value ? std::move(value) : NewIntMap<UserSetting>(); }
  const std::shared_ptr<IntMap<UserUnlockItem>>& getUserTalentMap() const { return userTalentMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserTalentMap(std::shared_ptr<IntMap<UserUnlockItem>> value) { userTalentMap_ = value ? std::move(value) : NewIntMap<UserUnlockItem>(); }
  const std::shared_ptr<IntMap<UserSetting>>& getUserCurrentTeammateMap() const { return userCurrentTeammateMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserCurrentTeammateMap(std::shared_ptr<IntMap<UserSetting>> value) { userCurrentTeammateMap_ = value ? std::move(value) : NewIntMap<UserSetting>(); }
  int32_t getUserCurrentCar() const { return userCurrentCar_; }
  void setUserCurrentCar(int32_t value) { userCurrentCar_ = value; }
  const std::shared_ptr<IntMap<UserItemEquipment>>& getUserGunMap() const { return userGunMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserGunMap(std::shared_ptr<IntMap<UserItemEquipment>> value) { userGunMap_ = value ? std::move(value) : NewIntMap<UserItemEquipment>(); }
  const std::shared_ptr<IntMap<UserItemEquipment>>& getUserMaskMap() const { return userMaskMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserMaskMap(std::shared_ptr<IntMap<UserItemEquipment>> value) { userMaskMap_ = value ? std::move(value) : NewIntMap<UserItemEquipment>(); }
  const std::shared_ptr<IntMap<UserItemEquipment>>& getUserBagMap() const { return userBagMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserBagMap(std::shared_ptr<IntMap<UserItemEquipment>> value) { userBagMap_ = value ? std::move(value) : NewIntMap<UserItemEquipment>(); }
  const std::shared_ptr<IntMap<UserBuddy>>& getUserBuddyMap() const { return userBuddyMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserBuddyMap(std::shared_ptr<IntMap<UserBuddy>> value) { userBuddyMap_ = value ? std::move(value) : NewIntMap<UserBuddy>(); }
  const std::shared_ptr<IntMap<UserUnlockItem>>& getUserCarMap() const { return userCarMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserCarMap(std::shared_ptr<IntMap<UserUnlockItem>> value) { userCarMap_ = value ? std::move(value) : NewIntMap<UserUnlockItem>(); }
  const std::shared_ptr<IntMap<UserUnderground>>& getUserUndergroundMap() const { return userUndergroundMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserUndergroundMap(std::shared_ptr<IntMap<UserUnderground>> value) { userUndergroundMap_ = value ? std::move(value) : NewIntMap<UserUnderground>(); }
  const std::shared_ptr<IntMap<UserSetting>>& getUserBonusPotionTime() const { return userBonusPotionTime_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserBonusPotionTime(std::shared_ptr<IntMap<UserSetting>> value) { userBonusPotionTime_ = value ? std::move(value) : NewIntMap<UserSetting>(); }
  int32_t getUserFreeSpinWheelTime() const { return userFreeSpinWheelTime_; }
  void setUserFreeSpinWheelTime(int32_t value) { userFreeSpinWheelTime_ = value; }
  int32_t getUserDailyRewardTime() const { return userDailyRewardTime_; }
  void setUserDailyRewardTime(int32_t value) { userDailyRewardTime_ = value; }
  int32_t getUserDailyRewardDay() const { return userDailyRewardDay_; }
  void setUserDailyRewardDay(int32_t value) { userDailyRewardDay_ = value; }
  int32_t getUserShopAdsOfferTime() const { return userShopAdsOfferTime_; }
  void setUserShopAdsOfferTime(int32_t value) { userShopAdsOfferTime_ = value; }
  const std::shared_ptr<IntMap<UserUnlockItem>>& getUserShopAdsOfferItems() const { return userShopAdsOfferItems_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserShopAdsOfferItems(std::shared_ptr<IntMap<UserUnlockItem>> value) { userShopAdsOfferItems_ = value ? std::move(value) : NewIntMap<UserUnlockItem>(); }
  const std::shared_ptr<IntMap<UserStock>>& getUserStockMap() const { return userStockMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserStockMap(std::shared_ptr<IntMap<UserStock>> value) { userStockMap_ = value ? std::move(value) : NewIntMap<UserStock>(); }
  const std::shared_ptr<IntMap<UserUnlockItem>>& getUserTowerMap() const { return userTowerMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserTowerMap(std::shared_ptr<IntMap<UserUnlockItem>> value) { userTowerMap_ = value ? std::move(value) : NewIntMap<UserUnlockItem>(); }
  const std::shared_ptr<IntMap<UserSetting>>& getUserCountingMap() const { return userCountingMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserCountingMap(std::shared_ptr<IntMap<UserSetting>> value) { userCountingMap_ = value ? std::move(value) : NewIntMap<UserSetting>(); }
  int32_t getUserNotificationTimeByNeedYouBack() const { return userNotificationTimeByNeedYouBack_; }
  void setUserNotificationTimeByNeedYouBack(int32_t value) { userNotificationTimeByNeedYouBack_ = value; }
  int32_t getUserNotificationTimeByCoinFull() const { return userNotificationTimeByCoinFull_; }
  void setUserNotificationTimeByCoinFull(int32_t value) { userNotificationTimeByCoinFull_ = value; }
  bool getUserNewPlayer() const { return userNewPlayer_; }
  void setUserNewPlayer(bool value) { userNewPlayer_ = value; }
  const std::shared_ptr<IntMap<UserPlayerInfo>>& getUserPlayerInfoMap() const { return userPlayerInfoMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserPlayerInfoMap(std::shared_ptr<IntMap<UserPlayerInfo>> value) { userPlayerInfoMap_ = value ? std::move(value) : NewIntMap<UserPlayerInfo>(); }
  int32_t getUserGameLanguage() const { return userGameLanguage_; }
  void setUserGameLanguage(int32_t value) { userGameLanguage_ = value; }
  int32_t getUserTutorialIndex() const { return userTutorialIndex_; }
  void setUserTutorialIndex(int32_t value) { userTutorialIndex_ = value; }
  const std::shared_ptr<IntMap<UserUnlockItem>>& getUserCaptureDefenderMap() const { return userCaptureDefenderMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserCaptureDefenderMap(std::shared_ptr<IntMap<UserUnlockItem>> value) { userCaptureDefenderMap_ = value ? std::move(value) : NewIntMap<UserUnlockItem>(); }
  const std::shared_ptr<IntMap<UserUnlockItem>>& getUserCaptureDefenderTeamIds() const { return userCaptureDefenderTeamIds_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserCaptureDefenderTeamIds(std::shared_ptr<IntMap<UserUnlockItem>> value) { userCaptureDefenderTeamIds_ = value ? std::move(value) : NewIntMap<UserUnlockItem>(); }
  const std::shared_ptr<IntMap<UserCaptureLocation>>& getUserCaptureMap() const { return userCaptureMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserCaptureMap(std::shared_ptr<IntMap<UserCaptureLocation>> value) { userCaptureMap_ = value ? std::move(value) : NewIntMap<UserCaptureLocation>(); }
  const std::shared_ptr<IntMap<UserBattleLog>>& getUserBattleLogMap() const { return userBattleLogMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserBattleLogMap(std::shared_ptr<IntMap<UserBattleLog>> value) { userBattleLogMap_ = value ? std::move(value) : NewIntMap<UserBattleLog>(); }
  const std::shared_ptr<IntMap<UserWeapon>>& getUserWeaponMap() const { return userWeaponMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserWeaponMap(std::shared_ptr<IntMap<UserWeapon>> value) { userWeaponMap_ = value ? std::move(value) : NewIntMap<UserWeapon>(); }
  const std::shared_ptr<IntMap<UserWeapon>>& getUserVehicleMap() const { return userVehicleMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserVehicleMap(std::shared_ptr<IntMap<UserWeapon>> value) { userVehicleMap_ = value ? std::move(value) : NewIntMap<UserWeapon>(); }
  const std::shared_ptr<IntMap<UserSetting>>& getUserProductionMap() const { return userProductionMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserProductionMap(std::shared_ptr<IntMap<UserSetting>> value) { userProductionMap_ = value ? std::move(value) : NewIntMap<UserSetting>(); }
  const std::shared_ptr<IntMap<UserWeapon>>& getUserEquiped() const { return userEquiped_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserEquiped(std::shared_ptr<IntMap<UserWeapon>> value) { userEquiped_ = value ? std::move(value) : NewIntMap<UserWeapon>(); }
  const std::shared_ptr<IntMap<UserShop>>& getUserShopMap() const { return userShopMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserShopMap(std::shared_ptr<IntMap<UserShop>> value) { userShopMap_ = value ? std::move(value) : NewIntMap<UserShop>(); }
  const std::shared_ptr<IntMap<UserCity>>& getUserCityMap() const { return userCityMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserCityMap(std::shared_ptr<IntMap<UserCity>> value) { userCityMap_ = value ? std::move(value) : NewIntMap<UserCity>(); }

  // Stands in until the shooter builder gives a new profile its own key.
  static constexpr std::string_view kPlaceholderValueKey = "31415926535897932384";

 private:
  int64_t userGameID_ = 0;
  std::string userValueKey_ = std::string(kPlaceholderValueKey);
  std::shared_ptr<IntMap<UserValue>> userValue_ = NewIntMap<UserValue>();
  std::shared_ptr<IntMap<UserSetting>> userSettingMap_ = NewIntMap<UserSetting>();
  int64_t userCreateAccountTime_ = 0;
  int64_t userCoins_ = 0;
  int32_t userDiamond_ = 0;
  int32_t userTalentValue_ = 0;
  int32_t userLevel_ = 1;
  int32_t userExp_ = 0;
  int32_t userSkinIndex_ = 0;
  int32_t userMaskIndex_ = 0;
  std::string userLastLogoutTime_;
  std::string userDisplayName_;
  bool userMusic_ = true;
  bool userSound_ = true;
  bool userSettingOnEffect_ = true;
  bool userSettingOnCityProps_ = true;
  bool userSettingOnCityTraffic_ = true;
  bool userSettingOnShadow_ = true;
  int32_t userAssetEquipmentUID_ = 0;
  int32_t userTopFloor_ = 0;
  int32_t userCurrentFloor_ = 0;
  int32_t userCurrentTargetCount_ = 0;
  int32_t userCurrentGun_ = 0;
  int32_t userCurrentMask_ = 0;
  int32_t userCurrentBag_ = 0;
  std::shared_ptr<IntMap<UserSetting>> userCurrentTalentIndexMap_ = NewIntMap<UserSetting>();
  std::shared_ptr<IntMap<UserUnlockItem>> userTalentMap_ = NewIntMap<UserUnlockItem>();
  std::shared_ptr<IntMap<UserSetting>> userCurrentTeammateMap_ = NewIntMap<UserSetting>();
  int32_t userCurrentCar_ = 0;
  std::shared_ptr<IntMap<UserItemEquipment>> userGunMap_ = NewIntMap<UserItemEquipment>();
  std::shared_ptr<IntMap<UserItemEquipment>> userMaskMap_ = NewIntMap<UserItemEquipment>();
  std::shared_ptr<IntMap<UserItemEquipment>> userBagMap_ = NewIntMap<UserItemEquipment>();
  std::shared_ptr<IntMap<UserBuddy>> userBuddyMap_ = NewIntMap<UserBuddy>();
  std::shared_ptr<IntMap<UserUnlockItem>> userCarMap_ = NewIntMap<UserUnlockItem>();
  std::shared_ptr<IntMap<UserUnderground>> userUndergroundMap_ = NewIntMap<UserUnderground>();
  std::shared_ptr<IntMap<UserSetting>> userBonusPotionTime_ = NewIntMap<UserSetting>();
  int32_t userFreeSpinWheelTime_ = 0;
  int32_t userDailyRewardTime_ = 0;
  int32_t userDailyRewardDay_ = 0;
  int32_t userShopAdsOfferTime_ = 0;
  std::shared_ptr<IntMap<UserUnlockItem>> userShopAdsOfferItems_ = NewIntMap<UserUnlockItem>();
  std::shared_ptr<IntMap<UserStock>> userStockMap_ = NewIntMap<UserStock>();
  std::shared_ptr<IntMap<UserUnlockItem>> userTowerMap_ = NewIntMap<UserUnlockItem>();
  std::shared_ptr<IntMap<UserSetting>> userCountingMap_ = NewIntMap<UserSetting>();
  int32_t userNotificationTimeByNeedYouBack_ = 0;
  int32_t userNotificationTimeByCoinFull_ = 0;
  bool userNewPlayer_ = true;
  std::shared_ptr<IntMap<UserPlayerInfo>> userPlayerInfoMap_ = NewIntMap<UserPlayerInfo>();
  int32_t userGameLanguage_ = 0;
  int32_t userTutorialIndex_ = 0;
  std::shared_ptr<IntMap<UserUnlockItem>> userCaptureDefenderMap_ = NewIntMap<UserUnlockItem>();
  std::shared_ptr<IntMap<UserUnlockItem>> userCaptureDefenderTeamIds_ = NewIntMap<UserUnlockItem>();
  std::shared_ptr<IntMap<UserCaptureLocation>> userCaptureMap_ = NewIntMap<UserCaptureLocation>();
  std::shared_ptr<IntMap<UserBattleLog>> userBattleLogMap_ = NewIntMap<UserBattleLog>();
  std::shared_ptr<IntMap<UserWeapon>> userWeaponMap_ = NewIntMap<UserWeapon>();
  std::shared_ptr<IntMap<UserWeapon>> userVehicleMap_ = NewIntMap<UserWeapon>();
  std::shared_ptr<IntMap<UserSetting>> userProductionMap_ = NewIntMap<UserSetting>();
  std::shared_ptr<IntMap<UserWeapon>> userEquiped_ = NewIntMap<UserWeapon>();
  std::shared_ptr<IntMap<UserShop>> userShopMap_ = NewIntMap<UserShop>();
  std::shared_ptr<IntMap<UserCity>> userCityMap_ = NewIntMap<UserCity>();
};

}  // namespace game
