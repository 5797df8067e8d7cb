#pragma once
// A stage NPC. For now what the run and its registries use: its life and
// side flags, whether it acts, and the order card it runs.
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

  bool GetIsAlive() const { return isAlive; }
  bool GetIsEnemy() const { return isEnemy; }
  void StartGame() { isStarted = true; }
  // Set up as a living copy; its side stays as the template had it.
  void Just_Setup() { isAlive = true; }
  void SetPointBelong(TriggerPointScript& point) { pointBelong = point; }
  void SetSpwanPoint(TriggerPointScript& point) { spwanPoint = point; }
  void Stop() {
    if (isAlive) isStarted = false;
  }
  // Keeps the card under itself and runs it.
  void RunOrder(NPCorder& card) {
    card.object().transform().SetParent(&object().transform(), false);
    currentOrder = card;
  }
};

}  // namespace game
