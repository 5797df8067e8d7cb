#pragma once
// The road boss of the highway: it hops between four positions on the road
// and alternates a rain of five missiles (from its second to fourth
// position) with a burst of ten bullets (from its first), all fired at the
// player; at death its explosion areas go off and its projectiles end.
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "shooter/actors/BossController.h"

namespace platform {
class AnimationController;
class BoxCollider;
}  // namespace platform

namespace game {

class BossBullet;
class CollisionReflector_V;
class RandomExplodeScript;

class BossHighwayController : public BossController {
 public:
  static constexpr int32_t kBossNameText = 12000024;
  static constexpr int32_t kJumps = 4;

  std::vector<platform::Ref<platform::SceneObject>> ShootPos;
  std::vector<platform::Ref<CollisionReflector_V>> HitCollider;
  platform::Ref<platform::SceneObject> TheBoss;
  platform::Ref<platform::SceneObject> Model;
  std::vector<platform::Ref<platform::SceneObject>> JumpPos;
  platform::Ref<platform::SceneObject> Missile_prefab;
  platform::Ref<platform::BoxCollider> MissileArea;
  std::vector<platform::Ref<RandomExplodeScript>> randomExplode;
  float AttackRange = 0;
  float Shoot_CD_Max = 0;
  float Action_CD_Max = 0;
  std::vector<platform::Ref<BossBullet>> bulletList;
  int32_t shootCount = 0;
  int32_t bossLv = 0;
  float timerCounter = 0;
  bool isStarted = false;
  bool isSpecialAction = false;
  int32_t currentPos = 0;
  float shoot_CD = 0;
  float action_CD = 0;

  void OnCreate() override;
  void OnUpdate() override;
  void StartAI() override;
  void DieSub() override;
  void RemoveBullet(BossBullet& bullet);
  // Ends every projectile still in flight (its death calls this; the
  // stage's stop of bosses reaches it too, which ends the same missiles).
  void Stop() override;
  // Hops to jump position n, then attacks from there.
  void JumpTo(int32_t n);

 private:
  platform::AnimationController* Anim();
  void NextAttack();
  void MissileRain();
  void BulletBurst();
  void Shot(bool missile, platform::Vec3 from);
  BossBullet* MakeProjectile();
  void JumpLater(float seconds);
};

}  // namespace game
