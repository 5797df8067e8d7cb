// preferences.txt in the data folder. A malformed file is read as empty (and
// kept aside); whatever was read, a value set and saved must read back after
// the next load, so one bad file never stops the store from working.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSetup.h"
#include "platform/device/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (fuzz::QuietEngine(), true);
  (void)ready;
  const std::string path = platform::Preferences::FilePath();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  platform::Preferences::Reload();
  (void)platform::Preferences::GetInt("Lang_Perf", -1);
  (void)platform::Preferences::GetFloat("volume", -1.0f);
  (void)platform::Preferences::GetString("name", "none");
  platform::Preferences::SetString("fuzz=key\n", "value\\with\r\nescapes");
  if (!platform::Preferences::Save()) std::abort();
  platform::Preferences::Reload();
  if (platform::Preferences::GetString("fuzz=key\n") != "value\\with\r\nescapes") std::abort();
  std::error_code ec;
  std::filesystem::remove(path + ".corrupt", ec);
  fuzz::AfterInput();
  return 0;
}
