#pragma once
// Bakes the navigation mesh of every stand-in map ahead of the game: each map
// is placed as the game places it (at the world's origin, alone in the
// scene), its mesh built, and the mesh with its input written to a folder the
// runner reads at map placement (NavMesh::SetBakedFolder).
#include <string>
#include <vector>

namespace tools {

class NavMeshBake {
 public:
  // The template paths of the maps the game places and builds a mesh for.
  static std::vector<std::string> MapPaths();
  // Bakes every map into folder (made if missing); false, with each reason
  // in the log, when a map gives no mesh or a file cannot be written.
  static bool BakeAll(const std::string& folder);
};

}  // namespace tools
