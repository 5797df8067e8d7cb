#pragma once
// The analytics stand-in: each event becomes one JSON line appended to
// "analytics.jsonl" in the data folder,
//   {"time":"2026-01-01T12:00:00","event":"Adv_DataEvent","data":{"CoinAds":1}}
// with the keys in the caller's order and the time from Clock::UtcNow().
// The last events are also kept in memory for tests. Thread-safe.
//
// The file stays open between events (the start-up sends one, and opening
// and closing cost more than the write); it is opened again when the data
// folder is set to another path or a write fails. A file removed while it
// is open takes the events until then.
#include <deque>
#include <mutex>
#include <string>

#include "platform/device/AnalyticsService.h"

namespace platform {

class FileAnalytics : public AnalyticsService {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";

  // Empty path: the file in the persistent data folder, found when first written.
  explicit FileAnalytics(std::string path = {}) : path_(std::move(path)) {}
  ~FileAnalytics() override;
  FileAnalytics(const FileAnalytics&) = delete;
  FileAnalytics& operator=(const FileAnalytics&) = delete;
  void CustomEvent(std::string_view name, const AnalyticsData& data) override;

  struct Event {
    std::string name;
    AnalyticsData data;
  };
  std::deque<Event> events() const;
  std::string path() const;
  static std::string ToJsonLine(std::string_view time, std::string_view name, const AnalyticsData& data);

 private:
  mutable std::mutex mutex_;
  std::string path_;
  std::deque<Event> events_;
  bool warned_ = false;
  int fd_ = -1;                 // the open file, or -1
  std::string openFolder_;      // the data folder it was opened for (default path)
  int64_t timeSecond_ = -1;     // the second timeText_ shows
  std::string timeText_;
};

}  // namespace platform
