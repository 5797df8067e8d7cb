/*
 * Turns a touch on the stick's background into a direction and moves the knob to match. Touch down
 * and drag both lead to DragTo, which stores inputVector; Horizontal and Vertical read it, falling
 * back on the input axes when their part is 0.
 */
#include "shooter/run/JoyStickScript.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiRect.h"

namespace game {
namespace {

platform::UiRect* RectOf(const platform::Ref<platform::Image>& img) {
  platform::Image* i = img.get();
  return i ? i->object().Get<platform::UiRect>() : nullptr;
}

}  // namespace

void JoyStickScript::OnStart() {
  bgImg = object().Get<platform::Image>();
  joystickImg = nullptr;
  if (object().transform().childCount() > 0)
    joystickImg = object().transform().GetChild(0).object().Get<platform::Image>();
  inputVector = {0, 0, 0};
}

void JoyStickScript::OnDrag(platform::PointerEventData& e) { DragTo(e.position); }

void JoyStickScript::DragTo(platform::Vec2 screen) {
  platform::UiRect* bg = RectOf(bgImg);
  if (!bg) return;
  platform::Vec2 local;
  if (!bg->ScreenToLocal(screen, local)) return;
  platform::Vec2 size = bg->size();
  // A background without width or height would make the division below fail.
  if (size.x == 0 || size.y == 0) return;
  // Local x 50 on a background 200 wide gives 0.25, and the knob then moves 0.25 * 200 / 1.8,
  // about 28.
  platform::Vec3 v{local.x / size.x, 0, local.y / size.y};
  if (v.magnitude() > 1.0f) v = v.normalized();
  inputVector = v;
  if (platform::UiRect* knob = RectOf(joystickImg))
    knob->SetAnchoredPosition({inputVector.x * size.x / 1.8f, inputVector.z * size.y / 1.8f});
}

void JoyStickScript::Reset() {
  inputVector = {0, 0, 0};
  if (platform::UiRect* knob = RectOf(joystickImg)) knob->SetAnchoredPosition({0, 0});
}

float JoyStickScript::Horizontal() const {
  return inputVector.x != 0 ? inputVector.x : platform::Input::GetAxis("Horizontal");
}

float JoyStickScript::Vertical() const {
  return inputVector.z != 0 ? inputVector.z : platform::Input::GetAxis("Vertical");
}

}  // namespace game
