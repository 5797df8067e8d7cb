#pragma once
// The shooter world's one player. For now what the stage run calls: its
// camera between base and play, its health, and whether it mans the car.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class PlayerController : public platform::Component {
 public:
  inline static platform::Ref<PlayerController> instance;
  static platform::Ref<PlayerController> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  // 0 the base, 1 play.
  int32_t cameraMode = 0;
  float HP = 0;
  float MaxHP = 0;
  bool isCarFighter = false;

  void SwitchCamera(int32_t mode) { cameraMode = mode; }
  void SetHP(int32_t maxHp) {
    MaxHP = static_cast<float>(maxHp);
    HP = MaxHP;
  }
  bool CheckIsCarFighter() const { return isCarFighter; }
};

}  // namespace game
