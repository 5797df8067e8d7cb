#pragma once
// The base room page. For now what the stage run calls on its way back.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "shooter/base/TobrinSupportScript.h"

namespace game {

class RealRoomScript : public platform::Component {
 public:
  inline static platform::Ref<RealRoomScript> instance;
  static platform::Ref<RealRoomScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  platform::Ref<TobrinSupportScript> TobrinSS;
  platform::Ref<platform::SceneObject> page;
  bool isShown = false;
  int32_t headerCount = 0;
  int32_t tutorChecks = 0;
  int32_t carChecks = 0;

  void SetupHeader() { ++headerCount; }
  void Switch(bool on) {
    isShown = on;
    if (auto* p = page.get()) p->SetActive(on);
  }
  void TutorCheck() { ++tutorChecks; }
  void CheckCar() { ++carChecks; }
};

}  // namespace game
