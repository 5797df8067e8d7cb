/*
 * Steers a walking body along a cached mesh path: Next refreshes the corners when they are stale,
 * skips those already reached and returns one point to head for.
 */
#include "bot/NavWay.h"

#include "platform/nav/NavMesh.h"

namespace content {

platform::Vec3 NavWay::Next(platform::Vec3 at, platform::Vec3 to, double now) {
  if (!platform::NavMesh::built()) return to;
  auto flat = [](platform::Vec3 a, platform::Vec3 b) {
    a.y = b.y = 0;
    return (a - b).magnitude();
  };
  // An empty way passes this test on each call, so a failed lookup is tried again at once instead
  // of after kPathEvery.
  if (now - pathAt_ >= kPathEvery || flat(to, pathTo_) > kPathMoved || way_.empty()) {
    pathAt_ = now;
    pathTo_ = to;
    way_.clear();
    wayNext_ = 0;
    const platform::NavPoint from = platform::NavMesh::NearestPoint(at, kOffMesh);
    const platform::NavPoint end = platform::NavMesh::NearestPoint(to, kOffMesh);
    platform::NavPath path;
    if (from.found && end.found && platform::NavMesh::FindPath(from.point, end.point, path) &&
        path.status != platform::NavPathStatus::Invalid)
      way_ = path.corners;
  }
  // Corners already reached are passed by; past the last one the place itself.
  while (wayNext_ < way_.size() && flat(at, way_[wayNext_]) < kCornerReached) ++wayNext_;
  return wayNext_ + 1 < way_.size() ? way_[wayNext_] : to;
}

}  // namespace content
