#pragma once
// A row of the city consumable table; the key is the ConsumeItemType value.
#include <cstdint>
#include <tuple>

#include "data/IntMap.h"
#include "data/RecordCodec.h"

namespace game {

class ItemDatabase : public Record<ItemDatabase> {
 public:
  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getName() const { return name_; }
  void setName(int32_t value) { name_ = value; }
  int32_t getRewardValue() const { return rewardValue_; }
  void setRewardValue(int32_t value) { rewardValue_ = value; }

  // Declaration order: the order of the codec form and of the text form.
  static constexpr auto Fields() {
    return std::tuple{&ItemDatabase::id_, &ItemDatabase::name_, &ItemDatabase::rewardValue_};
  }

 private:
  int32_t id_ = 0;
  int32_t name_ = 7001;
  int32_t rewardValue_ = 1;
};

}  // namespace game
