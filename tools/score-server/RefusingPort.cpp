/*
 * Holds a loopback port that is bound but never listened on, so connections to its URL are refused
 * while no other program can take the port.
 */
#include "RefusingPort.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ScoreServer.h"

namespace scoreserver {

RefusingPort::RefusingPort() {
  socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket_ < 0) return;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one; getsockname then reads which.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(socket_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::getsockname(socket_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(socket_);
    socket_ = -1;
    return;
  }
  port_ = ntohs(addr.sin_port);
}

RefusingPort::~RefusingPort() {
  if (socket_ >= 0) ::close(socket_);
}

std::string RefusingPort::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(port_) + ScoreServer::kPrefix;
}

}  // namespace scoreserver
