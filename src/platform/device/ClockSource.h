#pragma once
// Where Clock gets its time: the device (SystemClock) or a test (ManualClock).
#include "platform/device/DateTime.h"

namespace platform {

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  // The device clock, in UTC and in local time; both jump when the device
  // clock is changed.
  virtual DateTime UtcNow() const = 0;
  virtual DateTime LocalNow() const = 0;
  // Local time that does not follow changes of the device clock: the local
  // time when the source started plus the steady time elapsed since.
  virtual DateTime SteadyNow() const = 0;
};

}  // namespace platform
