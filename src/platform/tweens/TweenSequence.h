#pragma once
// A simple timeline of tweens and callbacks, itself a tween of the service
// (Tweens::NewSequence). Appended tweens run one after another; inserted ones
// start at a given time from the sequence's start. A tween added to a
// sequence no longer runs on its own: the sequence drives it (its own delay
// and loops count inside its slot). Killing the sequence kills its items.
// A sequence plays once; pausing it holds all of its items.
#include <functional>

#include "platform/tweens/Tween.h"

namespace platform {

class TweenSequence {
 public:
  TweenSequence() = default;
  explicit TweenSequence(TweenId id) : id_(id) {}
  TweenId id() const { return id_; }
  // The sequence as a tween, for ids, callbacks, unscaled time, delay, kill.
  Tween tween() const { return Tween(id_); }
  bool active() const { return tween().active(); }

  TweenSequence& Append(Tween item);
  TweenSequence& Insert(float atSeconds, Tween item);
  TweenSequence& AppendInterval(float seconds);
  TweenSequence& AppendCallback(std::function<void()> fn);
  TweenSequence& InsertCallback(float atSeconds, std::function<void()> fn);
  // Length so far in seconds (endless items make it endless: infinity).
  double duration() const;

 private:
  TweenId id_;
};

}  // namespace platform
