/*
 * Runs one fighter: its numbers, weapon state, strolling, firing, damage, death and the boss's
 * change of stage. The frame update reads the battle status and either fights or strolls; in a
 * fight it counts down the shot pause, fires a volley or steps a reload. A volley schedules
 * delayed hits, which work out the damage and hand it to the receiving fighter, and that one may
 * die and pay its reward. The action type is the gate between these steps: a volley or a
 * transformation starts only from Idle.
 */
#include "city/world/HumanController.h"

#include <cmath>

#include "city/screens/ComboHandler.h"
#include "app/CombineAdsManager.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/NoticeManager.h"
#include "city/screens/NoticeType.h"
#include "city/world/AimHandler.h"
#include "city/world/AnimatorHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/EquipmentData.h"
#include "city/world/HumanBodyNode.h"
#include "city/world/HumanHpBar.h"
#include "city/world/SmoothCamera.h"
#include "city/world/TalentLaunchManager.h"
#include "fx/BulletBoxData.h"
#include "fx/SoundHandler.h"
#include "fx/TextureLoader.h"
#include "fx/VisualEffectManager.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/base/Math.h"
#include "platform/base/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMesh.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "profile/CountingDataType.h"
#include "profile/GameData.h"
#include "profile/UserItemEquipment.h"
#include "profile/UserUnlockItem.h"
#include "rules/BuddyClass.h"
#include "rules/Formula.h"
#include "rules/UnitValue.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

const GunInformationDatabase* Gun(int32_t index) {
  auto it = GameDatabase::gunInformationMap.find(index);
  return it == GameDatabase::gunInformationMap.end() ? nullptr : it->second.get();
}

double E(AbilityType type) { return Formula::getEnemyAbility(type); }

}  // namespace

// The pause before the next volley. For an ordinary enemy it is drawn afresh on each call, so a
// gun time of 0.5 gives 1.0 to 1.5 seconds; a boss waits 0.6 and the player's side 0.5. Store the
// result rather than compare two calls.
float HumanController::getHitTime() const {
  const auto* gun = Gun(equipmentData().weaponIndex);
  const float h = gun ? static_cast<float>(gun->getHitTime()) : 0.0f;
  if (IsPlayerSide()) return h;
  if (enemyType == EnemyType::Boss) return h + 0.1f;
  return platform::Random::FloatRange(h + 0.5f, h + 1.0f);
}

float HumanController::getReloadingTime() const {
  const auto* gun = Gun(equipmentData().weaponIndex);
  const float r = gun ? static_cast<float>(gun->getReloadingTime()) : 0.0f;
  return (roleType == RoleType::Emeny || roleType == RoleType::Boss) ? 3.0f * r : r;
}

std::string HumanController::getStageAnimationName(const std::string& name) const {
  return _bodyStage == BodyStage::Stage_2 ? name + "_2" : name;
}

// Common start of the role set-ups. It changes the weapon index but not the magazine or the
// pauses, which RefreshWeapon takes from that index.
void HumanController::SetUpRole(EnemyType type, int32_t gunIndex, StrengthType strength, bool secondStage,
                                const std::string& changeWords) {
  enemyType = type;
  hasSecondStage = secondStage;
  _bodyStage = BodyStage::Stage_1;
  strengthType = strength;
  changeStageType = changeWords;
  equipmentData().weaponIndex = gunIndex;
  FillHpBar();
  // A transformation cut short by a switched-off battle leaves the lock on.
  LockAnimator(false);
  // The stage has to be reset before this, or the name would still carry the "_2" of an earlier
  // second stage.
  PlayAnimation(getStageAnimationName("idle"));
}

void HumanController::TestingInitEmeny(int32_t gunIndex, StrengthType strength) {
  SetUpRole(EnemyType::Staff, gunIndex, strength, false, "None");
  const int32_t c = Formula::getCurrentCityIndex();
  // The attack factor divides whole numbers, so it rises in steps of five cities: city 7 gives 7 /
  // 5 + 0.5 = 1.5, as do cities 5 to 9, while its health factor is 7.8.
  InitEnemy(E(AbilityType::Hp) * static_cast<float>(c + 0.8f), E(AbilityType::Attack) * static_cast<float>(c / 5 + 0.5f),
            E(AbilityType::Defense) * 1.0f, 1, 0, 0, 1);
  status = Status::Idle;
  actionType = ActionType::Idle;
}

void HumanController::TestingInitPolice(int32_t gunIndex, StrengthType strength) {
  SetUpRole(EnemyType::Police, gunIndex, strength, false, "None");
  const auto c = static_cast<float>(Formula::getCurrentCityIndex());
  InitEnemy(E(AbilityType::Hp) * (c + 1.0f), E(AbilityType::Attack) * (c / 4.5f + 1.0f), E(AbilityType::Defense) * 1.1f,
            1, 0, 0, 1);
  status = Status::Idle;
  actionType = ActionType::Idle;
  ShowGunSlot();
  RefreshWeapon();
}

void HumanController::TestingInitSoldier(int32_t gunIndex, StrengthType strength) {
  SetUpRole(EnemyType::Soldier, gunIndex, strength, false, "None");
  const auto c = static_cast<float>(Formula::getCurrentCityIndex());
  float attackFactor = c + 1.2f;
  if (gunIndex == 2) attackFactor *= 0.6f;
  InitEnemy(E(AbilityType::Hp) * (c + 2.0f), E(AbilityType::Attack) * attackFactor,
            E(AbilityType::BossDefense) * (c + 1.0f), 1, 0, 0, 10);
  status = Status::Idle;
  actionType = ActionType::Idle;
  ShowGunSlot();
  RefreshWeapon();
}

