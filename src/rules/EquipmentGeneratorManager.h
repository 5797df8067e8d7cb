#pragma once
// Makes the city world's equipment items (guns, masks and bags the player
// owns). Ids come from the profile's item counter.
#include <memory>

#include "rules/Formula.h"

namespace game {

class UserItemEquipment;

struct EquipmentGeneratorManager {
  // A plain item added to no map: the next item id, index 0, the kind,
  // gun type 0, level 1, quality 0, no re-rolls, no effects, not new.
  static std::shared_ptr<UserItemEquipment> GeneratorBasicEquipment(EquipmentType type);
};

}  // namespace game
