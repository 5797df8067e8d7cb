/*
 * Runs a civilian on foot as a small state machine driven by OnUpdate: MoveStep wanders, flees or
 * chases, and FightStep turns to the player and shoots. Setup must come first, since hits and
 * shocks from the player's shots are ignored until it sets isAlive, and StartGame then lets the
 * steps run. A first hit sets isAlerted, calls nearby gunmen and starts the reaction that mode
 * selects. Die ends both steps through the Dead status and leaves a delayed call to remove the
 * object. The HP bar is a separate HUD object, made on the first hit and removed on death or
 * destruction.
 */
#include "shooter/actors/VillagerScript.h"

#include "city/world/HumanBodyNode.h"
#include "city/world/HumanController.h"
#include "city/world/HumanEquipmentType.h"
#include "fx/SoundHandler.h"
#include "platform/base/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tweens/Tweens.h"
#include "profile/UserKey.h"
#include "rules/StaticHelper.h"
#include "rules/VelkUtils.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/actors/Bullet_Self.h"
#include "shooter/actors/CoinBurst.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/actors/HudMarker.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/HpBarScript.h"
#include "shooter/run/PlayerController.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/town/MapDataHolder.h"
#include "tables/shooter/StageReward.h"

namespace game {

namespace {
// Gives the object that distances and aiming are measured to: the player's MoveBody, or the
// controller's own object when that is not set. It is null while there is no player, so callers
// must check.
platform::SceneObject* PlayerBody() {
  auto* p = PlayerController::GetInstance().get();
  if (!p) return nullptr;
  return p->MoveBody.get() ? p->MoveBody.get() : &p->object();
}
// The HP bar hangs this high over the civilian's feet.
constexpr float kHpBarHeight = 2.2f;
}  // namespace

void VillagerScript::OnCreate() {
  // The player's shots frighten the living civilians near them.
  PlayerController::villagersShocked.Subscribe(object(), [this](platform::Vec3 at, float radius) {
    // The event reaches all subscribed civilians, so each one compares its own distance. A
    // civilian exactly at the radius is still shocked.
    if (isAlive && platform::Vec3::Distance(transform().position(), at) <= radius) Shocked();
  });
}

void VillagerScript::OnDestroyed() {
  if (TweenId_Die) platform::Tweens::Kill(TweenId_Die);
  // A civilian that escapes over the edge is destroyed without passing through Die, so its bar has
  // to be removed here too.
  RemoveHpBar();
}

// ---- set-up ---------------------------------------------------------------------------

void VillagerScript::Setup() {
  isAlerted = false;
  isAlive = true;
  status = VillagerStatus::Moving;
  object().SetName(object().name() + "_enemy");
  // Shocked works from this speed and later restores it, so it has to be read before an alert or a
  // shock changes the agent's speed.
  if (auto* a = agent.get()) normalSpeed = a->speed();
  map = MapDataHolder::GetInstance();
}

void VillagerScript::StopMove() {
  Play("idle");
  if (auto* a = agent.get(); a && a->isOnNavMesh()) a->Stop();
}

void VillagerScript::SetStatus(float hp_max, float gunDam, float atkRange, float atkCD) {
  health_Max = hp_max;
  // The cooldown left in attack_CD is not touched here. It starts at 0, so the first FightStep
  // fires at once and attack_CD_Max only spaces the shots after it.
  health = hp_max;
  attack = gunDam;
  attack_Range = atkRange;
  attack_CD_Max = atkCD;
}

void VillagerScript::SetDropCoin(bool flyToPlayer) {
  int32_t stage = StageDramaScript::GetStage();
  // Three stages share a row, by whole-number division: stages 1 and 2 give key 1, stages 3 to 5
  // give key 2. The tutorial stage keeps its own key.
  int32_t key = stage == StageDramaScript::kTutorStage ? stage : static_cast<int32_t>(stage / 3) + 1;
  const StageReward& row = CoinBurst::RewardRow(key);
  CoinValue = static_cast<float>(row.getVillCoinValue());
  NumberOfCoin = row.getVillCoinDrop();
  // Clears a range left by SetDropCoin_MinMax, which SpwanCoin would otherwise use in place of the
  // fixed count.
  NumberOfCoin_Max = NumberOfCoin_Min = kUnset;
  isCoinflyToPlayer = flyToPlayer;
}

void VillagerScript::SetDropCoin(float coinValue, int32_t coinAmount, bool flyToPlayer) {
  CoinValue = coinValue;
  NumberOfCoin = coinAmount;
  NumberOfCoin_Max = NumberOfCoin_Min = kUnset;
  isCoinflyToPlayer = flyToPlayer;
}

// Despite their names, the two integers are the largest and smallest number of coins, in that
// order. Only coinValue is the worth of a coin.
void VillagerScript::SetDropCoin_MinMax(float coinValue, int32_t coinValue_max, int32_t coinValue_min,
                                        bool flyToPlayer) {
  CoinValue = coinValue;
  NumberOfCoin_Max = coinValue_max;
  NumberOfCoin_Min = coinValue_min;
  isCoinflyToPlayer = flyToPlayer;
}

void VillagerScript::SetRandomOutLook() {
  // Choose the fixed look and call SetHaveGun or SetHaveCqWeapon before this method, which reads
  // those flags once.
  outLookIndex = FixedOutlookType != -1 ? FixedOutlookIndex : platform::Random::IntRange(1, kLooks + 1);
  if (auto* body = HBN.get()) body->SetupEnemy(HC.get(), "Staff_" + std::to_string(outLookIndex));
  // Asked for only after SetupEnemy, because the body binder that loads the look also holds the
  // slots.
  platform::SceneObject* gun = GunSlot();
  if (auto* cq = CQWeapon.get()) {
    // The close-combat weapon goes into the hand that holds the gun slot.
    if (gun && gun->transform().parent()) {
      cq->transform().SetParent(gun->transform().parent(), false);
      cq->transform().SetLocalPosition({0, 0.8f, 0.171f});
    }
    cq->SetActive(false);
  }
  // Both weapons are hidden first and then at most one is shown, with the gun taking precedence if
  // both flags are set. A civilian with neither flag looks unarmed until Alert shows the weapon of
  // its mode.
  if (gun) gun->SetActive(false);
  if (haveGun) {
    if (gun) gun->SetActive(true);
  } else if (haveCqWeapon) {
    if (auto* cq = CQWeapon.get()) cq->SetActive(true);
  }
}

platform::SceneObject* VillagerScript::GunSlot() const {
  // Returns null when the body binder or its gun slot is absent, so a civilian without one simply
  // shows no gun.
  HumanBodyNode* body = HBN.get();
  platform::MeshRenderer* slot = body ? body->slot(HumanEquipmentType::Hand_Gun) : nullptr;
  return slot ? &slot->object() : nullptr;
}

void VillagerScript::SetRandomCareer() {
  int32_t r = platform::Random::IntRange(0, 100);
  // The draw runs from 0 to 99, so 25 still makes a gunman and 26 does not. Angry_Guy never comes
  // out of this draw and has to be set through mode.
  mode = r <= 25 ? VillagerMode::Black_Guy : VillagerMode::Normal_Guy;
}

// ---- animation -------------------------------------------------------------------------

platform::AnimationController* VillagerScript::Ani() {
  if (auto* a = CharAni.get()) return a;
  // The last child carrying an animator wins.
  platform::AnimationController* found = nullptr;
  // The result is not stored in CharAni, so while that is unset the children are searched on each
  // call.
  for (auto* a : object().GetAllInChildren<platform::AnimationController>(true)) found = a;
  return found;
}

void VillagerScript::Play(const char* state) {
  if (auto* a = Ani()) a->Play(state);
}

// ---- frame -----------------------------------------------------------------------------

void VillagerScript::OnUpdate() {
  // Placed before the isStarted check because a civilian can be hit, and so get a bar, before
  // StartGame.
  if (HpBar.get()) PlaceHpBar();
  if (!isStarted) return;
  float dt = platform::Time::delta;
  if (status == VillagerStatus::Fighting)
    FightStep(dt);
  else if (status == VillagerStatus::Moving)
    MoveStep(dt);
}

void VillagerScript::MoveStep(float dt) {
  lastPosTimer -= dt;
  // The timer starts at 0, so the first check falls on the first step and later ones come every 4
  // s.
  if (lastPosTimer <= 0) {
    StuckCheck();
    lastPosTimer = kStuckCheck;
  }
  auto* a = agent.get();
  if (a && a->isOnNavMesh() && a->remainingDistance() <= kArrive) {
    if (isAlerted && mode == VillagerMode::Normal_Guy) {
      // Until canEscape is set, a fleeing civilian just waits here. Without the flag, one alerted
      // within 2 units of its old target could be removed at once instead of running to the edge.
      if (canEscape) {
        if (auto* reg = EnemyCenter::GetInstance().get()) reg->RemoveVillager(*this);
        platform::Destroy(object());
        // The object has been destroyed, so nothing below may run for it.
        return;
      }
    } else if (auto* m = map.get()) {
      WalkTo(m->GetRandomGenPoint());
    }
  }
  if (!isAlerted) return;
  detect_timer -= dt;
  if (detect_timer > 0) return;
  auto* body = PlayerBody();
  if (!body) return;
  platform::Vec3 player = body->transform().position();
  float d = platform::Vec3::Distance(transform().position(), player);
  // With the default ranges of 10 and 20, a player 15 away makes an Angry_Guy walk over while a
  // Black_Guy keeps wandering. At 8 away both start to fight.
  bool fighter = mode == VillagerMode::Black_Guy || mode == VillagerMode::Angry_Guy;
  if (fighter && d <= attack_Range) {
    status = VillagerStatus::Fighting;
    // Replaces the old trip with the spot it stands on. When the fight ends, the arrival check in
    // MoveStep then sees no distance left and picks a new trip, and WalkTo resumes the stopped
    // agent.
    if (a) a->SetDestination(transform().position());
    StopMove();
  } else if (mode == VillagerMode::Angry_Guy && d <= detectRange) {
    WalkTo(player);
  }
}

void VillagerScript::FightStep(float dt) {
  attack_CD -= dt;
  auto* body = PlayerBody();
  if (body) {
    platform::Vec3 at = body->transform().position();
    // Levels the target with the civilian so that it turns without tilting up or down. The bullet
    // below takes its direction from this rotation, so the turn has to come first.
    at.y = transform().position().y;
    transform().LookAt(at);
  }
  if (attack_CD <= 0) {
    Play("shooting");
    if (auto* bullets = Bullet_Manager::GetInstance().get()) {
      platform::SceneObject* muzzle = GunHead.get();
      // Without a muzzle object the shot starts at the civilian's own position.
      platform::Vec3 from = muzzle ? muzzle->transform().position() : transform().position();
      Bullet_Self& b = bullets->MakeEnemyBullet();
      b.Setup_time(from, transform().eulerAngles(), 50, 3, attack, BulletType::Normal);
      b.SetEnemy();
    }
    attack_CD = attack_CD_Max;
  }
  detect_timer -= dt;
  // The limit is the same attack_Range that starts the fight, so a player exactly on it is still
  // fought. With no player body the civilian stays in Fighting.
  if (detect_timer <= 0 && body &&
      platform::Vec3::Distance(transform().position(), body->transform().position()) > attack_Range)
    status = VillagerStatus::Moving;
}

void VillagerScript::StuckCheck() {
  platform::Vec3 p = transform().position();
  // Having moved 2 units since the last check counts as stuck and earns a nudge of up to 0.5 on x
  // and z; having moved 3 does not.
  if (platform::Vec3::Distance(p, lastPos) <= kStuckRadius) {
    p.x += platform::Random::FloatRange(-0.5f, 0.5f);
    p.z += platform::Random::FloatRange(-0.5f, 0.5f);
    transform().SetPosition(p);
    // The agent is warped to the same point so that its own position agrees with the moved
    // transform.
    if (auto* a = agent.get()) a->Warp(p);
  }
  lastPos = transform().position();
}

void VillagerScript::WalkTo(platform::Vec3 position) {
  // A chasing Angry_Guy calls this every frame, so the clip is started only if it is not already
  // playing. Otherwise it would keep jumping back to its beginning.
  if (auto* ani = Ani(); ani && !ani->GetCurrentAnimatorStateInfo(0).IsName("walk")) ani->Play("walk");
  if (auto* a = agent.get()) {
    a->SetDestination(position);
    a->Resume();
  }
}

// ---- alert and hits ------------------------------------------------------------------------

void VillagerScript::Alert() {
  // Callers set isAlerted before calling this; the method neither checks nor sets it. Fighters
  // only show their weapon here, and MoveStep brings them into the fight.
  switch (mode) {
    case VillagerMode::Black_Guy:
      if (auto* gun = GunSlot()) gun->SetActive(true);
      break;
    case VillagerMode::Angry_Guy:
      if (auto* cq = CQWeapon.get()) cq->SetActive(true);
      break;
    case VillagerMode::Normal_Guy:
      if (auto* m = map.get()) WalkTo(m->GetRandomEdgeStartPoint());
      if (auto* a = agent.get()) a->SetSpeed(a->speed() * 2.0f);
      break;
  }
  platform::Ref<VillagerScript> self(*this);
  platform::Tweens::DelayedCall(0.2f, [self] {
    if (auto* v = self.get()) v->canEscape = true;
  }).BindTo(*this);
}

void VillagerScript::CallForHelp() {
  auto* reg = EnemyCenter::GetInstance().get();
  if (!reg) return;
  for (auto& r : reg->FindAliveVillager(transform().position(), kHelpRadius)) {
    VillagerScript* v = r.get();
    // Only gunmen not yet alerted respond. They get Alert directly and do not call for help
    // themselves, so the alarm does not spread from one to the next.
    if (!v || v->mode != VillagerMode::Black_Guy || v->isAlerted) continue;
    v->isAlerted = true;
    v->Alert();
  }
}

void VillagerScript::WarnHim() {
  if (mode != VillagerMode::Black_Guy || isAlerted) return;
  isAlerted = true;
  Alert();
}

void VillagerScript::BeingHit(Bullet_Self& bullet) { BeingHit(bullet.GetDamage()); }

void VillagerScript::BeingHit(float damage) {
  if (!isAlive) return;
  if (!isAlerted) {
    // Set before CallForHelp so that a gunman who was hit is skipped in his own search and not
    // alerted twice.
    isAlerted = true;
    CallForHelp();
    Alert();
  }
  if (auto* ani = Ani()) {
    platform::AnimatorStateInfo info = ani->GetCurrentAnimatorStateInfo(0);
    // The hurt clip plays only over the last part of a shooting clip, so a hit does not cut off a
    // shot that has just begun.
    if (info.IsName("shooting") && info.normalizedTime > 0.7f) ani->Play("hurt");
  }
  if (auto* b = Blood.get()) b->Play();
  health -= damage;
  if (!HpBar.get() && !dontDisplayHp)
    if (auto* hud = BattleUIManager::GetInstance().get())
      if (auto* bar = hud->MakeHpBar()) HpBar = *bar;
  // With health_Max 10, a hit of 4 shows 0.6. A maximum of 0 shows an empty bar instead of
  // dividing by zero.
  if (auto* bar = HpBar.get()) bar->SetHp(health_Max > 0 ? health / health_Max : 0.0f);
  // Comes last because Die removes the bar that this hit may only just have made.
  if (health <= 0) Die();
}

void VillagerScript::Die() {
  isAlive = false;
  status = VillagerStatus::Dead;
  Play("dead");
  // The second draw is made only when the first one fails, so at most one of the two sounds plays.
  if (VelkUtils::Throw100D(20))
    SoundHandler::Play("TalentPoison", 0.5f);
  else if (VelkUtils::Throw100D(40))
    SoundHandler::Play("TalentSmoke", 0.5f);
  StageDramaScript::ReportActor(UserKey::StageProgressType::KillVillager, kProgress);
  if (auto* s = Shadow.get()) s->SetActive(false);
  if (VelkUtils::Throw100D(100)) SpwanCoin();
  if (auto* a = agent.get()) a->Stop();
  if (auto* box = object().Get<platform::BoxCollider>()) box->SetEnabled(false);
  if (auto* body = rigidbody.get()) {
    body->SetVelocity({});
    // With its collider off, the body could fall through the ground, so it is made kinematic to
    // keep physics from moving it.
    body->SetKinematic(true);
  }
  RemoveHpBar();
  if (auto* p = FlyMoney_part.get()) p->Play();
  platform::Ref<VillagerScript> self(*this);
  // The id is kept so that OnDestroyed can cancel the call if the object goes sooner. The callback
  // clears it first, because destroying the object leads to OnDestroyed as well.
  TweenId_Die = platform::Tweens::DelayedCall(kRemoveDelay, [self] {
                  VillagerScript* v = self.get();
                  if (!v) return;
                  v->TweenId_Die = {};
                  if (auto* a = v->agent.get()) a->Stop();
                  if (auto* ani = v->Ani()) ani->SetEnabled(false);
                  if (auto* reg = EnemyCenter::GetInstance().get()) reg->RemoveVillager(*v);
                  platform::Destroy(v->object());
                })
                    .BindTo(*this)
                    .id();
  StaticHelper::AddUserSettingInt(UserKey::Profile_Killed, 1);
  if (auto* director = CityMissionScript::GetInstance().get()) director->Result_Add_EnemyHead(1);
}

void VillagerScript::SpwanCoin() {
  // The fixed count applies only while both ends are unset. A NumberOfCoin of 3 becomes the range
  // 3 to 3, while SetDropCoin_MinMax(5, 4, 2, true) gives 2 to 4 coins worth 5.
  bool unsetRange = NumberOfCoin_Min == kUnset && NumberOfCoin_Max == kUnset;
  if (unsetRange && NumberOfCoin < 1) return;
  auto* part = SpwanCoin_part.get();
  if (!part) return;
  int32_t lo = unsetRange ? NumberOfCoin : NumberOfCoin_Min;
  int32_t hi = unsetRange ? NumberOfCoin : NumberOfCoin_Max;
  CoinBurst::Spill(*this, *part, lo, hi, CoinValue, isCoinflyToPlayer);
}

void VillagerScript::Shocked() {
  // Worked out from normalSpeed and not from the current speed, so repeated shocks do not add up:
  // a normal speed of 2 gives 7 each time.
  if (auto* a = agent.get()) a->SetSpeed(normalSpeed * kShockFactor);
  // A burst already running is not prolonged. With a second shot 2 s after the first, the speed
  // still returns to normal 1 s later.
  if (platform::Tweens::IsTweening(TweenId_stock)) return;
  platform::Ref<VillagerScript> self(*this);
  TweenId_stock = platform::Tweens::DelayedCall(kShockTime, [self] {
                    VillagerScript* v = self.get();
                    if (!v) return;
                    v->TweenId_stock = {};
                    if (auto* a = v->agent.get()) a->SetSpeed(v->normalSpeed);
                  })
                      .BindTo(*this)
                      .id();
}

// ---- HP bar ------------------------------------------------------------------------------

void VillagerScript::PlaceHpBar() {
  platform::Vec3 head = transform().position();
  head.y += kHpBarHeight;
  if (auto* bar = HpBar.get()) bar->transform().SetLocalPosition(HudMarker::Position(head));
}

void VillagerScript::RemoveHpBar() {
  auto* bar = HpBar.get();
  if (!bar) return;
  // The HUD drops the bar before it is destroyed. Die and OnDestroyed both come here, and the
  // second call finds HpBar empty and returns.
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->RemoveHPbar(bar->object());
  platform::Destroy(bar->object());
  HpBar = nullptr;
}

}  // namespace game