void HumanController::TestingInitBoss(int32_t gunIndex, StrengthType strength, bool secondStage,
                                      const std::string& changeWords) {
  SetUpRole(EnemyType::Boss, gunIndex, strength, secondStage, changeWords);
  // A change of stage that was cut short leaves this set, and StartTransformer would then return
  // at once.
  onTransformer = false;
  const auto c = static_cast<float>(Formula::getCurrentCityIndex());
  float attackFactor = c + 1.5f;
  if (gunIndex == 2) attackFactor *= 0.6f;
  InitEnemy(E(AbilityType::Hp) * (c + 9.0f), E(AbilityType::Attack) * attackFactor,
            E(AbilityType::BossDefense) * (c + 1.2f), 10, 0, 0, 10);
  status = Status::Idle;
  actionType = ActionType::Idle;
}

void HumanController::TestingInitCustomSetting(EnemyType type, int32_t gunIndex, StrengthType strength, double hp,
                                               double attack, double defense, int32_t criticalRate,
                                               int32_t dodgeRate) {
  SetUpRole(type, gunIndex, strength, false, "None");
  onTransformer = false;
  InitEnemy(hp, attack, defense, criticalRate, 0, 0, dodgeRate);
  status = Status::Idle;
  actionType = ActionType::Idle;
}

void HumanController::TestingInitBuddy(int32_t buddyIndex) {
  const BuddyClass buddy = Formula::getBuddyClass(buddyIndex);
  SetUpRole(EnemyType::None, buddy.weaponIndex, StrengthType::None, false, "None");
  InitEnemy(buddy.hp, buddy.attack, buddy.defense, 0, 0, 0, 0);
  status = Status::Idle;
  actionType = ActionType::Idle;
}

// The mask's level sets both the maximum health and the defence, the gun's level the attack. The
// current gun, mask and bag must exist, since they are read without a test.
void HumanController::RefreshPlayerAbility() {
  const int32_t mask = GameData::localCurrentMask()->getLevel();
  InitPlayer(Formula::getPlayerMaxHpByLevel(mask),
             Formula::getEquipmentValueByLevel(EquipmentType::Gun, GameData::localCurrentGun()->getLevel()),
             Formula::getEquipmentValueByLevel(EquipmentType::Mask, mask),
             Formula::getEquipmentValueByLevel(EquipmentType::Bag, GameData::localCurrentBag()->getLevel()), 0, 0, 0,
             0);
  // A weaker mask can lower the maximum below the health already held, so the surplus is cut.
  if (_currentHp > maxHp()) _currentHp = maxHp();
}

void HumanController::RefreshBuddyAbility(int32_t buddyIndex) {
  const BuddyClass buddy = Formula::getBuddyClass(buddyIndex);
  InitPlayer(buddy.hp, buddy.attack, buddy.defense, 0, 0, 0, 0, 0);
}

void HumanController::RefreshCarBonus() {
  // Cleared before the look-up, so a car without a row, or one of another kind, keeps nothing of
  // the last car's bonus.
  ClearBonusValue(_carBonus);
  auto row = GameDatabase::carMap.find(GameData::localCurrentCar());
  if (row == GameDatabase::carMap.end()) return;
  const int32_t v = row->second->getRewardValue();
  switch (row->second->getRewardType()) {
    case 0: _carBonus.attack = v; break;
    case 1: _carBonus.defense = v; break;
    case 2: _carBonus.talent = v; break;
    case 3: _carBonus.coin = v; break;
    case 4: _carBonus.offlineCoin = v; break;
    case 5: _carBonus.dodgeRate = v; break;
    case 6: _carBonus.criticalRate = v; break;
    default: break;  // special points and unknown types give no car bonus
  }
}

// Rebuilds the bonus from the unlocked rooms. A level 4 room with an add value of 3 gives 12, and
// an assigned buddy worth 5 makes it 17. The value is stored, not summed, so of two rooms with one
// item id the later in the map counts.
void HumanController::RefreshTowerBonus() {
  ClearBonusValue(_towerBonus);
  for (const auto& [key, room] : *GameData::localTowerMap) {
    if (!room || !room->getHasUnlocked() || room->getItemId() < 0) continue;
    auto row = GameDatabase::towerBuildingMap.find(room->getItemId());
    if (row == GameDatabase::towerBuildingMap.end()) continue;
    int32_t v = room->getLevel() * row->second->getAddValue();
    if (room->getAssignId() >= 0) v += row->second->getBuddyAddValue();
    switch (room->getItemId()) {
      case 0: _towerBonus.attack = v; break;
      case 1: _towerBonus.defense = v; break;
      case 2: _towerBonus.talent = v; break;
      case 4: _towerBonus.coin = v; break;
      case 5: _towerBonus.offlineCoin = v; break;
      case 6: _towerBonus.dodgeRate = v; break;
      case 7: _towerBonus.criticalRate = v; break;
      case 8: _towerBonus.specialPoint = v; break;
      default: break;
    }
  }
}

void HumanController::RefreshWeapon() { RefreshWeapon(false); }

// A gun changed during a fight comes with an empty magazine, so it has to be reloaded before its
// first shot; elsewhere it comes full.
void HumanController::ChangePlayerWeapon() {
  const BattleManager* battle = BattleManager::instance.get();
  RefreshWeapon(battle && BattleManager::IsFighting(battle->status));
}

