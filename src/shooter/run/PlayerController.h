#pragma once
// The shooter world's one player: walks, aims on its own by ray cast, fires
// two equipped guns, a melee weapon and a rocket launcher, heals, rides the
// car as gunner, driver or tank gunner. Health on foot, the car's shield in
// it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/anim/AnimationController.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include <functional>

namespace game {

class BossBullet;
class Bullet_Self;
class HumanBodyNode;
class MiniGunScript;
class NPCStandScript;
class TreasureBoxScript;
class UserWeapon;

class PlayerController : public platform::Component {
 public:
  enum class Mode : int32_t { Walking = 0, Car_Fighter = 1, Heli_Drive = 2, Heli_MiniGun = 3, Sniper = 4 };

  static constexpr float AIMMING_TIME = 0.3f;
  static constexpr float HIDE_TIME = 0.3f;
  static constexpr float SHOCK_VILLAGER_TIME = 3.0f;
  static constexpr float SHOCK_VILLAGER_RADIUS = 20.0f;
  // A gun shot frightens the living civilians within the radius of the
  // position, at most once every SHOCK_VILLAGER_TIME seconds; the stage's
  // civilians listen.
  inline static platform::Event<platform::Vec3, float> villagersShocked;
  static constexpr int32_t kCQBType = -100;
  // Seconds of a reload by gun_type (1 handgun ... 5 other); 2.0 otherwise and with the rocket launcher.
  static float ReloadTime(int32_t gunType, bool rpgShown);
  // The reserve factor of a gun class.
  static int32_t ReserveFactor(int32_t gunClass);

  inline static platform::Ref<PlayerController> instance;
  static platform::Ref<PlayerController> GetInstance() { return instance; }

  // ---- scene parts -------------------------------------------------------------
  platform::Ref<platform::NavAgent> nma;
  platform::Ref<platform::SceneObject> MoveBody;
  platform::Ref<platform::SceneObject> RotateBody;
  platform::Ref<platform::SceneObject> MapParent;
  platform::Ref<platform::SceneObject> CameraObject;
  platform::Ref<platform::AnimationController> Model;
  platform::Ref<platform::SceneObject> TheCam;
  platform::Ref<platform::SceneObject> GunHand;
  platform::Ref<platform::SceneObject> RPG;
  platform::Ref<platform::SceneObject> NormalGun;
  platform::Ref<platform::SceneObject> CQBWeapon;
  platform::Ref<platform::SceneObject> TheOutlookBody;
  platform::Ref<platform::SceneObject> Bag;
  platform::Ref<platform::SceneObject> TheMeat;
  platform::Ref<platform::SceneObject> BeingHitArrow;
  // The model's parts: the gun model in the hand and the back bag.
  platform::Ref<HumanBodyNode> bodyNode;
  // The two muzzle flashes per gun kind, index gun_type - 1.
  std::array<platform::Ref<platform::ParticleEmitter>, 5> shotFire1;
  std::array<platform::Ref<platform::ParticleEmitter>, 5> shotFire2;
  // Played on the heals of the items, the skill, a meal and a revive.
  platform::Ref<platform::ParticleEmitter> Effect_Heal;

  // ---- state ---------------------------------------------------------------------
  bool IsLimitAmmo = true;
  int32_t bullet = 40;
  float Health = 100;
  float MaxHealth = 100;
  float Shield = 100;
  float MaxShield = 100;
  std::array<std::shared_ptr<UserWeapon>, 3> supItem;
  int32_t gun_type = 2;
  float spreadCoolDown = 1;
  float spreadSpeed = 0.2f;
  float spreadMaxEffect = 2;
  float gunCD = 0.05f;
  float gunDamage = 5;
  int32_t maxBullet = 40;
  std::shared_ptr<UserWeapon> theWeapon1;
  std::shared_ptr<UserWeapon> theWeapon2;
  int32_t currentWeaponNumber = 0;
  int32_t weapon1_MaxCap = 0;
  int32_t weapon2_MaxCap = 0;
  int32_t weapon1_frontCap = 0;
  int32_t weapon2_frontCap = 0;
  bool autoShoot = false;
  bool IsJumping = false;
  bool IsStatusing = false;
  bool IsSwitchingWeapon = false;
  bool IsAlive = true;
  bool IsHiding = false;
  bool IsPressingToShot = false;
  bool IsDrivingCar = false;
  bool IsDrivingHeli = false;
  bool IsTankCart = false;
  bool IsSkilling = false;
  bool IsLockedStreetUI = false;
  bool IsEating = false;
  bool isSpeedBonus = false;
  Mode playerMode = Mode::Walking;
  int32_t reloading = 0;
  float aimmingTime = 0.2f;
  float shockVillager_timer = 3;
  bool isArena = false;
  bool Invincible = false;
  float cooling_Timer = 0;
  bool iswalk = false;
  float nextShotCD = 0;
  float spreadRatio = 0;
  float hideTimer = 0;
  float gunSkillCD_1 = 0, gunSkillCD_Max_1 = 0;
  int32_t gunSkillLeft_1 = 0, gunSkillLeft_Max_1 = 0;
  float gunSkillCD_2 = 0, gunSkillCD_Max_2 = 0;
  int32_t gunSkillLeft_2 = 0, gunSkillLeft_Max_2 = 0;
  int32_t slowHealAmount = 0;
  platform::Ref<platform::SceneObject> SkillShootPos;
  // Muzzle points per gun kind, index gun_type - 1.
  std::array<platform::Ref<platform::SceneObject>, 5> GunHead;
  // The aim walk's target this frame (for the HUD and tests).
  platform::Ref<platform::SceneObject> aimTarget;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  // The view turns by the pad's drag of this frame.
  void OnAfterUpdate() override;

