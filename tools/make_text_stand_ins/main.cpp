// MakeTextStandIns: writes the stand-in text files TextAsset/TextDatabase_EN,
// _HK and _CN (with the extension .txt) under a resources folder.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "StandInTexts.h"

int main(int argc, char** argv) {
  std::string resources = GAME_CONTENT_DIR;
  // Only no arguments or exactly "--out DIR" are accepted; anything else prints the usage and
  // returns 2.
  if (argc == 3 && std::string(argv[1]) == "--out") {
    resources = argv[2];
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: MakeTextStandIns [--out RESOURCES_DIR]   (default: the content resources)\n");
    return 2;
  }
  namespace fs = std::filesystem;
  fs::path folder = fs::path(resources) / "TextAsset";
  std::error_code ec;
  // The error code is not looked at here. If the folder can't be made, opening the file below
  // fails and reports it.
  fs::create_directories(folder, ec);
  for (const auto& tag : tools::StandInLanguages()) {
    fs::path file = folder / (tools::StandInFileName(tag) + ".txt");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << tools::StandInFile(tag);
    // Closing flushes the buffer, so a late write error also shows in the stream's state tested
    // next.
    out.close();
    if (!out) {
      std::fprintf(stderr, "MakeTextStandIns: cannot write %s\n", file.string().c_str());
      // Stops at the first failure; files already written stay.
      return 1;
    }
    std::printf("%s\n", file.string().c_str());
  }
  return 0;
}
