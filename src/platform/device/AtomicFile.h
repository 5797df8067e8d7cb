#pragma once
// Whole-file writes that a crash cannot tear: the bytes go to a temporary file
// in the same folder, are flushed to disk, renamed over the target and the
// folder is flushed, so the target holds either the old or the new contents.
// Writes to one path are serialised across threads; different paths run in
// parallel. The one implementation behind SaveStore, DataFiles and Preferences.
#include <cstdint>
#include <span>
#include <string>

#include "platform/base/IoResult.h"

namespace platform {

class AtomicFile {
 public:
  // Reads refuse larger files rather than exhaust memory on a bad one.
  static constexpr uintmax_t kMaxReadBytes = uintmax_t(1) << 30;

  static IoStatus Write(const std::string& path, std::span<const uint8_t> bytes);
  static IoStatus Write(const std::string& path, std::string_view text);
  static BytesResult Read(const std::string& path);
  static bool Exists(const std::string& path);
};

}  // namespace platform
