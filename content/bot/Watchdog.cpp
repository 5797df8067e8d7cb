/*
 * Turns progress marks into at most one warning per stall: Stalls decides, and Mark calls Warn
 * when it returns true.
 */
#include "Watchdog.h"

#include "platform/base/Log.h"

namespace content {

bool Watchdog::Stalls(int64_t mark, float now) {
  if (mark > mark_) {
    mark_ = mark;
    lastAt_ = now;
    warned_ = false;
    return false;
  }
  // With a limit of 60 and lastAt_ at 100, the stall comes at 160.
  if (warned_ || finished_ || now - lastAt_ < limit_) return false;
  warned_ = true;
  ++stalls_;
  if (stalledAt_ == 0) stalledAt_ = static_cast<int64_t>(now);
  return true;
}

void Watchdog::Warn(std::string_view where) {
  platform::Log::Warningf("{}: no progress for {} game seconds ({})", who_, limit_, where);
}

}  // namespace content
