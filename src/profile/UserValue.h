#pragma once
// One city number in scrambled form: its ValueType id and the digit text
// that SpecialValue encodes and decodes.
#include <cstdint>
#include <string>

#include "data/RecordCodec.h"

namespace game {

class UserValue : public Record<UserValue> {
 public:
  // The field table, in declaration order: drives codec, copy and text.
  static constexpr auto Fields() {
    return std::tuple{
        &UserValue::id_, &UserValue::stringValue_
    };
  }

  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  const std::string& getStringValue() const { return stringValue_; }
  void setStringValue(std::string value) { stringValue_ = std::move(value); }

 private:
  int32_t id_ = 0;
  std::string stringValue_;
};

}  // namespace game
