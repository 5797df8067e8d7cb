#pragma once
// One line of the capture battle log: an attack the player made or a defence
// of a location the player held. Keyed by the low 32 bits of timeValue.
#include <cstdint>
#include <string>

#include "data/RecordCodec.h"

namespace game {

class UserBattleLog : public Record<UserBattleLog> {
 public:
  // The field table, in declaration order: drives codec, copy and text.
  static constexpr auto Fields() {
    return std::tuple{
        &UserBattleLog::id_, &UserBattleLog::name_, &UserBattleLog::iconIndex_,
        &UserBattleLog::isAttacker_, &UserBattleLog::level_, &UserBattleLog::score_,
        &UserBattleLog::isWin_, &UserBattleLog::timeValue_, &UserBattleLog::isNew_
    };
  }

  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  const std::string& getName() const { return name_; }
  void setName(std::string value) { name_ = std::move(value); }
  int32_t getIconIndex() const { return iconIndex_; }
  void setIconIndex(int32_t value) { iconIndex_ = value; }
  bool getIsAttacker() const { return isAttacker_; }
  void setIsAttacker(bool value) { isAttacker_ = value; }
  int32_t getLevel() const { return level_; }
  void setLevel(int32_t value) { level_ = value; }
  int32_t getScore() const { return score_; }
  void setScore(int32_t value) { score_ = value; }
  bool getIsWin() const { return isWin_; }
  void setIsWin(bool value) { isWin_ = value; }
  int64_t getTimeValue() const { return timeValue_; }
  void setTimeValue(int64_t value) { timeValue_ = value; }
  bool getIsNew() const { return isNew_; }
  void setIsNew(bool value) { isNew_ = value; }

 private:
  int32_t id_ = 0;
  std::string name_;
  int32_t iconIndex_ = 0;
  bool isAttacker_ = false;
  int32_t level_ = 1;
  int32_t score_ = 0;
  bool isWin_ = false;
  int64_t timeValue_ = 0;
  bool isNew_ = true;
};

}  // namespace game
