/*
 * Picks the first enabled listener that FindAll returns, or null when none is enabled.
 */
#include "platform/SoundListener.h"

#include "platform/SceneObject.h"

namespace platform {

SoundListener* SoundListener::active() {
  for (SoundListener* l : FindAll<SoundListener>())
    if (l->enabled()) return l;
  return nullptr;
}

}  // namespace platform