  // ---- set-up and modes --------------------------------------------------------------
  void init();
  void Setup();
  void CheckSpeedBonus();
  void dataInput();
  void setMaxCap(const std::shared_ptr<UserWeapon>& weapon, int32_t id);
  void setCasheSupItem();
  void RefreshSupItem() { setCasheSupItem(); }
  void RefreshGun();
  void SetFullMag();
  void ResetCharacter();
  void SetWalkMode(bool b);
  void SetCarMode(bool b);
  void SetTankCarMode();
  void SetDriverMode(bool b);
  void OutDriverMode();
  void SetSniperMode(bool b);
  void SetArenaMode() { isArena = true; }
  void setHeliDriver(bool open);
  void SwitchCamera(bool on);
  void SwitchNavMesh(bool on);
  void SwitchGunHand(bool on);
  void SwitchOutlookBody(bool on);
  void SetLockScreen(bool b) { IsLockedStreetUI = b; }
  void ReturnToMapPos();
  void PrepareForMission();
  void PrepareForMissionII();
  void SetHeliControlMode(bool b);
  void SetHeliRideMode(bool b);
  void getMiniGun();
  void clearSpecialWeapon();
  void Clear() {}
  void EnterHouse() {}
  void Talk() {}
  bool isGoingToDriveCar = false;
  platform::Ref<platform::SceneObject> SpecialWeapon;
  platform::Ref<MiniGunScript> miniGun;
  platform::Ref<platform::SceneObject> GunAndBody;
  std::array<platform::Ref<platform::SceneObject>, 2> CameraPos;
  // Guidance arrow and car views.
  bool isUsingArrow = false;
  platform::Ref<platform::SceneObject> ArrowTarget;
  platform::Ref<platform::SceneObject> Compass;
  void SwitchArrow(bool b);
  void SetArrowTarget(platform::SceneObject* target) { ArrowTarget = target; }
  void rollArrow();
  void SwtichHighDriverCam(bool b);
  void ResetCarCam();
  // Jolts of special enemy bullets.
  void Jump();
  void Push();
  void Shake();
  bool GetIsAlive() const { return IsAlive; }
  bool GetIsDrivingCar() const { return IsDrivingCar; }
  bool GetIsDrivingHeli() const { return IsDrivingHeli; }
  const std::shared_ptr<UserWeapon>& GetWeapon1() const { return theWeapon1; }
  const std::shared_ptr<UserWeapon>& UsingWeapon() const { return currentWeaponNumber != 0 ? theWeapon2 : theWeapon1; }
  bool CheckIsCarFighter() const { return playerMode == Mode::Car_Fighter; }
  bool IsCarSeated() const { return playerMode == Mode::Car_Fighter || IsDrivingCar; }

  // ---- aiming and movement --------------------------------------------------------------
  void LaseDetector();
  // A drag in screen pixels (x right, y up).
  void MoveSight(platform::Vec3 input);
  void PressScope();
  void Skill_Zoom() { PressScope(); }
  void WalkShake();
  void PlayWalkSound();
  void StopWalkSound();
  void WalkSound();
  float scentivity = 6;
  float MaxOut = 1;
  platform::Ref<platform::Camera> MainCamera;
  // input: x sideways, z forward.
  void Movement(platform::Vec3 input);
  // Keeps the body from drifting or spinning off what physics gave it, and
  // upright (no roll).
  void HoldIt();

  // ---- shooting and spread -------------------------------------------------------------
  void Shoot();
  void PressFire();
  void ReleaseFire();
  void shotABullet();
  // -9998: the range of the weapon in hand.
  void shotABullet_Distance(float distance);
  platform::Vec3 CalSpreadAngle() const;
  static platform::Vec3 CalSpreadAngle_SG();
  void shotABullet_Effect();
  void COB_Effect();
  void SpreadHold();
  float GetSpreadRatio() const { return spreadRatio; }
  void Recoil();
  void carAction();
  void Hide();
  void Show();
  // The tracer behind each shot, on while setting VisbleBullet is above 0
  // (the options screen calls this when it changes).
  void SetBulletTail();
  bool bulletTail = true;

