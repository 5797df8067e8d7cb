#pragma once
// A holding in the stock market: price of one share and what the player holds.
#include <cstdint>
#include <string>

#include "data/RecordCodec.h"

namespace game {

class UserStock : public Record<UserStock> {
 public:
  // The field table, in declaration order: drives codec, copy and text.
  static constexpr auto Fields() {
    return std::tuple{
        &UserStock::id_, &UserStock::currentValue_, &UserStock::hasBought_,
        &UserStock::boughtCount_, &UserStock::boughtValue_
    };
  }

  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getCurrentValue() const { return currentValue_; }
  void setCurrentValue(int32_t value) { currentValue_ = value; }
  bool getHasBought() const { return hasBought_; }
  void setHasBought(bool value) { hasBought_ = value; }
  int32_t getBoughtCount() const { return boughtCount_; }
  void setBoughtCount(int32_t value) { boughtCount_ = value; }
  int32_t getBoughtValue() const { return boughtValue_; }
  void setBoughtValue(int32_t value) { boughtValue_ = value; }

 private:
  int32_t id_ = 0;
  int32_t currentValue_ = 20;
  bool hasBought_ = false;
  int32_t boughtCount_ = 0;
  int32_t boughtValue_ = 0;
};

}  // namespace game
