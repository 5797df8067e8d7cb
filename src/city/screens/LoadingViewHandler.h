#pragma once
// The city's full-screen waiting overlays. For now only hiding the
// "connecting" overlay; showing it and the loading overlay come with the
// city screens.
#include "platform/anim/AnimationController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "profile/ProfileNotices.h"

namespace game {

class LoadingViewHandler : public platform::Component {
 public:
  inline static platform::Ref<LoadingViewHandler> instance;

  platform::Ref<platform::SceneObject> connectingLoadingGroup;
  platform::Ref<platform::Label> connectingLoadingText;
  platform::Ref<platform::AnimationController> connectingCharacterLoadingImage;

  void OnCreate() override {
    instance = this;
    ProfileNotices::cloudLoadingClosed.Subscribe(*this, [this] {
      if (instance.get() == this) DisableConnectingLoading();
    });
  }

  // Switches the character animation off, cancels the text's tween and hides the group.
  void DisableConnectingLoading();
};

}  // namespace game
