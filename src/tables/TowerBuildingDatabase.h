#pragma once
// A row of the tower room table: one room kind's gain per level, level cap,
// price in special points and kind (bonus, facility or shop).
#include <cstdint>
#include <tuple>

#include "data/IntMap.h"
#include "data/RecordCodec.h"

namespace game {

class TowerBuildingDatabase : public Record<TowerBuildingDatabase> {
 public:
  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getName() const { return name_; }
  void setName(int32_t value) { name_ = value; }
  int32_t getDescription() const { return description_; }
  void setDescription(int32_t value) { description_ = value; }
  int32_t getAddValue() const { return addValue_; }
  void setAddValue(int32_t value) { addValue_ = value; }
  int32_t getMaxLevel() const { return maxLevel_; }
  void setMaxLevel(int32_t value) { maxLevel_ = value; }
  int32_t getUnlockValue() const { return unlockValue_; }
  void setUnlockValue(int32_t value) { unlockValue_ = value; }
  int32_t getBuildingType() const { return buildingType_; }
  void setBuildingType(int32_t value) { buildingType_ = value; }
  int32_t getBuddyAddValue() const { return buddyAddValue_; }
  void setBuddyAddValue(int32_t value) { buddyAddValue_ = value; }

  // Declaration order: the order of the codec form and of the text form.
  static constexpr auto Fields() {
    return std::tuple{&TowerBuildingDatabase::id_, &TowerBuildingDatabase::name_,
                      &TowerBuildingDatabase::description_, &TowerBuildingDatabase::addValue_,
                      &TowerBuildingDatabase::maxLevel_, &TowerBuildingDatabase::unlockValue_,
                      &TowerBuildingDatabase::buildingType_,
                      &TowerBuildingDatabase::buddyAddValue_};
  }

 private:
  int32_t id_ = 0;
  int32_t name_ = 80001;
  int32_t description_ = 90001;
  int32_t addValue_ = 0;
  int32_t maxLevel_ = 0;
  int32_t unlockValue_ = 0;
  int32_t buildingType_ = 0;
  int32_t buddyAddValue_ = 0;
};

}  // namespace game
