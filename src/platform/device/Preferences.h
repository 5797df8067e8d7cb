#pragma once
// The key-value preferences store (int, float, string), kept in one file,
// "preferences.txt" in App::persistentDataPath(), and read on first use.
//
// Changes live in memory until Save() writes them, or until the end of a
// frame in which a quit was requested (changes made in the quit notices
// themselves need an explicit Save()). Engine::Reset drops unsaved changes,
// like an app that was killed. A write is atomic: a temporary file in the
// same folder is written, flushed and synced, then renamed over the old one
// and the folder synced, so a crash leaves the old or the new file whole.
//
// File format (UTF-8 text, one entry per line, sorted by key):
//   preferences 1
//   i <key>=<int value>
//   f <key>=<float value, shortest text that reads back exactly>
//   s <key>=<string value>
// In keys and values '\' is written "\\", a line feed "\n", a carriage
// return "\r", '=' "\=" and a NUL byte "\0"; every other byte (non-ASCII
// included) stands as it is.
//
// A file that cannot be read or does not follow the format is logged as an
// error and read as empty; a malformed file is first renamed to
// "preferences.txt.corrupt" so that its contents are not lost by the next
// save. A value asked for with another type than it was stored with gives
// the default. Thread-safe.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct Preferences {
  static constexpr const char* kFileName = "preferences.txt";

  static void SetInt(std::string_view key, int32_t value);
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the store when it changed since it was read or last saved.
  // False when the write failed (logged); the changes stay pending.
  static bool Save();
  // Drops unsaved changes and reads the file again, from the data folder as
  // it is set now.
  static void Reload();
  // The file the store reads and writes.
  static std::string FilePath();
};

}  // namespace platform
