#include "rules/EquipmentGeneratorManager.h"

#include "profile/GameData.h"
#include "profile/UserItemEquipment.h"

namespace game {

std::shared_ptr<UserItemEquipment> EquipmentGeneratorManager::GeneratorBasicEquipment(EquipmentType type) {
  auto item = std::make_shared<UserItemEquipment>();
  item->setId(GameData::localAssetEquipmentUID());
  item->setIndex(0);
  item->setType(static_cast<int32_t>(type));
  item->setGunType(0);
  item->setLevel(1);
  item->setQuality(0);
  item->setRefreshCount(0);
  item->setIsNewItem(false);
  return item;
}

}  // namespace game
