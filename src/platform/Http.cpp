/*
 * Sends HTTP requests through one shared, replaceable client. Get and Post build a spec from the
 * settings, and Send wraps it in a request, hands it to the client and returns it to the caller.
 */
#include "platform/Http.h"

#include <mutex>

#include "platform/Log.h"
#include "platform/RealHttpClient.h"
#include "platform/Settings.h"

namespace platform {

namespace {
struct State {
  std::mutex mutex;
  std::shared_ptr<HttpClient> client;
};
// Built on first use, so calls made during static initialisation find it ready.
State& S() {
  static State s;
  return s;
}
}  // namespace

std::shared_ptr<HttpClient> Http::Client() {
  std::lock_guard lock(S().mutex);
  if (!S().client) S().client = std::make_shared<RealHttpClient>();
  return S().client;
}

// Passing null makes the next Client call create a RealHttpClient.
void Http::Use(std::shared_ptr<HttpClient> client) {
  std::lock_guard lock(S().mutex);
  S().client = std::move(client);
}

std::shared_ptr<HttpRequest> Http::Send(HttpRequestSpec spec) {
  auto request = std::make_shared<HttpRequest>(std::move(spec));
  // Client returns its own shared pointer, so the lock is free during the send and a concurrent
  // Use cannot destroy the client midway.
  Client()->Send(request);
  return request;
}

namespace {
HttpRequestSpec SpecFromSettings(std::string method, const std::string& url) {
  HttpRequestSpec spec;
  spec.method = std::move(method);
  spec.url = url;
  spec.connectTimeout = Settings::GetDouble(Settings::kHttpConnectTimeout, spec.connectTimeout);
  spec.readTimeout = Settings::GetDouble(Settings::kHttpReadTimeout, spec.readTimeout);
  int64_t cap = Settings::GetInt(Settings::kHttpMaxReplyBytes, int64_t(spec.maxReplyBytes));
  // A cap of 0 or less keeps the spec's default; a negative one would otherwise become a huge
  // size_t.
  spec.maxReplyBytes = cap > 0 ? size_t(cap) : spec.maxReplyBytes;
  spec.caFile = Settings::Get(Settings::kHttpCaFile);
  return spec;
}
}  // namespace

std::shared_ptr<HttpRequest> Http::Get(const std::string& url) { return Send(SpecFromSettings("GET", url)); }

std::shared_ptr<HttpRequest> Http::Post(const std::string& url, const HttpForm& form) {
  HttpRequestSpec spec = SpecFromSettings("POST", url);
  spec.body = form.Encode();
  spec.contentType = "application/x-www-form-urlencoded";
  return Send(std::move(spec));
}

void Http::WaitAll() { Client()->WaitAll(); }

}  // namespace platform
