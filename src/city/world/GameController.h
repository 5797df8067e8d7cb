#pragma once
// The city scene's controller. For now: the offline seconds that the clock's
// first measurement of the run hands to the city start.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "rules/RulesNotices.h"

namespace game {

class GameController : public platform::Component {
 public:
  inline static platform::Ref<GameController> instance;

  void OnCreate() override {
    instance = platform::Ref<GameController>(this);
    RulesNotices::firstTimeAway.Subscribe(*this, [this](int32_t s) {
      if (instance.get() == this) offlineTime = s;
    });
  }

  // Seconds away, waiting to be paid at the city start; 0 when made.
  int32_t offlineTime = 0;
};

}  // namespace game
