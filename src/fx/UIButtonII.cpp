/*
 * Turns pointer events into button signals, sent as named messages to target and, for touch and
 * the two releases, also raised to code listeners. OnPointerDown starts a press, OnUpdate times it
 * for the long press, and OnPointerUp ends it as a release or a moved release. A flag per signal
 * switches its message on, and isWorking holds the messages back.
 */
#include "fx/UIButtonII.h"

#include "platform/core/Messages.h"
#include "platform/core/Time.h"

namespace game {

UIButtonII::UIButtonII() {
  onTouchListener.Subscribe([] {});
  onReleaseListener.Subscribe([] {});
}

// A copy keeps the settings; code listeners stay with the original.
UIButtonII::UIButtonII(const UIButtonII& o)
    : Component(o),
      target(o.target),
      customeMethodName(o.customeMethodName),
      methodName(o.methodName),
      ID(o.ID),
      isOntouch(o.isOntouch),
      isOnRelease(o.isOnRelease),
      isLongPressed(o.isLongPressed),
      isMovedRelease(o.isMovedRelease),
      isOnDrag(o.isOnDrag),
      isOntouchII(o.isOntouchII),
      isOnReleaseII(o.isOnReleaseII),
      canPressThrough(o.canPressThrough),
      callInfo(o.callInfo),
      isWorking(o.isWorking),
      longPressSeconds(o.longPressSeconds) {
  onTouchListener.Subscribe([] {});
  onReleaseListener.Subscribe([] {});
}

void UIButtonII::OnTouch() {
  // Touch listeners run even when the touch message is off or isWorking is set, unlike the release
  // listeners, which come after both checks.
  onTouchListener.Raise();
  if (isOntouch && !isWorking) sendSignal("OnTouch");
}

void UIButtonII::OnRelease() {
  if (!isOnRelease || isWorking) return;
  sendSignal("OnRelease");
  onReleaseListener.Raise();
}

void UIButtonII::OnMovedRelease() {
  if (!isMovedRelease || isWorking) return;
  sendSignal("OnMovedRelease");
  onReleaseListener.Raise();
}

void UIButtonII::OnLongPressed() {
  if (isLongPressed && !isWorking) sendSignal("OnLongPressed");
}
void UIButtonII::OnTouchII() {
  if (isOntouchII && !isWorking) sendSignal("OnTouchII");
}
void UIButtonII::OnReleaseII() {
  if (isOnReleaseII && !isWorking) sendSignal("OnReleaseII");
}
void UIButtonII::OnDrag() {
  if (isOnDrag && !isWorking) sendSignal("OnDrag");
}

void UIButtonII::sendSignal(std::string_view type) {
  // Without a custom name the method name is built from the signal, so "OnTouch" sends
  // "OnTouchTP"; this overwrites methodName.
  if (!customeMethodName) methodName = std::string(type) + "TP";
  platform::SceneObject* to = target.get();
  if (!to) return;
  switch (callInfo) {
    case callMethod::None: platform::Messages::Send(*to, methodName); break;
    case callMethod::NameOnly: platform::Messages::Send(*to, methodName, object().name()); break;
    case callMethod::IdOnly: platform::Messages::Send(*to, methodName, ID); break;
  }
}

void UIButtonII::OnPointerDown(platform::PointerEventData&) {
  pressed_ = true;
  longSent_ = false;
  pressedFor_ = 0.0f;
  OnTouch();
}

void UIButtonII::OnPointerUp(platform::PointerEventData& e) {
  pressed_ = false;
  platform::SceneObject* over = e.hit.get();
  bool overThis = false;
  // Walks up from the hit object, so letting go over a child of the button still counts as a
  // release. No hit object means a moved release.
  for (platform::Transform* t = over ? &over->transform() : nullptr; t; t = t->parent())
    if (&t->object() == &object()) overThis = true;
  if (overThis)
    OnRelease();
  else
    OnMovedRelease();
}

void UIButtonII::OnDrag(platform::PointerEventData&) {
  draged = true;
  OnDrag();
}

void UIButtonII::OnUpdate() {
  if (!pressed_ || longSent_) return;
  pressedFor_ += platform::Time::unscaledDelta;
  if (pressedFor_ >= longPressSeconds) {
    // Set before the signal, so that one press gives at most one long press.
    longSent_ = true;
    OnLongPressed();
  }
}

}  // namespace game
