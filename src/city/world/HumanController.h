#pragma once
// A city battle fighter: the player, a buddy, staff, a soldier, a boss, police
// or a capture defender. Its stats are the AbilityData it derives from; this
// class decides what goes into them for each role and keeps the gun's
// magazine and timings.
#include <cstdint>
#include <string>
#include <vector>

#include "city/world/AbilityData.h"
#include "city/world/EquipmentData.h"
#include "platform/base/Color.h"
#include "platform/base/Vec3.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace game {
class AnimatorHandler;
class HumanBodyNode;
class HumanHpBar;
class TalentLaunchManager;
}

namespace platform {
class NavAgent;
}  // namespace platform

namespace game {

enum class RoleType : int32_t { Player = 0, Emeny = 1, Buddy = 2, Boss = 3 };
enum class EnemyType : int32_t { None = 0, Staff = 1, Police = 2, Soldier = 3, Boss = 4 };
enum class StrengthType : int32_t { None = 0, HandGun = 1, MachineGun = 2, SniperGun = 3, ShotGun = 4 };
enum class AttackTextColor : int32_t { Normal = 0, Critical = 1, Miss = 2, Weak = 3 };

// The payout factors of the player fighter as the profile facade reads them
// today (as fields). The battle director's bonus refreshers copy them from the
// stats right before the facade reads them.
struct AbilityPayouts {
  float currnetCoinBonus = 0;
  float currentOfflineCoinBonus = 0;
  float currentExpBonus = 0;
  float currentSpecialPointBonus = 0;
};

class HumanController : public AbilityData {
 public:
  enum class Status : int32_t { Idle = 0, DeadAnimation = 1, Dead = 2 };
  enum class ActionType : int32_t { Idle = 0, Attack = 1, Reloading = 2, Transformer = 3, HoldOn = 4 };
  enum class BodyStage : int32_t { Stage_1 = 0, Stage_2 = 1 };

  bool IsPlayerSide() const { return roleType == RoleType::Player || roleType == RoleType::Buddy; }

  // Player side: the gun's hit time; a boss 0.1 s more; other enemies a
  // random 0.5 to 1 s more, drawn at every call.
  float getHitTime() const;
  // Enemies reload in three times the gun's time.
  float getReloadingTime() const;
  std::string getStageAnimationName(const std::string& name) const;

  // The set-up family: makes the fighter a living one of the given role.
  void TestingInitEmeny(int32_t gunIndex, StrengthType strength);
  void TestingInitPolice(int32_t gunIndex, StrengthType strength);
  void TestingInitSoldier(int32_t gunIndex, StrengthType strength);
  void TestingInitBoss(int32_t gunIndex, StrengthType strength, bool secondStage, const std::string& changeWords);
  void TestingInitCustomSetting(EnemyType type, int32_t gunIndex, StrengthType strength, double hp, double attack,
                                double defense, int32_t criticalRate, int32_t dodgeRate);
  void TestingInitBuddy(int32_t buddyIndex);

  // The player's bases from the levels of the current mask, gun and bag.
  void RefreshPlayerAbility();
  void RefreshBuddyAbility(int32_t buddyIndex);
  void RefreshCarBonus();
  void RefreshTowerBonus();
  void RefreshEquipmentBonus() { RefreshEquipmentBonusValue(); }
  // Magazine and timings of the gun; the player's gun is the equipped one.
  void RefreshWeapon();
  // As RefreshWeapon for the player, but a gun changed mid-fight starts empty.
  void ChangePlayerWeapon();
  void RegenAllHp();
  void DelayCallActionToIdle() { actionType = ActionType::Idle; }
  // The HUD's reload button.
  void ReloadingButton();

