#pragma once
// The game's own touch button: its signals (touch, release, moved release,
// long press, drag and the second touch pair) send a named message to a
// target object and run code listeners. Pointer events of its object drive
// it: down is a touch, up over the button a release, up elsewhere a moved
// release, a drag a drag, and a press held for longPressSeconds a long press.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/PointerEvents.h"

namespace game {

class UIButtonII : public platform::Component,
                   public platform::IPointerDownHandler,
                   public platform::IPointerUpHandler,
                   public platform::IDragHandler {
 public:
  enum class callMethod : int32_t { None = 0, NameOnly = 1, IdOnly = 2 };

  platform::Ref<platform::SceneObject> target;
  bool customeMethodName = false;
  std::string methodName;
  int32_t ID = 0;
  bool isOntouch = false;
  bool isOnRelease = false;
  bool isLongPressed = false;
  bool isMovedRelease = false;
  bool isOnDrag = false;
  bool isOntouchII = false;
  bool isOnReleaseII = false;
  bool canPressThrough = false;  // read by no operation
  platform::Event<> onTouchListener;
  platform::Event<> onReleaseListener;
  bool draged = false;
  callMethod callInfo = callMethod::None;
  bool isWorking = false;

  float longPressSeconds = 0.5f;

  UIButtonII();
  UIButtonII(const UIButtonII& o);

  void OnTouch();
  void OnRelease();
  void OnMovedRelease();
  void OnLongPressed();
  void OnTouchII();
  void OnReleaseII();
  void OnDrag();
  void sendSignal(std::string_view type);
  void reNew() { draged = false; }
  bool GetIsDraged() const { return draged; }
  void stopWorking() { isWorking = false; }
  void playClick() {}
  void ScaleEffect() {}

  void OnPointerDown(platform::PointerEventData& e) override;
  void OnPointerUp(platform::PointerEventData& e) override;
  void OnDrag(platform::PointerEventData& e) override;
  void OnUpdate() override;
  void OnDestroyed() override { target = nullptr; }

 private:
  bool pressed_ = false;
  bool longSent_ = false;
  float pressedFor_ = 0.0f;
};

}  // namespace game
