#pragma once
// HTTP and HTTPS through cpp-httplib (HTTPS through OpenSSL, with the
// system's certificate store), run on worker threads so the frame loop never
// blocks. Workers live on for the next requests (joined at exit), and a
// connection is kept alive for half a second for a next request to the same
// server; one the server has closed meanwhile is replaced by a new one. Bodies over the request's cap are cut off and
// reported as TooLarge. Every request ends by its deadline (connect + read
// time-outs unless set), so WaitAll is bounded by the longest one.
#include "platform/device/HttpClient.h"

namespace platform {

class RealHttpClient : public HttpClient {
 public:
  void Send(std::shared_ptr<HttpRequest> request) override;
  void WaitAll() override;
  // Runs one request on the calling thread.
  static void Perform(HttpRequest& request);
};

}  // namespace platform
