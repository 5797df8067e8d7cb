#pragma once
// The room info panel of a bonus room or a shop: level, bonus, level-up for
// special points, and one assigned buddy who adds the room's buddy value.
#include <cstdint>
#include <vector>

#include "city/buildings/tower/TowerViewSelectBuddyBoxData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class TowerViewBuildingInfoHandler : public platform::Component {
 public:
  void StartButton(int32_t floor);
  void Refresh();
  void LevelUpButton();
  void SelectBuddyButton();
  void RemoveButton();
  void BonusDiscriptionButton();
  void CloseSelectBuddyButton();
  void CloseButton();
  // Whether any floor has that buddy assigned.
  static bool HasUsedBuddyMap(int32_t id);

  platform::Ref<platform::SceneObject> group;
  int32_t selectedFloor = 0;
  platform::Ref<platform::Image> roomIcon;
  platform::Ref<platform::Label> roomName;
  platform::Ref<platform::Label> roomLevel;
  platform::Ref<platform::Label> floorText;
  platform::Ref<platform::Image> bonusIcon;
  platform::Ref<platform::Label> bonusText;
  platform::Ref<platform::Label> costText;
  platform::Ref<platform::Label> levelupText;
  platform::Ref<platform::Label> desciptionText;
  platform::Ref<platform::SceneObject> buddyIcon;
  platform::Ref<platform::SceneObject> buddyIconGroup;
  platform::Ref<platform::Label> buddyBonusText;
  platform::Ref<platform::SceneObject> selectBuddyButton;
  platform::Ref<platform::SceneObject> removeBuddyButton;
  platform::Ref<platform::SceneObject> levelUpButton;
  platform::Ref<platform::SceneObject> maxLevelGroup;
  platform::Ref<platform::SceneObject> selectBuddyUI;
  platform::Ref<platform::SceneObject> selectBuddyGroup;
  std::vector<platform::Ref<TowerViewSelectBuddyBoxData>> boxes;
};

}  // namespace game
