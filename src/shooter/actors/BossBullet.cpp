/*
 * Flies a boss projectile from its set-up to its removal. Setup_Target aims it, picks the body and
 * its traits by type and asks the HUD for a warning ring; each update then moves it and the ring.
 * It ends by touching the player, by being shot down or by running out of time. The first two go
 * through Die, which lingers before destroying the object, while a timeout destroys it directly;
 * both paths announce the departure once.
 */
#include "shooter/actors/BossBullet.h"

#include <string>

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "shooter/actors/Bullet_Self.h"
#include "shooter/actors/HudMarker.h"
#include "shooter/actors/RedRingScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CollisionReflector_V.h"
#include "shooter/run/PlayerController.h"

namespace game {

void BossBullet::OnCreate() {
  // The relays belong to this missile: a copy drops what it copied from its
  // template and reports to itself.
  platform::Ref<BossBullet> self(*this);
  for (auto& m : Model) {
    auto* body = m.get();
    auto* relay = body ? body->Get<CollisionReflector_V>() : nullptr;
    if (!relay) continue;
    relay->ClearTrigEnter();
    relay->AddTrigEnter([self](platform::Collider& other) {
      if (auto* b = self.get()) b->OnBodyContact(other);
    });
  }
}

void BossBullet::Setup_Target(platform::Vec3 pos, platform::Vec3 target, float speed, float life, float _damage,
                              BossBulletType type) {
  startPos = pos;
  transform().SetPosition(pos);
  transform().LookAt(target);
  speedPerSecond = speed;
  lifeTime = life;
  damage = _damage;
  // With isMeter off as well, the lifetime is what limits the flight after set-up.
  meter = kNoLimit;
  isAlive = true;
  isTime = true;
  isMeter = false;
  object().SetName(object().name() + kNameMark);
  bossBulletType = type;
  struct Kind {
    bool destroyable, explodes;
    float hp;
  };
  const int32_t k = static_cast<int32_t>(type);
  // A type outside the table keeps the current body, flags and hit points.
  if (k >= 0 && k <= 2) {
    // At 100 lost per bullet, the destroyable missile with 400 hit points falls to the fourth hit.
    static constexpr Kind kKinds[3] = {{false, true, 100}, {true, true, 400}, {false, false, 100}};
    for (size_t i = 0; i < Model.size(); ++i)
      if (auto* m = Model[i].get()) m->SetActive(static_cast<int32_t>(i) == k);
    canBeDestroyed = kKinds[k].destroyable;
    isExplode = kKinds[k].explodes;
    hp = kKinds[k].hp;
  }
  if (auto* hud = BattleUIManager::GetInstance().get()) {
    if (auto* ring = hud->MakeRedRing()) {
      redRing = ring->Get<platform::UiRect>();
      if (auto* ani = ring->Get<RedRingScript>()) ani->StartAni(kRingTime);
    }
  }
  // Places the new ring at once, without waiting for the first update.
  PlaceRing();
}

void BossBullet::OnUpdate() {
  const float dt = platform::Time::delta;
  if (isAlive) {
    platform::Transform& t = transform();
    // The fall is added along world down, so the nose keeps pointing along the original aim.
    t.SetPosition(t.position() + t.forward() * (speedPerSecond * dt) + platform::Vec3{0, -1, 0} * (fallSpeed * dt));
    meter -= speedPerSecond * dt;
    lifeTime -= dt;
    PlaceRing();
  }
  // Die clears both flags, so this check cannot cut the linger short.
  if ((isTime && lifeTime < 0) || (isMeter && meter < 0)) platform::Destroy(object());
}

void BossBullet::PlaceRing() {
  auto* ring = redRing.get();
  if (!ring) return;
  const platform::Vec3 at = transform().position();
  ring->SetAnchoredPosition3D(HudMarker::Position(at));
  auto* player = PlayerController::GetInstance().get();
  auto* hud = BattleUIManager::GetInstance().get();
  if (!player || !hud) return;
  // In front the arrows leave a 7 m lane either side; behind, any side counts.
  auto* cam = player->MainCamera.get();
  const bool front =
      cam && platform::Vec3::Dot(cam->transform().forward(), at - cam->transform().position()) > 0;
  const float limit = front ? 7.0f : 0.0f;
  // Measured in the player's own space, where x is sideways: 5 m to the right lights no arrow in
  // front but the right one behind.
  const float x = player->transform().InverseTransformPoint(at).x;
  if (x < -limit)
    hud->OpenLeftCaution();
  else if (x > limit)
    hud->OpenRightCaution();
}

void BossBullet::OnBodyContact(platform::Collider& other) {
  if (!isAlive || other.object().name().find("Player") == std::string::npos) return;
  platform::Ref<BossBullet> self(*this);
  if (auto* player = PlayerController::GetInstance().get()) player->BeingHit(*this);
  // The player's hit routine runs first and might remove this missile, so the reference is checked
  // again before Die.
  if (self.get()) Die();
}

void BossBullet::BecomeBulletSelf(Bullet_Self& bullet) const { bullet.damage = damage; }

void BossBullet::BeingHit(Bullet_Self&) {
  if (!canBeDestroyed || !isAlive) return;
  hp -= 100;
  if (hp <= 0) Die();
}

void BossBullet::Die() {
  if (!isAlive) return;
  if (isExplode)
    if (auto* e = Explode.get()) e->Play();
  for (auto& m : Model)
    if (auto* o = m.get()) o->SetActive(false);
  isAlive = false;
  isTime = false;
  isMeter = false;
  // Listeners hear of the death now, not when the object goes after the linger.
  Leave();
  Schedule("DestroySelf", kLinger, [this] { platform::Destroy(object()); });
}

void BossBullet::Leave() {
  if (left_) return;
  // Set before raising, so a listener that destroys the missile cannot cause a second event.
  left_ = true;
  onLeave.Raise(*this);
}

void BossBullet::OnDestroyed() {
  // A missile that timed out never went through Die, so its departure is announced here; after Die
  // this does nothing.
  Leave();
  if (auto* ring = redRing.get())
    if (auto* hud = BattleUIManager::GetInstance().get()) hud->RemoveRedRing(ring->object());
}

}  // namespace game
