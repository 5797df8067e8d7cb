#pragma once
// A stage NPC. For now what the run and its registries use: its life and
// side flags, whether it acts, and the order card it runs.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/nav/NavAgent.h"
#include "shooter/actors/NPCorder.h"

namespace game {

class NPCScript : public platform::Component {
 public:
  bool isAlive = true;
  bool isEnemy = false;
  bool cannotBeTargeted = false;
  // Acting: set by StartGame, cleared by Stop.
  bool isStarted = false;
  platform::Ref<platform::NavAgent> agent;
  platform::Ref<NPCorder> currentOrder;

  bool GetIsAlive() const { return isAlive; }
  bool GetIsEnemy() const { return isEnemy; }
  void StartGame() { isStarted = true; }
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
