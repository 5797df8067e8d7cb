#pragma once
// A row of the daily reward table: what one reward day gives.
#include <cstdint>
#include <tuple>

#include "data/IntMap.h"
#include "data/RecordCodec.h"

namespace game {

class DailyRewardDatabase : public Record<DailyRewardDatabase> {
 public:
  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getRewardType() const { return rewardType_; }
  void setRewardType(int32_t value) { rewardType_ = value; }
  int32_t getRewardValue() const { return rewardValue_; }
  void setRewardValue(int32_t value) { rewardValue_ = value; }

  // Declaration order: the order of the codec form and of the text form.
  static constexpr auto Fields() {
    return std::tuple{&DailyRewardDatabase::id_, &DailyRewardDatabase::rewardType_,
                      &DailyRewardDatabase::rewardValue_};
  }

 private:
  int32_t id_ = 0;
  int32_t rewardType_ = 0;
  int32_t rewardValue_ = 0;
};

}  // namespace game
