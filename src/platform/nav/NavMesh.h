#pragma once
// The navigation mesh of the loaded map, built with Recast from the scene's
// NavGeometry and queried with Detour. Build it once per map, after content
// has placed its geometry; agents place themselves on it at their next update.
//
// Areas: 0..kAreaCount-1 (0 is "Walkable"); an area mask has bit n for area n.
// Costs multiply the length walked through an area (at least 1).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Vec3.h"
#include "platform/nav/NavPath.h"

namespace platform {

struct NavBuildSettings {
  float agentRadius = 0.5f;  // walls keep this far from the mesh
  float agentHeight = 2.0f;  // clearance under ceilings
  float maxSlope = 45.0f;    // degrees
  float stepHeight = 0.4f;   // ledges this high are climbed
  float cellSize = 0.0f;     // voxel size across; 0 picks agentRadius / 2
  // Voxel size up; 0 picks 0.05. Mesh heights are exact for floors at whole
  // multiples of it and otherwise up to two of it above the floor.
  float cellHeight = 0.0f;
  float minRegionArea = 2.0f;  // square metres: smaller islands are dropped
};

struct NavPoint {
  bool found = false;
  Vec3 point{};
  float distance = 0;  // from the asked point
  int32_t area = -1;
};

struct NavMesh {
  static constexpr int kAreaCount = 16;
  static constexpr int32_t kAllAreas = -1;

  // Replaces the mesh with one built from every active NavGeometry. False,
  // with the reason in the log, when there is no geometry or no walkable area.
  // The last few meshes are kept by their exact input (settings and every
  // source as placed in the world), so placing the same map again reuses its
  // mesh instead of building it anew; any change to the geometry builds.
  static bool Build(const NavBuildSettings& settings = {});
  // The same, for a map baked ahead under its path: when a baked folder is
  // set and the mesh is not kept, the map's baked file is loaded instead of
  // building, if it was made from this very input. A missing, unreadable or
  // stale file is a logged error, and the mesh is built as without one.
  static bool Build(const NavBuildSettings& settings, const std::string& bakedAs);
  // Where baked meshes are read from; empty (the default) reads none.
  static void SetBakedFolder(std::string folder);
  static const std::string& bakedFolder();
  // Writes the mesh in place, with its input, as the baked mesh of mapPath in
  // folder; false, with the reason in the log, when none is built or the
  // file cannot be written.
  static bool WriteBaked(const std::string& folder, const std::string& mapPath);
  // Meshes built and meshes reused by Build since the engine's reset.
  static int64_t buildCount();
  static int64_t reuseCount();
  static int64_t bakedCount();  // meshes loaded from baked files
  static void Clear();
  static bool built();
  static const NavBuildSettings& settings();
  static int polygonCount();

  // The nearest point on the mesh within maxDistance of point.
  static NavPoint NearestPoint(Vec3 point, float maxDistance, int32_t areaMask = kAllAreas);
  // Fills path with the corners from `from` to `to` (both placed on the mesh
  // first); false, with the empty path, when there is none.
  static bool FindPath(Vec3 from, Vec3 to, int32_t areaMask, NavPath& path);
  static bool FindPath(Vec3 from, Vec3 to, NavPath& path) { return FindPath(from, to, kAllAreas, path); }

  static void SetAreaCost(int area, float cost);
  static float GetAreaCost(int area);
  static void SetAreaName(int area, std::string name);
  static int GetAreaFromName(std::string_view name);  // -1 when unknown
};

}  // namespace platform
