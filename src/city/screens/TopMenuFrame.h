#pragma once
// The slide every top menu plays: opening shows the menu's group and grows
// its frame from 0 to the menu's height in 0.1 s with the camera moved
// aside; closing shrinks it back and hides the group at the end.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace game {

struct TopMenuFrame {
  // The tweens are bound to the frame, or to the owner when there is none.
  static void SlideOpen(platform::Component& owner, platform::Ref<platform::UiRect> frame,
                        platform::Ref<platform::SceneObject> group, float height, float cameraEdge);
  // When the slide ends the HUD's empty-screen catcher follows the screens
  // still open.
  static void SlideClosed(platform::Component& owner, platform::Ref<platform::UiRect> frame,
                          platform::Ref<platform::SceneObject> group, float height, float cameraEdge);
  static void SetHeight(platform::UiRect* frame, float h);
};

}  // namespace game
