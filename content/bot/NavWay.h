#pragma once
// The way a walking bot takes to a place: the navigation mesh's path, read
// only (the bot never changes the mesh), looked at again each second or
// when the place moves, its corners passed by as the body reaches them.
#include <cstddef>
#include <vector>

#include "platform/base/Vec3.h"

namespace content {

class NavWay {
 public:
  // The point to head for now, at game second `now`, from `at` to `to`: the
  // next corner of the path, or the place itself past the last corner or
  // where the mesh has no way.
  platform::Vec3 Next(platform::Vec3 at, platform::Vec3 to, double now);

  static constexpr double kPathEvery = 1.0;      // the way is looked at again this often
  static constexpr float kPathMoved = 2.0f;      // or when the place moved this far
  static constexpr float kOffMesh = 4.0f;        // a place this far off the mesh has no way
  static constexpr float kCornerReached = 0.8f;  // a corner this close is passed

 private:
  std::vector<platform::Vec3> way_;
  size_t wayNext_ = 0;
  double pathAt_ = -10;
  platform::Vec3 pathTo_{};
};

}  // namespace content
