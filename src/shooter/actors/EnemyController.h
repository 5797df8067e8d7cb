#pragma once
// A police car's crew member on foot. For now what bullets and soldiers
// use: its life, its hit points and its hit routine.
#include "platform/core/Component.h"
#include "shooter/actors/Bullet_Self.h"

namespace game {

class EnemyController : public platform::Component {
 public:
  bool isAlive = true;
  float health = 0;

  bool GetIsAlive() const { return isAlive; }
  void BeingHit(Bullet_Self& bullet) {
    if (!isAlive) return;
    health -= bullet.GetDamage();
    if (health <= 0) isAlive = false;
  }
};

}  // namespace game
