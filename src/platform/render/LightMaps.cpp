/*
 * Keeps one list of light maps, created on first use, which every setter and getter here reaches
 * through the same accessor.
 */
#include "platform/render/LightMaps.h"

#include "platform/core/Engine.h"

namespace platform {

namespace {
std::vector<LightMapData>& Maps() {
  static std::vector<LightMapData> maps;
  // A static initialiser runs once, so the reset hook is not added again on later calls.
  static const bool hooked = [] {
    Engine::AddResetHook([] { Maps().clear(); });
    return true;
  }();
  (void)hooked;
  return maps;
}
}  // namespace

void LightMaps::Set(std::vector<LightMapData> maps) { Maps() = std::move(maps); }
const std::vector<LightMapData>& LightMaps::Get() { return Maps(); }
LightMapData LightMaps::At(int index) {
  if (index < 0 || index >= count()) return {};
  return Maps()[size_t(index)];
}
void LightMaps::Clear() { Maps().clear(); }

}  // namespace platform
