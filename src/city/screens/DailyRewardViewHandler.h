#pragma once
// The daily reward ladder: 28 steps claimed one a day when the screen opens;
// closing it starts the city run.
#include <cstdint>
#include <functional>
#include <vector>

#include "data/SceneWiring.h"
#include "city/screens/DailyRewardBoxData.h"
#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace game {

class DailyRewardViewHandler : public platform::Component {
 public:
  inline static platform::Ref<DailyRewardViewHandler> instance;
  void OnCreate() override { instance = platform::Ref<DailyRewardViewHandler>(this); }
  // The scene's one DailyRewardViewHandler; null, with the wiring error logged, when it has none.
  static DailyRewardViewHandler* Required() { return SceneWiring::Need(instance, "DailyRewardViewHandler"); }

  void OpenButton();
  void CloseButton();
  void Refresh();
  void GetReward();
  void UnlockAnimation();
  void RefreshTimeText();

  std::vector<platform::Ref<DailyRewardBoxData>> boxes;
  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::SceneObject> frame;
  platform::Ref<platform::Label> timeText;
  platform::Ref<platform::ScrollView> scrollRect;
  platform::Color normalDayColor = platform::Color::white();
  platform::Color specialDayColor = platform::Color::yellow();
  int32_t _dailyRewardDay = 0;
};

}  // namespace game
