#pragma once
// Spins a stage helicopter's rotors in half turns; a shot-down helicopter
// stops them after the half turn in progress.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class HeliAni : public platform::Component {
 public:
  static constexpr float ROTOR_ROLL_TIME = 0.075f;

  platform::Ref<platform::SceneObject> MainRotor;
  platform::Ref<platform::SceneObject> TailRotor;
  bool isStop = false;

  void OnStart() override { Loop(); }
  void StopEngine() { isStop = true; }

 private:
  void Loop();
};

}  // namespace game
