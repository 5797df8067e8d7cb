#pragma once
// The base of every boss. For now what bullets, soldiers and the registry
// use: its life, its hit points and the two hit routines.
#include "platform/core/Component.h"
#include "shooter/actors/Bullet_Self.h"

namespace game {

class BossController : public platform::Component {
 public:
  bool isAlive = true;
  float health = 100;
  float health_Max = 100;

  bool GetIsAlive() const { return isAlive; }
  virtual void BeingHit(Bullet_Self& bullet) { Damaged(bullet.GetDamage()); }
  virtual void BeingHit(float amount) { Damaged(amount); }

 protected:
  void Damaged(float amount) {
    if (!isAlive) return;
    health -= amount;
    if (health <= 0) isAlive = false;
  }
};

}  // namespace game
