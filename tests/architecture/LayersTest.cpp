// The game's layers, lowest first, come from src/CMakeLists.txt (GAME_LAYERS):
// a file may include its own layer, any lower one and the engine's public
// headers, never a higher layer nor an engine internal/ header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = GAME_SOURCE_DIR;

// "data,tables,...,shooter+city,content+tools": '+' joins folders of one layer.
std::map<std::string, int> LayerOfFolder() {
  std::map<std::string, int> layers;
  std::stringstream all(GAME_LAYERS);
  std::string level;
  int index = 0;
  while (std::getline(all, level, ',')) {
    std::stringstream names(level);
    std::string name;
    while (std::getline(names, name, '+')) layers[name] = index;
    ++index;
  }
  return layers;
}

// The layer folder of a path relative to the root: src/<folder>/..., or the
// top folder itself for content/ and tools/.
std::optional<std::string> FolderOf(const fs::path& rel) {
  auto it = rel.begin();
  if (it == rel.end()) return std::nullopt;
  std::string top = it->string();
  if (top != "src") return top;
  if (++it == rel.end()) return std::nullopt;
  return it->string();
}

struct Finding {
  std::string where;
  std::string what;
};

// Every "..." include of the game's files checked against the layer order.
std::vector<Finding> CheckTree(const fs::path& root) {
  const std::map<std::string, int> layers = LayerOfFolder();
  const std::regex include("^\\s*#\\s*include\\s*\"([^\"]+)\"");
  std::vector<Finding> findings;
  for (const char* top : {"src", "content", "tools"}) {
    if (!fs::exists(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const fs::path& file = entry.path();
      if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp")) continue;
      fs::path rel = fs::relative(file, root);
      std::optional<std::string> folder = FolderOf(rel);
      if (!folder || *folder == "platform") continue;  // the engine has its own rules
      auto own = layers.find(*folder);
      std::ifstream in(file);
      std::string line;
      int number = 0;
      while (std::getline(in, line)) {
        ++number;
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        std::string target = m[1];
        std::string where = rel.generic_string() + ":" + std::to_string(number);
        if (own == layers.end()) {
          findings.push_back({where, "folder '" + *folder + "' has no layer in GAME_LAYERS"});
          break;
        }
        // Includes next to the file (content/, tools/x/) stay in its layer.
        if (fs::exists(file.parent_path() / target)) continue;
        if (target.rfind("platform/", 0) == 0) {
          if (target.find("/internal/") != std::string::npos) {
            findings.push_back({where, "includes the engine-private " + target});
          }
          continue;
        }
        // content/ is an include folder of its own (the runner includes its
        // headers by bare name); everything else is found under src/.
        // A tool's library folder (tools/<tool>/) is an include folder too.
        std::string head = fs::exists(root / "content" / target) ? "content" : target.substr(0, target.find('/'));
        if (head != "content" && fs::exists(root / "tools")) {
          for (const auto& tool : fs::directory_iterator(root / "tools")) {
            if (tool.is_directory() && fs::exists(tool.path() / target)) head = "tools";
          }
        }
        auto to = layers.find(head);
        if (to == layers.end() || (head != "content" && head != "tools" && !fs::exists(root / "src" / target))) {
          findings.push_back({where, "includes " + target + ", which is in no layer"});
        } else if (to->second > own->second) {
          findings.push_back({where, "includes " + target + " from the higher layer '" + head + "'"});
        }
      }
    }
  }
  return findings;
}

std::string Describe(const std::vector<Finding>& findings) {
  std::string text;
  for (const Finding& f : findings) text += f.where + ": " + f.what + "\n";
  return text;
}

TEST(Layers, NoFileIncludesAHigherLayerOrAnEngineInternalHeader) {
  std::vector<Finding> findings = CheckTree(kRoot);
  EXPECT_TRUE(findings.empty()) << Describe(findings);
}

TEST(Layers, EveryGameFolderHasALayer) {
  const auto layers = LayerOfFolder();
  for (const auto& entry : fs::directory_iterator(kRoot / "src")) {
    if (!entry.is_directory() || entry.path().filename() == "platform") continue;
    EXPECT_TRUE(layers.contains(entry.path().filename().string())) << entry.path();
  }
  EXPECT_LT(layers.at("data"), layers.at("tables"));
  EXPECT_EQ(layers.at("shooter"), layers.at("city"));
}

// A tree with one planted upward include and one engine-private include: the
// check names both files and lines.
TEST(Layers, APlantedUpwardIncludeIsFoundWithFileAndLine) {
  fs::path root = fs::temp_directory_path() / ("layers_test_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "src/data");
  fs::create_directories(root / "src/city/screens");
  std::ofstream(root / "src/city/screens/MenuManager.h") << "#pragma once\n";
  std::ofstream(root / "src/data/Codec.h") << "#pragma once\n#include <string>\n#include \"city/screens/MenuManager.h\"\n";
  std::ofstream(root / "src/city/screens/Menu.cpp") << "#include \"data/Codec.h\"\n#include \"platform/core/internal/World.h\"\n";
  std::vector<Finding> findings = CheckTree(root);
  fs::remove_all(root);
  ASSERT_EQ(findings.size(), 2u) << Describe(findings);
  std::string text = Describe(findings);
  EXPECT_NE(text.find("src/data/Codec.h:3: includes city/screens/MenuManager.h from the higher layer 'city'"),
            std::string::npos) << text;
  EXPECT_NE(text.find("src/city/screens/Menu.cpp:2: includes the engine-private platform/core/internal/World.h"),
            std::string::npos) << text;
}

}  // namespace
