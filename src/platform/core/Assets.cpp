/*
 * Finds resources by path and keeps what it finds. Find tries the store, then the loader for the
 * type, then a file when a TextAsset is wanted, and stores the result so later requests share one
 * object. Templates go another way: LoadTemplate runs the registered builder and holds a Ref to
 * the root for later loads.
 */
#include "platform/core/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/internal/World.h"

namespace platform {

namespace {
struct AssetState {
  std::map<std::string, Assets::TemplateBuilder> builders;
  std::map<std::string, Ref<SceneObject>> templates;
  std::string folder = GAME_CONTENT_DIR;
  bool hooked = false;
};
AssetState& S() {
  static AssetState s;
  return s;
}

// Text assets: a file under the content folder, any extension (the first
// by file name when several share the stem).
std::shared_ptr<TextAsset> LoadTextFile(const std::string& path) {
  namespace fs = std::filesystem;
  // Stay inside the content folder.
  if (path.empty() || path.find("..") != std::string::npos || path.front() == '/' || path.front() == '\\')
    return nullptr;
  fs::path base = fs::path(S().folder) / path;
  std::error_code ec;
  fs::path dir = base.parent_path();
  if (!fs::is_directory(dir, ec)) return nullptr;
  // The path is given without an extension: "texts/intro" finds intro.txt, while "texts/intro.txt"
  // looks for a file whose stem is "intro.txt".
  std::string stem = base.filename().string();
  std::vector<fs::path> matches;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().stem().string() == stem) matches.push_back(it->path());
  }
  if (matches.empty()) return nullptr;
  // Directory order is unspecified, so sorting keeps the choice the same on every run.
  std::sort(matches.begin(), matches.end());
  std::ifstream in(matches.front(), std::ios::binary);
  if (!in) {
    Log::Errorf("Assets: cannot read '{}'", matches.front().string());
    return nullptr;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  auto t = std::make_shared<TextAsset>();
  t->name = stem;
  t->text = ss.str();
  // A byte-order mark is not part of the text.
  if (t->text.rfind("\xEF\xBB\xBF", 0) == 0) t->text.erase(0, 3);
  return t;
}
}  // namespace

std::map<std::string, std::shared_ptr<void>>& Assets::Store() {
  static std::map<std::string, std::shared_ptr<void>> store;
  return store;
}

std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>>& Assets::Loaders() {
  static std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> loaders;
  return loaders;
}

std::shared_ptr<void> Assets::Find(const std::type_info& t, const std::string& path) {
  auto& store = Store();
  // Registered objects live in this same store, so they win over loaders and files. The key
  // includes the type, so one path can serve several types.
  if (auto it = store.find(Key(t, path)); it != store.end()) return it->second;
  std::shared_ptr<void> made;
  if (auto it = Loaders().find(std::type_index(t)); it != Loaders().end()) made = it->second(path);
  if (!made && t == typeid(TextAsset)) made = LoadTextFile(path);
  // A miss is not stored, so the next request tries again.
  if (made) store[Key(t, path)] = made;
  return made;
}

void Assets::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
  S().builders[path] = std::move(builder);
  // Forgets the root already built, so the next load uses the new builder.
  S().templates.erase(path);
}

bool Assets::HasTemplate(const std::string& path) { return S().builders.count(path) > 0; }

Ref<SceneObject> Assets::LoadTemplate(const std::string& path) {
  // The flag keeps repeated loads from adding the hook again.
  if (!S().hooked) {
    S().hooked = true;
    Engine::AddResetHook([] { S().templates.clear(); });
  }
  // A held Ref that tests false counts as not built, and the builder runs again.
  if (auto it = S().templates.find(path); it != S().templates.end() && it->second) return it->second;
  auto b = S().builders.find(path);
  if (b == S().builders.end()) {
    Log::Errorf("Assets: missing template '{}'", path);
    return {};
  }
  auto slash = path.find_last_of('/');
  // The root is named after the last path segment: "units/tank" gives "tank".
  SceneObject& root = World::Get().CreateTemplateRoot(slash == std::string::npos ? path : path.substr(slash + 1));
  try {
    b->second(root);
  } catch (const std::exception& e) {
    Log::Errorf("Assets: building template '{}' failed: {}", path, e.what());
  } catch (...) {
    Log::Errorf("Assets: building template '{}' failed", path);
  }
  // Reached after a failed build too: the root is kept as far as it was built, and later loads
  // return it without repeating the builder.
  Ref<SceneObject> ref(root);
  S().templates[path] = ref;
  return ref;
}

std::string Assets::contentFolder() { return S().folder; }
void Assets::SetContentFolder(const std::string& folder) { S().folder = folder; }

// Drops registered resources along with loaded ones, as both are in the store. Builders, loaders
// and the content folder stay.
void Assets::Reset() {
  Store().clear();
  S().templates.clear();
}

}  // namespace platform
