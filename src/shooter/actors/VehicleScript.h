#pragma once
// A stage vehicle. For now what the run and its registries use: life and
// side, driver and passengers.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"
#include "shooter/actors/Bullet_Self.h"
#include "shooter/actors/NPCScript.h"

namespace game {

class TriggerPointScript;

class VehicleScript : public platform::Component {
 public:
  bool isAlive = false;
  bool isEnemy = false;
  platform::Ref<NPCScript> Driver;
  std::vector<platform::Ref<NPCScript>> Guest;
  platform::Ref<platform::NavAgent> agent;
  float hp_max = 0, hp = 0, defence = 0;
  bool isStarted = false;
  // The spawn point that made it; its death frees a place there.
  platform::Ref<TriggerPointScript> home;

  // A living friendly vehicle.
  void Setup() {
    isAlive = true;
    isEnemy = false;
    object().SetName(object().name() + "_friendly");
  }
  void Setup_Enemy() {
    isAlive = true;
    isEnemy = true;
  }
  void SetStatus(float _hp, float _defence) {
    hp_max = hp = _hp;
    defence = _defence;
  }
  void SetHome(TriggerPointScript& point) { home = point; }
  void StartGame() { isStarted = true; }
  void Stop() { isStarted = false; }
  bool GetIsAlive() const { return isAlive; }

  // Seats and driving, as the soldiers call them.
  void GetOnDriverSeat(NPCScript& npc) { Driver = npc; }
  void GetOnGuestSeat(NPCScript& npc) { Guest.emplace_back(npc); }
  void DriveTo(platform::Vec3 point) {
    if (auto* a = agent.get()) {
      a->SetDestination(point);
      a->Resume();
    }
  }
  void StopMove() {
    if (auto* a = agent.get()) a->Stop();
  }
  // Letting a policeman out near the player comes with the vehicle's own
  // crew release; until then the crew stays seated.
  void DownCarPolice() {}

  // Hits: a bullet's damage or a blast's amount comes off the hit points.
  void BeingHit(Bullet_Self& bullet) { BeingHit(bullet.GetDamage()); }
  void BeingHit(float amount) {
    if (isAlive) hp -= amount;
  }
};

}  // namespace game
