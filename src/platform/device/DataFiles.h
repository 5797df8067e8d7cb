#pragma once
// Files in the persistent data folder (App::persistentDataPath()). A relative
// name is taken inside that folder; an absolute path is used as it stands.
// Writes are atomic (AtomicFile): a crash leaves the old or the new file.
#include <cstdint>
#include <span>
#include <string>

#include "platform/base/IoResult.h"

namespace platform {

class DataFiles {
 public:
  static std::string PathOf(const std::string& name);
  static bool Exists(const std::string& name);
  static BytesResult ReadAllBytes(const std::string& name);
  static IoStatus WriteAllBytes(const std::string& name, std::span<const uint8_t> bytes);
  static IoStatus WriteAllText(const std::string& name, std::string_view text);
  static bool Delete(const std::string& name);
};

}  // namespace platform
