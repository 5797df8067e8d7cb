#include "Watchdog.h"

#include "platform/base/Log.h"

namespace content {

void Watchdog::Mark(int64_t mark, float now, std::string_view where) {
  if (mark > mark_) {
    mark_ = mark;
    lastAt_ = now;
    warned_ = false;
    return;
  }
  if (warned_ || finished_ || now - lastAt_ < limit_) return;
  warned_ = true;
  ++stalls_;
  if (stalledAt_ == 0) stalledAt_ = static_cast<int64_t>(now);
  platform::Log::Warningf("{}: no progress for {} game seconds ({})", who_, limit_, where);
}

}  // namespace content
