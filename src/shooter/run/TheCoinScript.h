#pragma once
// A dropped coin: lies for 10 seconds, is collected by the player's touch or
// flies to the player by itself, and adds its value to the coins unsaved.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleEmitter.h"

namespace game {

class TheCoinScript : public platform::Component {
 public:
  static constexpr float COIN_LIFE_TIME = 10.0f;
  inline static platform::Ref<TheCoinScript> instance;
  static platform::Ref<TheCoinScript> GetInstance() { return instance; }

  platform::Ref<platform::SceneObject> parent;
  platform::Ref<platform::ParticleEmitter> coin_part;
  float life_timer = 0;
  float value = 0;
  bool isAlive = false;
  bool isFlyToPlayer = false;

  void OnCreate() override;
  void OnUpdate() override;
  void OnOverlapBegin(platform::Collider& other) override;

  void Setup(float _value, bool flyToPlayer);
  void PickUp();
  void FlyToPlayer();
  void repos();
};

}  // namespace game
