#pragma once
// What the capture screens ask of classes the city does not have yet: the
// capture tutorial and the moving traffic. Content (or a test) sets them;
// unset hooks are skipped.
#include <functional>

namespace game {

struct CapturePvpHooks {
  inline static std::function<void()> initCapturePvpTutorial;  // TutorialManager.InitCapturePvpTutorial
  inline static std::function<void(bool shown)> showTraffic;   // TransportHandler
};

}  // namespace game
