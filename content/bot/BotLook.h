#pragma once
// One look of a bot at the screens: the span of its BeforeFrame, while no
// engine step runs and its taps only queue for the input system. What the
// screens show cannot change within it, so an answer found once (a screen
// open, a button on top) is kept until the look ends. Typing is the one
// move that changes the screens at once: it calls Changed().
//
// Looks do not nest; outside a look nothing is kept.
#include <cstdint>

namespace content {

class BotLook {
 public:
  BotLook();
  ~BotLook();
  BotLook(const BotLook&) = delete;
  BotLook& operator=(const BotLook&) = delete;

  // The running look's number (each look, and each change within one, gets
  // a new one); 0 while no look runs.
  static uint64_t current() { return current_; }
  // The screens changed within the look: what was kept is forgotten.
  static void Changed();

 private:
  inline static uint64_t current_ = 0;
  inline static uint64_t last_ = 0;
};

}  // namespace content
