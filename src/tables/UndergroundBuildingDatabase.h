#pragma once
// A row of the underground room table: when a room kind can be built and
// how many of it may exist.
#include <cstdint>
#include <tuple>

#include "data/IntMap.h"
#include "data/RecordCodec.h"

namespace game {

class UndergroundBuildingDatabase : public Record<UndergroundBuildingDatabase> {
 public:
  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getName() const { return name_; }
  void setName(int32_t value) { name_ = value; }
  int32_t getDescription() const { return description_; }
  void setDescription(int32_t value) { description_ = value; }
  int32_t getUnlockFloor() const { return unlockFloor_; }
  void setUnlockFloor(int32_t value) { unlockFloor_ = value; }
  int32_t getAddValue() const { return addValue_; }
  void setAddValue(int32_t value) { addValue_ = value; }
  int32_t getMaxCount() const { return maxCount_; }
  void setMaxCount(int32_t value) { maxCount_ = value; }

  // Declaration order: the order of the codec form and of the text form.
  static constexpr auto Fields() {
    return std::tuple{&UndergroundBuildingDatabase::id_, &UndergroundBuildingDatabase::name_,
                      &UndergroundBuildingDatabase::description_,
                      &UndergroundBuildingDatabase::unlockFloor_,
                      &UndergroundBuildingDatabase::addValue_,
                      &UndergroundBuildingDatabase::maxCount_};
  }

 private:
  int32_t id_ = 0;
  int32_t name_ = 80001;
  int32_t description_ = 90001;
  int32_t unlockFloor_ = 0;
  int32_t addValue_ = 0;
  int32_t maxCount_ = 0;
};

}  // namespace game
