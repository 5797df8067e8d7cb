/*
 * Only writes a log line at start; holds no state.
 */
#include "ShooterStartStandIn.h"

#include "platform/base/Log.h"

namespace content {

void ShooterStartStandIn::OnStart() { platform::Log::Info("Game: the shooter world is not built yet; its root does nothing"); }

}  // namespace content
