#pragma once
// The offline reward: coins and experience for the time spent away, as if a
// guard had been beaten every minute. At the city load it goes through the
// reward popup and the daily reward screen follows; when the application
// regains the focus later in the run it lands at once with fly-ins.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"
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

  // The city load's entry: consumes GameController.offlineTime, opens the
  // reward popup (or, below five minutes, the daily reward screen).
  void StartButton(int32_t sec);
  // The refocus entry: capped at four hours, nothing below five minutes.
  void GetRewardDirectly(int32_t sec);
  // The offline panel's close button: grants the last computed reward.
  void CloseButton();

  int64_t coins() const { return _coins; }
  int32_t exp() const { return _exp; }

  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::Label> titleText;
  platform::Ref<platform::Label> killedGuardCount;
  platform::Ref<platform::Label> shopRobbetyCount;
  platform::Ref<platform::Label> expCount;
  platform::Ref<platform::Image> killedGuardBar;
  platform::Ref<platform::Image> shopRobbetyBar;
  platform::Ref<platform::Image> expBar;
  platform::Ref<platform::SceneObject> coinGroup;
  platform::Ref<platform::Label> coinCount;
  std::vector<platform::Ref<platform::UiGroup>> canvasGroups;

 private:
  // Fills _coins and _exp for whole minutes of the capped seconds.
  void Compute(int32_t minutes);
  static int32_t Capped(int32_t sec) { return sec > kMaxSeconds ? kMaxSeconds : sec; }
  void Grant() const;

  bool _hasDone = true;
  int64_t _coins = 0;
  int32_t _exp = 0;
};

}  // namespace game
