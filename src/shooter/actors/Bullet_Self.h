#pragma once
// A bullet. For now what the player's hits read: its damage and whether it
// is marked car-damaging; its direction is its object's rotation.
#include "platform/core/Component.h"

namespace game {

class Bullet_Self : public platform::Component {
 public:
  float damage = 0;
  bool isDamageCar = false;

  float GetDamage() const { return damage; }
  bool GetIsDamageCar() const { return isDamageCar; }
  void SetDamageCar() { isDamageCar = true; }
};

}  // namespace game
