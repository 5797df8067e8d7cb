#pragma once
// The talent screen, a top screen of the city HUD: the three talent slots
// of the battle HUD at the top, the whole talent table as a list below and
// a detail panel of the talent last tapped. A talent goes into the edited
// slot once the player's level reaches its unlock level, and sits in at
// most one slot. Choices are written straight into the profile's slot map,
// which the battle HUD's talent buttons read; the screen never saves.
#include <array>
#include <cstdint>
#include <vector>

#include "data/SceneWiring.h"
#include "city/screens/TalentViewBoxData.h"
#include "fx/BaseBoxData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace game {

class TalentViewHandler : public platform::Component {
 public:
  static constexpr float kFrameHeight = 750;
  static constexpr int32_t kSlots = 3;
  inline static platform::Ref<TalentViewHandler> instance;
  // The scene's one TalentViewHandler; null, with the wiring error logged, when it has none.
  static TalentViewHandler* Required() { return SceneWiring::Need(instance, "TalentViewHandler"); }
  // Becomes the scene's talent screen, which the city tutorial opens,
  // closes and points at.
  void OnCreate() override;

  bool isOpen() const { return group && group->activeSelf(); }
  void OpenMenuButton();
  void CloseMenuButton();
  // Makes slot 0, 1 or 2 the edited one and shows its talent.
  void SelectTalentButton(int32_t in_index);
  // Shows talent `in_index` and puts it into the edited slot when it is
  // unlocked and no other slot holds it; then redraws everything.
  void SetDetailInfo(int32_t in_index);
  // Redraws the list boxes.
  void Refresh();
  // Flashes the edited slot's highlight.
  void ChangedTalentEffect();
  // The marker anchor of the first list box showing that talent, or null.
  platform::SceneObject* getSelectedPosition(int32_t in_index) const;
  // The talent id in the edited slot.
  int32_t viewTalentIndex() const;
  // True when no slot other than the edited one holds the talent.
  bool IsFree(int32_t in_index) const;

  int32_t currentView = 0;
  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::UiRect> frame;
  platform::Ref<platform::SceneObject> selectedBoxImageTop;
  platform::Ref<platform::SceneObject> selectedBoxImageBottom;
  std::array<platform::Ref<BaseBoxData>, kSlots> talents;
  std::vector<platform::Ref<TalentViewBoxData>> boxes;
  std::vector<bool> _tempIsNewList;
  platform::Ref<platform::Label> nameText;
  platform::Ref<platform::Label> description;
  platform::Ref<platform::Image> talentIcon;
  platform::Ref<platform::Button> closeButton;
};

}  // namespace game
