#pragma once
// The teammate screen's panel for the viewed seat's buddy: name, gun, level,
// attack with its bars, and the level-up button.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace game {

class TeammateViewDetailData : public platform::Component {
 public:
  static constexpr float kBaseBarWidth = 164;
  static constexpr float kExtraBarWidth = 36;
  // The layer the buddy's turning model is drawn on.
  static constexpr const char* kModelLayer = "UI3Dmodel_Teammate";

  void SetDetailData(int32_t id);
  // Buys one level for the viewed seat's buddy (not past its maximum).
  void LevelUpBuddyButton();
  void RemoveButton();
  void CloseButton();
  int32_t _currentBuddyId() const;

  platform::Ref<platform::Image> starIcon;
  platform::Ref<platform::Label> buddyName;
  platform::Ref<platform::Image> gunTypeIcon;
  platform::Ref<platform::Label> gunTypeText;
  platform::Ref<platform::SceneObject> modelImage;
  platform::Ref<platform::Label> buddyLevel;
  platform::Ref<platform::Label> levelupCostText;
  platform::Ref<platform::Label> attackText;
  platform::Ref<platform::Image> levelUpButton;
  platform::Ref<platform::SceneObject> model;
  platform::Ref<platform::SceneObject> rotatePoint;
  platform::Ref<platform::UiRect> baseBar;
  platform::Ref<platform::UiRect> extraBar;
  int32_t _tempModelId = -1;
  int32_t _attack = 0;
};

}  // namespace game
