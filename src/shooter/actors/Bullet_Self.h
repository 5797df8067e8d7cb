#pragma once
// A real bullet: it flies each frame, ends after its time or its distance,
// and decides what it hit by the name of the collider it enters. Friendly
// bullets hurt enemies, vehicles, civilians, police cars and bosses; hostile
// ones hurt the player, the player's car and the allies.
#include <cstdint>
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleEmitter.h"
#include "shooter/actors/Bullet_Fake.h"

namespace game {

enum class BulletType : int32_t { Normal = 0, Explode = 1, Stun = 2, Smoke = 3 };

class Bullet_Self : public platform::Component {
 public:
  // The hit box covers one frame's flight at this frame rate.
  int32_t PREDICT_FPS = 30;
  platform::Ref<platform::BoxCollider> hitBox;
  platform::Ref<Bullet_Fake> fakeBullet;
  platform::Ref<platform::SceneObject> Model;
  // 0 the ordinary body; cannon balls: 1 grenade, 2 smoke, 3 flash.
  std::vector<platform::Ref<platform::SceneObject>> RocketModel;
  // 0 explosion, 1 stun cloud, 2 smoke cloud.
  std::vector<platform::Ref<platform::ParticleEmitter>> theParticle;
  float speedPerSecond = 0;
  float lifeTime = 0;
  float meter = 0;
  float fallSpeed = 0;
  float groundFuse_time = 0.2f;
  float groundFuse_radius = 3;
  platform::Vec3 startPos{};
  float damage = 0;
  float area_damage = 0;
  float area_radius = 0;
  // On the player: 0 none, 1 jump, 2 shake, 3 push, 4 cool.
  int32_t specialEffect = 0;
  bool isTime = false;
  bool isMeter = false;
  bool isAlive = true;
  bool isFriendly = true;
  bool isPlayer = false;
  bool isPenetrate = false;
  bool isExplode = false;
  bool isFakeExplode = false;
  bool willMiss = false;
  bool onlyDamageCar = false;
  bool eatGravity = false;
  bool eatAirResitance = false;
  BulletType bulletType = BulletType::Normal;
  platform::Ref<platform::SceneObject> shooter;
  bool isCritical = false;
  // Which body ChangeModel last showed, and whether the bullet is ending.
  int32_t modelId = 0;
  bool isEnding = false;
  // SetCanSeeBullet was called: the body shows without a tracer.
  bool canSeeBullet = false;

  static constexpr float kUnlimited = 100000000.0f;

  // ---- set-up ----------------------------------------------------------------------
  void Setup_time(platform::Vec3 pos, platform::Vec3 euler, float speed, float life, float _damage, BulletType type);
  void Setup_Target(platform::Vec3 pos, platform::Vec3 target, float speed, float life, float _damage, BulletType type);
  void Setup_Meter(platform::Vec3 pos, platform::Vec3 euler, float speed, float meters, float _damage, BulletType type);

  // ---- modifiers ---------------------------------------------------------------------
  void SetEnemy() { isFriendly = false; }
  void SetisPlayer();
  void CheckCri(int32_t gunType);
  void SetCri(int32_t gunType);
  void SetPenetrate() { isPenetrate = true; }
  void SetWillMiss() { willMiss = true; }
  void SetDamageCar() { onlyDamageCar = true; }
  void SetFakeExplode() { isFakeExplode = true; }
  void SetExplode(float areaDamage, float radius) {
    area_damage = areaDamage;
    area_radius = radius;
    isExplode = true;
  }
  void SetFallSpeed(bool gravity, float speed, bool airResistance) {
    eatGravity = gravity;
    fallSpeed = speed;
    eatAirResitance = airResistance;
  }
  void SetSpecialEffect(int32_t effect) { specialEffect = effect; }
  void SetFake(Bullet_Fake& fake) { fakeBullet = fake; }
  void SetScale(float ratio) { transform().SetLocalScale({ratio, ratio, ratio}); }
  void SetCanSee() { SetCanSee(true); }
  void SetCanSee(bool on);
  void SetCanSeeBullet();
  void SetNoTail();
  void ChangeModel(int32_t id);

  // ---- what the targets read -----------------------------------------------------------
  float GetDamage() const { return damage; }
  bool GetIsDamageCar() const { return onlyDamageCar; }
  platform::SceneObject* GetShooter() const;

  // ---- flight, hits and end --------------------------------------------------------------
  void OnUpdate() override;
  void OnOverlapBegin(platform::Collider& other) override;
  void OnDestroyed() override;
  void KillSelf();
  void explode();

 private:
  void Place(platform::Vec3 pos, float speed, float _damage, BulletType type);
  void TimeLimited(float life);
  void StretchHitBox();
  void MakeAOE();
  void MakeAOE_Condition();
  void PlayParticle(size_t index);
  void HitPlayer();
  void HitMarks() const;
  void Leave();
};

}  // namespace game
