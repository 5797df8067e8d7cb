#pragma once
// The stage-actor spawner. For now what the run calls: start, stop and the
// two clears, kept as its state.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class EnemyCenter : public platform::Component {
 public:
  inline static platform::Ref<EnemyCenter> instance;
  static platform::Ref<EnemyCenter> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  bool isSpawning = false;
  // Civilians and civilian cars kept by ClearGameII.
  bool hasCivilians = false;
  bool hasStageActors = false;

  void StartGame() {
    isSpawning = true;
    hasStageActors = true;
    hasCivilians = true;
  }
  void StopGame() {
    isSpawning = false;
    Unschedule("ADDEnemy");
    Unschedule("ADDZombie");
    Unschedule("NewAutoSpwanEnemy_Edge");
  }
  void ClearGame() {
    ClearGameII();
    hasCivilians = false;
  }
  void ClearGameII() {
    hasStageActors = false;
    Unschedule("NPCUpgrade");
  }
};

}  // namespace game
