#pragma once
// One special effect of an owned city item: its slot, kind and strength.
#include <cstdint>
#include <string>

#include "data/RecordCodec.h"

namespace game {

class UserItemEquipmentType : public Record<UserItemEquipmentType> {
 public:
  // The field table, in declaration order: drives codec, copy and text.
  static constexpr auto Fields() {
    return std::tuple{
        &UserItemEquipmentType::id_, &UserItemEquipmentType::specialtype_,
        &UserItemEquipmentType::specialValue_
    };
  }

  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getSpecialtype() const { return specialtype_; }
  void setSpecialtype(int32_t value) { specialtype_ = value; }
  int32_t getSpecialValue() const { return specialValue_; }
  void setSpecialValue(int32_t value) { specialValue_ = value; }

 private:
  int32_t id_ = 0;
  int32_t specialtype_ = 0;
  int32_t specialValue_ = 0;
};

}  // namespace game
