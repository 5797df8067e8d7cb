/*
 * Turns names into paths with PathOf() and leaves the file work, apart from deletion, to
 * AtomicFile. Both writes end in WriteAllBytes(), which logs a failure and still returns it; a
 * failed read is returned without a log line.
 */
#include "platform/device/DataFiles.h"

#include <filesystem>

#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/device/AtomicFile.h"

namespace platform {

std::string DataFiles::PathOf(const std::string& name) {
  if (!name.empty() && name.front() == '/') return name;
  return App::persistentDataPath() + "/" + name;
}

bool DataFiles::Exists(const std::string& name) { return AtomicFile::Exists(PathOf(name)); }

BytesResult DataFiles::ReadAllBytes(const std::string& name) { return AtomicFile::Read(PathOf(name)); }

IoStatus DataFiles::WriteAllBytes(const std::string& name, std::span<const uint8_t> bytes) {
  IoStatus st = AtomicFile::Write(PathOf(name), bytes);
  if (!st) Log::Errorf("DataFiles: {}", st.error);
  return st;
}

IoStatus DataFiles::WriteAllText(const std::string& name, std::string_view text) {
  return WriteAllBytes(name, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool DataFiles::Delete(const std::string& name) {
  std::error_code ec;
  // False covers both a file that was not there and one that could not be removed, since the error
  // code is dropped.
  return std::filesystem::remove(PathOf(name), ec);
}

}  // namespace platform
