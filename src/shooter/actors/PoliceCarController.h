#pragma once
// The police car. For now what the run calls (its start and its close) and
// what bullets and soldiers use (its life, hit points and hit routines).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shooter/actors/Bullet_Self.h"

namespace game {

class PoliceCarController : public platform::Component {
 public:
  inline static platform::Ref<PoliceCarController> instance;
  static platform::Ref<PoliceCarController> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  bool isChasing = false;
  bool isAlive = true;
  float health = 0;

  bool GetIsAlive() const { return isAlive; }
  void BeingHit(Bullet_Self& bullet) { BeingHit(bullet.GetDamage()); }
  void BeingHit(float amount) {
    if (!isAlive) return;
    health -= amount;
    if (health <= 0) isAlive = false;
  }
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
