/*
 * Plays the open and close slides by running a frame's height between 0 and the menu's height.
 * Each call first stops the slide the frame is still playing, so a quick open after a close, or
 * the reverse, leaves one slide in charge.
 */
#include "city/screens/TopMenuFrame.h"

#include "city/screens/InterfaceManager.h"
#include "city/world/SmoothCamera.h"
#include "platform/tweens/Tweens.h"

namespace game {

void TopMenuFrame::SetHeight(platform::UiRect* frame, float h) {
  if (frame) frame->SetSizeDelta({frame->sizeDelta().x, h});
}

void TopMenuFrame::SlideOpen(platform::Component& owner, platform::Ref<platform::UiRect> frame,
                             platform::Ref<platform::SceneObject> group, float height, float cameraEdge) {
  // A closing slide still running would otherwise hide the group at its end, just after it was
  // shown here.
  if (frame) platform::Tweens::KillTarget(*frame);
  if (group) group->SetActive(true);
  if (SmoothCamera* camera = SmoothCamera::Required()) camera->OpenMenu(cameraEdge);
  SetHeight(frame.get(), 0);
  platform::Tweens::Value(0.0f, height, 0.1f, [frame](float h) { SetHeight(frame.get(), h); })
      .SetEase(platform::Ease::Linear)
      .BindTo(frame ? static_cast<platform::Component&>(*frame) : owner);
}

void TopMenuFrame::SlideClosed(platform::Component& owner, platform::Ref<platform::UiRect> frame,
                               platform::Ref<platform::SceneObject> group, float height, float cameraEdge) {
  if (frame) platform::Tweens::KillTarget(*frame);
  if (SmoothCamera* camera = SmoothCamera::Required()) camera->CloseMenu(cameraEdge);
  platform::Tweens::Value(height, 0.0f, 0.1f, [frame](float h) { SetHeight(frame.get(), h); })
      .SetEase(platform::Ease::Linear)
      .OnComplete([group] {
        // The group goes off first, because the catcher is set from the screens still open.
        if (group) group->SetActive(false);
        if (InterfaceManager* hud = InterfaceManager::Required()) hud->EnableDisableEmptyScreenButton();
      })
      .BindTo(frame ? static_cast<platform::Component&>(*frame) : owner);
}

}  // namespace game
