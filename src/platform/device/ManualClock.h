#pragma once
// A clock for tests, moved by hand. Advance moves all three readings (also
// backwards); ShiftDeviceClock moves only the device readings, as a player
// changing the device clock would. Thread-safe.
#include <atomic>

#include "platform/device/ClockSource.h"

namespace platform {

class ManualClock : public ClockSource {
 public:
  // `start` is the local time; UTC is local minus `utcOffset`.
  explicit ManualClock(DateTime start = DateTime(2026, 1, 1, 12, 0, 0), Duration utcOffset = Duration::Zero());

  DateTime UtcNow() const override;
  DateTime LocalNow() const override;
  DateTime SteadyNow() const override;

  void Advance(Duration d);
  void AdvanceSeconds(double seconds) { Advance(Duration::FromSeconds(seconds)); }
  void ShiftDeviceClock(Duration d);
  // Sets every reading to `local` again, as at construction.
  void Set(DateTime local);

 private:
  std::atomic<int64_t> steady_;
  std::atomic<int64_t> deviceShift_{0};
  Duration utcOffset_;
};

}  // namespace platform
