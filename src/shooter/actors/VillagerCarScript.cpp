/*
 * Drives a civilian car through a countdown of trips and handles its destruction. Each arrival
 * seen by OnUpdate takes one from remainStep, and the number left picks the next leg: a random
 * point, an edge point or Exit. The car does not drive until Setup has set isAlive and StartGame
 * has set isStarted. BeingHit lowers HP and passes to Die, which clears isAlive, so driving and
 * further hits end there. Timed tweens then carry the wreck to Exit.
 */
#include "shooter/actors/VillagerCarScript.h"

#include "data/ResourcePaths.h"
#include "fx/SoundHandler.h"
#include "platform/base/Random.h"
#include "platform/core/Assets.h"
#include "platform/tweens/Tweens.h"
#include "profile/UserKey.h"
#include "rules/VelkUtils.h"
#include "shooter/actors/Bullet_Self.h"
#include "shooter/actors/CoinBurst.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/town/MapDataHolder.h"
#include "tables/shooter/StageReward.h"
#include "tables/shooter/VelkDatabase.h"

namespace game {

// ---- set-up -----------------------------------------------------------------------------

void VillagerCarScript::SetStatus(float hp) {
  HP_MAX = hp;
  HP = HP_MAX;
}

void VillagerCarScript::SetDropCoin(bool flyToPlayer) {
  isCoinflyToPlayer = flyToPlayer;
  // The tutorial stage's key (-35) has no row; like the stage factors, a key
  // below 1 plays on row 1.
  const StageReward& row = CoinBurst::RewardRow(VelkDatabase::StageFactorKey(StageDramaScript::GetStage()));
  CoinValue = static_cast<float>(row.getVillCarCoinValue());
  NumberOfCoin = row.getVillCarCoinDrop();
}

// Sets the drop directly instead of from the reward row. A coinAmount below 1 means no coins,
// because spwanCoin returns early on it.
void VillagerCarScript::SetDropCoin(float coinValue, int32_t coinAmount, bool flyToPlayer) {
  CoinValue = coinValue;
  NumberOfCoin = coinAmount;
  isCoinflyToPlayer = flyToPlayer;
}

void VillagerCarScript::Setup() {
  isAlive = true;
  // The suffix is appended to the current name, so a second Setup would add it again.
  object().SetName(object().name() + "_enemy");
  remainStep = platform::Random::IntRange(3, 7);
  if (auto* a = agent.get()) normalSpeed = a->speed();
  // SetStatus can come before or after this, as it fills both fields. If it is never called both
  // stay 0 and the first hit destroys the car.
  HP = HP_MAX;
  map = MapDataHolder::GetInstance();
}

void VillagerCarScript::SetRandomOutLook() {
  SwitchCar(kLooks[static_cast<size_t>(platform::Random::IntRange(0, static_cast<int32_t>(kLooks.size())))]);
}

void VillagerCarScript::SwitchCar(int32_t n) {
  if (auto* old = model.get()) {
    // The old model goes before the new one is loaded, so a failed load leaves the car with no
    // model. Die has a branch for that case.
    platform::Destroy(*old);
    model = nullptr;
  }
  auto pf = platform::Assets::LoadTemplate(ResourcePaths::CarPath(n));
  if (!pf.get()) return;  // logged by Assets
  platform::SceneObject& copy = platform::Clone(*pf, &transform());
  copy.transform().SetLocalScale({1, 1, 1});
  copy.transform().SetLocalPosition({});
  copy.transform().SetLocalEulerAngles({0, 180, 0});
  copy.SetActive(true);
  model = copy;
}

void VillagerCarScript::Exit() {
  // Leaves the registry first, while the car still exists, so the list does not keep an entry for
  // a destroyed car.
  if (auto* reg = EnemyCenter::GetInstance().get()) reg->RemoveVillagerCar(*this);
  platform::Destroy(object());
}

// ---- driving ----------------------------------------------------------------------------

void VillagerCarScript::OnUpdate() {
  if (!isAlive || !isStarted) return;
  auto* a = agent.get();
  // A new car has no destination, so its first frame counts as an arrival.
  if (!a || !a->isOnNavMesh() || a->remainingDistance() > kArrive) return;
  // With remainStep 3, the first frame leaves 2 and starts a random trip, the next arrival leaves
  // 1 and starts another, the third leaves 0 and heads for the edge, and the fourth leaves -1 and
  // removes the car.
  --remainStep;
  auto* m = map.get();
  if (remainStep >= 1) {
    if (m) moveTo(m->GetRandomGenPoint());
  } else if (remainStep == 0) {
    if (m) moveTo(m->GetRandomEdgeStartPoint());
  } else {
    Exit();
  }
}

void VillagerCarScript::moveTo(platform::Vec3 destination) {
  if (auto* a = agent.get()) {
    // StopCar may have halted the agent, so it is resumed before it gets the new destination.
    a->Resume();
    a->SetDestination(destination);
  }
  CarMove();
}

void VillagerCarScript::CarMove() {
  if (auto* s = psSmoke.get()) s->emissionEnabled = true;
}

void VillagerCarScript::StopMove() {
  if (auto* s = psSmoke.get()) s->emissionEnabled = false;
  if (auto* snd = carIngSound.get()) snd->SetActive(false);
}

void VillagerCarScript::StopCar() {
  if (auto* a = agent.get()) a->Stop();
  StopMove();
}

// ---- hits ---------------------------------------------------------------------------------

void VillagerCarScript::BeingHit(Bullet_Self& bullet) { BeingHit(bullet.GetDamage()); }

void VillagerCarScript::BeingHit(float damage) {
  if (!isAlive) return;
  HP -= damage;
  if (auto* l = hitLight.get()) l->Play();
  // With 100 HP, two hits of 60 leave 40 and then -20, and the second one calls Die. The isAlive
  // check above keeps later hits from running Die again.
  if (HP <= 0) Die();
}

void VillagerCarScript::Die() {
  isAlive = false;
  StopMove();
  if (auto* boom = PoliceExplode.get()) boom->Play();
  if (auto* s = Shadow.get()) s->SetActive(false);
  if (VelkUtils::Throw100D(33)) spwanCoin();
  SoundHandler::Explosive();
  if (auto* a = agent.get()) a->Stop();
  if (auto* box = object().Get<platform::BoxCollider>()) box->SetEnabled(false);
  StageDramaScript::ReportActor(UserKey::StageProgressType::KillVillager, kProgress);
  // The callbacks run after this method has returned, so they hold a Ref and look the car up again
  // instead of keeping a raw pointer.
  platform::Ref<VillagerCarScript> self(*this);
  auto exitLater = [self] {
    if (auto* c = self.get())
      platform::Tweens::DelayedCall(kExitDelay, [self] {
        if (auto* car = self.get()) car->Exit();
      }).BindTo(*c);
  };
  if (platform::SceneObject* body = model.get()) {
    // Up and over, then down onto its roof; the removal follows the fall.
    platform::Tweens::MoveLocalY(body->transform(), 5, 0.6f).SetEase(platform::Ease::OutCubic).OnComplete([self] {
      VillagerCarScript* c = self.get();
      // The model is read again because SwitchCar may have replaced it during the rise.
      platform::SceneObject* m = c ? c->model.get() : nullptr;
      if (!m) return;
      platform::Ref<VillagerCarScript> again(*c);
      platform::Tweens::MoveLocalY(m->transform(), 2, 0.6f).SetEase(platform::Ease::InCubic).OnComplete([again] {
        if (auto* car = again.get())
          platform::Tweens::DelayedCall(kExitDelay, [again] {
            if (auto* cc = again.get()) cc->Exit();
          }).BindTo(*car);
      });
    });
    // The half turn lasts as long as the rise and fall together, 0.6 + 0.6 = 1.2 s, so the car is
    // upside down just as it lands. Exit comes 5 s later, about 6.2 s after the death.
    platform::Tweens::RotateAround(body->transform(), {-1, 0, 0}, 180, 1.2f).SetEase(platform::Ease::Linear);
  } else {
    // Without a model there is nothing to flip: the removal still comes.
    exitLater();
  }
  if (auto* director = CityMissionScript::GetInstance().get()) director->Result_Add_EnemyHead(1);
}

void VillagerCarScript::spwanCoin() {
  if (NumberOfCoin < 1) return;
  auto* part = SpwanCoin_part.get();
  if (!part) return;
  // The same number is passed as both ends of the count range, so the amount is fixed.
  CoinBurst::Spill(*this, *part, NumberOfCoin, NumberOfCoin, CoinValue, isCoinflyToPlayer);
}

}  // namespace game
