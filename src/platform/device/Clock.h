#pragma once
// The one place game code reads the time. Now() is the clock that does not
// follow changes of the device clock (local time); UtcNow()/LocalNow() are the
// device clock. Tests install a ManualClock with UseManual().
#include <memory>

#include "platform/device/ClockSource.h"
#include "platform/device/ManualClock.h"

namespace platform {

class Clock {
 public:
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime LocalNow();
  // Now() in ticks of 100 ns since 0001-01-01.
  static int64_t NowTicks() { return Now().Ticks(); }

  static void Use(std::shared_ptr<ClockSource> source);
  static std::shared_ptr<ManualClock> UseManual(DateTime start = DateTime(2026, 1, 1, 12, 0, 0));
  // Back to the device clock (a fresh anchor).
  static void UseSystem();
  static std::shared_ptr<ClockSource> Source();
};

}  // namespace platform
