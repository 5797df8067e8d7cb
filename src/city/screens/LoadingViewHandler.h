#pragma once
// The city's full-screen waiting overlays: the loading overlay around map
// loads and the tower's opening, and the connecting overlay around
// score-server requests. Each plays a character animation and a text whose
// dots grow and shrink.
#include "data/SceneWiring.h"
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
  // The scene's one LoadingViewHandler; null, with the wiring error logged, when it has none.
  static LoadingViewHandler* Required() { return SceneWiring::Need(instance, "LoadingViewHandler"); }

  platform::Ref<platform::SceneObject> loadingGroup;
  platform::Ref<platform::Label> mainLoadingText;
  platform::Ref<platform::AnimationController> characterLoadingImage;
  platform::Ref<platform::SceneObject> connectingLoadingGroup;
  platform::Ref<platform::Label> connectingLoadingText;
  platform::Ref<platform::AnimationController> connectingCharacterLoadingImage;

  void OnCreate() override {
    instance = this;
    ProfileNotices::cloudLoadingClosed.Subscribe(*this, [this] {
      if (instance.get() == this) DisableConnectingLoading();
    });
  }

  void EnableLoading();
  void DisableLoading();
  void EnableConnectingLoading();
  // Switches the character animation off, cancels the text's tween and hides the group.
  void DisableConnectingLoading();

 private:
  static void Show(platform::SceneObject* group, platform::Label* text, platform::AnimationController* character);
  static void Hide(platform::SceneObject* group, platform::Label* text, platform::AnimationController* character);
};

}  // namespace game
