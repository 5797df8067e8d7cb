#include "platform/device/FileAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/device/Clock.h"

namespace platform {

namespace {
constexpr size_t kKeep = 1000;

void AppendJsonString(std::string& out, std::string_view s) {
  out += '"';
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20)
          out += fmt::format("\\u{:04x}", c);
        else
          out += char(c);
    }
  }
  out += '"';
}

void AppendNumber(std::string& out, const AnalyticsNumber& n) {
  if (n.whole)
    out += std::to_string(n.integer);
  else if (std::isfinite(n.real))
    out += fmt::format("{}", n.real);
  else
    out += "null";  // JSON has no NaN or infinity
}
}  // namespace

std::string FileAnalytics::ToJsonLine(std::string_view time, std::string_view name, const AnalyticsData& data) {
  std::string out = "{\"time\":";
  AppendJsonString(out, time);
  out += ",\"event\":";
  AppendJsonString(out, name);
  out += ",\"data\":{";
  bool first = true;
  for (const auto& [key, value] : data) {
    if (!first) out += ',';
    first = false;
    AppendJsonString(out, key);
    out += ':';
    AppendNumber(out, value);
  }
  out += "}}\n";
  return out;
}

std::string FileAnalytics::path() const {
  std::lock_guard lock(mutex_);
  return path_.empty() ? App::persistentDataPath() + "/" + std::string(kFileName) : path_;
}

FileAnalytics::~FileAnalytics() {
  if (fd_ >= 0) ::close(fd_);
}

void FileAnalytics::CustomEvent(std::string_view name, const AnalyticsData& data) {
  DateTime now = Clock::UtcNow();
  std::lock_guard lock(mutex_);
  // The text changes once a second: formatted again only then.
  int64_t second = now.Ticks() / 10'000'000;
  if (second != timeSecond_) {
    timeText_ = now.Format("yyyy-MM-dd'T'HH:mm:ss");
    timeSecond_ = second;
  }
  std::string line = ToJsonLine(timeText_, name, data);
  events_.push_back({std::string(name), data});
  if (events_.size() > kKeep) events_.pop_front();
  // The folder as set, without making it: made (and the file opened) only
  // when it is not the one the open file is in.
  if (fd_ >= 0 && path_.empty() && App::persistentDataPathAsSet() != openFolder_) {
    ::close(fd_);
    fd_ = -1;
  }
  // One write of a whole line with O_APPEND: lines never interleave.
  bool ok = false;
  for (int attempt = 0; attempt < 2 && !ok; ++attempt) {
    if (fd_ < 0) {
      std::string file = path_;
      if (file.empty()) {
        openFolder_ = App::persistentDataPath();
        file = openFolder_ + "/" + std::string(kFileName);
      }
      fd_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
      if (fd_ < 0) break;
    }
    ssize_t written = ::write(fd_, line.data(), line.size());
    ok = written == ssize_t(line.size());
    if (!ok) {
      ::close(fd_);  // a broken file: opened anew for the next try
      fd_ = -1;
      if (written > 0) break;  // part of the line is out: not written twice
    }
  }
  if (!ok && !warned_) {
    warned_ = true;  // once: a broken file must not flood the log
    Log::Warningf("Analytics: cannot append to '{}'",
                  path_.empty() ? App::persistentDataPathAsSet() + "/" + std::string(kFileName) : path_);
  }
}

std::deque<FileAnalytics::Event> FileAnalytics::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

}  // namespace platform