void HumanController::RefreshWeapon(bool emptyMagazine) {
  const bool player = roleType == RoleType::Player;
  // The index is set before the pauses and the magazine are read, because they all look up the gun
  // by it.
  if (player && GameData::localCurrentGun()) equipmentData().weaponIndex = GameData::localCurrentGun()->getGunType();
  _hitCDTime = getHitTime();
  _reloadingCDTime = getReloadingTime();
  const auto* gun = Gun(equipmentData().weaponIndex);
  _bulletMaxCount = gun ? gun->getBulletCount() : 0;
  _bulletCount = emptyMagazine ? 0 : _bulletMaxCount;
  if (!player) return;
  if (InterfaceManager* hud = InterfaceManager::instance.get()) {
    hud->RefreshNumberOfBullet(_bulletMaxCount, _bulletCount);
    if (auto* icon = hud->weaponTypeIcon.get()) icon->SetSprite(InterfaceManager::getGunTypeSprite(equipmentData().weaponIndex));
  }
  RefreshEquipmentBonusValue();
  ShowGunSlot();
}

// Setting the status back to Idle is what lets the fighter be hit and kept as a target again. The
// stage is kept, so a boss in its second stage plays "idle_2".
void HumanController::RegenAllHp() {
  ResetCurrentHp();
  FillHpBar();
  RefreshInfoBar(1);
  status = Status::Idle;
  actionType = ActionType::Idle;
  PlayAnimation(getStageAnimationName("idle"));
}

void HumanController::ReloadingButton() {
  if (isReloading) return;
  isReloading = true;
  _reloadingCDTime = getReloadingTime();
}

// ---- the fight ---------------------------------------------------------------

namespace {

// A hit text over a fighter's head.
void HitText(HumanController& over, const std::string& text, platform::Color color, float rise) {
  if (VisualEffectManager* fx = VisualEffectManager::instance.get())
    fx->AttackEffectText(over.getHeadNodePosition(), text, color, rise);
}

// A bubble over the fighter.
void Bubble(HumanController& over, VisualEffectManager::Dialog kind, const std::string& text) {
  if (VisualEffectManager* fx = VisualEffectManager::instance.get()) fx->MsgDialog(kind, text, over.object());
}

BattleManager::Status BattleStatus() {
  const BattleManager* b = BattleManager::instance.get();
  return b ? b->status : BattleManager::Status::NonBattle;
}

}  // namespace

// Looks only at direct children and keeps the last handler found. When that child is destroyed the
// reference goes empty, and the next call searches again.
AnimatorHandler* HumanController::animatorHandler() {
  if (!_animatorHandler) {
    auto& t = object().transform();
    for (int i = 0; i < t.childCount(); ++i)
      if (auto* a = t.GetChild(i).object().Get<AnimatorHandler>()) _animatorHandler = a;
  }
  return _animatorHandler.get();
}

void HumanController::PlayAnimation(const std::string& state) {
  if (auto* a = animatorHandler()) a->Play(state);
}

HumanBodyNode* HumanController::bodyNode() {
  if (!_bodyNode) _bodyNode = platform::Ref<HumanBodyNode>(object().Get<HumanBodyNode>());
  return _bodyNode.get();
}

// Adds the component when the object has none, so callers get a reference they need not test; a
// const getter can therefore change the object.
EquipmentData& HumanController::equipmentData() const {
  if (!_equipmentData) {
    EquipmentData* own = object().Get<EquipmentData>();
    _equipmentData = own ? own : &object().Add<EquipmentData>();
  }
  return *_equipmentData;
}

// Removed points are dropped first, so the draw sees only live ones. The first stage uses the A
// points and the second the B points; IntRange leaves out its upper bound, which keeps the index
// inside the list. Without a point the fighter's own position serves.
platform::Vec3 HumanController::getGunAttackPosition() {
  HumanBodyNode* rig = bodyNode();
  if (rig) {
    rig->ResetAttackNode();
    const auto& points = _bodyStage == BodyStage::Stage_1 ? rig->attackPointAs : rig->attackPointBs;
    // A single point needs no draw; the shared generator is left alone.
    if (points.size() == 1) return points[0]->transform().position();
    if (!points.empty())
      return points[static_cast<size_t>(platform::Random::IntRange(0, static_cast<int32_t>(points.size())))]
          ->transform()
          .position();
  }
  return transform().position();
}

platform::Vec3 HumanController::getHeadNodePosition() {
  // The HUD's world-to-canvas conversion is not built: texts and bars stand
  // in world space, so the head point is a world point too.
  if (HumanBodyNode* rig = bodyNode(); rig && rig->headNode) return rig->headNode->transform().position();
  return transform().position() + platform::Vec3{0, 0.3f, 0};
}

// The draw is 1 to 10, so the texts are 800101 to 800110 for the player's side, 800201 to 800210
// for police and 800001 to 800010 for other enemies. An id without a text gives an empty string.
std::string HumanController::getMessageBoxText() {
  const int32_t n = platform::Random::IntRange(1, 11);
  lastMessageTextId = IsPlayerSide() ? 800100 + n : (enemyType == EnemyType::Police ? 800200 + n : 800000 + n);
  auto it = GameLanguageManager::languageMap.find(lastMessageTextId);
  return it == GameLanguageManager::languageMap.end() ? std::string() : it->second;
}

void HumanController::FlashMuzzle(platform::Vec3 at) {
  HumanBodyNode* rig = bodyNode();
  if (!rig || !rig->attackLight) return;
  rig->attackLight->transform().SetPosition(at);
  rig->attackLight->SetActive(false);
  rig->attackLight->SetActive(true);
}

void HumanController::ShowGunSlot() {
  const int32_t gun = equipmentData().weaponIndex;
  if (gun < 0 || gun > 3) return;
  if (HumanBodyNode* rig = bodyNode()) rig->ChangeWeapon(static_cast<int32_t>(HumanEquipmentType::Hand_Gun) + gun);
}

HumanHpBar* HumanController::hpBar() {
  if (!_hpBar) {
    _hpBar = object().Get<HumanHpBar>();
    if (_hpBar) _hpBar->human = platform::Ref<HumanController>(this);
  }
  return _hpBar.get();
}

