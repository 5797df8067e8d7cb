#pragma once
// Plays and cross-fades named animation states on the animation controller of
// its own object. While locked (`_isLook`) every play and cross-fade request
// is ignored; the speed and the switch-on happen even when the clip is
// missing, so a fighter without a clip still stands in the right mode.
#include <cstdint>
#include <string>

#include "platform/anim/AnimationController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class AnimatorHandler : public platform::Component {
 public:
  void Play(const std::string& name);
  void Play(const std::string& name, float speed);
  void Play(const std::string& name, int32_t layer, float speed);
  void CrossFade(const std::string& name);
  void CrossFade(const std::string& name, float speed);
  void CrossFade(const std::string& name, int32_t layer, float speed);

  // These ignore the lock.
  void setIsLook(bool look) { _isLook = look; }
  void Enable(bool on);
  void Stop() { Enable(false); }
  // Seconds of the first clip of that name; 0 when there is none.
  float Length(const std::string& name);
  // 1 without a controller.
  float Speed();
  bool IsPlaying(const std::string& name);
  bool HasAnimationClip(const std::string& name);

  bool _isLook = false;

  // The controller of this object, found at the first use and kept.
  platform::AnimationController* ani();

 private:
  // Speed and switch-on; the controller when the clip is present.
  platform::AnimationController* Prepare(const std::string& name, float speed);
  platform::Ref<platform::AnimationController> _ani;
};

}  // namespace game
