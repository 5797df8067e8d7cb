/*
 * Holds the result side of a request: Finish publishes the reply across threads, and the helpers
 * derive the overall time limit and a name for log lines from the definition. The reply fields are
 * plain members, guarded only by the done flag.
 */
#include "platform/device/HttpRequest.h"

#include <algorithm>
#include <cmath>

namespace platform {

const char* HttpErrorName(HttpError e) {
  switch (e) {
    case HttpError::None: return "none";
    case HttpError::BadAddress: return "bad address";
    case HttpError::Refused: return "connection refused";
    case HttpError::Timeout: return "timed out";
    case HttpError::Status: return "error status";
    case HttpError::TooLarge: return "reply too large";
    case HttpError::Network: return "network error";
  }
  return "?";
}

const std::string& HttpRequest::Empty() {
  static const std::string empty;
  return empty;
}

double HttpRequest::deadlineSeconds() const {
  // Odd values (negative, not a number, endless) never make a request wait for ever.
  static constexpr double kLongest = 86400.0;
  auto usable = [](double v) { return std::isfinite(v) && v > 0 ? std::min(v, kLongest) : 0.0; };
  // With the defaults the deadline is 0, so the limit is 5 + 10 = 15 seconds.
  if (usable(def_.deadline) > 0) return usable(def_.deadline);
  return std::min(usable(def_.connectTimeout) + usable(def_.readTimeout), kLongest);
}

std::string HttpRequest::ScriptName() const {
  std::string_view url = def_.url;
  size_t scheme = url.find("://");
  // The scheme goes first, or the search for a slash would stop inside "://" and the host could
  // end up in the result.
  if (scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
  size_t slash = url.find('/');
  if (slash == std::string_view::npos) return "/";
  url.remove_prefix(slash);
  size_t q = url.find('?');
  std::string_view path = url.substr(0, q);
  size_t last = path.find_last_of('/');
  std::string_view name = path.substr(last + 1);
  return name.empty() ? std::string("/") : std::string(name);
}

void HttpRequest::Finish(int status, std::string text, HttpError error, std::string errorText) {
  // The first result stands; readers may already hold references to text_ and errorText_.
  if (done_.load(std::memory_order_relaxed)) return;
  status_ = status;
  text_ = std::move(text);
  error_ = error;
  errorText_ = std::move(errorText);
  // Must stay last: the release store pairs with the acquire load in IsDone, so a reader who sees
  // true also sees the four fields above.
  done_.store(true, std::memory_order_release);
}

}  // namespace platform
