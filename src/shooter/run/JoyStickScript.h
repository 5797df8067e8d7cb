#pragma once
// The on-screen move stick: a background image with the knob as its first
// child. A touch or drag inside gives a direction of length at most 1 that
// the player reads each frame; letting go returns it to zero.
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"

namespace game {

class JoyStickScript : public platform::Component,
                       public platform::IPointerDownHandler,
                       public platform::IDragHandler,
                       public platform::IPointerUpHandler {
 public:
  inline static platform::Ref<JoyStickScript> Instance;
  static platform::Ref<JoyStickScript> GetInstance() { return Instance; }

  platform::Ref<platform::Image> bgImg;
  platform::Ref<platform::Image> joystickImg;
  // x to the right, z upward on the screen.
  platform::Vec3 inputVector{};

  void OnCreate() override { Instance = *this; }
  void OnStart() override;
  void OnPointerDown(platform::PointerEventData& e) override { OnDrag(e); }
  void OnDrag(platform::PointerEventData& e) override;
  void OnPointerUp(platform::PointerEventData&) override { Reset(); }
  // The stick at a screen point.
  void DragTo(platform::Vec2 screen);
  void Reset();
  float Horizontal() const;
  float Vertical() const;
};

}  // namespace game
