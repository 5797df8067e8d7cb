#pragma once
// A shooter town: unlock level, four mission slots, the waiting missions and
// five buildings.
#include <cstdint>
#include <string>

#include "data/RecordCodec.h"
#include "data/UserSetting.h"
#include "profile/UserShop.h"

namespace game {

class UserCity : public Record<UserCity> {
 public:
  // The field table, in declaration order: drives codec, copy and text.
  static constexpr auto Fields() {
    return std::tuple{
        &UserCity::id_, &UserCity::index_, &UserCity::type_, &UserCity::RegionId_,
        &UserCity::level_, &UserCity::unlockLevel_, &UserCity::MissionMap_,
        &UserCity::WaitMissionMap_, &UserCity::BuildingMap_, &UserCity::BossKilled_,
        &UserCity::CitySetting_
    };
  }

  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getIndex() const { return index_; }
  void setIndex(int32_t value) { index_ = value; }
  int32_t getType() const { return type_; }
  void setType(int32_t value) { type_ = value; }
  int32_t getRegionId() const { return RegionId_; }
  void setRegionId(int32_t value) { RegionId_ = value; }
  int32_t getLevel() const { return level_; }
  void setLevel(int32_t value) { level_ = value; }
  int32_t getUnlockLevel() const { return unlockLevel_; }
  void setUnlockLevel(int32_t value) { unlockLevel_ = value; }
  const std::shared_ptr<IntMap<UserSetting>>& getMissionMap() const { return MissionMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setMissionMap(std::shared_ptr<IntMap<UserSetting>> value) { MissionMap_ = value ? std::move(value) : NewIntMap<UserSetting>(); }
  const std::shared_ptr<IntMap<UserSetting>>& getWaitMissionMap() const { return WaitMissionMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setWaitMissionMap(std::shared_ptr<IntMap<UserSetting>> value) { WaitMissionMap_ = value ? std::move(value) : NewIntMap<UserSetting>(); }
  const std::shared_ptr<IntMap<UserShop>>& getBuildingMap() const { return BuildingMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setBuildingMap(std::shared_ptr<IntMap<UserShop>> value) { BuildingMap_ = value ? std::move(value) : NewIntMap<UserShop>(); }
  int32_t getBossKilled() const { return BossKilled_; }
  void setBossKilled(int32_t value) { BossKilled_ = value; }
  const std::shared_ptr<IntMap<UserSetting>>& getCitySetting() const { return CitySetting_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setCitySetting(std::shared_ptr<IntMap<UserSetting>> value) { CitySetting_ = value ? std::move(value) : NewIntMap<UserSetting>(); }

 private:
  int32_t id_ = 0;
  int32_t index_ = 0;
  int32_t type_ = 0;
  int32_t RegionId_ = 0;
  int32_t level_ = 0;
  int32_t unlockLevel_ = 0;
  std::shared_ptr<IntMap<UserSetting>> MissionMap_ = NewIntMap<UserSetting>();
  std::shared_ptr<IntMap<UserSetting>> WaitMissionMap_ = NewIntMap<UserSetting>();
  std::shared_ptr<IntMap<UserShop>> BuildingMap_ = NewIntMap<UserShop>();
  int32_t BossKilled_ = 0;
  std::shared_ptr<IntMap<UserSetting>> CitySetting_ = NewIntMap<UserSetting>();
};

}  // namespace game
