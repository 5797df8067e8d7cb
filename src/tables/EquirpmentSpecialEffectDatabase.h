#pragma once
// A row of the special-effect table: the value range and draw weight of one
// effect that random equipment can carry.
#include <cstdint>
#include <tuple>

#include "data/IntMap.h"
#include "data/RecordCodec.h"

namespace game {

class EquirpmentSpecialEffectDatabase : public Record<EquirpmentSpecialEffectDatabase> {
 public:
  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getName() const { return name_; }
  void setName(int32_t value) { name_ = value; }
  int32_t getMinValue() const { return minValue_; }
  void setMinValue(int32_t value) { minValue_ = value; }
  int32_t getMaxValue() const { return maxValue_; }
  void setMaxValue(int32_t value) { maxValue_ = value; }
  bool getCanRepeat() const { return canRepeat_; }
  void setCanRepeat(bool value) { canRepeat_ = value; }
  int32_t getRandRate() const { return randRate_; }
  void setRandRate(int32_t value) { randRate_ = value; }
  bool getCanReset() const { return canReset_; }
  void setCanReset(bool value) { canReset_ = value; }

  // Declaration order: the order of the codec form and of the text form.
  static constexpr auto Fields() {
    return std::tuple{&EquirpmentSpecialEffectDatabase::id_,
                      &EquirpmentSpecialEffectDatabase::name_,
                      &EquirpmentSpecialEffectDatabase::minValue_,
                      &EquirpmentSpecialEffectDatabase::maxValue_,
                      &EquirpmentSpecialEffectDatabase::canRepeat_,
                      &EquirpmentSpecialEffectDatabase::randRate_,
                      &EquirpmentSpecialEffectDatabase::canReset_};
  }

 private:
  int32_t id_ = 0;
  int32_t name_ = 6001;
  int32_t minValue_ = 1;
  int32_t maxValue_ = 1;
  bool canRepeat_ = false;
  int32_t randRate_ = 1;
  bool canReset_ = false;
};

}  // namespace game