TalentLaunchManager* HumanController::talentManager() {
  if (!_talentManager) {
    _talentManager = object().Get<TalentLaunchManager>();
    if (!_talentManager) _talentManager = &object().Add<TalentLaunchManager>();
    _talentManager->InitTalent(this);
  }
  return _talentManager.get();
}

void HumanController::RefreshInfoBar(double ratio) {
  InterfaceManager* hud = InterfaceManager::instance.get();
  if (!hud) return;
  if (roleType == RoleType::Boss && hud->bossInfo) hud->bossInfo->RefreshBar(ratio);
  else if (roleType == RoleType::Player && hud->playerInfo) hud->playerInfo->RefreshBar(ratio);
}

void HumanController::FillHpBar() {
  if (auto* bar = hpBar(); bar && bar->hpBar) bar->hpBar->SetFillAmount(1);
}

platform::NavAgent* HumanController::agent() {
  // Asked every frame, and city fighters walk without one: the last answer
  // holds while no handle anywhere was bound or freed (no component came or
  // went), unless the agent found is on its way out.
  const uint64_t stamp = platform::Registry::changes();
  if (agentStamp_ == stamp && (!agent_ || !agent_->destroying())) return agent_;
  agent_ = object().Get<platform::NavAgent>();
  agentStamp_ = stamp;
  return agent_;
}

void HumanController::OnStart() {
  if (auto* bar = hpBar()) bar->DisableHpBar();
  RefreshWeapon();
  if (auto* a = agent()) a->SetUpdateRotation(false);
}

void HumanController::OnUpdate() {
  auto& t = object().transform();
  // Random walks pick goals within about 2.1 of the start (1.5 on each axis), well inside this
  // limit; a fighter found 5 or more away is put straight back.
  if ((t.position() - startSpwaningPoint).magnitude() >= 5.0f) t.SetPosition(startSpwaningPoint);
  const BattleManager::Status s = BattleStatus();
  const float dt = platform::Time::delta;
  if (BattleManager::IsFighting(s)) {
    if (_currentHp <= 0) {
      if (auto* a = agent()) a->Stop();
      return;
    }
    if (actionType != ActionType::Transformer) {
      // Waiting for Idle lets a running shot or reload finish first. With 1000 maximum health the
      // change starts at 800 or less.
      if (s == BattleManager::Status::StartBossBattle && hasSecondStage && _bodyStage == BodyStage::Stage_1 &&
          actionType == ActionType::Idle &&
          static_cast<float>(_currentHp) / static_cast<float>(maxHp()) <= 0.8f) {
        if (auto* a = agent()) a->Stop();
        // Set before the routine starts, so the next frame cannot start a second one.
        actionType = ActionType::Transformer;
        StartRoutine(StartTransformer());
      } else if (_moveCDTime > 0) {
        _moveCDTime -= dt;
      } else {
        RandomMove();
      }
    }
    // Manual players fire through CallToShoot; holding a type 1 gun sets isAutoFire and brings
    // them back to this path.
    const bool automatic = !isManualShot || isAutoFire;
    if (automatic) {
      if (_bulletCount > 0) {
        // A volley that finds no target leaves the pause at zero or below, so it is tried again on
        // the next frame.
        if (_hitCDTime > 0) _hitCDTime -= dt;
        else Volley();
      } else {
        ReloadStep(false);
      }
    } else if (isReloading) {
      ReloadStep(true);
    }
    return;
  }
  // The transformation sets Waiting, and a fighter then neither picks a new walk nor shoots nor
  // reloads until the fight resumes.
  if (s == BattleManager::Status::Waiting) return;
  if (auto* a = agent()) a->SetUpdateRotation(true);
  if (_currentHp <= 0) {
    if (auto* a = agent()) a->Stop();
  } else if (_moveCDTime > 0) {
    _moveCDTime -= dt * 0.5f;
  } else {
    RandomMove();
  }
}

// Called once a frame until the countdown ends. The first call is known by the countdown still
// being exactly the full time, which works because that value was assigned from the same getter;
// only that call plays the animation, sound and bubble.
void HumanController::ReloadStep(bool manual) {
  if (_reloadingCDTime == getReloadingTime()) {
    actionType = ActionType::Reloading;
    PlayAnimation("reloading");
    SoundHandler::ReloadingSound();
    Bubble(*this, VisualEffectManager::Dialog::Reloading, std::string());
  }
  if (_reloadingCDTime > 0) {
    _reloadingCDTime -= platform::Time::delta;
    if (roleType == RoleType::Player)
      if (InterfaceManager* hud = InterfaceManager::instance.get())
        hud->RefreshReloadingTime(getReloadingTime(), _reloadingCDTime);
    return;
  }
  if (manual) isReloading = false;
  actionType = ActionType::Idle;
  const auto* gun = Gun(equipmentData().weaponIndex);
  _bulletCount = gun ? gun->getBulletCount() : 0;
  // Wound back to the full time, or the next reload would not be recognised as a new one.
  _reloadingCDTime = getReloadingTime();
  RefreshHudMagazine();
}

// The pause is set before the agent and the goal are checked, so a failed walk is not retried
// every frame.
void HumanController::RandomMove() {
  if (actionType == ActionType::Idle) PlayAnimation(getStageAnimationName("walk"));
  _moveCDTime = platform::Random::FloatRange(1.0f, 6.0f);
  const float a = platform::Random::FloatRange(-1.5f, 1.5f);
  const float b = platform::Random::FloatRange(-1.5f, 1.5f);
  auto* nav = agent();
  if (!nav) return;
  // Measured from the starting point, not from where the fighter stands, so that repeated walks do
  // not drift away.
  const platform::Vec3 goal{startSpwaningPoint.x + a, object().transform().position().y, startSpwaningPoint.z + b};
  const platform::NavPoint p = platform::NavMesh::NearestPoint(goal, 20.0f);
  if (!p.found) return;
  nav->SetDestination(p.point);
  nav->Resume();
}

