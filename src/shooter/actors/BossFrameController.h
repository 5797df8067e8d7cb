#pragma once
// The frame bosses A, B, C and Four share: walk to the player on the
// navigation mesh until within attack range, then stand, turn and fire
// aimed volleys, strafe around the player between volleys, and run a
// special action on its own timer. Each boss supplies its volley, its
// special action and the text of its name.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "shooter/actors/AIStatue.h"
#include "shooter/actors/BossController.h"

namespace game {

class Bullet_Self;
class CollisionReflector_V;
class NPCScript;

class BossFrameController : public BossController {
 public:
  static constexpr float kVolleyPause = 3.0f;
  // Strafing stays within this share of the attack range around the player.
  static constexpr float kStrafeShare = 0.9f;
  // A walk is renewed once this close to its destination.
  static constexpr float kArrive = 1.0f;

  std::vector<platform::Ref<platform::SceneObject>> ShootPos;
  std::vector<platform::Ref<CollisionReflector_V>> HitCollider;
  platform::Ref<platform::SceneObject> Model;
  float AttackRange = 10;
  float Shoot_CD_Max = 3;
  float Action_CD_Max = 10;
  int32_t shootCount = 0;
  std::function<void()> nextAction;
  int32_t bossLv = 0;
  float timerCounter = 0;
  int32_t transStage = 0;
  std::vector<int32_t> LT_ID;
  AIStatue AICon = AIStatue::Moving;
  int32_t motionStage = -2;
  bool isStarted = false;
  bool isSpecialAction = false;
  bool isBurstShooting = false;
  float shoot_CD = 0;
  float action_CD = 0;

  void OnCreate() override;
  void OnUpdate() override;
  void StartAI() override;
  void DieSub() override;
  void Stop() override;

 protected:
  // The text id of the boss's name on the top bar.
  virtual int32_t NameText() const = 0;
  // The volley, fired when shoot_CD has run out; it resets shoot_CD.
  virtual void Volley() = 0;
  virtual void SpecialAction() {}
  // Boss Four walks anew every frame; the others when near their goal.
  virtual bool RetargetEveryFrame() const { return false; }
  // Whether the "shooting" state's end may lead to strafing now.
  virtual bool MayLeaveVolley() const { return true; }
  // Whether death switches the hit box off (boss A keeps it).
  virtual bool HitBoxOffAtDeath() const { return true; }
  virtual void OnStartAI() {}

  // Each volley: the agent stops, "shooting" plays from its start and the gun sounds.
  void BeginShot();
  // A hostile aimed bullet from muzzle `muzzle` at `target`; scale 0 keeps the template size.
  Bullet_Self* Shoot(size_t muzzle, platform::Vec3 target, float speed, float life, float damage, float scale = 0);
  // Five soldiers chasing the player, placed around the boss.
  void Summon(std::vector<platform::Ref<NPCScript>>& into);
  static platform::Vec3 PlayerPos();
  static bool HasPlayer();
  bool PlayerInRange() const;

 private:
  void MoveStep();
  void AttackStep();
  void WalkTo(platform::Vec3 point);
  void Strafe();
  void FacePlayer();
};

}  // namespace game
