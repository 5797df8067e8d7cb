#pragma once
// A boss missile. For now what friendly bullets need of it: its hit points
// against being shot down and its death.
#include "platform/core/Component.h"

namespace game {

class Bullet_Self;

class BossBullet : public platform::Component {
 public:
  float hp = 0;
  bool isAlive = true;
  bool canBeDestroyed = false;

  // A missile that can be shot down loses 100 per bullet, whatever the
  // bullet's damage, and dies at 0 or less.
  void BeingHit(Bullet_Self&) {
    if (!canBeDestroyed || !isAlive) return;
    hp -= 100;
    if (hp <= 0) Die();
  }
  void Die() { isAlive = false; }
};

}  // namespace game
