/*
 * Keeps one soldier's settings, targets, timers and flags together on a single component, mostly
 * as public fields. The inline setters store values or raise a flag and do nothing more, so a
 * builder's choices lie in the fields until other code reads them. Scene parts, targets, orders
 * and trigger points are held through Ref handles. Health, attack and range start at zero while
 * isAlive starts true, so a fresh soldier counts as alive with no health until it is given some.
 */
#pragma once
// A soldier on foot or seated in a stage vehicle: an enemy, an ally, a
// policeman or a crowd fighter. Builders dress it, give it numbers and an
// order; once started it moves by its order, looks for the nearest opponent
// every 0.3 s, holds, chases or shoots, takes hits, dies with a coin spill
// and may come back after a delay.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "rules/NpcStrength.h"
#include "shooter/actors/Bullet_Self.h"
#include "shooter/actors/NPCorder.h"

namespace platform {
// These types appear here just inside Ref or behind a pointer, for which a declaration is enough.
// Code that calls into them through a field must include their own headers.
class AnimationController;
class Body;
class Collider;
class NavAgent;
class ParticleEmitter;
class SkinnedMeshRenderer;
}  // namespace platform

namespace game {

class HpBarScript;
class HumanBodyNode;
class HumanController;
class TriggerPointScript;
class VehicleScript;

// AI state.
enum class NpcStatue : int32_t { Moving = 0, Shooting = 1, Waiting = 2, Dead = 3, Idling = 4, CarShooting = 5 };
// How it moves.
enum class NpcMode : int32_t { Walker = 0, Car = 1, Tank = 2, Heli = 3 };
// What an ally hunts.
enum class NpcTarget : int32_t { All = 0, Man = 1, Car = 2, Boss = 3, Heli = 4 };

class NPCScript : public platform::Component {
 public:
  // Plain members rather than constants, so each soldier carries its own copy and can be tuned
  // without touching the others.
  float AIM_FAIL_DELAY = 1;
  float DECTECT_TARGET_DELAY = 0.3f;
  float CHASE_DELAY = 0.3f;
  float RED_RING_ANI = 0.6f;
  float HP_HIDE_TIME = 4;

  platform::Ref<HumanBodyNode> HBN;
  platform::Ref<HumanController> HC;
  platform::Ref<HumanBodyNode> HBN_Friend;
  platform::Ref<HumanController> HC_Friend;
  platform::Ref<platform::AnimationController> CharAni;
  platform::Ref<platform::SceneObject> Aimer;
  platform::Ref<platform::ParticleEmitter> Blood;
  platform::Ref<platform::NavAgent> agent;
  platform::Ref<platform::SceneObject> GunHead;
  platform::Ref<platform::Body> rigidbody;
  platform::Ref<platform::SkinnedMeshRenderer> SkMR;
  platform::Ref<platform::SceneObject> OrderFile;
  platform::Ref<platform::Collider> collider;
  platform::Ref<platform::SceneObject> HpBar_Pos;
  platform::Ref<platform::SceneObject> CqWeapon;
  platform::Ref<platform::SceneObject> Shadow;
  platform::Ref<platform::AnimationController> FriendAni;
  platform::Ref<platform::SceneObject> Model_Friend;
  platform::Ref<platform::ParticleEmitter> Stun_part;
  platform::Ref<platform::ParticleEmitter> Smoke_part;
  platform::Ref<platform::ParticleEmitter> FlyMoney_part;
  platform::Ref<platform::ParticleEmitter> SpwanCoin_part;

