#pragma once
// A path over the navigation mesh as its corners, from the start to the end.
#include <vector>

#include "platform/base/Vec3.h"

namespace platform {

enum class NavPathStatus {
  Complete,  // reaches the requested end
  Partial,   // ends at the reachable point nearest to it
  Invalid,   // no path (the empty path)
};

struct NavPath {
  std::vector<Vec3> corners;
  NavPathStatus status = NavPathStatus::Invalid;

  bool empty() const { return corners.empty(); }
  void Clear() {
    corners.clear();
    status = NavPathStatus::Invalid;
  }
  // Length along the corners.
  float length() const {
    float sum = 0;
    for (size_t i = 1; i < corners.size(); ++i) sum += Vec3::Distance(corners[i - 1], corners[i]);
    return sum;
  }
};

}  // namespace platform
