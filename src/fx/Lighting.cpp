/*
 * Four routines started together each wait out their own delay and then change a flag, the rate or
 * the light itself; OnUpdate reads these each frame to set the intensity. A delay of 0 or less
 * leaves its routine without effect.
 */
#include "fx/Lighting.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace game {

namespace {
// A light's intensity never goes below 0.
void SetIntensity(platform::Light& l, float v) { l.intensity = std::max(v, 0.0f); }
}  // namespace

void Lighting::OnStart() {
  lightPower = object().Get<platform::Light>();
  StartRoutine(flash());
  StartRoutine(setRev());
  StartRoutine(keepOn());
  StartRoutine(setFlashingOff());
}

platform::Routine Lighting::flash() {
  if (!flashFlg) co_return;
  if (auto* l = lightPower.get()) l->SetEnabled(false);
  co_await platform::Wait(flashTimer);
  // The light is fetched again because it may have gone during the wait.
  if (auto* l = lightPower.get()) l->SetEnabled(true);
}

platform::Routine Lighting::setRev() {
  if (revOnTime <= 0) co_return;
  co_await platform::Wait(revOnTime);
  // With a positive rate, the fade turns into a brightening.
  lighting = -lighting;
}

platform::Routine Lighting::keepOn() {
  if (keepOnTime <= 0) co_return;
  co_await platform::Wait(keepOnTime);
  lightKeepFlg = true;
}

platform::Routine Lighting::setFlashingOff() {
  if (flashingOff <= 0) co_return;
  co_await platform::Wait(flashingOff);
  flashingFlg = false;
  // With a flashingOffPower of 0, the light keeps its intensity and rate when the flicker ends.
  if (flashingOffPower > 0) {
    if (auto* l = lightPower.get()) SetIntensity(*l, flashingOffIntensity);
    lighting = flashingOffPower;
  }
}

void Lighting::OnUpdate() {
  platform::Light* light = lightPower.get();
  if (!light) return;
  const float dt = platform::Time::delta;
  if (flashingFlg) {
    // The direction turns once a limit is reached or passed: with lighting = 2 and dt = 0.1 each
    // frame moves the intensity by 0.2, so it can overshoot by up to that much.
    if (lightOffFlg) {
      SetIntensity(*light, light->intensity - lighting * dt);
      if (light->intensity <= minLight) lightOffFlg = false;
    } else {
      SetIntensity(*light, light->intensity + lighting * dt);
      if (light->intensity > maxLight) lightOffFlg = true;
    }
  } else if (light->intensity > 0 && light->enabled() && !lightKeepFlg) {
    SetIntensity(*light, light->intensity - lighting * dt);
  }
  // A keepTime of 0 sets no limit, so the hold then lasts.
  if (lightKeepFlg && keepTime > 0) {
    keepTime -= dt;
    if (keepTime <= 0) lightKeepFlg = false;
  }
}

}  // namespace game
