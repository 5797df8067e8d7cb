#pragma once
// One buddy of the buddy table with its level and bought flag.
#include <cstdint>
#include <string>

#include "data/RecordCodec.h"

namespace game {

class UserBuddy : public Record<UserBuddy> {
 public:
  // The field table, in declaration order: drives codec, copy and text.
  static constexpr auto Fields() {
    return std::tuple{
        &UserBuddy::id_, &UserBuddy::level_, &UserBuddy::typeLevel_, &UserBuddy::talentLevel_,
        &UserBuddy::hasUnlocked_, &UserBuddy::isNew_
    };
  }

  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getLevel() const { return level_; }
  void setLevel(int32_t value) { level_ = value; }
  int32_t getTypeLevel() const { return typeLevel_; }
  void setTypeLevel(int32_t value) { typeLevel_ = value; }
  int32_t getTalentLevel() const { return talentLevel_; }
  void setTalentLevel(int32_t value) { talentLevel_ = value; }
  bool getHasUnlocked() const { return hasUnlocked_; }
  void setHasUnlocked(bool value) { hasUnlocked_ = value; }
  bool getIsNew() const { return isNew_; }
  void setIsNew(bool value) { isNew_ = value; }

 private:
  int32_t id_ = 0;
  int32_t level_ = 0;
  int32_t typeLevel_ = 0;
  int32_t talentLevel_ = 0;
  bool hasUnlocked_ = false;
  bool isNew_ = true;
};

}  // namespace game
