#pragma once
// The base of every boss: its hit points, alive and transformation state,
// and the rules every boss shares. Damage arrives from a bullet or as an
// amount; a blast flashes the body red; every damage moves the top boss bar
// (unless hidden); a one-time transformation comes at a share of the hit
// points; death reports one Boss unit of progress. What a boss does on its
// own comes from its subclass through the virtual operations, kept in this
// order: NewSetup, StartAI, Transformation, DieSub, Stop, SetStage,
// HitEffect, MoveToPos, BeingHit(bullet), BeingHit(amount), Damaged.
#include <cstdint>

#include "platform/anim/AnimationController.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/nav/NavAgent.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace game {

class Bullet_Self;

class BossController : public platform::Component {
 public:
  // The last boss whose base creation step ran; nothing reads it.
  inline static platform::Ref<BossController> instance;

  platform::Ref<platform::AnimationController> animator;
  platform::Ref<platform::NavAgent> agent;
  platform::Ref<platform::SkinnedMeshRenderer> rend;
  bool isRedding = false;
  float MaxHP = 100;
  // May go below 0: damage after death still lowers it.
  float HP = 100;
  bool isTransform = false;
  bool isAlive = true;
  bool isShowTopHP = true;
  // Share of MaxHP at or below which the boss transforms.
  float transHp = 0.5f;

  // The base creation step; bosses with their own step skip it.
  void OnCreate() override;

  // ---- virtual operations, in slot order --------------------------------------------
  virtual void NewSetup(int32_t id);
  virtual void StartAI() {}
  virtual void Transformation() {}
  virtual void DieSub() {}
  virtual void Stop() {}
  virtual void SetStage(float stage);
  virtual void HitEffect(float damage);
  virtual void MoveToPos(platform::Vec3 position);
  virtual void BeingHit(Bullet_Self& bullet);
  // A blast: the red flash, then the damage.
  virtual void BeingHit(float amount);
  virtual void Damaged(float damage);

  // ---- set-up ------------------------------------------------------------------------------
  // Marks the boss alive; the registry calls it after SetStage.
  void Setup();
  void Setup(int32_t id);
  void SetHP(float value);
  bool GetIsAlive() const { return isAlive; }
  // Called only from Damaged.
  void Die();

  static constexpr float kFlashHalf = 0.04f;

 protected:
  // An id for a boss's own delayed calls, distinct from other tween ids.
  static int32_t NewCallId();

 private:
  void RedFlash();
  void SetRed(float f);
};

}  // namespace game
