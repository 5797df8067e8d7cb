#pragma once
// The kill combo banner: three or more enemies down, each within 0.3 s of
// the one before, show "combo x N" 0.3 s after the last. Decoration only.
#include <array>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"

namespace game {

class ComboHandler : public platform::Component {
 public:
  static constexpr float kWindow = 0.3f;
  inline static platform::Ref<ComboHandler> instance;
  void OnCreate() override;

  // One enemy or boss down.
  void AddCombo();
  void EnableCombo();
  void DisableCombo();
  void setGradientColor(int32_t in_counter);
  void PSEffect(platform::Vec3 in_position);
  void ResetText();

  platform::Ref<platform::SceneObject> group;
  int32_t comboKillCount = 0;
  float _preComboTime = 0;
  platform::Ref<platform::Label> comboKillText;
  platform::Ref<platform::UiGroup> canvasGroup;
  platform::Ref<platform::SceneObject> psSmallSuccess;
  std::array<platform::Ref<platform::Label>, 4> texts;
  platform::Ref<platform::Image> comboFrame;
  // The banner's two timers, each cancelled by itself.
  platform::Ref<platform::SceneObject> showTimer;
  platform::Ref<platform::SceneObject> hideTimer;
  int32_t shownCombo = 0;
};

}  // namespace game
