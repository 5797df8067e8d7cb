#pragma once
// Counts changes of objects' own active flags, which SceneChanges() leaves
// out. A reader that keeps a list of the active objects of the scene (the
// minimap's walk for tagged objects) walks again only when either count
// moved.
#include <cstdint>

namespace platform {

class ActiveFlags {
 public:
  static uint64_t changes();
};

}  // namespace platform
