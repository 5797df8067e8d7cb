#pragma once
// Watches a scripted player's progress: a mark that sums what counts as
// progress (stages played, points won, presses that moved a tutorial on) is
// noted every frame; when it has not changed for the set time the run is
// stalled: one warning is logged and the game time of the stall kept for the
// summary. A later change ends the stall, a new one warns no more.
#include <cstdint>
#include <string>

namespace content {

class ShooterWatchdog {
 public:
  ShooterWatchdog(std::string who, double limitSeconds) : who_(std::move(who)), limit_(limitSeconds) {}

  // `now` in game seconds; `where` says what the player was at, for the warning.
  void Note(int64_t mark, double now, const std::string& where);
  // Game seconds since the first note at which the first stall was found; -1 when none.
  double stalledAt() const { return stalledAt_; }
  bool stalled() const { return stalled_; }
  int64_t stalls() const { return stalls_; }

 private:
  std::string who_;
  double limit_;
  bool started_ = false;
  double first_ = 0, since_ = 0;
  int64_t mark_ = 0;
  bool stalled_ = false;
  double stalledAt_ = -1;
  int64_t stalls_ = 0;
};

}  // namespace content
