#pragma once
// The offline reward: coins and experience for the time spent away, as if a
// guard had been beaten every minute. For now: the payout when the
// application regains focus.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "rules/RulesNotices.h"

namespace game {

class OfflineRewardHandler : public platform::Component {
 public:
  inline static platform::Ref<OfflineRewardHandler> instance;
  static constexpr int32_t kMaxSeconds = 14400;
  static constexpr int32_t kMinSeconds = 300;

  void OnCreate() override {
    instance = platform::Ref<OfflineRewardHandler>(this);
    RulesNotices::timeAwayAgain.Subscribe(*this, [this](int32_t s) {
      if (instance.get() == this) GetRewardDirectly(s);
    });
  }

  // Grants the reward of sec seconds away at once (capped at four hours;
  // nothing below five minutes).
  void GetRewardDirectly(int32_t sec);

  int64_t coins() const { return _coins; }
  int32_t exp() const { return _exp; }

 private:
  // Fills _coins and _exp for the capped seconds.
  void Compute(int32_t sec);

  int64_t _coins = 0;
  int32_t _exp = 0;
};

}  // namespace game
