#pragma once
// Notices a bot that no longer gets anywhere: each frame the player reports
// its progress mark (a floor, a stage, anything that only grows); when the
// mark has not grown for `limit` game seconds the watchdog logs one warning
// (with the player's own words on where it is) and keeps the game second
// of the first stall, which the summary reports as `stalledAt`. Progress
// after a stall arms it again.
#include <climits>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace content {

class Watchdog {
 public:
  Watchdog(std::string who, float limit) : who_(std::move(who)), limit_(limit) {}

  // Not watching yet (before the game can progress): the clock restarts.
  void Hold(float now) { lastAt_ = now; }
  // The mark at game second `now`; `where` describes the state for the warning.
  void Mark(int64_t mark, float now, std::string_view where = {}) {
    if (Stalls(mark, now)) Warn(where);
  }
  // The same with the words made only for a warning (a mark comes every frame).
  template <std::invocable Describe>
  void Mark(int64_t mark, float now, Describe&& where) {
    if (Stalls(mark, now)) Warn(where());
  }
  // The player's goal is reached: no warning from then on.
  void Finish() { finished_ = true; }

  bool stalled() const { return warned_; }
  // The game second of the first stall, 0 when none.
  int64_t stalledAt() const { return stalledAt_; }
  int64_t stalls() const { return stalls_; }
  float limit() const { return limit_; }

 private:
  // Takes the mark; true once when it has not grown for the limit.
  bool Stalls(int64_t mark, float now);
  void Warn(std::string_view where);

  std::string who_;
  float limit_;
  int64_t mark_ = INT64_MIN;
  float lastAt_ = 0;
  bool warned_ = false, finished_ = false;
  int64_t stalledAt_ = 0, stalls_ = 0;
};

}  // namespace content
