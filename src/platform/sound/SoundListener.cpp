/*
 * Picks the first enabled listener that FindAll returns, or null without one.
 */
#include "platform/sound/SoundListener.h"

#include "platform/core/SceneObject.h"

namespace platform {

SoundListener* SoundListener::active() {
  for (SoundListener* l : FindAll<SoundListener>())
    if (l->enabled()) return l;
  return nullptr;
}

}  // namespace platform
