#pragma once
// A tracer: shows a bullet's flight and nothing else.
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"

namespace game {

class Bullet_Fake : public platform::Component {
 public:
  float speed = 0, life = 0, distance = 0, damage = 0, kind = 0, scale = 1;
  void SetScale(float s) { scale = s; }

  void Setup_time(platform::Vec3 pos, platform::Vec3 euler, float _speed, float _life, float _damage, float _kind) {
    object().transform().SetPosition(pos);
    object().transform().SetEulerAngles(euler);
    speed = _speed;
    life = _life;
    damage = _damage;
    kind = _kind;
  }
  void Setup_Meter(platform::Vec3 pos, platform::Vec3 euler, float _speed, float meters, float _damage, float _kind) {
    object().transform().SetPosition(pos);
    object().transform().SetEulerAngles(euler);
    speed = _speed;
    distance = meters;
    damage = _damage;
    kind = _kind;
  }
};

}  // namespace game
