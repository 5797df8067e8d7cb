#pragma once
// HTTP for game code: GET and form POST with a text reply. Requests run off
// the main thread; a routine waits for one with `co_await request` and then
// reads ok(), status(), text() and error(). Time-outs and the reply size cap
// come from Settings when the request is made. Nothing here throws into game
// code, and no log line names the server address (a secret).
//
//   Routine CheckVersion() {
//     auto request = Http::Get(Settings::scoreServerUrl() + "android/version.txt");
//     co_await request;
//     if (request->ok()) Use(request->text());
//   }
#include <memory>
#include <string>

#include "platform/device/HttpClient.h"
#include "platform/device/HttpForm.h"
#include "platform/device/HttpRequest.h"

namespace platform {

class Http {
 public:
  static std::shared_ptr<HttpRequest> Get(const std::string& url);
  static std::shared_ptr<HttpRequest> Post(const std::string& url, const HttpForm& form);
  static std::shared_ptr<HttpRequest> Send(HttpRequestDef def);

  // The client behind the calls (the real one unless replaced).
  static void Use(std::shared_ptr<HttpClient> client);
  static std::shared_ptr<HttpClient> Client();
  // Waits for every request in flight (shutdown, tests).
  static void WaitAll();
};

}  // namespace platform
