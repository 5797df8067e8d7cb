#pragma once
// A stage NPC. For now what the run and its registries use: its life and
// side flags, whether it acts, and the order card it runs.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/nav/NavAgent.h"
#include "shooter/actors/NPCorder.h"

namespace game {

class TriggerPointScript;

class NPCScript : public platform::Component {
 public:
  bool isAlive = true;
  bool isEnemy = false;
  bool cannotBeTargeted = false;
  // Acting: set by StartGame, cleared by Stop.
  bool isStarted = false;
  platform::Ref<platform::NavAgent> agent;
  platform::Ref<NPCorder> currentOrder;
  // The point whose team it belongs to (its death reports there) and the
  // spawn point that made it (its death frees a place there).
  platform::Ref<TriggerPointScript> pointBelong;
  platform::Ref<TriggerPointScript> spwanPoint;

  // Numbers a spawner or builder sets.
  float hp_max = 0, hp = 0, gunDam = 0, atkRange = 0, atkCD = 0, detectRange = 0, speed = 0;
  int32_t outLookType = 0, outLookIndex = 0, chaseType = 0;
  float chaseDistance = 0;

  bool GetIsAlive() const { return isAlive; }
  void Setup_Enemy() {
    isAlive = true;
    isEnemy = true;
    if (object().name().find("_enemy") == std::string::npos) object().SetName(object().name() + "_enemy");
  }
  void SetStatus(float _hp_max, float _gunDam, float _atkRange, float _atkCD, float _detectRange) {
    hp_max = hp = _hp_max;
    gunDam = _gunDam;
    atkRange = _atkRange;
    atkCD = _atkCD;
    detectRange = _detectRange;
  }
  void SetOutLook(int32_t type, int32_t index) {
    outLookType = type;
    outLookIndex = index;
  }
  void SetChaseType(int32_t type, float distance) {
    chaseType = type;
    chaseDistance = distance;
  }
  void SetSpeed(float v) { speed = v; }
  bool GetIsEnemy() const { return isEnemy; }
  void StartGame() { isStarted = true; }
  // Set up as a living copy; its side stays as the template had it.
  void Just_Setup() { isAlive = true; }
  void SetPointBelong(TriggerPointScript& point) { pointBelong = point; }
  void SetSpwanPoint(TriggerPointScript& point) { spwanPoint = point; }
  void Stop() {
    if (isAlive) isStarted = false;
  }
  // Dead from here on; a second death changes nothing.
  void Die() {
    if (!isAlive) return;
    isAlive = false;
  }
  void Revive() { isAlive = true; }
  // Starts the running order again; the orders carry no behaviour yet.
  void ReRunOrder() {}
  // Keeps the card under itself and runs it.
  void RunOrder(NPCorder& card) {
    card.object().transform().SetParent(&object().transform(), false);
    currentOrder = card;
  }
};

}  // namespace game
