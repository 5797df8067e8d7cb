#pragma once
// A pulsing highlight ring behind a button: while its object is enabled the
// ring grows to scaleSize and its group fades out (after a 1 s wait), both
// over scaleSpeed seconds, again and again. With callByCode it runs only
// when told.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiGroup.h"

namespace game {

class ButtonEffect : public platform::Component {
 public:
  float scaleSize = 1.4f;
  float scaleSpeed = 1.3f;
  bool callByCode = false;
  platform::Ref<platform::Image> effectImage;
  platform::Ref<platform::UiGroup> effectCanvasGroup;

  void OnActivate() override;
  void OnDeactivate() override;

  bool Check() const { return effectImage && effectCanvasGroup; }
  void EnableEffect();
  void DisableEffect();
};

}  // namespace game
