#pragma once
// What the city tutorial presses on screens and HUD parts that are not in
// this scene yet: the talent screen and the HUD's talent buttons. Each
// hook is set by the owner when it is created; an unset hook does nothing
// and gives no control, so the step still runs and only its press is lost.
#include <cstdint>
#include <functional>

#include "platform/core/SceneObject.h"

namespace game {

struct TutorialScreenCalls {
  // The talent screen.
  inline static std::function<void()> talentOpen;
  inline static std::function<void()> talentClose;
  inline static std::function<platform::SceneObject*()> talentCloseButton;

  // The HUD's talent button k (0 to 2) and its press.
  inline static std::function<platform::SceneObject*(int32_t)> talentButton;
  inline static std::function<void(int32_t)> selectTalentButton;

  static platform::SceneObject* Get(const std::function<platform::SceneObject*()>& f) { return f ? f() : nullptr; }
  static void Run(const std::function<void()>& f) {
    if (f) f();
  }
  static void Reset() {
    talentOpen = talentClose = nullptr;
    talentCloseButton = nullptr;
    talentButton = nullptr;
    selectTalentButton = nullptr;
  }
};

}  // namespace game