  platform::Ref<NPCorder> order;
  std::vector<platform::Ref<NPCorder>> order_list;
  // Cleared together with TargetChase_Auto by DropTarget. TargetChase is a separate handle that
  // DropTarget leaves as it was.
  platform::Ref<platform::SceneObject> TargetEnemy;
  platform::Ref<platform::SceneObject> TargetChase;
  // Anchor fills this with the soldier's own position, so right after anchoring it says where the
  // soldier stands, not where a target was.
  platform::Vec3 lastChasePos{};
  platform::Ref<platform::SceneObject> TargetChase_Auto;
  platform::Ref<VehicleScript> vehicle;
  int32_t step = 0;
  platform::Ref<platform::SceneObject> redRing;
  platform::Ref<HpBarScript> HpBar;
  bool isCalledRed = false;
  float attack_Range = 0;
  float attack_CD_Max = 0;
  // SetHp writes both at once. To lower the health and keep the maximum, write health alone.
  float health = 0, health_Max = 0;
  float defence = 0;
  float attack = 0;
  // Neither SetStatus overload takes a miss value, so a soldier that needs another one gets it
  // through SetMiss.
  float baseMiss = 10;
  platform::Ref<NPCorder> OrderPaper;
  float detectRadius = 0;
  int32_t chaseType = 0;
  float chaseDis = 0;
  float attack_CD = 0;
  float forceMoveTimer = 0;
  float chase_again_delay = 0, findEnemy_again_delay = 0;
  float hideHP_timer = 0;
  float respwan_timer = 0;
  bool isStunned = false, isSmoked = false;
  // Starts on the ally's side: until something sets it, GetIsEnemy answers false.
  bool isEnemy = false;
  platform::Ref<TriggerPointScript> PointBelong;
  platform::Ref<TriggerPointScript> SpwanCenter;
  bool isNextShotTimeCrsis = true;
  NpcStatue npcStatue = NpcStatue::Moving;
  NpcMode npcMode = NpcMode::Walker;
  NpcTarget npcTarget = NpcTarget::All;
  // Kept apart from NpcStatue::Dead: changing one does not change the other, so code that kills or
  // revives a soldier has both to look after.
  bool isAlive = true;
  bool isStartGame = false;
  bool isStartFrame = false;
  bool isUpdateAgentPos = true;
  bool canRideAndShoot = false;
  bool isTimeCrsis = false;
  bool isDamgedToChase = false;
  bool isDamgedToChasePlayer = false;
  bool cannotBeTargeted = false;
  bool dontDisplayHp = false;
  float respwanTimeBase = 0, respwanTimeFactor = 0, respwanTimeMultiple = 0;
  bool isCqWeapon = false;
  // Holds a look type as passed to SetWillRandomOutLook, not the index of one look. The initial -1
  // lies outside the types 0 to 3, so an unset field can be told from each of them.
  int32_t randomOutLookId = -1;
  bool isProtectTarget = false;
  bool willGoDownCar = false;
  bool willShootBoss = false;
  NpcStrength npcStrength = NpcStrength::Normal;
  bool DieCallTutor = false;
  float CoinValue = 0;
  int32_t NumberOfCoin = 0;
  bool isCoinflyToPlayer = false;
  int32_t tweenId_Die = 0;
  // The look last put on (type 1 police, 2 staff, 3 defender; 0 none).
  int32_t outLookType = 0, outLookIndex = 0;

  // ---- life of the object --------------------------------------------------------------
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroyed() override;

  // ---- identity ---------------------------------------------------------------------------
  void Setup_Enemy();
  void Setup_Police();
  void Setup_Freind();
  // Without a stated side the soldier is set up as an ally. The call picks the overload with no
  // argument, so no id is chosen here.
  void Setup() { Setup_Freind(); }
  void Setup_Freind(int32_t id);
  void Just_Setup();

  // ---- looks ----------------------------------------------------------------------------------
  void SetOutLook(int32_t type, int32_t index);
  // Notes the type for later; no model changes during this call.
  void SetWillRandomOutLook(int32_t type) { randomOutLookId = type; }
  void SetRandomOutLook(int32_t type);
  void SetCqWeapon() { isCqWeapon = true; }
  void SetFriend(int32_t id);
  void SetNotFriend();
  void SetBossIIOutLook();

  // ---- numbers ----------------------------------------------------------------------------------
  void SetStatus(float hp, float gunDamage, float attackRange, float attackCooldown, float detectRange);
  // The floor-scaled soldier.
  void SetStatus(float attackRange, float detectRange, NpcStrength strength);
  // Sets current and maximum health to the same value, so it also refills the soldier. At 20 of
  // 100, SetHp(50) leaves 50 of 50, not 50 of 100.
  void SetHp(float value) { health_Max = health = value; }
  void SetAttack(float value) { attack = value; }
  void SetMiss(float value) { baseMiss = value; }
  void SetSpeed(float value);
  void SetChaseType(int32_t type, float distance);

