#pragma once
// One underground floor: its rooms 0 to 2 (itemId -1 empty, -2 the stock-market
// room) and whether the floor is bought.
#include <cstdint>
#include <string>

#include "data/RecordCodec.h"
#include "profile/UserUnlockItem.h"

namespace game {

class UserUnderground : public Record<UserUnderground> {
 public:
  // The field table, in declaration order: drives codec, copy and text.
  static constexpr auto Fields() {
    return std::tuple{
        &UserUnderground::id_, &UserUnderground::userRoomMap_, &UserUnderground::hasUnlocked_
    };
  }

  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  const std::shared_ptr<IntMap<UserUnlockItem>>& getUserRoomMap() const { return userRoomMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setUserRoomMap(std::shared_ptr<IntMap<UserUnlockItem>> value) { userRoomMap_ = value ? std::move(value) : NewIntMap<UserUnlockItem>(); }
  bool getHasUnlocked() const { return hasUnlocked_; }
  void setHasUnlocked(bool value) { hasUnlocked_ = value; }

 private:
  int32_t id_ = 0;
  std::shared_ptr<IntMap<UserUnlockItem>> userRoomMap_ = NewIntMap<UserUnlockItem>();
  bool hasUnlocked_ = false;
};

}  // namespace game
