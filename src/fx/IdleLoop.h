#pragma once
// The endless tweens of an idle effect (a pulse, a turn, a bob). Nothing
// shows them while the effect's object is hidden, so they hold still then
// and go on from where they stood once it shows again. A copy of the effect
// (a clone) starts tweens of its own: the handles are not copied.
#include <array>
#include <cstddef>

#include "platform/tweens/Tween.h"

namespace game {

class IdleLoop {
 public:
  IdleLoop() = default;
  IdleLoop(const IdleLoop&) {}
  IdleLoop& operator=(const IdleLoop&) { return *this; }

  // Takes a started tween in (two at most; one more replaces the last).
  void Keep(const platform::Tween& tween);
  void Hold() const;
  void Go() const;

 private:
  std::array<platform::Tween, 2> tweens_{};
  size_t count_ = 0;
};

}  // namespace game