  // ---- the fight
  void OnStart() override;
  void OnUpdate() override;
  void RandomMove();
  // Ends the fighter's pending steps (bullets in flight, death scaling).
  void StopBattle();
  void ResetPreTarget() { _preTarget = nullptr; }
  // Turns, in 0.1 s, to face a random opponent (none: nothing moves).
  void LookAtTarget();
  // Turns about the vertical axis to look at `at` over `seconds`, the short way.
  void TurnToFace(platform::Vec3 at, float seconds);
  // The targets of the next volley (see the target rules).
  std::vector<HumanController*> TargetList();
  // A volley at the current targets; false when it could not start.
  bool Volley();
  // Manual fire.
  void CallToShoot();
  void ScreenDown();
  void ScreenUp();
  // The arrival of bullet `index` of a volley by `shooter` at `list`.
  static void BulletArrived(HumanController& shooter, const std::vector<platform::Ref<HumanController>>& list,
                            size_t index);
  void GetHit(HumanController* sender, AttackTextColor color, double damage);
  void GetHit(HumanController* sender, AttackTextColor color, double damage, HumanController& shownOver);
  // A talent's hit, its text in the talent colour.
  void GetHit(HumanController* sender, platform::Color textColor, double damage);
  void RegenHp(double amount);
  void DeadDiable();
  // The slow-motion end of a boss battle.
  void DeadAnimation();
  platform::Routine StartTransformer();
  // -1 when the strength names the shooter's gun, else 0.
  static int32_t getCounterType(int32_t gunIndex, StrengthType strength);
  static platform::Color getAttackTextColor(AttackTextColor kind);
  // Plays a state on the fighter's animator, when it has one and the state.
  void PlayAnimation(const std::string& state);
  // The fighter's own hp bar, told which fighter it follows on first use.
  HumanHpBar* hpBar();
  // The object's talent launcher, bound to this fighter on first use (one
  // is added when the object has none).
  TalentLaunchManager* talentManager();
  // The animator of the model: the last direct child that has one.
  AnimatorHandler* animatorHandler();
  // The object's own rig (null without one).
  HumanBodyNode* bodyNode();
  // The object's own gun record; one is added when the object lacks it.
  EquipmentData& equipmentData() const;
  // Where the next shot leaves: a random attack point of the body stage's
  // list, else the fighter's own position.
  platform::Vec3 getGunAttackPosition();
  // The point over the fighter's head: the rig's head node, else the
  // fighter's position 0.3 up.
  platform::Vec3 getHeadNodePosition();
  // The speech of a bubble: 800100 + n for the player side, 800200 + n for
  // police, else 800000 + n, n in 1..10.
  std::string getMessageBoxText();

  // Copies the payout factors into abilityData (see AbilityPayouts).
  void MirrorPayouts();

  Status status = Status::Idle;
  ActionType actionType = ActionType::Idle;
  RoleType roleType = RoleType::Player;
  StrengthType strengthType = StrengthType::None;
  EnemyType enemyType = EnemyType::None;
  BodyStage _bodyStage = BodyStage::Stage_1;
  bool hasSecondStage = false;
  std::string changeStageType = "None";
  bool onTransformer = false;
  bool canMessageBox = true;
  bool isManualShot = false;
  bool isReloading = false;
  bool isAutoFire = false;
  float _hitCDTime = 0;
  float _reloadingCDTime = 0;
  int32_t _bulletMaxCount = 0;
  int32_t _bulletCount = 0;
  float _moveCDTime = 0;
  platform::Vec3 startSpwaningPoint{0, 0, 0};
  platform::Ref<HumanController> _preTarget;
  // The speech of the last bubble, for the bubble's text (kept for tests too).
  int32_t lastMessageTextId = 0;
  // Whether this fighter's slow-motion death is pending (it restores the
  // time scale also when the battle is switched off first).
  bool _slowMotionPending = false;

  AbilityPayouts abilityData;

 private:
  // Steps shared by the set-up family.
  void SetUpRole(EnemyType type, int32_t gunIndex, StrengthType strength, bool secondStage,
                 const std::string& changeWords);
  void RefreshWeapon(bool emptyMagazine);
  void ReloadStep(bool manual);
  void Kill();
  // A kill in the normal game may drop a box onto the notice bar from
  // `onHud`: the HUD's video offer when it is due, else now and then a
  // staff treasure.
  void DropNoticeBox(platform::Vec3 onHud);
  platform::NavAgent* agent();
  // What agent() last found, and Registry::changes() then.
  platform::NavAgent* agent_ = nullptr;
  uint64_t agentStamp_ = ~uint64_t{0};
  platform::Ref<AnimatorHandler> _animatorHandler;
  platform::Ref<HumanBodyNode> _bodyNode;
  mutable platform::Ref<EquipmentData> _equipmentData;
  // The body's red hit flash.
  void HitMaterialAnimation();
  void LockAnimator(bool lock);
  // The muzzle flash at the shot's start point, restarted.
  void FlashMuzzle(platform::Vec3 at);
  // The body shows the gun slot of gun indices 0 to 3.
  void ShowGunSlot();
  platform::Ref<HumanHpBar> _hpBar;
  platform::Ref<TalentLaunchManager> _talentManager;
  void TakeHit(HumanController* sender, platform::Color textColor, double damage, HumanController& shownOver);
  void FillHpBar();
  // The player's magazine icons on the HUD.
  void RefreshHudMagazine();
  // The HUD's boss or player bar, by role.
  void RefreshInfoBar(double ratio);
};

}  // namespace game
