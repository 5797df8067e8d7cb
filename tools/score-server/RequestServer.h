#pragma once
// The score server's HTTP transport: cpp-httplib's request parsing and
// routing, with the connection handling of its own, because the library's
// read time-out restarts with every byte (a client sending one byte now and
// then holds a worker for ever) and it reads and drops a declared body over
// the cap before it refuses it.
//
// - Each request's whole read, request line, headers and body, ends by one
//   deadline; what has already arrived is still read after it, nothing is
//   waited for.
// - A body declared over the cap (or of no declared length) is refused at
//   once, before a byte of it is read, and the connection is closed.
// - Accepted sockets send without delay (TCP_NODELAY): a reply's headers and
//   body go in two writes, which Nagle's rule would hold for the peer's
//   delayed acknowledgement on a kept-alive connection.
// - A reply is written to a client that has half-closed its side after a
//   whole request; the library's write check takes that for a dead socket.
// - The listening socket takes SO_REUSEADDR only, so a second server on the
//   same port fails to bind instead of sharing the traffic.
#include <httplib.h>

#include <cstddef>
#include <optional>
#include <string>

namespace scoreserver {

class RequestServer : public httplib::Server {
 public:
  struct Limits {
    double requestSeconds = 3.0;  // the read of one request, first byte to last
    double writeSeconds = 5.0;    // each write of a reply
    size_t maxBodyBytes = 4096;
  };
  struct Refusal {
    int status = 0;
    std::string text;
  };

  explicit RequestServer(Limits limits);

  // Why a request is refused from its headers alone, before its body is read.
  static std::optional<Refusal> RefusalOf(const httplib::Request& req, size_t maxBodyBytes);
  // The listening socket once bound, -1 before.
  int listenSocket() const { return listenSocket_; }

 private:
  class Connection;
  bool process_and_close_socket(socket_t sock) override;

  Limits limits_;
  int listenSocket_ = -1;
};

}  // namespace scoreserver
