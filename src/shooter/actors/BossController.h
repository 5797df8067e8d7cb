#pragma once
// The base of every boss. For now what bullets, soldiers and the registry
// use: its life, its hit points and the two hit routines.
#include <cstdint>

#include "platform/anim/AnimationController.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/nav/NavAgent.h"
#include "platform/render/Renderer.h"
#include "shooter/actors/Bullet_Self.h"

namespace game {

class BossController : public platform::Component {
 public:
  platform::Ref<platform::AnimationController> animator;
  platform::Ref<platform::NavAgent> agent;
  platform::Ref<platform::Renderer> rend;
  float MaxHP = 100;
  float HP = 100;
  bool isTransform = false;
  bool isAlive = true;
  bool isShowTopHP = true;
  float transHp = 0.5f;
  float health = 100;
  float health_Max = 100;

  virtual void NewSetup(int32_t) {}
  virtual void StartAI() {}
  virtual void Transformation() {}
  virtual void DieSub() {}
  virtual void Stop() {}
  virtual void SetStage(float) {}
  virtual void HitEffect(float) {}
  virtual void MoveToPos(platform::Vec3 position) {
    if (auto* a = agent.get()) {
      a->SetDestination(position);
      a->Resume();
    }
  }

  void Setup() { isAlive = true; }
  void Setup(int32_t id) {
    isAlive = true;
    NewSetup(id);
  }
  void SetHP(float value) {
    MaxHP = HP = value;
    health_Max = health = value;
  }
  bool GetIsAlive() const { return isAlive; }
  virtual void BeingHit(Bullet_Self& bullet) { Damaged(bullet.GetDamage()); }
  virtual void BeingHit(float amount) { Damaged(amount); }

 protected:
  void Damaged(float amount) {
    HP -= amount;
    HitEffect(amount);
    health = HP;
    if (HP <= MaxHP * transHp && !isTransform) {
      isTransform = true;
      Transformation();
    }
    if (HP <= 0 && isAlive) Die();
  }
  void Die() {
    DieSub();
    isAlive = false;
  }
};

}  // namespace game
