#include "RequestServer.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "ScoreForm.h"
#include "platform/base/Log.h"

namespace scoreserver {

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds from now to `until`, at least 0.
int MillisUntil(Clock::time_point until) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
  return left <= 0 ? 0 : int(std::min<long long>(left, 1 << 30));
}

// poll() on one socket, through interruptions; > 0 when ready.
int PollFor(int sock, short events, Clock::time_point until) {
  for (;;) {
    pollfd p{sock, events, 0};
    int r = ::poll(&p, 1, MillisUntil(until));
    if (r < 0 && errno == EINTR) continue;
    if (r > 0 && (p.revents & (POLLNVAL)) != 0) return -1;
    return r;
  }
}

Clock::time_point After(double seconds) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

void AddressOf(bool peer, int sock, std::string& ip, int& port) {
  sockaddr_storage addr{};
  socklen_t len = sizeof addr;
  int r = peer ? ::getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &len)
               : ::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
  if (r != 0) return;
  char host[NI_MAXHOST];
  char service[NI_MAXSERV];
  if (::getnameinfo(reinterpret_cast<sockaddr*>(&addr), len, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0)
    return;
  ip = host;
  port = std::atoi(service);
}

}  // namespace

// One accepted connection as the library's stream: buffered reads that stop
// at the request's deadline, writes bounded by the write time-out.
class RequestServer::Connection : public httplib::Stream {
 public:
  Connection(int sock, const Limits& limits) : sock_(sock), limits_(limits) {}

  // A new request's read starts now.
  void StartRequest() { deadline_ = After(limits_.requestSeconds); }
  // Waits up to `seconds` for a next request's first byte; false when none
  // comes, the peer closed, or `stopping` says the server stops.
  template <class Stopping>
  bool WaitForNext(double seconds, Stopping stopping) {
    if (pos_ < len_) return true;
    const auto until = After(seconds);
    while (!stopping()) {
      const auto slice = std::min(until, Clock::now() + std::chrono::milliseconds(100));
      int r = PollFor(sock_, POLLIN, slice);
      if (r < 0) return false;
      if (r > 0) {
        char byte = 0;
        return ::recv(sock_, &byte, 1, MSG_PEEK) > 0;
      }
      if (Clock::now() >= until) return false;
    }
    return false;
  }
  void CloseAfterReply() { closing_ = true; }
  // Reads and drops what comes for up to `seconds`, or until the peer closes.
  void Drain(double seconds) {
    const auto until = After(seconds);
    while (Clock::now() < until && PollFor(sock_, POLLIN, until) > 0 &&
           ::recv(sock_, buffer_, sizeof buffer_, 0) > 0)
      continue;
  }
  bool closing() const { return closing_; }

  bool is_readable() const override { return pos_ < len_ || PollFor(sock_, POLLIN, deadline_) > 0; }
  bool is_writable() const override { return PollFor(sock_, POLLOUT, After(limits_.writeSeconds)) > 0; }

  ssize_t read(char* ptr, size_t size) override {
    if (size == 0) return 0;
    if (pos_ == len_) {
      // What has arrived is read even past the deadline; nothing is waited for then.
      if (PollFor(sock_, POLLIN, deadline_) <= 0) return -1;
      ssize_t n = 0;
      do {
        n = ::recv(sock_, buffer_, sizeof buffer_, 0);
      } while (n < 0 && errno == EINTR);
      if (n <= 0) return n;
      pos_ = 0;
      len_ = size_t(n);
    }
    const size_t n = std::min(size, len_ - pos_);
    std::copy(buffer_ + pos_, buffer_ + pos_ + n, ptr);
    pos_ += n;
    return ssize_t(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    size_t done = 0;
    while (done < size) {
      if (PollFor(sock_, POLLOUT, After(limits_.writeSeconds)) <= 0) return done > 0 ? ssize_t(done) : -1;
      ssize_t n = ::send(sock_, ptr + done, size - done, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return done > 0 ? ssize_t(done) : -1;
      done += size_t(n);
    }
    return ssize_t(done);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(true, sock_, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(false, sock_, ip, port); }
  socket_t socket() const override { return sock_; }

 private:
  int sock_;
  const Limits& limits_;
  Clock::time_point deadline_ = Clock::now();
  char buffer_[4096];
  size_t pos_ = 0;
  size_t len_ = 0;
  bool closing_ = false;
};

RequestServer::RequestServer(Limits limits) : limits_(limits) {
  set_payload_max_length(limits_.maxBodyBytes);
  // Without SO_REUSEPORT (the library's default sets it): a port in use is a
  // failed bind, never a second server sharing the traffic.
  set_socket_options([this](socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listenSocket_ = int(sock);
  });
  set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    auto refusal = RefusalOf(req, limits_.maxBodyBytes);
    if (!refusal) return HandlerResponse::Unhandled;
    platform::Log::Warningf("score-server: refused {} {}: {}", req.method, req.path, refusal->text);
    res.status = refusal->status;
    res.set_content("error " + refusal->text, "text/plain");
    return HandlerResponse::Handled;
  });
}

std::optional<RequestServer::Refusal> RequestServer::RefusalOf(const httplib::Request& req, size_t maxBodyBytes) {
  if (req.has_header("Transfer-Encoding")) return Refusal{411, "a form needs a declared length"};
  const size_t lengths = req.get_header_value_count("Content-Length");
  if (lengths == 0) {
    const bool bodied = req.method == "POST" || req.method == "PUT" || req.method == "PATCH" ||
                        req.method == "DELETE" || req.method == "PRI";
    if (bodied) return Refusal{411, "a form needs a declared length"};
    return std::nullopt;
  }
  if (lengths > 1) return Refusal{400, "more than one length"};
  auto length = ScoreForm::StrictInteger(req.get_header_value("Content-Length"), 0, INT64_MAX);
  if (!length) return Refusal{400, "unreadable length"};
  if (uint64_t(*length) > maxBodyBytes) return Refusal{413, "form too large"};
  return std::nullopt;
}

bool RequestServer::process_and_close_socket(socket_t sock) {
  int yes = 1;
  ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  Connection connection(int(sock), limits_);
  auto stopping = [this] { return svr_sock_ == INVALID_SOCKET; };
  bool ok = true;
  for (size_t left = keep_alive_max_count_; left > 0 && !stopping(); --left) {
    // The first request's deadline runs from the start; a later one's from
    // its first byte, the wait before it is the connection's idle time.
    if (left != keep_alive_max_count_ && !connection.WaitForNext(double(keep_alive_timeout_sec_), stopping)) break;
    connection.StartRequest();
    bool closed = false;
    ok = process_request(connection, left == 1, closed, [&](httplib::Request& req) {
      // Refused before its body: the unread body would be taken for the
      // next request, so the reply says the connection closes, and it does.
      if (RefusalOf(req, limits_.maxBodyBytes)) {
        connection.CloseAfterReply();
        req.headers.erase("Connection");
        req.headers.emplace("Connection", "close");
      }
    });
    if (!ok || closed || connection.closing()) break;
  }
  if (connection.closing()) {
    // A close with the refused body still unread would reset the connection
    // and could take the reply with it: end our side, drop what comes a
    // short while.
    ::shutdown(int(sock), SHUT_WR);
    connection.Drain(0.25);
  }
  ::shutdown(int(sock), SHUT_RDWR);
  ::close(int(sock));
  return ok;
}

}  // namespace scoreserver
