#pragma once
// What sends requests for Http: the real client (cpp-httplib, a thread per
// request) or a stand-in. Send must return at once and finish the request
// later, from any thread.
#include <memory>

#include "platform/device/HttpRequest.h"

namespace platform {

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual void Send(std::shared_ptr<HttpRequest> request) = 0;
  // Waits for every request this client has in flight.
  virtual void WaitAll() {}
};

}  // namespace platform
