#pragma once
// The city battle director. For now: the player's fighter and the bonus
// refreshers that GameData's bonus getters call before reading it.
#include "city/world/HumanController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class BattleManager : public platform::Component {
 public:
  inline static platform::Ref<BattleManager> instance;

  void OnCreate() override { instance = platform::Ref<BattleManager>(this); }

  // Each recomputes that one bonus of every player-side fighter. The
  // fighters' bonus records come with the battle code; until then the
  // abilities keep the values they were given.
  void RefreshCarBonus() {}
  void RefreshTowerBonus() {}
  void RefreshPotionBonus() {}

  // The first of the player-side fighters.
  platform::Ref<HumanController> player;
};

}  // namespace game
