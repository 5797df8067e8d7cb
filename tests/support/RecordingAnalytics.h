#pragma once
// The analytics service of every test fixture: keeps each custom event sent,
// in order, so a test reads what the game reported.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/device/Analytics.h"

namespace game::testing {

class RecordingAnalytics : public platform::AnalyticsService {
 public:
  void CustomEvent(std::string_view name, const platform::AnalyticsData& data) override {
    events.emplace_back(std::string(name), data);
  }
  int Count(std::string_view name) const {
    int n = 0;
    for (auto& [e, d] : events) n += e == name;
    return n;
  }
  std::vector<std::pair<std::string, platform::AnalyticsData>> events;
};

}  // namespace game::testing
