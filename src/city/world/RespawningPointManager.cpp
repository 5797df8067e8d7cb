/*
 * Draws a random scene point from a list, for the car and the traffic alike.
 */
#include "city/world/RespawningPointManager.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace game {

platform::SceneObject* RespawningPointManager::Pick(const std::vector<platform::Ref<platform::SceneObject>>& list) {
  if (list.empty()) {
    platform::Log::Error("city map has no respawn points");
    return nullptr;
  }
  // Relies on IntRange leaving out its upper bound: 3 points give an index of 0 to 2.
  return list[static_cast<size_t>(platform::Random::IntRange(0, static_cast<int32_t>(list.size())))].get();
}

}  // namespace game
