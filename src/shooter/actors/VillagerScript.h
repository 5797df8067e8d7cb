#pragma once
// A civilian on foot. Walks between random ground points; when shot or
// called for help it is alerted: an ordinary civilian runs off the map's
// edge, a gunman fires at the player in range, a brawler closes in. A dead
// civilian drops coins, counts toward the KillVillager goal and is removed
// five seconds later.
#include <cstdint>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/anim/AnimationController.h"
#include "platform/tweens/Tween.h"
#include "shooter/actors/VillagerMode.h"

namespace game {

class Bullet_Self;
class HpBarScript;
class HumanBodyNode;
class HumanController;
class MapDataHolder;

class VillagerScript : public platform::Component {
 public:
  // Range ends of the coin count that are not set.
  static constexpr int32_t kUnset = -999;
  static constexpr int32_t kLooks = 8;
  static constexpr float kArrive = 2.0f;
  static constexpr float kStuckCheck = 4.0f;
  static constexpr float kStuckRadius = 2.5f;
  static constexpr float kHelpRadius = 10.0f;
  static constexpr float kRemoveDelay = 5.0f;
  static constexpr float kShockFactor = 3.5f;
  static constexpr float kShockTime = 3.0f;
  // Each death counts this much toward a KillVillager goal.
  static constexpr float kProgress = 5.0f;

  // The body binder loads the look and holds the equipment slots (slot 2 is
  // the gun); its fighter component may be absent.
  platform::Ref<HumanBodyNode> HBN;
  platform::Ref<HumanController> HC;
  platform::Ref<platform::AnimationController> CharAni;
  platform::Ref<platform::ParticleEmitter> Blood;
  platform::Ref<platform::NavAgent> agent;
  platform::Ref<platform::SceneObject> GunHead;
  platform::Ref<platform::Body> rigidbody;
  platform::Ref<platform::SceneObject> Shadow;
  platform::Ref<platform::SceneObject> CQWeapon;
  platform::Ref<platform::ParticleEmitter> FlyMoney_part;
  platform::Ref<platform::ParticleEmitter> SpwanCoin_part;
  platform::Ref<MapDataHolder> map;
  platform::Ref<HpBarScript> HpBar;
  float normalSpeed = 0;
  platform::Vec3 lastPos{};
  bool isAlive = false;
  bool isStarted = false;
  bool isAlerted = false;
  // An alerted ordinary civilian may leave the map only 0.2 s after the alert.
  bool canEscape = false;
  float attack_CD = 0;
  // Counts down once and is never restarted: from then on the distance
  // check runs every frame.
  float detect_timer = 0;
  float lastPosTimer = 0;
  float attack_Range = 10;
  float attack_CD_Max = 2;
  float health = 10;
  float health_Max = 10;
  float attack = 1;
  float detectRange = 20;
  VillagerMode mode = VillagerMode::Normal_Guy;
  VillagerStatus status = VillagerStatus::Moving;
  // -1 draws the look; anything else wears FixedOutlookIndex.
  int32_t FixedOutlookType = -1;
  int32_t FixedOutlookIndex = -1;
  bool haveGun = false;
  bool haveCqWeapon = false;
  bool dontDisplayHp = false;
  float CoinValue = 1;
  int32_t NumberOfCoin = 1;
  int32_t NumberOfCoin_Max = kUnset;
  int32_t NumberOfCoin_Min = kUnset;
  bool isCoinflyToPlayer = false;
  platform::TweenId TweenId_Die;
  platform::TweenId TweenId_stock;

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroyed() override;

  // ---- set-up ---------------------------------------------------------------------
  void Setup();
  void StartGame() { isStarted = true; }
  void EndGame() { StopMove(); }
  void StopMove();
  bool GetIsAlive() const { return isAlive; }
  void SetStatus(float hp_max, float gunDam, float atkRange, float atkCD);
  void SetHaveGun() { haveGun = true; }
  void SetHaveCqWeapon() { haveCqWeapon = true; }
  // The stage's reward row gives the coin value and count.
  void SetDropCoin(bool flyToPlayer);
  void SetDropCoin(float coinValue, int32_t coinAmount, bool flyToPlayer);
  void SetDropCoin_MinMax(float coinValue, int32_t coinValue_max, int32_t coinValue_min, bool flyToPlayer);
  // The look "Staff_<n>", n drawn from 1 to 8 unless fixed.
  void SetRandomOutLook();
  // 26 in 100 are gunmen, the rest ordinary.
  void SetRandomCareer();

  // ---- hits -------------------------------------------------------------------------
  void BeingHit(Bullet_Self& bullet);
  void BeingHit(float damage);
  // A speed burst of 3 s after a gun shot nearby.
  void Shocked();
  void WarnHim();

  // The look drawn last (the body binder loads it).
  int32_t outLookIndex = 0;

 private:
  platform::AnimationController* Ani();
  void Play(const char* state);
  void MoveStep(float dt);
  void FightStep(float dt);
  void StuckCheck();
  void WalkTo(platform::Vec3 position);
  void Alert();
  void CallForHelp();
  void Die();
  void SpwanCoin();
  void RemoveHpBar();
  void PlaceHpBar();
  platform::SceneObject* GunSlot() const;
};

}  // namespace game