  // ---- flags ---------------------------------------------------------------------------------------
  void SetCanRideShoot(bool b) { canRideAndShoot = b; }
  // The setters with no parameter can raise their flag but not lower it; taking it back means
  // writing the public field. Those that take a bool, such as SetCanRideShoot and
  // SetProtectTarget, switch both ways.
  void SetTimeCrsis() { isTimeCrsis = true; }
  void SetWillDownCar() { willGoDownCar = true; }
  void SetDontDisplayHP() { dontDisplayHp = true; }
  void SetDamgedToChase() { isDamgedToChase = true; }
  void SetDamgedToChasePlayer() { isDamgedToChasePlayer = true; }
  void SetCannotBeTargeted() { cannotBeTargeted = true; }
  void SetProtectTarget(bool b) { isProtectTarget = b; }
  void SetShootBoss(bool b) { willShootBoss = b; }
  void SetPointBelong(TriggerPointScript& point);
  void SetSpwanPoint(TriggerPointScript& point);
  // Three floats in a row: swapped arguments still compile, so keep to base, factor, multiple. The
  // values are stored as given, with no range check and no timer started.
  void SetRepwanAble(float base, float factor, float multiple) {
    respwanTimeBase = base;
    respwanTimeFactor = factor;
    respwanTimeMultiple = multiple;
  }
  void SetRandomDirection();

  // ---- coins -----------------------------------------------------------------------------------------
  void SetDropCoin(bool flyToPlayer);
  // Spills nothing yet; it replaces the value, the count and the fly-to-player choice in one go,
  // so nothing from an earlier call survives. A negative amount would be stored as it is. The
  // overload with one bool is chosen by the number of arguments.
  void SetDropCoin(float coinValue, int32_t coinAmount, bool flyToPlayer) {
    CoinValue = coinValue;
    NumberOfCoin = coinAmount;
    isCoinflyToPlayer = flyToPlayer;
  }
  void SetDropCoinAmount(float ratio);

  // ---- vehicles ------------------------------------------------------------------------------------
  void SetVehicleTurrntMode(VehicleScript& v);
  void SetVehicleDriverMode(VehicleScript& v);
  void SetVehicleDriverMode_Heli(VehicleScript& v);

  // ---- orders --------------------------------------------------------------------------------------
  void RunOrder(NPCorder& card);
  // Takes the card as const, so the caller's card cannot be changed through this parameter,
  // whereas RunOrder asks for a writable one.
  void MakeOrder(const NPCorder& card);
  void ReRunOrder();
  void ChasingOrder(platform::SceneObject& target);
  void nextOrder();
  void chaseTarget();

  // ---- life cycle ------------------------------------------------------------------------------------
  void StartGame();
  void Stop();
  void StopMove();
  void PlayIdle() { Play("idle"); }
  // Answers from the flag alone and does not look at health: a soldier at 0 health still counts as
  // alive until isAlive is cleared.
  bool GetIsAlive() const { return isAlive; }
  bool GetIsEnemy() const { return isEnemy; }
  void dataInput() {}
  // The shown model's animator, found again among the children when missing.
  platform::AnimationController* Animator();

  // ---- hits, death and revival -------------------------------------------------------------------
  void BeingHit(Bullet_Self& bullet);
  void BeingHit(float damage);
  void EatCondition(BulletType type);
  void Stunned();
  void Smoked();
  void Die();
  void Revive();
  void killHpBar();

  // ---- the per-frame steps ---------------------------------------------------------------------------
  void MoveToPos(platform::Vec3 point);
  void RandomMove();
  void MoveDetection();
  void TargetFinding();
  void TargetDetection();
  void ShootEnemy();
  bool Aimming();
  bool checkEnemyAlive() const;
  void CallRedMark();
  void moveRedRing();
  void moveHpBar();

 private:
  // Models taken off this frame: gone at its end, never the animator again.
  void Discard(platform::SceneObject& model);
  // A removed model stays among the children until the frame ends, so a search for the animator
  // could still meet it. This list is what tells such models from the one being shown.
  std::vector<platform::Ref<platform::SceneObject>> discarded_;
  void Play(std::string_view state);
  // Makes the present spot the chase reference and marks the soldier alive. Health and npcStatue
  // are not touched, so a caller bringing a soldier back must set those itself.
  void Anchor() {
    lastChasePos = transform().position();
    isAlive = true;
  }
  NpcAiType Kind() const;
  // Both handles go together, so no automatic chase is left running after an enemy that has been
  // let go. A target held in TargetChase stays.
  void DropTarget() {
    TargetEnemy = nullptr;
    TargetChase_Auto = nullptr;
  }
  void StartAutoChase();
  void SpillCoins();
  void DeathSound();
  void ReportKill();
  void SeatAgent();
};

}  // namespace game
