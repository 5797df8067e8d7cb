/*
 * Collects the template paths of the city, highway and capture maps, then loads, places, builds
 * and writes them one at a time. The scene and the current mesh are shared state, so each placed
 * map is destroyed and its mesh cleared before the next turn. A map that fails only marks the
 * result, and the loop goes on to the others.
 */
#include "NavMeshBake.h"

#include <filesystem>
#include <system_error>

#include "ContentRegistry.h"
#include "city/world/GameController.h"
#include "data/ResourcePaths.h"
#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMesh.h"

namespace tools {

std::vector<std::string> NavMeshBake::MapPaths() {
  std::vector<std::string> paths;
  for (int id = 1; id <= game::ResourcePaths::kCityGroundCount; ++id)
    paths.push_back(std::string(game::ResourcePaths::kCityGroundPrefix) + std::to_string(id));
  paths.push_back(std::string(game::ResourcePaths::kHighwayGround));
  paths.push_back(std::string(game::GameController::kCityFolder) + std::string(game::GameController::kCaptureMap));
  return paths;
}

bool NavMeshBake::BakeAll(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    platform::Log::Errorf("NavMeshBake: cannot make '{}': {}", folder, ec.message());
    return false;
  }
  content::RegisterAll();
  // Stands last in the && chain below, so a map is still built and written after an earlier one
  // has failed.
  bool ok = true;
  for (const std::string& path : MapPaths()) {
    platform::Ref<platform::SceneObject> pf = platform::Assets::LoadTemplate(path);
    platform::SceneObject* t = pf.get();
    if (!t) {  // logged by Assets
      ok = false;
      continue;
    }
    platform::SceneObject& map = platform::Clone(*t);
    map.SetActive(true);
    // The game's own build of the placed map, with its own settings.
    ok = platform::NavMesh::Build() && platform::NavMesh::WriteBaked(folder, path) && ok;
    platform::DestroyNow(map);
    platform::NavMesh::Clear();
  }
  return ok;
}

}  // namespace tools
