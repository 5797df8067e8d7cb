// settings.txt in the data folder, as the start-up reads it: bad lines are
// skipped with a warning, and every known setting reads back through its
// typed getters with its fallback when the text is not of its kind.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzSetup.h"
#include "platform/device/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = [] {
    fuzz::QuietEngine();
    return platform::App::persistentDataPath() + "/" + std::string(platform::Settings::kFileName);
  }();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  platform::Settings::Reset();
  platform::Settings::LoadFile(path);
  for (const auto& e : platform::Settings::Known()) {
    (void)platform::Settings::GetInt(e.key, 1);
    (void)platform::Settings::GetDouble(e.key, 1.0);
    (void)platform::Settings::GetBool(e.key, true);
  }
  (void)platform::Settings::Describe();
  platform::Settings::Reset();
  fuzz::AfterInput();
  return 0;
}
