/*
 * Deactivates its object `time` seconds after activation, first stopping earlier countdowns so
 * none cuts this one short.
 */
#include "fx/AutoDisable.h"

#include "platform/core/SceneObject.h"

namespace game {

void AutoDisable::OnActivate() {
  StopAllRoutines();
  StartRoutine(HideAfter(time));
}

platform::Routine AutoDisable::HideAfter(float seconds) {
  co_await platform::Wait(seconds);
  object().SetActive(false);
}

}  // namespace game
