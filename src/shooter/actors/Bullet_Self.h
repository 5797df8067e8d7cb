#pragma once
// A real bullet. For now what the player sets and its hits read: where it
// starts, its angles, speed, life or distance, damage and type, and its
// marks (the player's, critical, piercing, car-damaging, its tracer). The
// flight and the hit tests belong to the bullets' own code.
#include <cstdint>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shooter/actors/Bullet_Fake.h"

namespace game {

enum class BulletType : int32_t { Normal = 0, Explode = 1, Stun = 2, Smoke = 3 };

class Bullet_Self : public platform::Component {
 public:
  float damage = 0;
  float speed = 0;
  float life = 0;      // seconds; 0 for a distance set-up
  float distance = 0;  // metres; 0 for a time set-up
  BulletType type = BulletType::Normal;
  bool isDamageCar = false;
  bool isPlayer = false;
  bool isCri = false;
  bool isPenetrate = false;
  platform::Ref<Bullet_Fake> fake;
  bool falls = false;
  float explodeDamage = 0;
  float explodeRadius = 0;
  int32_t model = 0;
  float scale = 1;

  void Setup_time(platform::Vec3 pos, platform::Vec3 euler, float _speed, float _life, float _damage, BulletType _type) {
    Place(pos, euler);
    speed = _speed;
    life = _life;
    damage = _damage;
    type = _type;
  }
  void Setup_Meter(platform::Vec3 pos, platform::Vec3 euler, float _speed, float meters, float _damage, BulletType _type) {
    Place(pos, euler);
    speed = _speed;
    distance = meters;
    damage = _damage;
    type = _type;
  }
  void SetFake(Bullet_Fake& f) { fake = f; }
  bool isFriendly = true;
  // A hostile bullet: it hurts the player's side.
  void SetEnemy() { isFriendly = false; }
  // The model of a bullet that flies without a tracer is shown.
  bool canSeeBullet = false;
  void SetCanSeeBullet() { canSeeBullet = true; }
  void SetisPlayer() { isPlayer = true; }
  void SetPenetrate() { isPenetrate = true; }
  void SetCri(int32_t) { isCri = true; }
  void SetFallSpeed(bool gravity, float, bool) { falls = gravity; }
  void SetExplode(float _damage, float radius) {
    explodeDamage = _damage;
    explodeRadius = radius;
  }
  void ChangeModel(int32_t id) { model = id; }
  void SetScale(float s) { scale = s; }
  float GetDamage() const { return damage; }
  bool GetIsDamageCar() const { return isDamageCar; }
  void SetDamageCar() { isDamageCar = true; }

 private:
  void Place(platform::Vec3 pos, platform::Vec3 euler) {
    object().transform().SetPosition(pos);
    object().transform().SetEulerAngles(euler);
  }
};

}  // namespace game
