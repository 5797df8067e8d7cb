#pragma once
// A bot's eyes: read-only looks at what the screen shows. Nothing here
// changes the game; a player finds its buttons and reads its figures with
// these, then acts through BotHands.
#include <cstdint>
#include <string_view>

#include "platform/core/Ref.h"

namespace platform {
class Label;
class SceneObject;
}  // namespace platform

namespace content {

class BotView {
 public:
  // Game seconds since start (the clock bots time their moves by).
  static float Now();
  // Active in the hierarchy.
  static bool Shown(const platform::SceneObject* o);
  template <typename T>
  static bool Shown(const platform::Ref<T>& c) {
    const T* p = c.get();
    return p && Shown(&p->object());
  }
  static bool Shown(const platform::Ref<platform::SceneObject>& o) { return Shown(o.get()); }
  // Shown, its button (if any) interactable and no UiGroup on it dimmed or
  // closed to the pointer: what a player sees as pressable.
  static bool Usable(const platform::SceneObject* o);
  // The first active object named `name` with a Button at or under `root`.
  static platform::SceneObject* ButtonNamed(const platform::SceneObject* root, std::string_view name);
  // The whole number a label shows (its leading digits), `fallback` when none.
  static int64_t Number(const platform::Label* label, int64_t fallback = 0);
};

}  // namespace content
