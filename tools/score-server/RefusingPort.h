#pragma once
// A loopback port that refuses every connection at once: bound and never
// listened on, held for the object's life so no other program takes it. The
// runner points the game at it when its score server cannot start, so the
// game sees its server offline, as with a refused connection, and never
// reaches whatever may listen on the configured address.
#include <string>

namespace scoreserver {

class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;

  // 0 when no port could be bound.
  int port() const { return port_; }
  // "http://127.0.0.1:<port>/pelmo/"
  std::string BaseUrl() const;

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace scoreserver
