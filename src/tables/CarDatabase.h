/*
 * Stores one row as twelve integers, each with a getter, a setter and a default. Fields() lists
 * the same members for the Record base, which is given this class as its parameter and so can work
 * on the row without virtual calls declared here.
 */
#pragma once
// A row of the city car table: seats, unlock level, the bonus to the player's
// fighters and the price.
#include <cstdint>
#include <tuple>

#include "data/IntMap.h"
#include "data/RecordCodec.h"

namespace game {

class CarDatabase : public Record<CarDatabase> {
 public:
  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getName() const { return name_; }
  void setName(int32_t value) { name_ = value; }
  int32_t getSpeed() const { return speed_; }
  void setSpeed(int32_t value) { speed_ = value; }
  int32_t getAngularSpeed() const { return angularSpeed_; }
  void setAngularSpeed(int32_t value) { angularSpeed_ = value; }
  int32_t getAcceleration() const { return acceleration_; }
  void setAcceleration(int32_t value) { acceleration_ = value; }
  int32_t getSeatSize() const { return seatSize_; }
  void setSeatSize(int32_t value) { seatSize_ = value; }
  int32_t getUnlockLevel() const { return unlockLevel_; }
  void setUnlockLevel(int32_t value) { unlockLevel_ = value; }
  int32_t getRewardType() const { return rewardType_; }
  void setRewardType(int32_t value) { rewardType_ = value; }
  int32_t getRewardValue() const { return rewardValue_; }
  void setRewardValue(int32_t value) { rewardValue_ = value; }
  int32_t getQuality() const { return quality_; }
  void setQuality(int32_t value) { quality_ = value; }
  int32_t getCostType() const { return costType_; }
  void setCostType(int32_t value) { costType_ = value; }
  int32_t getCostValue() const { return costValue_; }
  void setCostValue(int32_t value) { costValue_ = value; }

  // Declaration order: the order of the codec form and of the text form.
  static constexpr auto Fields() {
    // A member left out of this tuple would still compile and keep its default, but code working
    // through Fields() would not see it. Entries go by position: speed_ is third and angularSpeed_
    // fourth, and both are int32_t, so the compiler cannot notice a swap.
    return std::tuple{&CarDatabase::id_, &CarDatabase::name_, &CarDatabase::speed_,
                      &CarDatabase::angularSpeed_, &CarDatabase::acceleration_,
                      &CarDatabase::seatSize_, &CarDatabase::unlockLevel_,
                      &CarDatabase::rewardType_, &CarDatabase::rewardValue_, &CarDatabase::quality_,
                      &CarDatabase::costType_, &CarDatabase::costValue_};
  }

 private:
  int32_t id_ = 0;
  int32_t name_ = 300001;
  // The three motion values are whole numbers that start at 0, so a row that never has them set
  // reports no speed, turning or acceleration.
  int32_t speed_ = 0;
  int32_t angularSpeed_ = 0;
  int32_t acceleration_ = 0;
  int32_t seatSize_ = 100;
  int32_t unlockLevel_ = 1;
  int32_t rewardType_ = 0;
  int32_t rewardValue_ = 0;
  int32_t quality_ = 0;
  int32_t costType_ = 1;
  int32_t costValue_ = 40;
};

}  // namespace game
