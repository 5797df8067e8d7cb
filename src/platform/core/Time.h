#pragma once
// Frame time. The engine advances it once per frame; scale 0 pauses scaled
// time (delayed calls, tweens and scaled waits stop with it).
#include <cstdint>

namespace platform {

struct Time {
  inline static float delta = 0.0f;          // scaled seconds of this frame
  inline static float unscaledDelta = 0.0f;  // real seconds of this frame
  inline static float now = 0.0f;            // scaled seconds since start
  inline static float unscaledNow = 0.0f;
  inline static float realtime = 0.0f;       // seconds since start, never paused
  inline static float scale = 1.0f;
  inline static float fixedStep = 0.02f;
  inline static int64_t frame = 0;

  // Double-precision clocks behind the floats above; waits compare these.
  inline static double nowPrecise = 0.0;
  inline static double unscaledNowPrecise = 0.0;
  inline static double realtimePrecise = 0.0;

  // Slack for comparing accumulated frame times with a due time.
  static constexpr double kDueSlack = 1e-6;
};

}  // namespace platform
