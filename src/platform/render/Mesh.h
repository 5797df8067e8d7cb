#pragma once
// A mesh as the headless engine knows it: a name and its local bounds.
#include <string>

#include "platform/base/Bounds.h"

namespace platform {

struct Mesh {
  std::string name;
  Bounds bounds{Vec3{0, 0, 0}, Vec3{1, 1, 1}};
  int vertexCount = 0;
};

}  // namespace platform
