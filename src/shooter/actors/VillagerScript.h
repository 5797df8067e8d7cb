#pragma once
// A civilian on foot. For now what bullets and the registry use: its life, its
// hit points and its hit routines.
#include "platform/core/Component.h"
#include "shooter/actors/Bullet_Self.h"

namespace game {

class VillagerScript : public platform::Component {
 public:
  bool isAlive = true;
  float health = 0;

  bool GetIsAlive() const { return isAlive; }
  void BeingHit(Bullet_Self& bullet) { BeingHit(bullet.GetDamage()); }
  void BeingHit(float amount) {
    if (isAlive) health -= amount;
  }
};

}  // namespace game
