#pragma once
// A stand-in with no network: every request fails at once as a Network
// error, for headless runs that must not reach out.
#include "platform/device/HttpClient.h"

namespace platform {

class OfflineHttpClient : public HttpClient {
 public:
  void Send(std::shared_ptr<HttpRequest> request) override {
    request->Finish(0, {}, HttpError::Network, request->ScriptName() + ": offline");
  }
};

}  // namespace platform
