#pragma once
// A boss projectile: a rocket, a slow missile the player can shoot down, or
// a heavy bullet, each flying straight at a target point. While new it
// shows a red warning ring over its screen position and lights the left or
// right caution arrow when it comes from the side. It hurts the player on
// contact through the player's own hit routine for boss missiles.
#include <cstdint>
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/ui/UiRect.h"

namespace game {

class Bullet_Self;
class HpBarScript;

enum class BossBulletType : int32_t { Rocket = 0, Missile = 1, Bullet = 2 };

class BossBullet : public platform::Component {
 public:
  static constexpr float kNoLimit = 100000000.0f;
  static constexpr float kRingTime = 0.4f;
  // A dead missile lingers this long so its explosion can play.
  static constexpr float kLinger = 3.0f;
  static constexpr const char* kNameMark = "_bossMissleBullet";

  // Raised once when a missile leaves play (dies or is destroyed): the road
  // boss drops it from its list of live missiles, so the list never holds a
  // destroyed one.
  inline static platform::Event<BossBullet&> onLeave;

  int32_t PREDICT_FPS = 30;
  std::vector<platform::Ref<platform::BoxCollider>> hitBox;
  // 0 the rocket body, 1 the missile body, 2 the bullet body; each carries a
  // relay of its trigger contacts.
  std::vector<platform::Ref<platform::SceneObject>> Model;
  platform::Ref<platform::ParticleEmitter> Explode;
  platform::Ref<platform::UiRect> redRing;
  platform::Ref<HpBarScript> HpBar;
  float speedPerSecond = 0;
  float lifeTime = 0;
  float meter = 0;
  float fallSpeed = 0;
  float hp = 0;
  platform::Vec3 startPos{};
  float damage = 0;
  bool isTime = false;
  bool isMeter = false;
  bool isExplode = false;
  bool isAlive = true;
  bool canBeDestroyed = false;
  BossBulletType bossBulletType = BossBulletType::Rocket;

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroyed() override;

  void Setup_Target(platform::Vec3 pos, platform::Vec3 target, float speed, float life, float _damage,
                    BossBulletType type);
  BossBulletType GetBulletType() const { return bossBulletType; }
  // Gives that bullet the missile's damage.
  void BecomeBulletSelf(Bullet_Self& bullet) const;
  // A missile that can be shot down loses 100 per bullet, whatever the
  // bullet's damage, and dies at 0 or less.
  void BeingHit(Bullet_Self& bullet);
  void Die();

 private:
  void OnBodyContact(platform::Collider& other);
  void PlaceRing();
  void Leave();
  bool left_ = false;
};

}  // namespace game
