#pragma once
// A mission record with an upgrade count; no map of the profile holds one.
#include <cstdint>
#include <string>

#include "data/RecordCodec.h"
#include "profile/UserUnlockItem.h"

namespace game {

class UserMission : public Record<UserMission> {
 public:
  // The field table, in declaration order: drives codec, copy and text.
  static constexpr auto Fields() {
    return std::tuple{
        &UserMission::id_, &UserMission::totalUpgradeCount_, &UserMission::rewardUpgradeMap_
    };
  }

  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getTotalUpgradeCount() const { return totalUpgradeCount_; }
  void setTotalUpgradeCount(int32_t value) { totalUpgradeCount_ = value; }
  const std::shared_ptr<IntMap<UserUnlockItem>>& getRewardUpgradeMap() const { return rewardUpgradeMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setRewardUpgradeMap(std::shared_ptr<IntMap<UserUnlockItem>> value) { rewardUpgradeMap_ = value ? std::move(value) : NewIntMap<UserUnlockItem>(); }

 private:
  int32_t id_ = 0;
  int32_t totalUpgradeCount_ = 0;
  std::shared_ptr<IntMap<UserUnlockItem>> rewardUpgradeMap_ = NewIntMap<UserUnlockItem>();
};

}  // namespace game
