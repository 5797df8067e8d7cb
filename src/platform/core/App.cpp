/*
 * Keeps the data folder's path in one function-local static, so it is ready whenever first asked
 * for. Failing to create the folder is logged and the path is still returned; quitting is handed
 * on to Engine.
 */
#include "platform/core/App.h"

#include <filesystem>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"

namespace platform {

namespace {
std::string& DataPath() {
  static std::string path = "data";
  return path;
}
}  // namespace

const std::string& App::persistentDataPath() {
  std::error_code ec;
  std::filesystem::create_directories(DataPath(), ec);
  if (ec) Log::Errorf("App: cannot create the data folder '{}': {}", DataPath(), ec.message());
  return DataPath();
}

const std::string& App::persistentDataPathAsSet() { return DataPath(); }

void App::SetPersistentDataPath(const std::string& path) { DataPath() = path; }

void App::OpenUrl(const std::string& url) {
  lastOpenedUrl = url;
  Log::Infof("App: would open {}", url);
}

void App::Quit() { Engine::RequestQuit(); }

}  // namespace platform