void HumanController::StopBattle() {
  // Drops the hits and calls still waiting on this fighter, so that they do not land after the
  // battle.
  platform::Tweens::KillTarget(object());
  if (auto* bar = hpBar()) bar->DisableHpBar();
  if (_slowMotionPending) {
    // The switch-off drops the shrinking; the time scale must still come back.
    _slowMotionPending = false;
    platform::Time::scale = GameData::tempTimeScale;
  }
}

void HumanController::LookAtTarget() {
  BattleManager* battle = BattleManager::instance.get();
  HumanController* target = battle ? battle->getTarget(roleType) : nullptr;
  if (!target) return;
  platform::Tweens::KillTarget(object());
  TurnToFace(target->object().transform().position(), 0.1f);
}

// Turns about the vertical axis only, by the shorter way. From 350 to a heading of 10 the raw
// difference is -340, which the remainder makes 20, so the tween runs to 370 rather than back
// through 340 degrees. A target straight above or at the same spot has no heading and is ignored.
void HumanController::TurnToFace(platform::Vec3 at, float seconds) {
  platform::Transform& t = object().transform();
  const platform::Vec3 d = at - t.position();
  if (d.x * d.x + d.z * d.z < 1e-8f) return;
  const platform::Vec3 now = t.eulerAngles();
  const float heading = std::atan2(d.x, d.z) * 57.29578f;
  const float turn = std::remainder(heading - now.y, 360.0f);
  platform::Tweens::RotateEulerWorld(t, {0, now.y + turn, 0}, seconds);
}

// Lists whom the next volley hits, at most as many as the gun allows. On the player's side the
// aimed target comes first. For a single-target gun the last target is kept while it is Idle and
// active, so the fighter does not switch on every shot. The list can hold a null when no target is
// left, so callers must test its entries.
std::vector<HumanController*> HumanController::TargetList() {
  std::vector<HumanController*> out;
  BattleManager* battle = BattleManager::instance.get();
  if (!battle) return out;
  const auto* gun = Gun(equipmentData().weaponIndex);
  const int32_t t = gun ? gun->getTargets() : 1;
  HumanController* aim = nullptr;
  if (IsPlayerSide() && AimHandler::instance) aim = AimHandler::instance->target.get();
  if (t <= 1) {
    if (aim) out.push_back(aim);
    else if (_preTarget && _preTarget->status == Status::Idle && _preTarget->object().activeInHierarchy())
      out.push_back(_preTarget.get());
    else {
      HumanController* next = battle->getTarget(roleType);
      _preTarget = next;
      out.push_back(next);
    }
    return out;
  }
  auto c = battle->getTargets(roleType);
  if (c.empty() && !IsPlayerSide()) return out;  // the enemy side's "none"
  if (aim) {
    out.push_back(aim);
    for (size_t p = 0; p < c.size(); ++p)
      if (c[p] != aim && static_cast<int32_t>(p) < t - 1) out.push_back(c[p]);
  } else {
    for (size_t p = 0; p < c.size() && static_cast<int32_t>(p) < t; ++p) out.push_back(c[p]);
  }
  return out;
}

// Fires once at each listed target and returns whether it did. However many targets there are, one
// volley costs one bullet and sets one pause, both tied to the last entry.
bool HumanController::Volley() {
  auto list = TargetList();
  // Every attempt, of every fighter, lets the camera follow the player's sight.
  if (SmoothCamera* camera = SmoothCamera::instance.get()) camera->ChasePlayerSight();
  // The test for Idle also keeps a new volley from starting while the last one still holds the
  // action on Attack, or during a reload.
  if (list.empty() || !list[0] || actionType != ActionType::Idle) return false;
  // Ten of the 101 draws speak, and only once until canMessageBox is set again.
  if (canMessageBox && roleType != RoleType::Boss && platform::Random::IntRange(0, 101) <= 9) {
    SoundHandler::MsgDialogSound();
    Bubble(*this, VisualEffectManager::Dialog::MsgBox, getMessageBoxText());
    if (roleType == RoleType::Player) SoundHandler::PlayerVoiceSound();
    canMessageBox = false;
  }
  actionType = ActionType::Attack;
  // Turned before the muzzle is read, since the gun moves with the body.
  object().transform().LookAt(list[0]->object().transform().position());
  if (auto* a = agent()) a->SetUpdateRotation(false);
  SoundHandler::GunFireSound(equipmentData().weaponIndex);
  // A target may be destroyed during the bullet's flight; these references then read as null, and
  // the positions in the list stay the same.
  std::vector<platform::Ref<HumanController>> refs(list.begin(), list.end());
  const platform::Ref<HumanController> self(this);
  for (size_t i = 0; i < list.size(); ++i) {
    const bool last = i + 1 == list.size();
    if (list[i]) {
      PlayAnimation(getStageAnimationName("shooting"));
      const platform::Vec3 p = getGunAttackPosition();
      VisualEffectManager* fx = VisualEffectManager::instance.get();
      BulletBoxData* bullet = fx ? fx->ShootBullet(p, equipmentData().weaponIndex) : nullptr;
      FlashMuzzle(p);
      const platform::Vec3 at = list[i]->object().transform().position();
      if (bullet) {
        bullet->object().SetActive(true);  // a fresh pool copy comes as its template, hidden
        bullet->transform().LookAt(at);
        if (i == 0 && GameData::localOnEffect())
          fx->AddBulletShell(p, -object().transform().forward(), bullet->transform().eulerAngles());
      }
      if (last) {
        _hitCDTime = getHitTime();
        platform::Tweens::DelayedCall(0.05f, [self] {
          if (self) self->DelayCallActionToIdle();
        }).BindTo(object());
      }
      // The bullet flies for 0.25 s and goes back to the pool on arrival;
      // the hit is the shooter's own call, so a fight switched off drops it.
      if (bullet) {
        const platform::Ref<BulletBoxData> shot(bullet);
        platform::Tweens::Move(bullet->transform(), at, 0.25f).SetEase(platform::Ease::Linear).OnComplete([shot] {
          if (shot) shot->object().SetActive(false);
        });
      }
      platform::Tweens::DelayedCall(0.25f, [self, refs, i] {
        if (self) BulletArrived(*self, refs, i);
      }).BindTo(object());
    } else if (last) {
      // No hit is scheduled for an empty last entry, so the bullet and the pause are settled here.
      --_bulletCount;
      _hitCDTime = getHitTime();
      RefreshHudMagazine();
      actionType = ActionType::Idle;
    }
  }
  return true;
}

