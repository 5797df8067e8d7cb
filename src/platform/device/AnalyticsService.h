#pragma once
// An analytics service for custom events: an event name and keys with
// numbers, in the order the caller added them. Failures are not reported back.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A number as the caller gave it: whole numbers stay exact up to 64 bits.
struct AnalyticsNumber {
  bool whole = true;
  int64_t integer = 0;
  double real = 0.0;

  AnalyticsNumber(int32_t v) : integer(v) {}
  AnalyticsNumber(int64_t v) : integer(v) {}
  AnalyticsNumber(double v) : whole(false), real(v) {}
  AnalyticsNumber(float v) : whole(false), real(v) {}
  double AsDouble() const { return whole ? double(integer) : real; }
  bool operator==(const AnalyticsNumber& o) const { return AsDouble() == o.AsDouble(); }
};

using AnalyticsData = std::vector<std::pair<std::string, AnalyticsNumber>>;

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void CustomEvent(std::string_view name, const AnalyticsData& data) = 0;
};

}  // namespace platform
