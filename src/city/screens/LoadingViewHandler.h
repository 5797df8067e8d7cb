#pragma once
// The city's full-screen waiting overlays. For now only hiding the
// "connecting" overlay; showing it and the loading overlay come with the
// city screens.
#include "platform/AnimationController.h"
#include "platform/Component.h"
#include "platform/Label.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace game {

class LoadingViewHandler : public platform::Component {
 public:
  inline static platform::Ref<LoadingViewHandler> instance;

  platform::Ref<platform::SceneObject> connectingLoadingGroup;
  platform::Ref<platform::Label> connectingLoadingText;
  platform::Ref<platform::AnimationController> connectingCharacterLoadingImage;

  void OnCreate() override { instance = this; }

  // Switches the character animation off, cancels the text's tween and hides the group.
  void DisableConnectingLoading();
};

}  // namespace game
