#pragma once
// The view pad: tracks the finger that drags on the right half of the screen
// so the player can turn the view by the drag of each frame. The engine has
// no desktop editor platform, so the mouse path of the editor is left out;
// `mouseControll` is kept as the scene setting the player reads.
#include <cstdint>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class FPSInputter : public platform::Component {
 public:
  inline static platform::Ref<FPSInputter> instance;
  static platform::Ref<FPSInputter> GetInstance() { return instance; }

  bool mouseControll = false;
  platform::Vec3 DownPos{};
  platform::Vec3 Input_V3{};
  bool isPressing = false;
  int32_t fingerNo = 0;

  void OnCreate() override { instance = *this; }
  void OnUpdate() override;

  void PointerDown();
  void PointerUp() { Reset(); }
  platform::Vec3 GetPadInput() const { return Input_V3 - DownPos; }
  void MovedCam();
  void Reset();
  bool CanUseMouse() const { return mouseControll; }

 private:
  // The tracked finger's position now; false when there is no touch at all.
  bool Current(platform::Vec3& out) const;
};

}  // namespace game
