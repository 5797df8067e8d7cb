#pragma once
// A generic unlock row: talents, cars, video offers, tower floors, capture
// defenders and team slots, underground rooms. -1 in assignId means nothing.
#include <cstdint>
#include <string>

#include "data/RecordCodec.h"

namespace game {

class UserUnlockItem : public Record<UserUnlockItem> {
 public:
  // The field table, in declaration order: drives codec, copy and text.
  static constexpr auto Fields() {
    return std::tuple{
        &UserUnlockItem::id_, &UserUnlockItem::itemId_, &UserUnlockItem::level_,
        &UserUnlockItem::count_, &UserUnlockItem::hasUnlocked_, &UserUnlockItem::assignId_,
        &UserUnlockItem::isNew_
    };
  }

  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getItemId() const { return itemId_; }
  void setItemId(int32_t value) { itemId_ = value; }
  int32_t getLevel() const { return level_; }
  void setLevel(int32_t value) { level_ = value; }
  int32_t getCount() const { return count_; }
  void setCount(int32_t value) { count_ = value; }
  bool getHasUnlocked() const { return hasUnlocked_; }
  void setHasUnlocked(bool value) { hasUnlocked_ = value; }
  int32_t getAssignId() const { return assignId_; }
  void setAssignId(int32_t value) { assignId_ = value; }
  bool getIsNew() const { return isNew_; }
  void setIsNew(bool value) { isNew_ = value; }

 private:
  int32_t id_ = 0;
  int32_t itemId_ = 0;
  int32_t level_ = 1;
  int32_t count_ = 0;
  bool hasUnlocked_ = false;
  int32_t assignId_ = -1;
  bool isNew_ = true;
};

}  // namespace game
