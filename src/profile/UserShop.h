#pragma once
// A shooter base shop (level, its own upgrade, production queue) or, with the
// same fields put to other uses, a town building (state, kind, town, stored
// coins, hourly income).
#include <cstdint>
#include <string>

#include "data/RecordCodec.h"
#include "data/UserSetting.h"

namespace game {

class UserShop : public Record<UserShop> {
 public:
  // The field table, in declaration order: drives codec, copy and text.
  static constexpr auto Fields() {
    return std::tuple{
        &UserShop::id_, &UserShop::level_, &UserShop::buildStatus_, &UserShop::purchased_,
        &UserShop::storedCoin_, &UserShop::finishTime_, &UserShop::produceQueue_
    };
  }

  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getLevel() const { return level_; }
  void setLevel(int32_t value) { level_ = value; }
  int32_t getBuildStatus() const { return buildStatus_; }
  void setBuildStatus(int32_t value) { buildStatus_ = value; }
  int32_t getPurchased() const { return purchased_; }
  void setPurchased(int32_t value) { purchased_ = value; }
  double getStoredCoin() const { return storedCoin_; }
  void setStoredCoin(double value) { storedCoin_ = value; }
  double getFinishTime() const { return finishTime_; }
  void setFinishTime(double value) { finishTime_ = value; }
  const std::shared_ptr<IntMap<UserSetting>>& getProduceQueue() const { return produceQueue_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setProduceQueue(std::shared_ptr<IntMap<UserSetting>> value) { produceQueue_ = value ? std::move(value) : NewIntMap<UserSetting>(); }

 private:
  int32_t id_ = 0;
  int32_t level_ = 0;
  int32_t buildStatus_ = 0;
  int32_t purchased_ = 0;
  double storedCoin_ = 0.0;
  double finishTime_ = 0.0;
  std::shared_ptr<IntMap<UserSetting>> produceQueue_ = NewIntMap<UserSetting>();
};

}  // namespace game
