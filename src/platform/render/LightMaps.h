#pragma once
// The scene's light maps: a list of colour/direction texture pairs that
// renderers index with Renderer::lightmapIndex(). Process-wide like the
// scene's render settings; Engine::Reset empties it.
#include <memory>
#include <vector>

#include "platform/core/Resources.h"

namespace platform {

struct LightMapData {
  std::shared_ptr<Texture> color;
  std::shared_ptr<Texture> direction;
};

struct LightMaps {
  // Replaces the whole set.
  static void Set(std::vector<LightMapData> maps);
  static const std::vector<LightMapData>& Get();
  static int count() { return static_cast<int>(Get().size()); }
  // Null entry for an index outside the set.
  static LightMapData At(int index);
  static void Clear();
};

}  // namespace platform
