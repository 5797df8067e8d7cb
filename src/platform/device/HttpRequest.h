#pragma once
// One HTTP exchange in flight. A worker thread fills in the reply and then
// flips the done flag; the game reads the reply on the main thread once
// IsDone() is true, typically after `co_await request` in a routine, which
// resumes in the frame loop. Before that the reply reads as empty.
//
// Failures are results, never exceptions: ok() is false and errorKind() and
// error() say why. The error text names the script, never the server address.
#include <atomic>
#include <cstdint>
#include <string>

#include "platform/core/Routine.h"

namespace platform {

enum class HttpError {
  None,
  BadAddress,  // not an http:// or https:// address
  Refused,     // no connection could be made
  Timeout,     // connect or read time-out, or the overall deadline passed
  Status,      // a reply other than 200 (its text is kept)
  TooLarge,    // the reply body passed the size cap
  Network,     // anything else on the way (reset, TLS, offline)
};

const char* HttpErrorName(HttpError e);

struct HttpRequestDef {
  std::string method = "GET";
  std::string url;
  std::string body;
  std::string contentType;
  double connectTimeout = 5.0;  // seconds
  double readTimeout = 10.0;    // seconds, per read
  // The whole exchange, seconds; 0: connect + read time-outs. A reply that
  // trickles in (each read within its time-out) is cut off here.
  double deadline = 0.0;
  size_t maxReplyBytes = 1 << 20;
  std::string caFile;  // https trust anchors; empty: the system's store
};

class HttpRequest : public AsyncOperation {
 public:
  explicit HttpRequest(HttpRequestDef def) : def_(std::move(def)) {}

  bool IsDone() const override { return done_.load(std::memory_order_acquire); }
  bool ok() const { return IsDone() && error_ == HttpError::None; }
  int status() const { return IsDone() ? status_ : 0; }
  const std::string& text() const { return IsDone() ? text_ : Empty(); }
  HttpError errorKind() const { return IsDone() ? error_ : HttpError::None; }
  const std::string& error() const { return IsDone() ? errorText_ : Empty(); }
  const HttpRequestDef& def() const { return def_; }
  // Seconds the whole exchange may take (see HttpRequestDef::deadline).
  double deadlineSeconds() const;
  // The last path segment of the address, safe to show in a log line.
  std::string ScriptName() const;

  // Worker side: called once, from any thread.
  void Finish(int status, std::string text, HttpError error, std::string errorText);

 private:
  static const std::string& Empty();
  HttpRequestDef def_;
  int status_ = 0;
  std::string text_;
  HttpError error_ = HttpError::None;
  std::string errorText_;
  std::atomic<bool> done_{false};
};

}  // namespace platform
