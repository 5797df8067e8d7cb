#pragma once
// A policeman who fires at the player. Mostly the crew of a police car:
// set up riding, it fires from its seat on its own cooldown, falls when shot
// and comes back a few seconds later, and falls for good with its car. On
// foot it searches, chases the player over the mesh and shoots with one of
// four police weapons.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "shooter/actors/AIStatue.h"
#include "shooter/actors/Bullet_Self.h"

namespace platform {
class AnimationController;
class NavAgent;
class ParticleEmitter;
class SkinnedMeshRenderer;
}  // namespace platform

namespace game {

class HumanBodyNode;
class HumanController;

class EnemyController : public platform::Component {
 public:
  float AIM_FAIL_DELAY = 1;
  float CHECK_PLAYER_POS_DELAY = 4;
  platform::Ref<HumanBodyNode> HBN;
  platform::Ref<HumanController> HC;
  platform::Ref<platform::AnimationController> CharAni;
  platform::Ref<platform::SceneObject> Aimer;
  platform::Ref<platform::ParticleEmitter> Blood;
  platform::Ref<platform::NavAgent> agent;
  platform::Ref<platform::SceneObject> GunHead;
  platform::Ref<platform::SkinnedMeshRenderer> SkMR;
  float shootCD_Max = 3.5f;
  float shootCD = 0;
  float shotDistance = 15;
  float forceMoveTimer = 0;
  float searchingDis = 10;
  float callFriendDis = 10;
  float checkPlayerPosTimer = 0;
  int32_t policeType = 0;
  int32_t monLv = 0;
  float Health = 20, Health_Max = 20;
  bool isAlerted = false;
  bool isSetup = false;
  AIStatue AICon = AIStatue::Moving;
  bool isAlive = true;
  bool isZombie = false;

  void OnUpdate() override;

  // ---- riding in a police car
  void Setup_Car();
  void CarDestroy();

  // ---- on foot
  void Setup(bool isAlert, bool isZombie);
  void RedAlert();
  void StartAttack() { AICon = AIStatue::Shooting; }
  void Stop();
  void SetStage(int32_t floor);
  void setCareer();
  void setTestGame() {}

  void BeingHit(Bullet_Self& bullet) { BeingHit(bullet.GetDamage()); }
  void BeingHit(float damage);
  bool GetIsAlive() const { return isAlive; }

  // The numbers of a foot police weapon type (1 to 4).
  struct PoliceWeapon {
    int32_t slot;
    float shootCD_Max;
    float shotDistance;
    float speed;
    const char* sound;
  };
  static const PoliceWeapon* WeaponOf(int32_t type);

 private:
  platform::AnimationController* Animator();
  void MoveCheck();
  void AttackCheck();
  void ShootStep();
  void Search();
  bool Aim();
  void WalkToPlayer();
  void CallForHelp();
  void Die();
  void ApplyWeapon();

  bool carDestroyed_ = false;
};

}  // namespace game
