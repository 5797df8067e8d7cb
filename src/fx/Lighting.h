#pragma once
// An effect light: an optional blink off at the start, then a fade by
// `lighting` a second (its sign flipping at revOnTime), an optional hold, and
// an optional flicker between minLight and maxLight that can stop later.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Light.h"

namespace game {

class Lighting : public platform::Component {
 public:
  float lighting = 1.0f;
  platform::Ref<platform::Light> lightPower;
  bool flashFlg = false;
  float flashTimer = 0.3f;
  bool lightKeepFlg = false;
  float revOnTime = 0.0f;
  float keepOnTime = 0.0f;
  float keepTime = 0.0f;
  bool flashingFlg = false;
  float minLight = 0.0f;
  float maxLight = 1.0f;
  bool lightOffFlg = false;
  float flashingOff = 0.0f;
  float flashingOffPower = 0.0f;
  float flashingOffIntensity = 1.0f;

  void OnStart() override;
  void OnUpdate() override;

 private:
  platform::Routine flash();
  platform::Routine setRev();
  platform::Routine keepOn();
  platform::Routine setFlashingOff();
};

}  // namespace game
