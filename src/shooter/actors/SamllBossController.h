#pragma once
// The town's small boss: one controller whose whole character comes from
// the model its id picks. The model's BossData gives speed, range, hit
// points, the shot slots (patterns 1 to 15), the special-action slots
// (actions 1 to 11) and its passive traits (1 to 9). It walks to the player,
// fires in range, slides to a new spot around the player after each
// shooting animation and runs its specials on their own timers.
#include <array>
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "shooter/actors/BossController.h"
#include "shooter/actors/BossData.h"
#include "shooter/actors/AIStatue.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/run/CollisionReflector_V.h"

namespace game {

class SamllBossController : public BossController {
 public:
  using Operation = void (SamllBossController::*)();

  static constexpr const char* kModelPrefix = "Prefabs/Velk/SmallBoss/";
  static constexpr const char* kTemplateName = "BossCon_All";
  // Every shot pattern starts from this damage.
  static constexpr float kBaseDamage = 8;
  static constexpr float kBuffPeriod = 0.25f;
  static constexpr float kSlowRestore = 0.3f;
  static constexpr const char* kRecoverSpeed = "RecoverSpeed";
  static constexpr const char* kBurst = "ShotBurst";
  static constexpr const char* kReappear = "Reappear";
  static constexpr const char* kTeleport = "TeleportArrive";
  static constexpr const char* kJumpShot = "JumpShotTop";
  // The sweep angles of passive 2: a triangle wave over +-40 degrees.
  static const std::array<float, 32> kSweep;

  std::array<platform::Ref<platform::SceneObject>, 4> ShootPos;
  std::array<platform::Ref<CollisionReflector_V>, 1> HitCollider;
  platform::Ref<platform::SceneObject> Model;
  platform::Ref<platform::Camera> BossCam;
  float AttackRange = 0;
  std::vector<platform::Ref<NPCScript>> soldier;
  platform::Ref<platform::SceneObject> created;
  int32_t bossId = 0;
  platform::Ref<BossData> bossData;
  AIStatue AICon = AIStatue::Moving;
  bool isStarted = false;
  bool isSpecialAction = false;
  std::vector<float> Shoot_CD_Max;
  std::vector<float> Action_CD_Max;
  std::vector<std::vector<Operation>> shootAction;
  std::vector<std::vector<Operation>> specialAction;
  std::vector<int32_t> debuffList;
  std::vector<float> shoot_CD;
  std::vector<float> action_CD;
  float buff_CD_Max = -1;
  float buff_CD = 0;
  platform::Ref<platform::ParticleEmitter> HitLight;
  std::vector<platform::Ref<platform::ParticleEmitter>> AttackLight;
  platform::Ref<platform::ParticleEmitter> Smoke;
  platform::Ref<platform::ParticleEmitter> Heal;
  bool isDamaged = false;
  bool _upperForm = false;
  std::array<int32_t, 2> _buffCount{0, 17};

  // The model template of a boss id: "buddy_" + id + "_boss".
  static std::string GetNameById(int32_t id);

  // ---- life cycle ------------------------------------------------------------------
  // Its own creation step: a small boss is not the base's last boss.
  void OnCreate() override;
  void OnUpdate() override;
  void NewSetup(int32_t id) override;
  void StartAI() override;
  void DieSub() override;
  void Stop() override;
  void HitEffect(float d) override;

  // ---- set-up -------------------------------------------------------------------------
  void GetBackItem();
  void setBoss(BossData& bd);
  void setshoot(int32_t id, size_t slot);
  void setSpecialAction(int32_t id, size_t slot);
  void setBuff();
  bool HasBuff(int32_t id) const;

  // ---- the AI loop ---------------------------------------------------------------------
  void MoveDetection();
  void AttackDetection();
  bool playerInRange() const;
  void MoveTo(platform::Vec3 p);
  void slide();
  void shootEffect();
  void playAttackLight();
  platform::Vec3 CalSpreadAngle_SG(float maxDiff) const;
  void playBuff();
  void clearSoldier();

  // ---- shot patterns ----------------------------------------------------------------------
  void shootType01();
  void shootType02();
  void shootType03();
  void shootType04();
  void shootType05();
  void shootType06();
  void shootType07();
  void shootType08();
  void shootType09();
  void shootType10();
  void shootType11();
  void shootType12();
  void shootType13();
  void shootType14();
  void shootType15();
  // Shot `index` of pattern 7's burst and its draw for the next one.
  void burst07(int32_t index);

  // ---- special actions -------------------------------------------------------------------
  void jump();
  void randomStep();
  void heal();
  void disappear();
  void rush();
  void MoveAgain();
  void teleport();
  void bulletEmptyCase();
  void stealAmmo();
  void callFriend();
  void JumpShot();

  // ---- passive shots and heals ------------------------------------------------------------
  void buff_02();
  void buff_03();
  void buff_04();
  void buff_05();

  // The muzzle's position; a model that lacks the muzzle shoots from muzzle
  // 0, and one without muzzles from the boss itself.
  platform::Vec3 MuzzlePosition(size_t index) const;

 private:
  const char* WalkState() const { return _upperForm ? "walk_2" : "walk"; }
  const char* ShootState() const { return _upperForm ? "shooting_2" : "shooting"; }
  static platform::Vec3 PlayerPosition();
  static platform::Vec3 PlayerBodyPosition();
  // Bullets: aimed at a point (life in seconds) or along angles (range in
  // metres), hostile, sized.
  Bullet_Self* Aimed(size_t muzzle, platform::Vec3 target, float speed, float life, float damage, float scale);
  Bullet_Self* Directed(size_t muzzle, platform::Vec3 angles, float speed, float range, float damage, float scale);
  Bullet_Self* AimedAtPlayer(size_t muzzle, float speed, float life, float damage, float scale) {
    return Aimed(muzzle, PlayerPosition(), speed, life, damage, scale);
  }
  Bullet_Self* Spread(size_t muzzle, float spread, float speed, float range, float damage, float scale) {
    return Directed(muzzle, transform().eulerAngles() + CalSpreadAngle_SG(spread), speed, range, damage, scale);
  }
  // A burst's bullet i, made i x step seconds from now through the delayed
  // calls; a dead boss fires no more of them.
  void Later(float delay, std::function<void()> shot);
  void RunRandom(const std::vector<Operation>& list);
  void WarpAgent();
};

}  // namespace game
