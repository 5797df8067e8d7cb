#pragma once
// A navigation mesh baked ahead of the game: the exact input it was built
// from (settings and every source as placed) and Detour's packed data, in one
// file with a checksum, so a map placed in the game loads the very mesh a
// build would give instead of building it.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct NavMeshFile {
  std::vector<uint32_t> input;
  std::vector<unsigned char> data;
  int32_t polygons = 0;

  enum class ReadResult { Ok, Missing, Corrupt };
  // Missing when the file cannot be opened; Corrupt (with why) when it is not
  // a whole file of this kind; out is left alone unless the read is Ok.
  static ReadResult Read(const std::string& path, NavMeshFile& out, std::string& why);
  // Writes beside the path and renames over it, so a reader never sees half
  // a file; false, with why, when the folder cannot be written.
  bool Write(const std::string& path, std::string& why) const;

  // The file name a map's path is baked under ("Prefabs/City/City_1" gives
  // "Prefabs_City_City_1.navmesh").
  static std::string FileName(const std::string& mapPath);
};

}  // namespace platform
