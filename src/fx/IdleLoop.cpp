/*
 * Keeps tween handles in a fixed array, with count_ marking how many are in use.
 */
#include "fx/IdleLoop.h"

namespace game {

void IdleLoop::Keep(const platform::Tween& tween) {
  // At a count of 2 the index stays at 1, so a third tween overwrites the second.
  if (count_ < tweens_.size()) ++count_;
  tweens_[count_ - 1] = tween;
}

void IdleLoop::Hold() const {
  for (size_t i = 0; i < count_; ++i) tweens_[i].Pause();
}

void IdleLoop::Go() const {
  for (size_t i = 0; i < count_; ++i) tweens_[i].Resume();
}

}  // namespace game
