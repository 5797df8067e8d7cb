/*
 * Reads the change count from World, keeping none itself.
 */
#include "platform/core/ActiveFlags.h"

#include "platform/core/internal/World.h"

namespace platform {

uint64_t ActiveFlags::changes() { return World::activeFlagChanges(); }

}  // namespace platform