void HumanController::ScreenDown() {
  if (GameData::localCurrentGun() && GameData::localCurrentGun()->getGunType() == 1) isAutoFire = true;
}

void HumanController::ScreenUp() {
  if (GameData::localCurrentGun() && GameData::localCurrentGun()->getGunType() == 1) isAutoFire = false;
}

// One tap, one volley, for guns other than type 1. On an empty magazine the tap starts a longer
// reload instead: a reloading time of 1.2 makes a wait of 3 seconds.
void HumanController::CallToShoot() {
  if (GameData::localCurrentGun() && GameData::localCurrentGun()->getGunType() == 1) return;
  if (_bulletCount < 1) {
    if (isReloading) return;
    isReloading = true;
    _reloadingCDTime = 2.5f * getReloadingTime();
    return;
  }
  Volley();
}

// Gives -1 when the target resists this very gun, as SniperGun does gun 2, otherwise 0; the caller
// treats a negative value as a weak hit.
int32_t HumanController::getCounterType(int32_t gunIndex, StrengthType strength) {
  switch (strength) {
    case StrengthType::HandGun: return gunIndex == 0 ? -1 : 0;
    case StrengthType::MachineGun: return gunIndex == 1 ? -1 : 0;
    case StrengthType::SniperGun: return gunIndex == 2 ? -1 : 0;
    case StrengthType::ShotGun: return gunIndex == 3 ? -1 : 0;
    default: return 0;
  }
}

platform::Color HumanController::getAttackTextColor(AttackTextColor kind) {
  switch (kind) {
    case AttackTextColor::Critical: return platform::Color::yellow();
    case AttackTextColor::Miss:
    case AttackTextColor::Weak: return platform::Color::gray();
    default: return platform::Color::white();
  }
}

// Settles one bullet of a volley. The dodge is drawn first, then the damage is worked out from the
// shooter's attack and the gun's rate. A buddy's hit goes to the player, with the number shown
// over the buddy. The bullet is taken off with the last entry even when that one missed or is
// gone.
void HumanController::BulletArrived(HumanController& shooter, const std::vector<platform::Ref<HumanController>>& list,
                                    size_t index) {
  const bool last = index + 1 == list.size();
  HumanController* target = index < list.size() ? list[index].get() : nullptr;
  if (target) {
    const float r1 = platform::Random::FloatRange(0.0f, 100.0f);
    if (r1 < static_cast<float>(target->currentDodgeRate())) {
      HitText(shooter, "Miss", platform::Color::gray(), 0);
    } else {
      const int32_t r2 = platform::Random::IntRange(0, 101);
      const auto* gun = Gun(shooter.equipmentData().weaponIndex);
      double d = shooter.currentAttack() * (gun ? gun->getDamageRate() : 1.0);
      const int32_t counter = getCounterType(shooter.equipmentData().weaponIndex, target->strengthType);
      // With a rate of 10, the draws 0 to 9 are critical, 10 of 101.
      const bool critical = r2 < shooter.currentCriticalRate();
      // Targets after the first take 40 percent, rounded up: 101 becomes 41.
      if (index != 0) d = static_cast<double>(platform::Math::CeilToInt(static_cast<float>(d) * 0.4f));
      HumanController* receiver = target;
      if (target->roleType == RoleType::Buddy) {
        if (BattleManager* b = BattleManager::instance.get()) receiver = b->player.get();
        if (!receiver) receiver = target;
      }
      const double defense = receiver->currentDefense();
      AttackTextColor color;
      double damage;
      if (counter < 0) {
        color = AttackTextColor::Weak;
        damage = Formula::getRealDamage(d, defense, counter);
      } else if (critical) {
        color = AttackTextColor::Critical;
        // A hit on a buddy gets the critical colour but plain damage. Elsewhere an attack of 100
        // with a critical damage of 50 becomes 100 + 100 * 0.01 * 150 = 250 before defence.
        if (target->roleType == RoleType::Buddy)
          damage = Formula::getRealDamage(d, defense, counter);
        else
          damage = Formula::getRealDamage(
              d + d * static_cast<double>(0.01f) * static_cast<double>(shooter.currentCriticalDamage() + 100),
              target->currentDefense(), counter);
      } else {
        color = AttackTextColor::Normal;
        damage = Formula::getRealDamage(d, defense, counter);
      }
      receiver->GetHit(&shooter, color, damage, *target);
    }
  }
  if (last) {
    --shooter._bulletCount;
    shooter.RefreshHudMagazine();
  }
}

void HumanController::RefreshHudMagazine() {
  if (roleType != RoleType::Player) return;
  if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->RefreshNumberOfBullet(_bulletMaxCount, _bulletCount);
}

void HumanController::GetHit(HumanController* sender, AttackTextColor color, double damage) {
  GetHit(sender, color, damage, *this);
}

