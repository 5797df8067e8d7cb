/*
 * Derives three readings from one steady tick count: the local time adds the device shift, and UTC
 * then subtracts the fixed offset, so a shift moves both but not the steady reading.
 */
#include "platform/device/ManualClock.h"

namespace platform {

ManualClock::ManualClock(DateTime start, Duration utcOffset) : steady_(start.Ticks()), utcOffset_(utcOffset) {}

DateTime ManualClock::LocalNow() const { return DateTime(steady_.load()).AddTicks(deviceShift_.load()); }
DateTime ManualClock::UtcNow() const { return LocalNow() - utcOffset_; }
DateTime ManualClock::SteadyNow() const { return DateTime(steady_.load()); }

void ManualClock::Advance(Duration d) { steady_.store(DateTime(steady_.load()).Add(d).Ticks()); }
void ManualClock::ShiftDeviceClock(Duration d) { deviceShift_ += d.Ticks(); }

void ManualClock::Set(DateTime local) {
  steady_.store(local.Ticks());
  deviceShift_.store(0);
}

}  // namespace platform
