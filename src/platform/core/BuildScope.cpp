/*
 * Ties World's BeginBuild and EndBuild to the scope's lifetime, exceptions included.
 */
#include "platform/core/BuildScope.h"

#include "platform/core/internal/World.h"

namespace platform {

BuildScope::BuildScope() { World::Get().BeginBuild(); }
BuildScope::~BuildScope() { World::Get().EndBuild(); }

}  // namespace platform
