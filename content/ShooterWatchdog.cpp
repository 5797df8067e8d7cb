/*
 * Compares each noted mark with the last one and times how long it has stayed the same.
 */
#include "ShooterWatchdog.h"

#include <cmath>

#include "platform/base/Log.h"

namespace content {

void ShooterWatchdog::Note(int64_t mark, double now, const std::string& where) {
  if (!started_ || mark != mark_) {
    if (!started_) first_ = now;
    started_ = true;
    mark_ = mark;
    since_ = now;
    stalled_ = false;
    return;
  }
  // A stall already counted is not counted again until the mark changes.
  if (stalled_ || now - since_ < limit_) return;
  stalled_ = true;
  ++stalls_;
  if (stalledAt_ >= 0) return;
  // Rounded to milliseconds: 12.34567 is kept as 12.346.
  stalledAt_ = std::round((now - first_) * 1000.0) / 1000.0;
  platform::Log::Warningf("{}: no progress for {} s at {} s of play ({})", who_, limit_, stalledAt_, where);
}

}  // namespace content
