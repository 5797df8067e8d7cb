#pragma once
// What the capture screens ask of the city tutorial, which sets it (unset:
// skipped).
#include <functional>

namespace game {

struct CapturePvpHooks {
  inline static std::function<void()> initCapturePvpTutorial;  // TutorialManager.InitCapturePvpTutorial
};

}  // namespace game
