#pragma once
// The police car. For now what the run calls: its start and its close.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class PoliceCarController : public platform::Component {
 public:
  inline static platform::Ref<PoliceCarController> instance;
  static platform::Ref<PoliceCarController> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  bool isChasing = false;
  bool isAlive = true;
  // The car is destroyed and stops chasing.
  void Die() {
    isAlive = false;
    isChasing = false;
  }
  void GameStart() {
    if (object().activeInHierarchy()) isChasing = true;
  }
  void Closing() {
    isChasing = false;
    Unschedule("nextPos");
  }
};

}  // namespace game
