#pragma once
// A boss missile. For now what friendly bullets need of it: its hit points
// against being shot down and its death; and what the player needs of it
// when it hits: its kind and its damage handed to a bullet.
#include <cstdint>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "shooter/actors/Bullet_Self.h"

namespace game {

enum class BossBulletType : int32_t { Rocket = 0, Missile = 1, Bullet = 2 };

class BossBullet : public platform::Component {
 public:
  float hp = 0;
  bool isAlive = true;
  bool canBeDestroyed = false;
  BossBulletType bulletType = BossBulletType::Rocket;
  float damage = 0;

  // A missile that can be shot down loses 100 per bullet, whatever the
  // bullet's damage, and dies at 0 or less.
  void BeingHit(Bullet_Self&) {
    if (!canBeDestroyed || !isAlive) return;
    hp -= 100;
    if (hp <= 0) Die();
  }
  // Launched from `pos` towards `target`, alive with its kind and damage.
  void Setup_Target(platform::Vec3 pos, platform::Vec3 target, float speed, float life, float _damage,
                    BossBulletType type) {
    transform().SetPosition(pos);
    transform().LookAt(target);
    (void)speed;
    (void)life;
    damage = _damage;
    bulletType = type;
    isAlive = true;
    canBeDestroyed = type == BossBulletType::Missile;
    hp = type == BossBulletType::Missile ? 400.0f : 100.0f;
  }
  void Die() { isAlive = false; }

  BossBulletType GetBulletType() const { return bulletType; }
  // Gives that bullet the boss bullet's damage.
  void BecomeBulletSelf(Bullet_Self& bullet) const { bullet.damage = damage; }
};

}  // namespace game
