#pragma once
// The analytics service the game calls (the file stand-in unless replaced).
#include <memory>

#include "platform/device/AnalyticsService.h"

namespace platform {

class Analytics {
 public:
  static void CustomEvent(std::string_view name, const AnalyticsData& data) { Service().CustomEvent(name, data); }
  static AnalyticsService& Service();
  static void Use(std::shared_ptr<AnalyticsService> service);
};

}  // namespace platform