void HumanController::GetHit(HumanController* sender, AttackTextColor color, double damage,
                             HumanController& shownOver) {
  TakeHit(sender, getAttackTextColor(color), damage, shownOver);
}

void HumanController::GetHit(HumanController* sender, platform::Color textColor, double damage) {
  TakeHit(sender, textColor, damage, *this);
}

// The common end of the GetHit forms, where a hit takes health. A fighter that is dying, or
// outside a fight, ignores the hit; one in transformation shows a Miss instead.
void HumanController::TakeHit(HumanController* sender, platform::Color textColor, double damage,
                              HumanController& shownOver) {
  if (status != Status::Idle || actionType == ActionType::Transformer || !BattleManager::IsFighting(BattleStatus())) {
    if (actionType == ActionType::Transformer) HitText(*this, "Miss", platform::Color::gray(), 0);
    return;
  }
  if (sender && sender->roleType == RoleType::Player)
    GameData::SetCountingData(CountingDataType::MaximunDamage, static_cast<int64_t>(damage));
  if (HumanBodyNode* rig = bodyNode(); rig && rig->hitLight) {
    rig->hitLight->SetActive(false);
    rig->hitLight->SetActive(true);
  }
  HitText(shownOver, UnitValue(damage).value(), textColor, 0.6f);
  _currentHp -= damage;
  if (auto* bar = hpBar()) bar->RefreshHpBar(_currentHp / maxHp());
  RefreshInfoBar(_currentHp / maxHp());
  HitMaterialAnimation();
  if (_currentHp > 0 || roleType == RoleType::Buddy) {
    if (actionType == ActionType::Idle && (roleType == RoleType::Emeny || roleType == RoleType::Buddy) &&
        strengthType == StrengthType::None)
      PlayAnimation("hurt");
    return;
  }
  Kill();
}

// Offers at most one box per kill. While a video offer is due, either it is dropped or its timer
// is reset with 180; the staff treasure is not drawn on that kill.
void HumanController::DropNoticeBox(platform::Vec3 onHud) {
  NoticeManager* notices = NoticeManager::instance.get();
  InterfaceManager* hud = InterfaceManager::instance.get();
  if (!notices || !hud) return;
  VisualEffectManager* fx = VisualEffectManager::instance.get();
  const bool tutorialDone = GameData::localTutorialIndex() >= 11;
  // The bar takes a box only with nothing queued and a slot free.
  const bool barFree = !notices->HasNotice();
  if (hud->onVideoOffer) {
    CombineAdsManager* ads = CombineAdsManager::instance.get();
    if (!barFree || notices->HasVideoOffer() || !ads || !ads->IsAdsAvailable() || !tutorialDone) {
      hud->ResetAutoVideoOffer(180);
      return;
    }
    SoundHandler::CollectItemSound();
    if (fx) fx->TreasureBoxReward(onHud, static_cast<int32_t>(NoticeType::VideoOffer));
    hud->ResetAutoVideoOffer();
    return;
  }
  // One kill in 101 drops a staff treasure.
  if (barFree && platform::Random::IntRange(0, 101) == 100 && tutorialDone) {
    SoundHandler::CollectItemSound();
    if (fx) fx->TreasureBoxReward(onHud, static_cast<int32_t>(NoticeType::StaffTreasure));
  }
}

void HumanController::Kill() {
  // Set first, because TakeHit accepts only Idle fighters; a second bullet landing now cannot kill
  // and pay twice.
  status = Status::DeadAnimation;
  if (auto* bar = hpBar()) bar->DisableHpBar(true);
  PlayAnimation("dead");
  // Must come before the delayed calls below, which are bound to the same object and would be
  // dropped with the rest.
  platform::Tweens::KillTarget(object());
  SoundHandler::DyingSound();
  if (roleType == RoleType::Player) {
    status = Status::Dead;
    return;
  }
  if (roleType != RoleType::Emeny && roleType != RoleType::Boss) return;
  if (ComboHandler* combo = ComboHandler::instance.get()) combo->AddCombo();
  BattleManager* battle = BattleManager::instance.get();
  GameData::AddCountingData(CountingDataType::TotalKilledEnemies, 1);
  InterfaceManager* hud = InterfaceManager::instance.get();
  if (roleType == RoleType::Boss && hud && hud->bossInfo) hud->bossInfo->object().SetActive(false);
  if (SmoothCamera* camera = SmoothCamera::instance.get()) camera->ShakeCamera();
  const bool normal = !battle || battle->gameMode == GameModeStatus::Normal_SinglePlayer;
  if (normal) {
    const int64_t coin = Formula::getKilledHumanTargetCoin();
    const platform::Vec3 at = transform().position() + platform::Vec3{0, 0.2f, 0};
    const auto links = InterfaceManager::EffectHudLinks();
    const platform::Vec3 onHud = links.worldToUi ? links.worldToUi(at) : at;
    if (VisualEffectManager* fx = VisualEffectManager::instance.get()) {
      // Paid at once; the counter rises as the coins land.
      fx->BigCoinShopReward(true, onHud, coin);
    } else {
      GameData::AddCoin(coin);
      GameData::displayCoin += coin;
    }
    DropNoticeBox(onHud);
  }
  const BattleManager::Status s = BattleStatus();
  if (s == BattleManager::Status::StartBattle && normal) ++GameData::policeAttentionValue;
  const platform::Ref<HumanController> self(this);
  // An ordinary kill leaves the body for half a second. The slow motion is kept for a boss battle
  // with fewer than two enemies counted.
  if (s != BattleManager::Status::StartBossBattle || (battle && battle->countEnemy() >= 2)) {
    platform::Tweens::DelayedCall(0.5f, [self] {
      if (self) self->DeadDiable();
    }).BindTo(object());
    return;
  }
  // The last enemy of a boss battle: slow motion, then the shrinking.
  GameData::tempTimeScale = platform::Time::scale;
  platform::Time::scale = 0.3f;
  // Tells StopBattle that the time scale still has to be restored if the delayed call never runs.
  _slowMotionPending = true;
  platform::Tweens::DelayedCall(1.5f, [self] {
    if (self) self->DeadAnimation();
  }).BindTo(object());
}

