#pragma once
// The ears of the scene: the master volume and pause of all sound, and the
// position positional sounds are heard from (the first enabled listener on
// an active object). Engine::Reset restores volume 1 and no pause.
#include "platform/core/Component.h"

namespace platform {

class SoundListener : public Component {
 public:
  inline static float volume = 1.0f;  // master, 0 to 1
  // While set, playback stands still (sources with ignoreListenerPause go on).
  inline static bool paused = false;

  static SoundListener* active();
};

}  // namespace platform
