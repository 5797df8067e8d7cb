// bake-nav-meshes: writes the baked navigation mesh of every stand-in map
// into a folder. The build runs it after the content changes; the runner
// loads the files when it places a map.
#include <cstdio>
#include <string>

#include "NavMeshBake.h"
#include "platform/base/Log.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--out") {
    std::fprintf(stderr, "usage: bake-nav-meshes --out FOLDER\n");
    return 2;
  }
  platform::Log::SetConsoleLevel(platform::LogLevel::Warning);  // the build's output shows problems only
  return tools::NavMeshBake::BakeAll(argv[2]) ? 0 : 1;
}
