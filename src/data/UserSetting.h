#pragma once
// A generic keyed row: an id and four value slots whose meaning each map
// that holds the row gives (dates as OLE automation dates in doubleValue).
#include <cstdint>
#include <string>

#include "data/RecordCodec.h"

namespace game {

class UserSetting : public Record<UserSetting> {
 public:
  // The field table, in declaration order: drives codec, copy and text.
  static constexpr auto Fields() {
    return std::tuple{
        &UserSetting::id_, &UserSetting::intValue_, &UserSetting::doubleValue_,
        &UserSetting::stringValue_, &UserSetting::longValue_
    };
  }

  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getIntValue() const { return intValue_; }
  void setIntValue(int32_t value) { intValue_ = value; }
  double getDoubleValue() const { return doubleValue_; }
  void setDoubleValue(double value) { doubleValue_ = value; }
  const std::string& getStringValue() const { return stringValue_; }
  void setStringValue(std::string value) { stringValue_ = std::move(value); }
  int64_t getLongValue() const { return longValue_; }
  void setLongValue(int64_t value) { longValue_ = value; }

 private:
  int32_t id_ = 0;
  int32_t intValue_ = 0;
  double doubleValue_ = 0.0;
  std::string stringValue_;
  int64_t longValue_ = 0;
};

}  // namespace game
