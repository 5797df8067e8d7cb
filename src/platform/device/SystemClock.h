/*
 * Declares the clock source backed by the system, with a fixed anchor pair behind its steady time.
 */
#pragma once
#include <chrono>

#include "platform/device/ClockSource.h"

namespace platform {

class SystemClock : public ClockSource {
 public:
  SystemClock();
  DateTime UtcNow() const override;
  DateTime LocalNow() const override;
  DateTime SteadyNow() const override;

 private:
  // Local time at construction; later clock or daylight saving changes do not move it.
  DateTime anchor_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace platform
