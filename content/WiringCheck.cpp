/*
 * Runs each need's check at scene start; an entry with no check set counts as missing too.
 */
#include "WiringCheck.h"

#include "platform/base/Log.h"

namespace content {

void WiringCheck::OnStart() {
  missing.clear();
  for (const auto& need : needs) {
    if (need.held && need.held()) continue;
    missing.push_back(need.name);
    platform::Log::Errorf("Game: the {} world's scene holds no {}", world, need.name);
  }
}

}  // namespace content
