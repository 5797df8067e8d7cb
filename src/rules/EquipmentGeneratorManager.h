#pragma once
// Makes the city world's equipment items (guns, masks and bags the player
// owns). Ids come from the profile's item counter; every new item except the
// basic one goes straight into the player's owned map of its kind. Draws
// come from the engine's shared random source. Nothing here saves.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/IntMap.h"
#include "rules/Formula.h"

namespace game {

class UserItemEquipment;
class UserItemEquipmentType;

struct EquipmentGeneratorManager {
  // The boss reward: kind, model, weapon kind, quality (weighted by the
  // current floor) and effects drawn after re-seeding the random source from
  // the millisecond of the device's local time; the tutorial's first rewards
  // are fixed level-10 items.
  static std::shared_ptr<UserItemEquipment> RandomGeneratorEquipment();
  // A spin-wheel or daily-reward item of the given quality, weapon kind and
  // kind; an Item kind is added to no map.
  static std::shared_ptr<UserItemEquipment> RandomCustomEquipment(int32_t stars, int32_t gun, EquipmentType type);
  // Draws the item's effects anew (as many as it has) and counts the re-roll.
  static void RefreshEquipmentSpecialEffect(const std::shared_ptr<UserItemEquipment>& item);

  // A quality by the floor's weights; never 0.
  static int32_t RandQuality(int32_t floor);
  static int32_t RandQuality();
  // An effect id by the table's weights, among the effects that may repeat or
  // are not in chosen; 0 when none can be drawn.
  static int32_t RandSpecialEffect(const std::vector<int32_t>& chosen);
  // The exclusive upper bound of an effect's value at that quality.
  static int32_t RandMaxValue(int32_t maxValue, int32_t quality);
  // A new item's level: two above the best owned item of its kind, within
  // the quality's level cap.
  static int32_t getEquipmentMaxLevel(EquipmentType type, int32_t quality);
  // The quality weights of a floor, by quality (slots from 4 on only while
  // they apply).
  static std::vector<float> QualityWeights(int32_t floor);

  // A plain item added to no map: the next item id, index 0, the kind,
  // gun type 0, level 1, quality 0, no re-rolls, no effects, not new.
  static std::shared_ptr<UserItemEquipment> GeneratorBasicEquipment(EquipmentType type);
  // Draws qualities for the floors 3, 6, 9 ... below value and drops the tally.
  static void RandomGenerateEquipmentTest(int32_t value);

 private:
  // count effects in slots 0 to count - 1, bounds by quality.
  static std::shared_ptr<IntMap<UserItemEquipmentType>> MakeEffects(int32_t count, int32_t quality);
};

}  // namespace game
