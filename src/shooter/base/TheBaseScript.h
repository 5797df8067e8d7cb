#pragma once
// The 3D base. For now: shown or hidden.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class TheBaseScript : public platform::Component {
 public:
  inline static platform::Ref<TheBaseScript> instance;
  static platform::Ref<TheBaseScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  platform::Ref<platform::SceneObject> baseModel;
  bool isShown = false;
  void Switch(bool on) {
    isShown = on;
    if (auto* m = baseModel.get()) m->SetActive(on);
  }
};

}  // namespace game
