#pragma once
// A fighter's talent launcher: casts talent `index` of the talent table for
// the fighter it is bound to. A cast picks its targets from the row's target
// word, then plays its own chain of pooled effect objects, sounds and timed
// steps, and hits, heals or pays coins. Every timed step is a tween bound to
// the effect object of that step, so hiding the effects of a battle that is
// switched off (BattleManager::DisableBattle) drops the cast's later hits.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class HumanController;

class TalentLaunchManager : public platform::Component {
 public:
  void InitTalent(HumanController* human);
  // A scene binding; code casts through Launching.
  void LaunchButton(int32_t index) { Launching(index); }
  // Returns at once; the cast goes on through its timed steps.
  void Launching(int32_t index);
  // Shown, standing (Idle) and with hp above 0.
  static bool CheckHumanIsActive(const HumanController* human);

  platform::Ref<HumanController> self;
};

}  // namespace game
