#pragma once
// Boss D: a tank that drives to a point near the player and fires five
// two-gun volleys, then drives on; at half health it transforms, unhittable
// while the animations run, into a faster walking robot that fires 24-bullet
// volleys or two heavy cannon shots and walks 2.5 s between attack cycles.
// Its health grows with the stage number.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "shooter/actors/BossController.h"

namespace game {

class CollisionReflector_V;

class BossDController : public BossController {
 public:
  enum class AIStatue : int32_t { Moving = 0, Shooting = 1, Waiting = 2, Dead = 3, Idling = 4, Transforming = 5 };

  static constexpr int32_t kNameText = 12000021;
  static constexpr const char* kShootCall = "Shooting";
  static constexpr const char* kSoundCall = "LoopTankSound";
  static constexpr float kShootPeriod = 0.5f;
  static constexpr float kRobotWalk = 2.5f;
  static constexpr float kRobotSpeed = 6.0f;
  static constexpr float kArrive = 0.2f;
  // A step of the transformation waits for its animation past this point.
  static constexpr float kStepDone = 0.95f;
  static constexpr int32_t kTransDone = 999;

  // Muzzles 0 and 1.
  std::vector<platform::Ref<platform::SceneObject>> ShootPos;
  // Relay 0 the tank's hit box, relay 1 the robot's.
  std::vector<platform::Ref<CollisionReflector_V>> HitCollider;
  int32_t shootCount = 0;
  std::function<void()> nextAction;
  // Pending heavy shots, cancelled at death.
  std::vector<int32_t> LT_ID;
  int32_t bossLv = 0;
  float timerCounter = 0;
  AIStatue AICon = AIStatue::Moving;
  // -2 made, -1 the first frame after StartAI, 0 tank, 1 robot.
  int32_t motionStage = -2;
  int32_t transStage = 0;
  bool isStarted = false;

  // Its own creation step: it does not become the base's instance.
  void OnCreate() override {}
  void OnUpdate() override;

  void StartAI() override;
  void Transformation() override;
  void DieSub() override;
  void Stop() override;
  void SetStage(float stage) override;

  void moveToNext();
  void ReOpen();
  void Shooting();
  void LoopTankSound();

 private:
  void StartShooting();
  void Relay(size_t i, bool on);
  void Shot(size_t muzzle, platform::Vec3 target, float speed, float damage, float scale);
  void HeavyShot(size_t muzzle, float damage);
  static platform::Vec3 PlayerPos();
};

}  // namespace game
