/*
 * Flies a bullet, passes its contacts on to whatever was hit, and ends it. A set-up gives the
 * position, the speed and a budget of time or distance, and the modifiers then adjust that state.
 * OnUpdate moves the bullet, while OnOverlapBegin reads parts of the target's name and calls
 * BeingHit on the matching component, with explode adding area damage. KillSelf runs its ending
 * once, guarded by isEnding, and may leave the object in place for a moment so that an effect can
 * play.
 */
#include "shooter/actors/Bullet_Self.h"

#include <string>

#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tweens/Tweens.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkUtils.h"
#include "shooter/actors/BossBullet.h"
#include "shooter/actors/BossController.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/EnemyController.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/PoliceCarController.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/actors/VehicleScript.h"
#include "shooter/actors/VillagerCarScript.h"
#include "shooter/actors/VillagerScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CarController.h"
#include "shooter/run/CollisionReflector_V.h"
#include "shooter/run/PlayerController.h"

namespace game {

// ---- set-up ------------------------------------------------------------------------------

void Bullet_Self::Place(platform::Vec3 pos, float speed, float _damage, BulletType type) {
  // Shared by the three set-ups. It overwrites the damage and makes the bullet friendly, so
  // SetEnemy and the damage modifiers last only when they are called after the set-up.
  transform().SetPosition(pos);
  startPos = pos;
  speedPerSecond = speed;
  damage = _damage;
  bulletType = type;
  isFriendly = true;
}

void Bullet_Self::TimeLimited(float life) {
  lifeTime = life;
  meter = kUnlimited;
  isTime = true;
  isMeter = false;
}

void Bullet_Self::StretchHitBox() {
  auto* box = hitBox.get();
  if (!box || PREDICT_FPS <= 0) return;
  platform::Vec3 size = box->size();
  // The speed must be set before this. At speed 90 and PREDICT_FPS 30 the box becomes 3 long, so
  // the boxes of two successive frames meet instead of leaving a gap that a thin target could slip
  // through.
  size.z = speedPerSecond / static_cast<float>(PREDICT_FPS);
  box->SetSize(size);
}

void Bullet_Self::Setup_time(platform::Vec3 pos, platform::Vec3 euler, float speed, float life, float _damage,
                             BulletType type) {
  Place(pos, speed, _damage, type);
  transform().SetEulerAngles(euler);
  TimeLimited(life);
  StretchHitBox();
}

void Bullet_Self::Setup_Target(platform::Vec3 pos, platform::Vec3 target, float speed, float life, float _damage,
                               BulletType type) {
  Place(pos, speed, _damage, type);
  transform().LookAt(target);
  TimeLimited(life);
  StretchHitBox();
}

void Bullet_Self::Setup_Meter(platform::Vec3 pos, platform::Vec3 euler, float speed, float meters, float _damage,
                              BulletType type) {
  Place(pos, speed, _damage, type);
  transform().SetEulerAngles(euler);
  meter = meters;
  lifeTime = kUnlimited;
  isTime = false;
  isMeter = true;
}

// ---- modifiers -----------------------------------------------------------------------------

void Bullet_Self::SetisPlayer() {
  // Set before the profile check, so the hit marks and GetShooter treat the bullet as the player's
  // even without a profile.
  isPlayer = true;
  // Without a profile (a bare test scene) there is no boost to apply.
  auto profile = StaticHelper::GetUserProfile();
  if (!profile) return;
  if (StaticHelper::CheckDamageBonus()) {
    damage *= UserKey::DamageBoost_Factor;
    // Scales the area damage stored so far. SetExplode overwrites that value, so it has to come
    // before this call for the blast to be boosted.
    area_damage *= UserKey::DamageBoost_Factor;
  }
  auto& equipped = *profile->getUserEquiped();
  auto car = equipped.find(UserKey::Car_EquipPos_Id);
  // This bonus multiplies on top of the boost above and leaves the area damage as it is.
  if (car != equipped.end() && car->second && car->second->getQuality() == 8) damage *= 1.1f;
}

void Bullet_Self::CheckCri(int32_t gunType) {
  float r = StaticHelper::GetSkillCriRate(gunType);
  // The rate sets both the chance and the size of the bonus: at 0.2 the roll must be below 20, and
  // the damage is then multiplied by 1.2.
  if (static_cast<float>(VelkUtils::Throw100D()) < r * 100.0f) {
    damage *= 1.0f + r;
    isCritical = true;
  } else {
    isCritical = false;
  }
}

// Makes the bullet critical without a roll, with the same factor as CheckCri. Calling both can
// multiply the damage twice.
void Bullet_Self::SetCri(int32_t gunType) {
  damage *= 1.0f + StaticHelper::GetSkillCriRate(gunType);
  isCritical = true;
}

void Bullet_Self::SetCanSee(bool on) {
  if (!RocketModel.empty())
    if (auto* m = RocketModel[0].get()) m->SetActive(on);
}

void Bullet_Self::SetCanSeeBullet() {
  canSeeBullet = true;
  if (RocketModel.empty()) return;
  auto* m = RocketModel[0].get();
  if (!m) return;
  m->SetActive(true);
  if (auto* r = m->Get<platform::MeshRenderer>()) r->SetEnabled(true);
}

void Bullet_Self::SetNoTail() {
  if (RocketModel.empty()) return;
  if (auto* m = RocketModel[0].get())
    if (auto* t = m->Get<platform::TrailRenderer>()) t->SetEnabled(false);
}

// An id with no matching index hides every body. With four bodies, id 2 shows the third and hides
// the others.
void Bullet_Self::ChangeModel(int32_t id) {
  modelId = id;
  for (size_t i = 0; i < RocketModel.size(); ++i)
    if (auto* m = RocketModel[i].get()) m->SetActive(static_cast<int32_t>(i) == id);
}

// A player's bullet answers with the current player object. If there is none it falls back to the
// stored shooter, which may be null.
platform::SceneObject* Bullet_Self::GetShooter() const {
  if (isPlayer)
    if (auto* p = PlayerController::GetInstance().get()) return &p->object();
  return shooter.get();
}

// ---- flight --------------------------------------------------------------------------------

void Bullet_Self::OnUpdate() {
  const float dt = platform::Time::delta;
  if (isAlive) {
    platform::Transform& t = transform();
    // Moves with the speeds left by the previous frame; gravity and drag change them only
    // afterwards. Starting from a fallSpeed of 0 with gravity on, a 0.1 s frame drops nothing and
    // leaves 3, and the next one drops 0.3.
    t.SetPosition(t.position() + t.forward() * (speedPerSecond * dt));
    t.SetPosition(t.position() + platform::Vec3{0, -1, 0} * (fallSpeed * dt));
    if (eatGravity) fallSpeed += 30.0f * dt;
    // No lower bound: a slowed shell may fly backwards until its life ends.
    if (eatAirResitance) speedPerSecond -= 50.0f * dt;
    meter -= speedPerSecond * dt;
    lifeTime -= dt;
    if (groundFuse_time > 0) groundFuse_time -= dt;
  }
  if ((isTime && lifeTime < 0) || (isMeter && meter < 0)) KillSelf();
}

// ---- hits -----------------------------------------------------------------------------------

void Bullet_Self::OnOverlapBegin(platform::Collider& other) {
  // A bullet that has exploded and only waits for its removal ignores further contacts.
  if (!isAlive) return;
  // An enemy bullet that ended on one body this step (the car around its
  // gunner) hurts nothing else it touched in the same step.
  if (isEnding && !isFriendly) return;
  // A receiver may bring about the end of this bullet inside BeingHit. The handle is tested before
  // members are used again further down.
  platform::Ref<Bullet_Self> self(*this);
  platform::SceneObject& target = other.object();
  const std::string name = target.name();
  // Matches a part anywhere in the name and minds upper and lower case, so one target can match
  // several of the tests below.
  auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
  // The routing below still runs for the contact that ends the bullet.
  if (has("_block")) KillSelf();
  if (willMiss) KillSelf();

  if (!isFriendly) {
    // The car is tested before the player, so a name holding both parts counts as the car. The car
    // stops even a penetrating bullet.
    if (has("car_play")) {
      if (auto* car = CarController::GetInstance().get()) car->BeingHit(*this);
      KillSelf();
    } else if (has("Player")) {
      HitPlayer();
      if (!isPenetrate) KillSelf();
    }
    if (has("friendly")) {
      if (auto* npc = target.Get<NPCScript>())
        npc->BeingHit(*this);
      else if (auto* v = target.Get<VehicleScript>())
        v->BeingHit(*this);
      if (!isPenetrate) KillSelf();
    }
    return;
  }

  // Direct hits: an exploding bullet blasts first, then the target takes it.
  auto direct = [this](auto& receiver) {
    if (isExplode) explode();
    receiver.BeingHit(*this);
  };
  auto* reflector = target.Get<CollisionReflector_V>();
  // Bosses, police cars and boss missiles are hit through a collider that carries a reflector. The
  // component that takes the damage is looked up on the reflector's ReturnTarget, not on the
  // collider's own object.
  auto* owner = reflector ? reflector->ReturnTarget.get() : nullptr;
  bool hit = false;
  if (has("enemy")) {
    if (auto* e = target.Get<EnemyController>())
      direct(*e);
    else if (auto* n = target.Get<NPCScript>())
      direct(*n);
    else if (auto* v = target.Get<VehicleScript>())
      direct(*v);
    else if (auto* vi = target.Get<VillagerScript>())
      direct(*vi);
    else if (auto* vc = target.Get<VillagerCarScript>())
      direct(*vc);
    // Set even when none of the components was found: the name alone is enough to give hit marks
    // and use up an ordinary bullet.
    hit = true;
  }
  if (!self.get()) return;
  if (has("boss") && reflector) {
    if (auto* boss = owner ? owner->Get<BossController>() : nullptr) direct(*boss);
    hit = true;
  }
  if (has("PoliceCar") && reflector) {
    if (auto* car = owner ? owner->Get<PoliceCarController>() : nullptr) direct(*car);
    hit = true;
  }
  // The ground counts only for exploding bullets that are far enough from their start. With a
  // groundFuse_radius of 3, a shell touching the ground 2.5 away flies on, and one at 3.5
  // explodes.
  if (has("Ground") && isExplode &&
      platform::Vec3::Distance(startPos, transform().position()) > groundFuse_radius) {
    explode();
    hit = true;
  }
  if (has("_bosMissleBullet") && reflector) {
    if (auto* missile = owner ? owner->Get<BossBullet>() : nullptr) direct(*missile);
    hit = true;
  }
  if (has("_bo_cannon") && reflector) {
    if (auto* boss = owner ? owner->Get<BossController>() : nullptr) direct(*boss);
  } else if (!hit) {
    return;
  }
  if (!self.get()) return;
  HitMarks();
  // A penetrating bullet flies on. An exploding one is left to the delayed KillSelf of explode,
  // which ending it here would cut short.
  if (isPenetrate || isExplode) return;
  KillSelf();
}

void Bullet_Self::HitMarks() const {
  auto* hud = BattleUIManager::GetInstance().get();
  if (!hud || !isPlayer) return;
  hud->AimerDamage();
  if (isCritical) hud->AimerDamage_Cri();
}

void Bullet_Self::HitPlayer() {
  auto* player = PlayerController::GetInstance().get();
  if (!player) return;
  player->BeingHit(*this);
  // Effects outside 1 to 4 leave before the roll, so the default case below can only be 4.
  if (specialEffect < 1 || specialEffect > 4) return;
  // 99 chances in 100.
  if (!VelkUtils::Throw100D(100)) return;
  switch (specialEffect) {
    case 1: player->Jump(); break;
    case 2: player->Shake(); break;
    case 3: player->Push(); break;
    default: player->Cooled(); break;
  }
}

// ---- explosion ---------------------------------------------------------------------------------

void Bullet_Self::explode() {
  // A penetrating bullet skips this block: it stays visible and alive, and can explode again at
  // its next contact. Others stop, hide their body and keep the object for two seconds while the
  // particles play.
  if (!isPenetrate) {
    if (auto* m = Model.get()) m->SetActive(false);
    isAlive = false;
    platform::Ref<Bullet_Self> self(*this);
    platform::Tweens::DelayedCall(2.0f, [self] {
      if (auto* b = self.get()) b->KillSelf();
    }).BindTo(*this);
  }
  // A hostile blast shows its particles but deals no area damage.
  if (isFriendly) MakeAOE();
  if (bulletType == BulletType::Stun || bulletType == BulletType::Smoke) {
    // Runs after the area damage, so its own search finds only the soldiers still alive by then.
    if (isFriendly) MakeAOE_Condition();
    PlayParticle(bulletType == BulletType::Stun ? 1 : 2);
  } else {
    PlayParticle(0);
  }
}

void Bullet_Self::MakeAOE() {
  auto* center = EnemyCenter::GetInstance().get();
  if (!center) return;
  const platform::Vec3 at = transform().position();
  // Group after group, in this order.
  for (auto& r : center->FindAliveEnemy(at, area_radius))
    if (auto* n = r.get()) n->BeingHit(area_damage);
  for (auto& r : center->FindAliveCar(at, area_radius))
    if (auto* c = r.get()) c->BeingHit(area_damage);
  for (auto& r : center->FindAliveVehicle(at, area_radius))
    if (auto* v = r.get()) v->BeingHit(area_damage);
  for (auto& r : center->FindAliveVillager(at, area_radius))
    if (auto* v = r.get()) v->BeingHit(area_damage);
  for (auto& r : center->FindAliveVillagerCar(at, area_radius))
    if (auto* v = r.get()) v->BeingHit(area_damage);
  for (auto& r : center->FindAliveBoss(at, area_radius))
    if (auto* b = r.get()) b->BeingHit(area_damage);
}

void Bullet_Self::MakeAOE_Condition() {
  auto* center = EnemyCenter::GetInstance().get();
  if (!center) return;
  for (auto& r : center->FindAliveEnemy(transform().position(), area_radius))
    if (auto* n = r.get(); n && n->GetIsEnemy()) n->EatCondition(bulletType);
}

void Bullet_Self::PlayParticle(size_t index) {
  if (index >= theParticle.size()) return;
  if (auto* p = theParticle[index].get()) {
    p->object().SetActive(true);
    p->Play();
  }
}

// ---- end ------------------------------------------------------------------------------------------

void Bullet_Self::Leave() {
  if (auto* manager = Bullet_Manager::GetInstance().get()) {
    // Tries both lists, because the bullet does not record which one holds it. Removing an entry
    // that is not there changes nothing, so Leave may run more than once.
    manager->RemoveABullet(*this);
    manager->RemoveEnemyBullet(*this);
  }
}

void Bullet_Self::KillSelf() {
  if (isEnding) return;
  isEnding = true;
  if (isFriendly) {
    // The tracer ends together with its bullet.
    if (auto* fake = fakeBullet.get()) fake->KillSelf();
    fakeBullet = nullptr;
    Leave();
    platform::Destroy(object());
    return;
  }
  if (isFakeExplode) {
    PlayParticle(0);
    // Freezes the bullet and makes it deaf to contacts while the particles play for a quarter of a
    // second. isEnding is already set, so KillSelf calls made meanwhile return at once.
    isAlive = false;
    platform::Ref<Bullet_Self> self(*this);
    platform::Tweens::DelayedCall(0.25f, [self] {
      if (auto* b = self.get()) {
        b->Leave();
        platform::Destroy(b->object());
      }
    }).BindTo(*this);
    return;
  }
  Leave();
  platform::Destroy(object());
}

void Bullet_Self::OnDestroyed() { Leave(); }

}  // namespace game
