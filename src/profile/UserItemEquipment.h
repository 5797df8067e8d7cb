#pragma once
// An owned city gun, mask or bag (EquipmentType 0, 1, 2) with its special
// effects keyed by slot 0 to quality - 1. An item of quality 0 holds an empty
// effect map, which every reader treats as no effects.
#include <cstdint>
#include <string>

#include "data/RecordCodec.h"
#include "profile/UserItemEquipmentType.h"

namespace game {

class UserItemEquipment : public Record<UserItemEquipment> {
 public:
  // The field table, in declaration order: drives codec, copy and text.
  static constexpr auto Fields() {
    return std::tuple{
        &UserItemEquipment::id_, &UserItemEquipment::index_, &UserItemEquipment::type_,
        &UserItemEquipment::gunType_, &UserItemEquipment::level_, &UserItemEquipment::quality_,
        &UserItemEquipment::refreshCount_, &UserItemEquipment::specialEffectMap_,
        &UserItemEquipment::isNewItem_
    };
  }

  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getIndex() const { return index_; }
  void setIndex(int32_t value) { index_ = value; }
  int32_t getType() const { return type_; }
  void setType(int32_t value) { type_ = value; }
  int32_t getGunType() const { return gunType_; }
  void setGunType(int32_t value) { gunType_ = value; }
  int32_t getLevel() const { return level_; }
  void setLevel(int32_t value) { level_ = value; }
  int32_t getQuality() const { return quality_; }
  void setQuality(int32_t value) { quality_ = value; }
  int32_t getRefreshCount() const { return refreshCount_; }
  void setRefreshCount(int32_t value) { refreshCount_ = value; }
  const std::shared_ptr<IntMap<UserItemEquipmentType>>& getSpecialEffectMap() const { return specialEffectMap_; }
  // Stores that very map; an empty pointer stands for a new empty map.
  void setSpecialEffectMap(std::shared_ptr<IntMap<UserItemEquipmentType>> value) { specialEffectMap_ = value ? std::move(value) : NewIntMap<UserItemEquipmentType>(); }
  bool getIsNewItem() const { return isNewItem_; }
  void setIsNewItem(bool value) { isNewItem_ = value; }

 private:
  int32_t id_ = 0;
  int32_t index_ = 0;
  int32_t type_ = 0;
  int32_t gunType_ = 0;
  int32_t level_ = 0;
  int32_t quality_ = 0;
  int32_t refreshCount_ = 0;
  std::shared_ptr<IntMap<UserItemEquipmentType>> specialEffectMap_ = NewIntMap<UserItemEquipmentType>();
  bool isNewItem_ = true;
};

}  // namespace game
