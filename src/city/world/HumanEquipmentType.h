#pragma once
// The equipment slots of a character rig, by position. A slot is the model
// part whose object name equals the member's name; the four gun slots follow
// the city's gun types 0 to 3 (slot = gun type + 2).
#include <cstdint>
#include <string_view>

namespace game {

enum class HumanEquipmentType : int32_t { Mask = 0, Bag = 1, Hand_Gun = 2, Machine_Gun = 3, Sniper = 4, Shotgun = 5 };

inline constexpr int32_t kHumanEquipmentTypeCount = 6;

// The part name of a slot; empty outside 0..5.
constexpr std::string_view HumanEquipmentTypeName(int32_t slot) {
  constexpr std::string_view kNames[] = {"Mask", "Bag", "Hand_Gun", "Machine_Gun", "Sniper", "Shotgun"};
  return slot >= 0 && slot < kHumanEquipmentTypeCount ? kNames[slot] : std::string_view{};
}

}  // namespace game