  // ---- gun skills ------------------------------------------------------------------------
  enum class GunSkill { None, Burst, Remain, Grenade, PowerShot };
  static GunSkill SkillOf(int32_t gunId);
  static float SkillCooldown(int32_t gunId);
  void setGunSkill_reload();
  void setGunSkill_reload(int32_t id, bool isBegin, int32_t weaponNumber);
  void updateGunSkillCD();
  void skill_Display();
  void UseGunSkill();
  void Skill_burstFire();
  void Skill_RemainShot();
  void Skill_ShotGrenade();
  void Skill_SinglePowerShot();
  void Skill_Healing();
  float getCurrentGunDistance() const;

  // ---- support items and eating ---------------------------------------------------------
  void PressItem1() { PressItem(0); }
  void PressItem2() { PressItem(1); }
  void PressItem3() { PressItem(2); }
  void useSupItem(const std::shared_ptr<UserWeapon>& item);
  void useHeal(const UserWeapon& item);
  void slowHeal();
  void useBomb(const UserWeapon& item);
  void EatTheMeat();

  // ---- triggers, treasure boxes --------------------------------------------------------
  void OnOverlapBegin(platform::Collider& other) override { identify_Enter(other.object()); }
  void OnOverlapEnd(platform::Collider& other) override { identify_Exit(other.object()); }
  void identify_Enter(platform::SceneObject& other);
  void identify_Exit(platform::SceneObject& other);
  void touchBox(platform::SceneObject& box);
  void touchingBox();
  void finishTouchBox();
  void clearBox();
  void GetTreasureBox(TreasureBoxScript& box);
  // Shops behind the HUD's black fade.
  void EnterShop(int32_t id);
  void EnterShop_Car();
  void ExitShop();
  void touchTheCar();
  void leftTheCar();
  void touchTheHeli();
  void leftTheHeli();
  // Standing figures: the encounter box names its figure.
  void NoticeStandNPC(platform::SceneObject& encounter);
  void LeftStandNPC();
  platform::Ref<NPCStandScript> talkingNpc;
  std::string touchedGate;
  // Map gates: a gate leading to a neighbouring town map starts the crossing.
  void AskGoMap();
  void ConfirmGoMap();
  bool isGoingMap = false;
  float statusProgress = 0;
  float statusProgress_Max = 2;
  std::function<void()> boxOpenCallBack;
  platform::Ref<platform::SceneObject> targetingStatusObject;

  // ---- health, hits, death ----------------------------------------------------------------
  void SetHP(int32_t maxHp);
  void RefreshHP();
  void SetShield(float value);
  void RefreshShield();
  void OpenHpColor();
  void OpenShieldColor();
  void BeingHit(Bullet_Self& bullet);
  // A boss bullet: taken as a bullet of the boss bullet's damage.
  void BeingHit(BossBullet& bullet);
  void BeingHit_Car(Bullet_Self& bullet);
  void FakeBulletPlayer(float damage);
  void CheckAutoHeal();
  void Die();
  void DieMotionI();
  void Revive50();
  void Cooled() { cooling_Timer = 2; }
  void EnemyDie();

  // ---- weapons, ammunition, reload, switching --------------------------------------------
  void SetGunTypeBasicInfo(const UserWeapon& weapon);
  void SetCQBBasicInfo();
  void Reload();
  void PressReload() { Reload(); }
  void PlayReloadSound();
  void displayBulletNum();
  void setCurrentBullet();
  void PressSwitchGun();
  void SwitchWaepon(std::shared_ptr<UserWeapon> weapon);
  void SwitchWaepon_Tutor() { SwitchWaepon(theWeapon1); }
  void SwitchCQB();
  void SwitchRPG();
  void StealBullet(int32_t weaponId, int32_t amount);
  float CheckBulletPercent() const { return static_cast<float>(bullet) / static_cast<float>(maxBullet); }
  bool CheckReloading() const { return reloading != 0; }
  bool IsRPGShown() const;

 private:
  void ReloadProgress();
  void PressItem(size_t slot);
  // A heal to the car's shield while seated in it, else to health.
  void HealBy(float amount);
  void PlayHealEffect();
  float CarHealFactor() const { return CarGunClass() == 6 ? 1.1f : 1.0f; }
  float FixedItemLevel(int32_t id) const;
  void Bite(int32_t step, bool cqbShown);
  // One real bullet from the eye with its tracer from the muzzle.
  class Bullet_Self& FirePair(platform::Vec3 offset, float meters);
  // Turns the gun hand away over `seconds`, runs `middle`, turns it back,
  // then ends the switch.
  void HandSwitch(float seconds, std::function<void()> middle);
  int32_t* ReserveInHand();
  void StoreMagazine();
  int32_t CarGunClass() const;
  static void ShowObject(const platform::Ref<platform::SceneObject>& o, bool on);

  float reloadTime_ = 0;
  float reloadElapsed_ = 0;
};

}  // namespace game
