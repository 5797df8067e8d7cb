#pragma once
// Boss E: a fortress that never moves. Its main cannon fires a heavy pair
// every 5 s at the nearest ally, vehicle or player; at three quarters of its
// health it transforms into a second form with four cannon towers firing
// every 1, 2, 3 and 5 s while the main cannon slows to every 15 s, and then
// only the towers' hit boxes take damage. It stops firing, with its hit
// boxes off, when it dies or the stage stops.
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "shooter/actors/BossController.h"

namespace game {

class Bullet_Self;
class CollisionReflector_V;

class BossEController : public BossController {
 public:
  static constexpr int32_t kNameText = 12000022;
  static constexpr float kStepDone = 0.95f;
  static constexpr int32_t kTransDone = 999;

  float CANNON1_MAXHP = 100, CANNON2_MAXHP = 100, CANNON3_MAXHP = 100, CANNON4_MAXHP = 100;
  float CANNON1_RESPWAN = 20, CANNON2_RESPWAN = 20, CANNON3_RESPWAN = 20, CANNON4_RESPWAN = 20;
  float mainCannon_MaxTime_T1 = 5;
  float mainCannon_MaxTime_T2 = 15;
  float Cannon1_MaxTime = 1, Cannon2_MaxTime = 2, Cannon3_MaxTime = 3, Cannon4_MaxTime = 5;
  // 0, 1 main cannon (first form); 2, 3 tower 1; 4, 5 tower 2; 6, 7 tower 3;
  // 8 tower 4; 9, 10 main cannon (second form).
  std::vector<platform::Ref<platform::SceneObject>> ShootPos;
  // Relay 0: the fortress's hit box in the first form.
  std::vector<platform::Ref<CollisionReflector_V>> HitCollider;
  // One hit box per tower, routed to the boss by name.
  std::vector<platform::Ref<CollisionReflector_V>> CannonCollider;
  bool isStarted = false;
  int32_t transStage = 0;
  // 0 first form, 1 second form.
  int32_t currentMode = 0;
  float Cannon1_HP = 0, Cannon2_HP = 0, Cannon3_HP = 0, Cannon4_HP = 0;
  float mainCannon_Timer = 0;
  float Cannon1_Timer = 0, Cannon2_Timer = 0, Cannon3_Timer = 0, Cannon4_Timer = 0;

  // Its own creation step: threshold 0.75, tower hit boxes off; it does not
  // become the base's instance.
  void OnCreate() override;
  void OnUpdate() override;

  void StartAI() override;
  void Transformation() override;
  // Death and the stage's stop halt the cannons and switch the hit boxes off.
  void DieSub() override { Halt(); }
  void Stop() override { Halt(); }

  void tower0_Fire();
  void tower1_Fire();
  void tower2_Fire();
  void tower3_Fire();
  void tower4_Fire();
  void secondStage();
  platform::SceneObject* getClosestTarget() const;
  // Wears a tower down; no bullet routes here (tower hits damage the boss).
  void HitCannon(Bullet_Self& bullet, CollisionReflector_V& relay);

 private:
  void Halt();
  void Shot(size_t muzzle, platform::SceneObject* target, float speed, float scale);
  void SetBoxes(std::vector<platform::Ref<CollisionReflector_V>>& boxes, bool on);
};

}  // namespace game
