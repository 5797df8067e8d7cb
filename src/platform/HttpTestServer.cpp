/*
 * Runs a loopback HTTP server on its own thread, records what it receives and answers from
 * handlers keyed by exact path. The constructor binds a free port, starts the loop and waits about
 * two seconds at most for it to run. For a GET or POST, the serve lambda stores a Received, looks
 * up the handler and turns its Reply into the response. One mutex guards handlers, records and the
 * stop flag.
 */
#include "platform/HttpTestServer.h"

#include <httplib.h>

#include <chrono>

#include "platform/HttpForm.h"
#include "platform/PlatformError.h"

namespace platform {

HttpTestServer::HttpTestServer() : server_(std::make_unique<httplib::Server>()) {
  auto serve = [this](const httplib::Request& req, httplib::Response& res) {
    Received in;
    in.method = req.method;
    in.path = req.path;
    size_t q = req.target.find('?');
    if (q != std::string::npos) in.query = req.target.substr(q + 1);
    in.body = req.body;
    // rfind from position 0 is a prefix test, so a type followed by "; charset=utf-8" matches too.
    if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0)
      in.fields = HttpForm::Decode(req.body);
    Handler handler;
    {
      std::lock_guard lock(mutex_);
      // Recorded before the handler runs, so requests answered with 404 count too. The handler is
      // copied and called after unlocking, so it may itself call On or Requests.
      received_.push_back(in);
      auto it = handlers_.find(in.path);
      if (it != handlers_.end()) handler = it->second;
    }
    Reply reply = handler ? handler(in) : Reply{.status = 404, .body = "not found"};
    if (reply.delaySeconds > 0) {
      // Wakes early when the server stops, so a test never waits out a long delay.
      std::unique_lock lock(mutex_);
      stopping_.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds), [this] { return stopped_; });
    }
    res.status = reply.status;
    if (reply.cutBody) {
      auto body = std::make_shared<std::string>(reply.body);
      // The full size is announced, but a 10-byte body stops after 5: the next call sees offset 5
      // and fails.
      res.set_content_provider(body->size(), reply.contentType, [body](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset > 0) return false;  // drop the connection after the first half
        sink.write(body->data(), body->size() / 2);
        return true;
      });
    } else {
      res.set_content(reply.body, reply.contentType);
    }
  };
  server_->Get(".*", serve);
  server_->Post(".*", serve);
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw PlatformError("HttpTestServer: cannot bind a loopback port");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Stop() only takes effect once the loop runs.
  for (int i = 0; i < 2000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpTestServer::~HttpTestServer() { Stop(); }

void HttpTestServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    stopped_ = true;
  }
  // Delayed replies must be woken before the join, which waits for requests in progress.
  stopping_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

// The slash is added here: Url("a/b") is served by the handler registered as "/a/b".
std::string HttpTestServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
}

void HttpTestServer::On(const std::string& path, Reply reply) {
  On(path, [reply](const Received&) { return reply; });
}

void HttpTestServer::On(const std::string& path, Handler handler) {
  std::lock_guard lock(mutex_);
  handlers_[path] = std::move(handler);
}

std::vector<HttpTestServer::Received> HttpTestServer::Requests() const {
  std::lock_guard lock(mutex_);
  return received_;
}

size_t HttpTestServer::RequestCount() const {
  std::lock_guard lock(mutex_);
  return received_.size();
}

}  // namespace platform