// The text shows the amount given, not the part that fitted: 950 of 1000 healed by 100 ends at
// 1000 and shows 100.
void HumanController::RegenHp(double amount) {
  if (status == Status::Dead) return;
  _currentHp += amount;
  if (_currentHp > maxHp()) _currentHp = maxHp();
  if (auto* bar = hpBar()) bar->RefreshHpBar(_currentHp / maxHp());
  RefreshInfoBar(_currentHp / maxHp());
  HitText(*this, UnitValue(amount).value(), platform::Color::green(), 0);
}

void HumanController::DeadDiable() {
  status = Status::Dead;
  object().SetActive(false);
}

// Gives the time scale back and clears the flag, so StopBattle does not restore it again. The
// fighter counts as Dead from here, before the half-second wait and the half-second shrinking.
void HumanController::DeadAnimation() {
  _slowMotionPending = false;
  platform::Time::scale = GameData::tempTimeScale;
  status = Status::Dead;
  const platform::Ref<HumanController> self(this);
  platform::Tweens::Scale(object().transform(), 0.0f, 0.5f)
      .SetDelay(0.5f)
      .SetEase(platform::Ease::InOutQuad)
      .OnComplete([self] {
        if (self) self->object().SetActive(false);
      })
      .BindTo(object());
}

void HumanController::HitMaterialAnimation() {
  HumanBodyNode* rig = bodyNode();
  platform::SkinnedMeshRenderer* body = rig ? rig->body.get() : nullptr;
  if (!body) return;
  std::shared_ptr<platform::Material> material = body->material();
  if (!material) return;
  // The flash is bound to the body's object, not the fighter's, so stopping the last one leaves
  // pending hits alone.
  platform::Tweens::KillTarget(body->object());
  material->SetColor("_MainColor", platform::Color::white());
  // A red flash that fades back to white.
  platform::Tweens::Value(0.3f, 1.0f, 0.3f, [material](float v) {
    material->SetColor("_MainColor", platform::Color{1, v, v, 1});
  }).BindTo(body->object());
}

void HumanController::LockAnimator(bool lock) {
  if (auto* a = animatorHandler()) a->setIsLook(lock);
}

// Plays the boss's change of stage while the battle waits. The animator lock is lifted before each
// new animation and set again after it, so that nothing else replaces the shaking or the
// transformation.
platform::Routine HumanController::StartTransformer() {
  if (onTransformer) co_return;
  onTransformer = true;
  if (BattleManager* b = BattleManager::instance.get()) b->status = BattleManager::Status::Waiting;
  SoundHandler::BossChangeToSecondStageSound();
  PlayAnimation("transformer_shake");
  LockAnimator(true);
  for (int i = 0; i < 10; ++i) co_await platform::Wait(0.2);
  LockAnimator(false);
  PlayAnimation("transformer");
  LockAnimator(true);
  float length = 0.0f;
  if (AnimatorHandler* anim = animatorHandler()) {
    length = anim->Length("transformer");
    auto* loader = anim->object().Get<TextureLoader>();
    HumanBodyNode* rig = bodyNode();
    if (changeStageType.find("Texture_") != std::string::npos && loader && rig && rig->body)
      if (auto material = rig->body->material()) material->SetMainTexture(loader->texture);
  }
  // The animation's length is waited out in forty parts, a 2-second one in steps of 0.05; without
  // an animator the length is 0.
  for (int i = 0; i < 40; ++i) co_await platform::Wait(length / 40.0f);
  LockAnimator(false);
  // Changed only after the animation, since it selects the "_2" names and the B attack points.
  _bodyStage = BodyStage::Stage_2;
  PlayAnimation("idle_2");
  const auto weapon = changeStageType.find("Weapon_");
  if (weapon != std::string::npos) {
    std::string rest = changeStageType;
    // Cuts the 7 characters of "Weapon_": "Weapon_3" leaves "3". The whole rest must be a number
    // with a row in the gun table, so "Weapon_3x" stops at one character used out of two and keeps
    // the gun.
    rest.erase(weapon, 7);
    try {
      size_t used = 0;
      const int32_t index = std::stoi(rest, &used);
      if (used == rest.size() && GameDatabase::gunInformationMap.contains(index)) {
        equipmentData().weaponIndex = index;
        RefreshWeapon();
      }
    } catch (const std::exception&) {
      // not a whole number: the gun stays
    }
  }
  if (changeStageType.find("Attack_") != std::string::npos) SetEnemyCarBonus(EquipmentSpecialType::AttackBonus, 25);
  if (changeStageType.find("Defense_") != std::string::npos) SetEnemyCarBonus(EquipmentSpecialType::DefenseBonus, 25);
  actionType = ActionType::Idle;
  // Resumed only if the battle still waits, so a status set by others in the meantime is not
  // overwritten.
  if (BattleManager* b = BattleManager::instance.get(); b && b->status == BattleManager::Status::Waiting)
    b->status = BattleManager::Status::StartBossBattle;
  onTransformer = false;
}

// Copies the computed bonuses into the stored ability data; a later change of a bonus shows there
// only after another call.
void HumanController::MirrorPayouts() {
  abilityData.currnetCoinBonus = currnetCoinBonus();
  abilityData.currentOfflineCoinBonus = currentOfflineCoinBonus();
  abilityData.currentExpBonus = currentExpBonus();
  abilityData.currentSpecialPointBonus = currentSpecialPointBonus();
}

}  // namespace game
