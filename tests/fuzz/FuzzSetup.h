#pragma once
// What every fuzz target shares: a quiet log whose kept lines are dropped
// after each input (a long run would otherwise grow it without end) and a data
// folder of its own, so nothing lands beside the working folder.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/base/Log.h"
#include "platform/core/App.h"

namespace fuzz {

inline void QuietEngine() {
  platform::Log::SetConsoleLevel(static_cast<platform::LogLevel>(static_cast<int>(platform::LogLevel::Error) + 1));
  auto folder = std::filesystem::temp_directory_path() / ("game-fuzz-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  platform::App::SetPersistentDataPath(folder.string());
  static const std::filesystem::path kept = folder;
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(kept, ec);
  });
}

// Drops what an input logged.
inline void AfterInput() { platform::Log::Clear(); }

}  // namespace fuzz
