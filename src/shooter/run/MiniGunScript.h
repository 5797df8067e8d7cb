#pragma once
// The side gunner's rotary gun: the barrels spin up while the trigger is
// held and fire only near full spin, so a shot comes about 3.2 s after the
// press and firing runs on briefly after the release.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleEmitter.h"

namespace game {

class MiniGunScript : public platform::Component {
 public:
  static constexpr float MG_CD_TIME = 0.025f;
  static constexpr float kSpinUp = 300.0f, kSpinDown = 200.0f, kMaxSpin = 1000.0f, kFireSpin = 950.0f;

  float SpreadAngle = 1;
  platform::Ref<platform::SceneObject> ShotPos;
  platform::Ref<platform::SceneObject> Tube;
  platform::Ref<platform::ParticleEmitter> ShotLight;
  float rotateSpeed = 0;
  bool firing = false;
  float mgCD = 0;

  void StartFire() { firing = true; }
  void StopFire() { firing = false; }
  void Setup() {}
  void dataInput() {}

  void OnUpdate() override;
};

}  // namespace game
