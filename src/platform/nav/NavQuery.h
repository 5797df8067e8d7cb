#pragma once
// The navigation mesh at run time (Detour underneath): the one mesh of the
// loaded map and the queries agents and NavMesh make on it. Detour types stay
// in NavQuery.cpp. Engine-internal; game code uses NavMesh and NavAgent.
#include <cstdint>
#include <vector>

#include "platform/base/Vec3.h"
#include "platform/nav/NavPath.h"

namespace platform {

// A point on the mesh and the polygon under it.
struct NavLocation {
  uint64_t poly = 0;
  Vec3 point{};
  explicit operator bool() const { return poly != 0; }
};

class NavQuery {
 public:
  // Takes a mesh built by dtCreateNavMeshData (ownership passes on success).
  static bool Install(unsigned char* data, int size);
  static void Clear();
  static bool ready();
  // Changes with every installed or cleared mesh, so agents can re-place.
  static uint32_t version();
  static int polygonCount();

  // Nearest point on a polygon whose area is in the mask, within the box.
  static NavLocation Nearest(Vec3 point, Vec3 halfExtents, int32_t areaMask);
  // Slides from `from` towards `to` over the surface, stopping at edges.
  static NavLocation MoveAlong(const NavLocation& from, Vec3 to, int32_t areaMask);
  static NavPathStatus FindCorners(const NavLocation& from, const NavLocation& to, int32_t areaMask,
                                   std::vector<Vec3>& corners);
  static int32_t AreaOf(uint64_t poly);

  static void SetAreaCost(int area, float cost);
  static float AreaCost(int area);
  static void ResetAreaCosts();
};

}  // namespace platform
