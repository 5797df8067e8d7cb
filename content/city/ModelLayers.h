#pragma once
// The named layers the screens draw their 3D models on, and the city cars'
// own: a name is given the first free layer from 8 on, once.
#include <string>
#include <string_view>

#include "platform/physics/Physics.h"

namespace content {

inline void NameModelLayer(std::string_view name) {
  if (platform::Physics::NameToLayer(name) >= 0) return;
  for (int l = 8; l < platform::Physics::kLayerCount; ++l)
    if (platform::Physics::LayerToName(l).empty()) {
      platform::Physics::SetLayerName(l, std::string(name));
      return;
    }
}

// The layer of a name, named first when new; -1 when every layer is taken.
inline int NamedLayer(std::string_view name) {
  NameModelLayer(name);
  return platform::Physics::NameToLayer(name);
}

}  // namespace content
