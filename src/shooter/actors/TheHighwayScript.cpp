#include "shooter/actors/TheHighwayScript.h"

#include "platform/core/SceneObject.h"
#include "shooter/run/CarController.h"

namespace game {

void TheHighwayScript::Exit() {
  isRunning = false;
  if (auto* car = CarController::GetInstance().get()) car->ReturnCar();
  platform::Destroy(object());
}

}  // namespace game
