#pragma once
// A civilian car: a few trips between random points of the map, then off
// by its edge. A destroyed car flips over, may burst into coins, counts
// toward the KillVillager goal and is removed a few seconds later.
#include <array>
#include <cstdint>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleEmitter.h"

namespace game {

class Bullet_Self;
class HpBarScript;
class MapDataHolder;

class VillagerCarScript : public platform::Component {
 public:
  // The random look: models 0, 1 and 2 four times in 16 each, 6, 12, 13 and
  // 15 once each.
  static constexpr std::array<int32_t, 16> kLooks{0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 6, 12, 13, 15};
  static constexpr float kArrive = 2.0f;
  // One destroyed car counts this much toward a KillVillager goal.
  static constexpr float kProgress = 30.0f;
  static constexpr float kExitDelay = 5.0f;

  platform::Ref<platform::SceneObject> model;
  platform::Ref<platform::NavAgent> agent;
  platform::Ref<platform::ParticleEmitter> psSmoke;
  platform::Ref<platform::SceneObject> carIngSound;
  platform::Ref<platform::BoxCollider> theCollider;
  platform::Ref<platform::SceneObject> Shadow;
  platform::Ref<platform::ParticleEmitter> PoliceExplode;
  platform::Ref<platform::ParticleEmitter> SpwanCoin_part;
  platform::Ref<platform::ParticleEmitter> hitLight;
  float HP = 0;
  float HP_MAX = 0;
  float defence = 0;
  int32_t remainStep = 5;
  platform::Ref<MapDataHolder> map;
  platform::Ref<HpBarScript> HpBar;
  float normalSpeed = 0;
  bool isStarted = false;
  bool isAlive = false;
  float CoinValue = 1;
  int32_t NumberOfCoin = 1;
  bool isCoinflyToPlayer = false;

  void OnUpdate() override;

  // ---- set-up -----------------------------------------------------------------------
  void SetStatus(float hp);
  // The stage's reward row gives the coin value and count.
  void SetDropCoin(bool flyToPlayer);
  void SetDropCoin(float coinValue, int32_t coinAmount, bool flyToPlayer);
  // Alive, "_enemy", 3 to 6 steps left, full HP.
  void Setup();
  void SetRandomOutLook();
  void SwitchCar(int32_t n);
  void SwitchHeli() {}
  void dataInput() {}
  void StartGame() { isStarted = true; }
  bool GetIsAlive() const { return isAlive; }
  // Leaves the registry's list and the scene.
  void Exit();

  // ---- driving ------------------------------------------------------------------------
  void moveTo(platform::Vec3 destination);
  void CarMove();
  void StopMove();
  void StopCar();
  void EndGame() { StopMove(); }

  // ---- hits ---------------------------------------------------------------------------
  void BeingHit(Bullet_Self& bullet);
  void BeingHit(float damage);

 private:
  void Die();
  void spwanCoin();
};

}  // namespace game
