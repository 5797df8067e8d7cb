/*
 * Sends each message to a bounded list in memory, to stderr if its level is high enough, and to a
 * file if one is open. All of it shares one state behind one mutex. That mutex isn't recursive, so
 * code holding it must not call another Log method.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace platform {

namespace {
struct LogState {
  std::mutex mutex;
  std::deque<LogEntry> entries;
  // Indexed by the numeric value of LogLevel, so a new level needs a larger array.
  int64_t counts[4] = {0, 0, 0, 0};
  LogLevel consoleLevel = LogLevel::Info;
  std::FILE* file = nullptr;
};
LogState& State() {
  // Built on first use, so logging works even during static initialisation.
  static LogState s;
  return s;
}
constexpr size_t kKeep = 20000;
const char* Tag(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.counts[static_cast<int>(level)]++;
  s.entries.push_back({level, std::string(text)});
  // Only the text is dropped; counts still include it.
  if (s.entries.size() > kKeep) s.entries.pop_front();
  // The explicit length is needed because a string_view may have no terminating zero.
  if (level >= s.consoleLevel) std::fprintf(stderr, "[%s] %.*s\n", Tag(level), int(text.size()), text.data());
  if (s.file) {
    std::fprintf(s.file, "[%s] %.*s\n", Tag(level), int(text.size()), text.data());
    // Flushing each line keeps it in the file if the process crashes soon after.
    std::fflush(s.file);
  }
}

void Log::SetConsoleLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().consoleLevel = level;
}

void Log::SetFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  // If the file can't be opened this is null, and Write skips the file.
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

std::vector<LogEntry> Log::Entries() {
  std::lock_guard lock(State().mutex);
  return {State().entries.begin(), State().entries.end()};
}

int64_t Log::Count(LogLevel level) {
  std::lock_guard lock(State().mutex);
  return State().counts[static_cast<int>(level)];
}

bool Log::Contains(std::string_view needle) {
  std::lock_guard lock(State().mutex);
  for (auto& e : State().entries)
    if (e.text.find(needle) != std::string::npos) return true;
  return false;
}

void Log::Clear() {
  std::lock_guard lock(State().mutex);
  State().entries.clear();
  for (auto& c : State().counts) c = 0;
}

}  // namespace platform
