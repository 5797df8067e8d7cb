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
  // Starts acting; each boss supplies its own.
  virtual void StartAI() {}
  // The boss's own part of dying, run before it is marked dead.
  virtual void DieSub() {}
  virtual void BeingHit(Bullet_Self& bullet) { Damaged(bullet.GetDamage()); }
  virtual void BeingHit(float amount) { Damaged(amount); }

 protected:
  void Damaged(float amount) {
    if (!isAlive) return;
    health -= amount;
    if (health <= 0) {
      DieSub();
      isAlive = false;
    }
  }
};

}  // namespace game
