/*
 * Builds requests from the current settings and passes them to one process-wide client. Get and
 * Post fill a definition through SpecFromSettings, and Send wraps it in a shared HttpRequest,
 * starts it and returns it for the caller to wait on. The client sits behind a mutex and can be
 * swapped with Use.
 */
#include "platform/device/Http.h"

#include <algorithm>
#include <mutex>

#include "platform/base/Log.h"
#include "platform/device/RealHttpClient.h"
#include "platform/device/Settings.h"

namespace platform {

namespace {
struct State {
  std::mutex mutex;
  std::shared_ptr<HttpClient> client;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

std::shared_ptr<HttpClient> Http::Client() {
  std::lock_guard lock(S().mutex);
  // Made on first need, so a client installed earlier with Use keeps the real one from being
  // created. After Use(nullptr) the next call makes a new one.
  if (!S().client) S().client = std::make_shared<RealHttpClient>();
  return S().client;
}

void Http::Use(std::shared_ptr<HttpClient> client) {
  std::lock_guard lock(S().mutex);
  S().client = std::move(client);
}

std::shared_ptr<HttpRequest> Http::Send(HttpRequestDef def) {
  auto request = std::make_shared<HttpRequest>(std::move(def));
  // Client returns its own shared_ptr, so the mutex is free during the send and a concurrent Use
  // cannot destroy the client.
  Client()->Send(request);
  return request;
}

namespace {
HttpRequestDef SpecFromSettings(std::string method, const std::string& url) {
  HttpRequestDef def;
  def.method = std::move(method);
  def.url = url;
  def.connectTimeout = Settings::GetDouble(Settings::kHttpConnectTimeout, def.connectTimeout);
  def.readTimeout = Settings::GetDouble(Settings::kHttpReadTimeout, def.readTimeout);
  def.deadline = std::max(Settings::GetDouble(Settings::kHttpDeadline, def.deadline), 0.0);
  int64_t cap = Settings::GetInt(Settings::kHttpMaxReplyBytes, int64_t(def.maxReplyBytes));
  // Zero or a negative setting keeps the default cap; cast to size_t, -1 would become a huge
  // limit.
  def.maxReplyBytes = cap > 0 ? size_t(cap) : def.maxReplyBytes;
  def.caFile = Settings::Get(Settings::kHttpCaFile);
  return def;
}
}  // namespace

std::shared_ptr<HttpRequest> Http::Get(const std::string& url) { return Send(SpecFromSettings("GET", url)); }

std::shared_ptr<HttpRequest> Http::Post(const std::string& url, const HttpForm& form) {
  HttpRequestDef def = SpecFromSettings("POST", url);
  def.body = form.Encode();
  def.contentType = "application/x-www-form-urlencoded";
  return Send(std::move(def));
}

void Http::WaitAll() { Client()->WaitAll(); }

}  // namespace platform
