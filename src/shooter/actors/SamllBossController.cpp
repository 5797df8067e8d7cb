/*
 * Builds a boss from a model template and its BossData, then steps it as a small state machine.
 * NewSetup clones the model, GetBackItem collects its parts, and setBoss turns the data into
 * slots, each with a cooldown and a list of member functions. After StartAI, OnUpdate counts the
 * cooldowns and lets MoveDetection and AttackDetection switch AICon between Moving and Shooting. A
 * ready slot runs one random entry of its list. isSpecialAction halts the whole step while a tween
 * carries the boss, so each action that sets it has to clear it at its end. Delayed shots go
 * through the scheduler and go on during such a halt.
 */
#include "shooter/actors/SamllBossController.h"

#include <stdexcept>

#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/anim/AnimationController.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Assets.h"
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tweens/Tweens.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/NPCorder.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/PlayerController.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/town/MapDataHolder.h"

namespace game {

namespace {

bool Contains(const std::string& s, std::string_view part) { return s.find(part) != std::string::npos; }

}  // namespace

// A sweep in steps of 5 degrees: entry 0 is -40, entry 16 is 40, entry 17 is 35 and entry 31 is
// -35. Wrapping from 31 to 0 is one more step of 5, so the sweep has no jump.
const std::array<float, 32> SamllBossController::kSweep = [] {
  std::array<float, 32> t{};
  for (int32_t i = 0; i <= 16; ++i) t[static_cast<size_t>(i)] = static_cast<float>(-40 + 5 * i);
  for (int32_t i = 17; i < 32; ++i) t[static_cast<size_t>(i)] = static_cast<float>(120 - 5 * i);
  return t;
}();

std::string SamllBossController::GetNameById(int32_t id) { return "buddy_" + std::to_string(id) + "_boss"; }

// ---- life cycle ----------------------------------------------------------------------------------

void SamllBossController::OnCreate() {
  isStarted = false;
  // The per-frame step turns the boss, not its agent.
  if (auto* a = agent.get()) a->SetUpdateRotation(false);
}

void SamllBossController::NewSetup(int32_t id) {
  bossId = id;
  auto tpl = platform::Assets::LoadTemplate(kModelPrefix + GetNameById(id));
  if (!tpl) {
    // Nothing to fight: the boss keeps its default 100 hit points and no slots.
    platform::Log::Errorf("Small boss {} has no model template", id);
    return;
  }
  auto& copy = platform::Clone(*tpl);
  created = copy;
  // Position and rotation are reset under the boss, but the template's own scale is carried over.
  platform::Vec3 scale = copy.transform().localScale();
  copy.transform().SetParent(&transform(), false);
  copy.transform().SetLocalPosition({});
  copy.transform().SetLocalScale(scale);
  copy.transform().SetLocalEulerAngles({});
  copy.SetActive(true);
  GetBackItem();
}

void SamllBossController::GetBackItem() {
  platform::SceneObject* copy = created.get();
  if (!copy) return;
  Model = *copy;
  animator = copy->Get<platform::AnimationController>();
  auto* relay = copy->Get<CollisionReflector_V>();
  HitCollider[0] = relay;
  // Hits on the model are passed to the boss object, which holds the hit points.
  if (relay) relay->SetReturn(object());
  if (auto* bd = copy->Get<BossData>())
    setBoss(*bd);
  else
    platform::Log::Errorf("Small boss model {} has no BossData", copy->name());
  // Old muzzles are cleared first, so a slot the new model lacks stays empty and MuzzlePosition
  // falls back.
  ShootPos = {};
  for (platform::Transform* child : copy->transform().children()) {
    const std::string& name = child->object().name();
    if (Contains(name, "shootPos")) {
      // The digits are tested from 0 upward anywhere in the name: "shootPos2" fills slot 2, a name
      // without a digit fills slot 0, and "shootPos10" also lands in slot 0 because the 0 is found
      // first. Only direct children of the model are looked at.
      size_t k = Contains(name, "0") ? 0 : Contains(name, "1") ? 1 : Contains(name, "2") ? 2 : Contains(name, "3") ? 3 : 0;
      ShootPos[k] = child->object();
    } else if (Contains(name, "body") || Contains(name, "Body")) {
      rend = child->object().Get<platform::SkinnedMeshRenderer>();
    }
  }
  // Has to follow the loop, since it reads the muzzle found there.
  if (!AttackLight.empty())
    if (auto* light = AttackLight[0].get()) light->transform().SetPosition(MuzzlePosition(0));
}

void SamllBossController::setBoss(BossData& bd) {
  if (auto* a = agent.get()) a->SetSpeed(bd.Speed);
  bossData = bd;
  AttackRange = bd.Range;
  SetHP(bd.Hp);
  const size_t shots = bd.Shoot.size();
  // The three lists share one index per slot and have to keep the same length. Cooldowns start
  // full, so a slot's first shot comes one whole cooldown after the AI starts.
  Shoot_CD_Max.assign(shots, 0);
  shoot_CD.assign(shots, 0);
  shootAction.assign(shots, {});
  for (size_t k = 0; k < shots; ++k) {
    Shoot_CD_Max[k] = shoot_CD[k] = bd.Shoot[k].CD_Max;
    for (int32_t id : bd.Shoot[k].Id) setshoot(id, k);
  }
  const size_t specials = bd.Action.size();
  Action_CD_Max.assign(specials, 0);
  action_CD.assign(specials, 0);
  specialAction.assign(specials, {});
  for (size_t k = 0; k < specials; ++k) {
    Action_CD_Max[k] = action_CD[k] = bd.Action[k].CD_Max;
    for (int32_t id : bd.Action[k].Id) setSpecialAction(id, k);
  }
  // setBuff reads this list through HasBuff, so it is filled first.
  debuffList = bd.Debuff;
  setBuff();
}

// Ids count from 1, so id 1 takes the first table entry. Ids outside 1 to 15 are dropped, which
// can leave a slot empty. An id listed twice is stored twice and is drawn twice as often.
void SamllBossController::setshoot(int32_t id, size_t slot) {
  static constexpr Operation kPatterns[] = {
      &SamllBossController::shootType01, &SamllBossController::shootType02, &SamllBossController::shootType03,
      &SamllBossController::shootType04, &SamllBossController::shootType05, &SamllBossController::shootType06,
      &SamllBossController::shootType07, &SamllBossController::shootType08, &SamllBossController::shootType09,
      &SamllBossController::shootType10, &SamllBossController::shootType11, &SamllBossController::shootType12,
      &SamllBossController::shootType13, &SamllBossController::shootType14, &SamllBossController::shootType15};
  if (id >= 1 && id <= 15) shootAction[slot].push_back(kPatterns[id - 1]);
}

// The table order is the id order: 5 is rush and 11 is JumpShot. A new action belongs at the end,
// with the upper bound raised, or the ids in existing data change their meaning.
void SamllBossController::setSpecialAction(int32_t id, size_t slot) {
  static constexpr Operation kActions[] = {
      &SamllBossController::jump,      &SamllBossController::randomStep,      &SamllBossController::heal,
      &SamllBossController::disappear, &SamllBossController::rush,            &SamllBossController::MoveAgain,
      &SamllBossController::teleport,  &SamllBossController::bulletEmptyCase, &SamllBossController::stealAmmo,
      &SamllBossController::callFriend, &SamllBossController::JumpShot};
  if (id >= 1 && id <= 11) specialAction[slot].push_back(kActions[id - 1]);
}

bool SamllBossController::HasBuff(int32_t id) const {
  for (int32_t d : debuffList)
    if (d == id) return true;
  return false;
}

void SamllBossController::setBuff() {
  // A negative period switches the timed passive off, as OnUpdate counts it only above zero. The
  // first match in the chain below wins: a boss with both 2 and 5 gets the setup for 2 alone.
  buff_CD_Max = -1;
  if (HasBuff(2)) {
    _buffCount = {0, 17};
    buff_CD_Max = buff_CD = kBuffPeriod;
  } else if (HasBuff(5)) {
    buff_CD_Max = buff_CD = kBuffPeriod;
  } else if (HasBuff(7) || HasBuff(8)) {
    // The agent turns these bosses along their path, and OnUpdate leaves out its LookAt for the
    // same two ids so the two do not compete.
    if (auto* a = agent.get()) a->SetUpdateRotation(true);
  } else if (HasBuff(9)) {
    _upperForm = true;
    if (auto* an = animator.get()) an->Play("shooting_2");
  }
}

void SamllBossController::StartAI() {
  if (auto* hud = BattleUIManager::GetInstance().get()) {
    std::string name;
    // A missing name is logged and the fight starts all the same.
    try {
      name = GameText::GetBossName(bossId);
    } catch (const std::out_of_range& e) {
      platform::Log::Errorf("Small boss {} has no name: {}", bossId, e.what());
    }
    hud->OpenBossHp(name);
  }
  AICon = AIStatue::Moving;
  if (auto* relay = HitCollider[0].get()) relay->object().SetActive(true);
  isStarted = true;
}

void SamllBossController::Stop() {
  isStarted = false;
  if (auto* a = agent.get()) a->Stop();
}

void SamllBossController::DieSub() {
  AICon = AIStatue::Dead;
  if (auto* a = agent.get()) a->Stop();
  if (auto* an = animator.get()) an->Play("dead");
  // The relay sits on the model itself, so this hides the model as well as ending the hits.
  if (auto* relay = HitCollider[0].get()) relay->object().SetActive(false);
  clearSoldier();
}

void SamllBossController::clearSoldier() {
  auto* center = EnemyCenter::GetInstance().get();
  for (auto& s : soldier) {
    NPCScript* npc = s.get();
    if (!npc) continue;
    // Each soldier leaves the center's list before it is destroyed, so the center is not left
    // holding a dead entry.
    if (center) center->RemoveEnemy(*npc);
    platform::Destroy(npc->object());
  }
  soldier.clear();
}

// ---- the AI loop -----------------------------------------------------------------------------------

void SamllBossController::OnUpdate() {
  // Cooldowns stand still as well during a special action, since nothing below runs.
  if (!isStarted || isSpecialAction) return;
  const float dt = platform::Time::delta;
  if (!HasBuff(7) && !HasBuff(8)) transform().LookAt(PlayerPosition());
  // Shot cooldowns run down while the boss is still walking, so it may fire as soon as it changes
  // to Shooting.
  for (float& cd : shoot_CD) cd -= dt;
  if (AICon == AIStatue::Moving)
    MoveDetection();
  else if (AICon == AIStatue::Shooting)
    AttackDetection();
  // By index: an action may start a pause, which does not hold back the
  // remaining slots of this frame.
  for (size_t i = 0; i < action_CD.size(); ++i) {
    action_CD[i] -= dt;
    if (action_CD[i] <= 0) {
      action_CD[i] = Action_CD_Max[i];
      RunRandom(specialAction[i]);
    }
  }
  if (buff_CD_Max > 0) {
    buff_CD -= dt;
    if (buff_CD <= 0) playBuff();
  }
}

void SamllBossController::RunRandom(const std::vector<Operation>& list) {
  // A slot left with nothing valid has nothing to run.
  if (list.empty()) return;
  // The upper bound is exclusive, so the list size gives a valid index and each entry has the same
  // chance.
  Operation op = list[static_cast<size_t>(platform::Random::IntRange(0, static_cast<int32_t>(list.size())))];
  (this->*op)();
}

void SamllBossController::MoveDetection() {
  if (playerInRange()) {
    AICon = AIStatue::Shooting;
    return;
  }
  platform::NavAgent* a = agent.get();
  // A new path is asked for when there is none or at most 1 unit is left. Until then the boss
  // walks to where the player stood when the path was set.
  if (!a || !a->hasPath() || a->remainingDistance() <= 1) MoveTo(PlayerPosition());
}

void SamllBossController::AttackDetection() {
  for (size_t k = 0; k < shoot_CD.size(); ++k) {
    // A slot without a valid pattern never counts as ready.
    if (shoot_CD[k] > 0 || shootAction[k].empty()) continue;
    // The boss stands still to shoot; one with id 8 keeps moving and fires on the way.
    if (!HasBuff(8))
      if (auto* a = agent.get()) a->Stop();
    shoot_CD[k] = Shoot_CD_Max[k];
    RunRandom(shootAction[k]);
    // One slot fires per frame, the lowest ready one. Other ready slots keep their expired
    // cooldown and can fire in the next frame.
    break;
  }
  if (auto* an = animator.get()) {
    platform::AnimatorStateInfo info = an->GetCurrentAnimatorStateInfo(0);
    // The shooting animation has to be nine tenths through before the boss walks again. It then
    // shifts to a new spot if the player is in range, or goes back to pursuing.
    if (info.IsName(ShootState()) && info.normalizedTime > 0.9f) {
      an->Play(WalkState());
      if (playerInRange())
        slide();
      else
        AICon = AIStatue::Moving;
    }
  }
  // A boss with id 1 takes up the pursuit as soon as the player leaves its range, without waiting
  // for the animation.
  if (HasBuff(1) && !playerInRange()) AICon = AIStatue::Moving;
}

bool SamllBossController::playerInRange() const {
  // With no player there is no range to be in. Without this check the fallback position at the
  // origin would be measured instead.
  if (!PlayerController::GetInstance()) return false;
  return platform::Vec3::Distance(transform().position(), PlayerPosition()) <= AttackRange;
}

void SamllBossController::MoveTo(platform::Vec3 p) {
  // Played only on a change of state, so the walk is not restarted with each new destination.
  if (auto* an = animator.get())
    if (!an->GetCurrentAnimatorStateInfo(0).IsName(WalkState())) an->Play(WalkState());
  if (auto* a = agent.get()) {
    // AttackDetection stops the agent before a shot, so it has to be resumed for the destination
    // to take effect.
    a->Resume();
    a->SetDestination(p);
  }
}

void SamllBossController::slide() {
  // The x and y of the random point serve as ground offsets. Scaled by 0.9, the spot stays inside
  // the attack range of the player's present position: with a range of 10 it is at most 9 away.
  platform::Vec3 s = platform::Random::InsideUnitSphere() * (AttackRange * 0.9f);
  platform::Vec3 to = PlayerPosition() + platform::Vec3{s.x, 0, s.y};
  if (auto* a = agent.get()) {
    a->Resume();
    a->SetDestination(to);
  }
}

void SamllBossController::shootEffect() {
  if (auto* an = animator.get()) an->Play(ShootState());
  SoundHandler::Play("GunFire_0");
  playAttackLight();
}

void SamllBossController::playAttackLight() {
  for (auto& l : AttackLight)
    if (auto* p = l.get()) p->Play();
}

platform::Vec3 SamllBossController::CalSpreadAngle_SG(float maxDiff) const {
  float x = platform::Random::FloatRange(-maxDiff, maxDiff);
  float y = platform::Random::FloatRange(-maxDiff, maxDiff);
  float z = platform::Random::FloatRange(-maxDiff, maxDiff);
  return {x, y, z};
}

void SamllBossController::HitEffect(float d) {
  if (auto* l = HitLight.get()) l->Play();
  // The reactions form a chain, so a boss with several of these ids shows only the first that
  // matches.
  if (HasBuff(1)) {
    float speed = bossData ? bossData->Speed : 5.0f;
    if (auto* a = agent.get()) a->SetSpeed(speed * 0.5f);
    // Each hit starts the slow period afresh. The half speed is taken from the boss data, not from
    // the current speed, so repeated hits do not halve it again.
    Unschedule(kRecoverSpeed);
    Schedule(kRecoverSpeed, kSlowRestore, [this] {
      if (auto* a = agent.get()) a->SetSpeed(bossData ? bossData->Speed : 5.0f);
    });
  } else if (HasBuff(3)) {
    buff_03();
  } else if (HasBuff(4)) {
    buff_04();
  } else if (HasBuff(6)) {
    if (auto* an = animator.get()) {
      platform::AnimatorStateInfo info = an->GetCurrentAnimatorStateInfo(0);
      // In the first nine tenths of the shooting animation the amount is added back to the hit
      // points and the player is shaken instead.
      if (info.IsName("shooting") && info.normalizedTime < 0.9f) {
        HP += d;
        if (auto* p = PlayerController::GetInstance().get()) p->Shake();
      }
    }
  }
  // Opens the way for the next teleport, which does nothing until the boss has been hit.
  isDamaged = true;
}

void SamllBossController::playBuff() {
  // setBuff gives a period to ids 2 and 5 alone, so the other branch means 5.
  if (HasBuff(2))
    buff_02();
  else
    buff_05();
  buff_CD = buff_CD_Max;
}

// ---- helpers ---------------------------------------------------------------------------------------

platform::Vec3 SamllBossController::PlayerPosition() {
  auto* p = PlayerController::GetInstance().get();
  return p ? p->transform().position() : platform::Vec3{};
}

platform::Vec3 SamllBossController::PlayerBodyPosition() {
  auto* p = PlayerController::GetInstance().get();
  if (!p) return {};
  if (auto* body = p->MoveBody.get()) return body->transform().position();
  return p->transform().position();
}

// Falls back from the wanted muzzle to muzzle 0 and then to the boss's own position. A pattern
// that uses muzzle 1 therefore still works on a model with a single muzzle.
platform::Vec3 SamllBossController::MuzzlePosition(size_t index) const {
  if (index < ShootPos.size())
    if (auto* m = ShootPos[index].get()) return m->transform().position();
  if (auto* m0 = ShootPos[0].get()) return m0->transform().position();
  return transform().position();
}

Bullet_Self* SamllBossController::Aimed(size_t muzzle, platform::Vec3 target, float speed, float life, float damage,
                                        float scale) {
  auto* factory = Bullet_Manager::GetInstance().get();
  // Without a bullet factory no shot is made. Callers that go on to change the bullet have to test
  // for null.
  if (!factory) return nullptr;
  Bullet_Self& b = factory->MakeEnemyBullet();
  b.Setup_Target(MuzzlePosition(muzzle), target, speed, life, damage, BulletType::Normal);
  b.SetEnemy();
  b.SetScale(scale);
  return &b;
}

Bullet_Self* SamllBossController::Directed(size_t muzzle, platform::Vec3 angles, float speed, float range,
                                           float damage, float scale) {
  auto* factory = Bullet_Manager::GetInstance().get();
  if (!factory) return nullptr;
  Bullet_Self& b = factory->MakeEnemyBullet();
  b.Setup_Meter(MuzzlePosition(muzzle), angles, speed, range, damage, BulletType::Normal);
  b.SetEnemy();
  b.SetScale(scale);
  return &b;
}

void SamllBossController::Later(float delay, std::function<void()> shot) {
  // The calls end with the boss; a dead boss's hidden model fires no more.
  Schedule(kBurst, delay, [this, shot = std::move(shot)] {
    if (isAlive) shot();
  });
}

// Tweens and the teleport move the transform directly. The agent is brought to the same place
// afterwards, or it would go on from its old one.
void SamllBossController::WarpAgent() {
  if (auto* a = agent.get()) a->Warp(transform().position());
}

// ---- shot patterns -----------------------------------------------------------------------------------

void SamllBossController::shootType01() {
  AimedAtPlayer(0, 30, 6, kBaseDamage, 1);
  shootEffect();
}

// Shots leave at 0, 0.2 and 0.4 seconds, and each takes its aim when it is fired, not when the
// burst begins.
void SamllBossController::shootType02() {
  for (int32_t i = 0; i < 3; ++i)
    Later(0.2f * static_cast<float>(i), [this] {
      AimedAtPlayer(0, 30, 6, kBaseDamage * 0.5f, 1);
      shootEffect();
    });
}

void SamllBossController::shootType03() {
  if (platform::Random::IntRange(0, 2) == 1) {
    for (int32_t i = 0; i < 4; ++i)
      Later(0.15f * static_cast<float>(i), [this] { AimedAtPlayer(0, 30, 6, kBaseDamage, 1); });
  } else {
    // The other half of the draws sends three large, slow bullets to points up to 4 units from the
    // player along X and Z. These aim points are fixed at once.
    for (int32_t i = 0; i < 3; ++i) {
      float r1 = platform::Random::FloatRange(-4, 4);
      float r2 = platform::Random::FloatRange(-4, 4);
      Aimed(0, PlayerPosition() + platform::Vec3{r1, 0, r2}, 2, 30, kBaseDamage * 3, 8);
    }
  }
  shootEffect();
}

void SamllBossController::shootType04() {
  AimedAtPlayer(0, 10, 6, 24, 5);
  shootEffect();
}

void SamllBossController::shootType05() {
  if (auto* b = AimedAtPlayer(0, 38, 6, 16, 1.5f)) b->SetSpecialEffect(4);
  shootEffect();
}

void SamllBossController::shootType06() {
  // Turned by its agent, the boss would spray along its path.
  if (HasBuff(8)) transform().LookAt(PlayerBodyPosition());
  // Ten pellets of 1.6 add up to 16 if all of them hit.
  for (int32_t i = 0; i < 10; ++i) Spread(0, 10, 30, 20, 1.6f, 1);
  shootEffect();
}

void SamllBossController::shootType07() {
  Later(0, [this] { burst07(0); });
}

void SamllBossController::burst07(int32_t index) {
  // Shot by shot: each shot draws 1 to 5, and the burst goes on while the
  // next shot's index is below that draw.
  const int32_t draw = platform::Random::IntRange(1, 6);
  if (auto* b = Spread(0, 5, 35, 40, kBaseDamage / 1.5f, 1.5f)) b->SetSpecialEffect(2);
  shootEffect();
  // A new draw is made for each shot, so the burst thins out: the second shot follows in 4 of 5
  // cases, the third in 3 of 5, the fourth in 2 of 5 and the fifth in 1 of 5. A sixth cannot come,
  // as 5 is not below the highest draw.
  if (index + 1 < draw) Later(0.2f, [this, index] { burst07(index + 1); });
}

void SamllBossController::shootType08() {
  // An unseen bullet with a range of 1 works as a blow at close quarters. The bullet is null
  // without a factory, hence the test.
  if (auto* b = Directed(0, transform().eulerAngles(), 1.5f, 1, 12, 1)) b->SetCanSee(false);
}

void SamllBossController::shootType09() {
  for (int32_t i = 0; i < 30; ++i) Spread(0, 20, 30, 40, kBaseDamage / 15, 1);
  shootEffect();
}

void SamllBossController::shootType10() {
  // Both branches carry the same total: six shots at half the base damage or one at three times
  // it, 24 each with a base of 8.
  if (platform::Random::IntRange(0, 2) == 1) {
    for (int32_t i = 0; i < 6; ++i)
      Later(0.1f * static_cast<float>(i), [this] {
        AimedAtPlayer(0, 80, 6, kBaseDamage * 0.5f, 1);
        shootEffect();
      });
  } else {
    AimedAtPlayer(0, 80, 6, kBaseDamage * 3, 3);
    shootEffect();
  }
}

void SamllBossController::shootType11() {
  // The farther the player stands, the harder it hits: 8 at 15 m.
  const float d = kBaseDamage * platform::Vec3::Distance(PlayerBodyPosition(), transform().position()) / 15;
  // The distance is measured once, so a delayed burst keeps the damage of its start. At 30 m d is
  // 16, and the totals are 48 for the single shot, 24 for the burst and 32 for the ten pellets.
  switch (platform::Random::IntRange(0, 3)) {
    case 0:
      AimedAtPlayer(0, 40, 6, 3 * d, 3);
      shootEffect();
      break;
    case 1:
      for (int32_t i = 0; i < 3; ++i)
        Later(0.2f * static_cast<float>(i), [this, d] {
          AimedAtPlayer(0, 40, 6, 0.5f * d, 1);
          shootEffect();
        });
      break;
    default:
      for (int32_t i = 0; i < 10; ++i) Spread(0, 5, 30, 20, d / 5, 1);
      shootEffect();
      break;
  }
}

void SamllBossController::shootType12() {
  // With a base of 8 the totals are 8 for the single shot, 12 for the three and 16 for the ten
  // pellets.
  switch (platform::Random::IntRange(0, 3)) {
    case 0:
      AimedAtPlayer(0, 10, 40, kBaseDamage, 8);
      break;
    case 1:
      for (int32_t i = 0; i < 3; ++i)
        Later(0.15f * static_cast<float>(i), [this] { AimedAtPlayer(0, 12, 40, kBaseDamage * 0.5f, 4); });
      break;
    default:
      for (int32_t i = 0; i < 10; ++i) Spread(0, 10, 12, 40, kBaseDamage / 5, 4);
      break;
  }
  shootEffect();
}

void SamllBossController::shootType13() {
  if (auto* b = AimedAtPlayer(1, 50, 5, kBaseDamage, 2)) b->SetSpecialEffect(4);
  playAttackLight();
  for (int32_t i = 0; i < 3; ++i)
    Later(0.15f * static_cast<float>(i), [this] { AimedAtPlayer(0, 20, 40, kBaseDamage * 0.5f, 1.5f); });
  shootEffect();
}

void SamllBossController::shootType14() {
  if (auto* b = AimedAtPlayer(1, 50, 5, kBaseDamage, 2)) b->SetSpecialEffect(4);
  playAttackLight();
  for (int32_t i = 0; i < 10; ++i) Spread(0, 5, 20, 20, 1.6f, 1.5f);
  shootEffect();
}

void SamllBossController::shootType15() {
  Later(1.0f, [this] {
    // Drawn after the one-second delay, inside the scheduled call. The five pairs are then booked
    // through Later again, so each pair checks anew that the boss is alive.
    switch (platform::Random::IntRange(0, 3)) {
      case 0:
        AimedAtPlayer(0, 50, 6, kBaseDamage * 3, 3);
        shootEffect();
        break;
      case 1:
        for (int32_t i = 0; i < 5; ++i)
          Later(0.1f * static_cast<float>(i), [this] {
            AimedAtPlayer(1, 40, 6, kBaseDamage * 0.25f, 1.5f);
            shootEffect();
            AimedAtPlayer(2, 40, 6, kBaseDamage * 0.25f, 1.5f);
            shootEffect();
          });
        break;
      default:
        for (int32_t i = 0; i < 30; ++i) {
          // The upper bound is exclusive, so pellets leave from muzzles 0 to 2.
          auto muzzle = static_cast<size_t>(platform::Random::IntRange(0, 3));
          Spread(muzzle, 5, 40, 20, kBaseDamage / 10, 1);
        }
        shootEffect();
        break;
    }
  });
}

// ---- special actions --------------------------------------------------------------------------------

void SamllBossController::jump() {
  isSpecialAction = true;
  platform::SceneObject* model = Model.get();
  if (!model) {
    // With no model to lift, the pause still lasts 1.2 seconds, as long as the rise and fall
    // below.
    platform::Tweens::DelayedCall(1.2f, [this] { isSpecialAction = false; }).BindTo(*this);
    return;
  }
  platform::Ref<platform::SceneObject> m(*model);
  // The model alone rises. The boss and its agent stay on the ground, so no warp is needed on
  // landing.
  platform::Tweens::MoveLocalY(model->transform(), 5, 0.6f).SetEase(platform::Ease::OutCubic).OnComplete([this, m] {
    platform::SceneObject* mo = m.get();
    if (!mo) return;
    platform::Tweens::MoveLocalY(mo->transform(), 0, 0.6f).SetEase(platform::Ease::InCubic).OnComplete([this] {
      isSpecialAction = false;
    });
  });
  platform::Tweens::RotateAround(model->transform(), platform::Vec3::left(), -359.9f, 1.2f)
      .SetEase(platform::Ease::Linear);
}

void SamllBossController::randomStep() {
  isSpecialAction = true;
  // The upper bound is exclusive, so each offset is a whole number from -4 to 2.
  float i = static_cast<float>(platform::Random::IntRange(-4, 3));
  float j = static_cast<float>(platform::Random::IntRange(-4, 3));
  platform::Tweens::Move(transform(), transform().position() + platform::Vec3{i, 0, j}, 0.4f)
      .SetEase(platform::Ease::OutQuad)
      .OnComplete([this] {
        // The warp comes before slide, so the new path starts from where the tween ended.
        WarpAgent();
        isSpecialAction = false;
        slide();
      });
}

void SamllBossController::heal() {
  HP += MaxHP * 0.05f;
  if (auto* h = Heal.get()) h->Play();
}

void SamllBossController::disappear() {
  if (auto* s = Smoke.get()) s->Play();
  // The boss itself stays active: for three seconds it goes on moving and shooting, while its hit
  // relay, a part of the model, is off.
  if (auto* m = Model.get()) m->SetActive(false);
  Schedule(kReappear, 3.0f, [this] {
    // Death hides the model for good.
    if (!isAlive) return;
    if (auto* m = Model.get()) m->SetActive(true);
  });
}

void SamllBossController::rush() {
  isSpecialAction = true;
  // Forward points at the player, thanks to the LookAt in the same frame, except for the bosses
  // their agent turns.
  platform::Tweens::Move(transform(), transform().position() + transform().forward() * 12.0f, 0.5f)
      .SetEase(platform::Ease::OutQuad)
      .OnComplete([this] {
        WarpAgent();
        isSpecialAction = false;
        slide();
      });
}

void SamllBossController::MoveAgain() {
  slide();
  isSpecialAction = false;
}

void SamllBossController::teleport() {
  if (!isDamaged) return;
  if (auto* s = Smoke.get()) s->Play();
  Schedule(kTeleport, 0.1f, [this] {
    if (!isAlive) return;
    if (auto* holder = MapDataHolder::GetInstance().get())
      transform().SetPosition(holder->GetRandomGenPoint());
    else
      platform::Log::Error("Small boss teleport: no map points; it reappears where it stood");
    WarpAgent();
    // Another hit is needed before the next teleport. The shot that follows is the first pattern
    // of slot 0, fired without touching that slot's cooldown.
    isDamaged = false;
    // A boss without a shot pattern in slot 0 reappears without firing.
    if (!shootAction.empty() && !shootAction[0].empty()) (this->*shootAction[0][0])();
  });
}

void SamllBossController::bulletEmptyCase() {
  auto* p = PlayerController::GetInstance().get();
  // Acts when less than 30 percent of the bullets are left and no reload is running. The forced
  // reload at the end happens even if no bullet could be made.
  if (!p || p->CheckBulletPercent() >= 0.3f || p->CheckReloading()) return;
  if (auto* factory = Bullet_Manager::GetInstance().get()) {
    // Made inside the player, it strikes at once.
    Bullet_Self& b = factory->MakeEnemyBullet();
    b.Setup_Meter(p->transform().position(), p->transform().eulerAngles(), 1, 6, 20, BulletType::Normal);
    b.SetEnemy();
    b.SetScale(1);
  }
  p->PressReload();
}

void SamllBossController::stealAmmo() {
  auto* p = PlayerController::GetInstance().get();
  if (!p) return;
  // Upper bounds are exclusive: weapon 0 or 1 loses 1 to 3 bullets.
  int32_t weapon = platform::Random::IntRange(0, 2);
  int32_t amount = platform::Random::IntRange(1, 4);
  p->StealBullet(weapon, amount);
}

void SamllBossController::callFriend() {
  auto* center = EnemyCenter::GetInstance().get();
  auto* player = PlayerController::GetInstance().get();
  if (!center || !center->EnemyChar_NPC) {
    platform::Log::Error("Small boss calls for soldiers, but the stage has no soldier template");
    return;
  }
  auto* drama = StageDramaScript::GetInstance().get();
  NPCorder* paper = drama ? drama->OrderPaper.get() : nullptr;
  for (int32_t n = 0; n < 5; ++n) {
    NPCScript* npc = center->GetNPC(center->CreateNPC());
    npc->Setup_Enemy();
    npc->SetStatus(15, 2, 5, 3, 0);
    if (paper && player) {
      // Each soldier gets its own clone of the order, since Chasing writes into it and the stage's
      // paper has to stay as it is. Without a paper or a player the soldiers still start, but with
      // no order from here.
      NPCorder* card = platform::Clone(paper->object()).Get<NPCorder>();
      card->Chasing(player->object());
      npc->RunOrder(*card);
    }
    npc->SetDropCoin(0, 0, false);
    // Remembered so that clearSoldier can remove the soldiers when the boss dies.
    soldier.emplace_back(npc);
    platform::Vec3 at = transform().position() + platform::Random::InsideUnitSphere() * 20.0f;
    at.y = 0;
    // The random point is flattened to height 0, and the agent is warped to it before the soldier
    // is started.
    npc->transform().SetPosition(at);
    if (auto* a = npc->agent.get()) a->Warp(at);
    npc->StartGame();
  }
}

void SamllBossController::JumpShot() {
  jump();
  // 0.6 seconds is the top of the jump. The burst of three then fires at 0.6, 0.85 and 1.1
  // seconds, all before the landing at 1.2.
  Later(0.6f, [this] {
    if (platform::Random::IntRange(0, 2) == 1) {
      if (auto* b = AimedAtPlayer(0, 10, 40, kBaseDamage, 8)) b->SetFakeExplode();
    } else {
      for (int32_t i = 0; i < 3; ++i)
        Later(0.25f * static_cast<float>(i), [this] {
          if (auto* b = AimedAtPlayer(0, 15, 40, kBaseDamage, 4)) b->SetFakeExplode();
        });
    }
  });
}

// ---- passive shots and heals ---------------------------------------------------------------------------

void SamllBossController::buff_02() {
  // The counters start at 0 and 17 and go up before use, so the first volley takes entries 1 and
  // 18, yaws of -35 and 30, and the second takes -30 and 25. The two streams sweep against each
  // other and cross.
  for (int32_t& c : _buffCount) ++c;
  for (int32_t c : _buffCount) {
    float yaw = kSweep[static_cast<size_t>(c % 32)];
    Directed(0, transform().eulerAngles() + platform::Vec3{0, yaw, 0}, 15, 40, 2, 1);
  }
  playAttackLight();
}

void SamllBossController::buff_03() { Spread(0, 2, 30, 40, kBaseDamage, 2); }

void SamllBossController::buff_04() {
  auto* p = PlayerController::GetInstance().get();
  // No healing while the player is driving a car. Otherwise a hit gives back a tenth of the
  // maximum, 50 points out of 500.
  if (p && p->GetIsDrivingCar()) return;
  if (auto* h = Heal.get()) h->Play();
  HP += MaxHP * 0.1f;
}

void SamllBossController::buff_05() {
  Spread(0, 5, 15, 40, 2, 1.2f);
  playAttackLight();
}

}  // namespace game
