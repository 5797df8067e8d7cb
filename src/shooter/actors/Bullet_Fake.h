#pragma once
// A tracer: flies beside a player's bullet from the gun's muzzle, purely for
// show. It never hits anything.
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/TrailRenderer.h"

namespace game {

class Bullet_Fake : public platform::Component {
 public:
  float speedPerSecond = 0;
  float lifeTime = 0;
  float meter = 0;
  // Stored by the set-ups and never used.
  float damage = 0;
  float bulletType = 0;
  bool isTime = false;
  bool isMeter = false;
  bool isFirstFrame = false;
  platform::Ref<platform::TrailRenderer> TheTail;
  bool isEnding = false;

  void Setup_time(platform::Vec3 pos, platform::Vec3 euler, float speed, float life, float _damage, float type);
  void Setup_Meter(platform::Vec3 pos, platform::Vec3 euler, float speed, float meters, float _damage, float type);
  void SetScale(float ratio) { transform().SetLocalScale({ratio, ratio, ratio}); }

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroyed() override;
  void KillSelf();
};

}  // namespace game
