#pragma once
// Engine log: thread-safe, to stderr and to a file in the data folder.
// Tests read what was logged through Entries().
#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogEntry {
  LogLevel level;
  std::string text;
};

struct Log {
  static void Write(LogLevel level, std::string_view text);
  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  template <typename... A>
  static void Infof(fmt::format_string<A...> f, A&&... a) { Info(fmt::format(f, std::forward<A>(a)...)); }
  template <typename... A>
  static void Warningf(fmt::format_string<A...> f, A&&... a) { Warning(fmt::format(f, std::forward<A>(a)...)); }
  template <typename... A>
  static void Errorf(fmt::format_string<A...> f, A&&... a) { Error(fmt::format(f, std::forward<A>(a)...)); }

  // Lines below this level are dropped from stderr (they are still kept and filed).
  static void SetConsoleLevel(LogLevel level);
  // Opens (appends to) the log file; an empty path closes it.
  static void SetFile(const std::string& path);
  // Everything logged since the start or the last Clear (capped, oldest dropped).
  static std::vector<LogEntry> Entries();
  static int64_t Count(LogLevel level);
  static bool Contains(std::string_view needle);
  static void Clear();
};

}  // namespace platform
