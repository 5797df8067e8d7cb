#pragma once
// What the button press effects share: the resting scale, the pressed and
// popped factors, the target transform, and the per-frame ease back from a
// pop (0.03 a frame down to 1; a pressed factor below 1 is held).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace game {

class PressScaleEffect : public platform::Component {
 public:
  float DefaultScale = 1.0f;
  float DefaultScaleY = 1.0f;
  float scaleEffect = 1.2f;
  float selectEffect = 0.9f;
  float scale = 1.0f;
  platform::Ref<platform::Transform> rt;

  static constexpr float kEaseStep = 0.03f;

  // Shrinks while pressed (the button-driven effects first ask the button).
  virtual void SelectEffect() { SetFactor(selectEffect); }
  void PressEffect() { SetFactor(scaleEffect); }
  void OnExitSuddenly() { SetFactor(1.0f); }
  // scale = s, and the target's scale (s x DefaultScale, s x DefaultScaleY, s x DefaultScale).
  void SetFactor(float s);

  void OnUpdate() override;
};

}  // namespace game
