#pragma once
// A loopback HTTP server for tests (cpp-httplib on 127.0.0.1, an ephemeral
// port), plain or TLS with a self-signed certificate for 127.0.0.1 made at
// start. Tests script a reply per path: status, body, a delay before
// answering, a body that trickles in byte by byte, or a connection cut in the
// middle of the body. Unscripted paths
// answer 404. Every request is recorded with its form fields in order.
//
//   HttpTestServer server;
//   server.On("/pelmo/citylevel_get.php", {.body = "1,Ann,9,0,3;"});
//   auto request = Http::Post(server.Url("pelmo/citylevel_get.php?"), form);
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace platform {

class HttpTestServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    double delaySeconds = 0.0;  // wait before answering
    bool cutBody = false;       // send half the body, then drop the connection
  double trickleSeconds = 0.0;  // > 0: the header, then the body one byte at a time, this far apart
    std::string contentType = "text/plain";
  };
  struct Received {
    std::string method;
    std::string path;  // without the query
    std::string query;
    std::string body;
    std::vector<std::pair<std::string, std::string>> fields;  // decoded form fields, in order
    int remotePort = 0;  // the client's end: the same for requests on one connection
  };
  using Handler = std::function<Reply(const Received&)>;

  // With `tls` the server speaks https; clients trust it through
  // CertificatePem() (e.g. written to a file named by the httpCaFile setting).
  explicit HttpTestServer(bool tls = false);
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>/" + path ("https://" with TLS).
  std::string Url(const std::string& path = "") const;

  void On(const std::string& path, Reply reply);
  // Only a callable reaches this one: a braced reply such as {.body = "ok"}
  // deduces nothing here, so Clang does not try it as a std::function.
  template <typename F, typename = std::enable_if_t<std::is_invocable_r_v<Reply, F&, const Received&>>>
  void On(const std::string& path, F handler) {
    SetHandler(path, Handler(std::move(handler)));
  }

  const std::string& CertificatePem() const { return certificatePem_; }

  std::vector<Received> Requests() const;
  size_t RequestCount() const;
  // Stops listening; later requests are refused. Called by the destructor.
  void Stop();

 private:
  void SetHandler(const std::string& path, Handler handler);

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  bool tls_ = false;
  std::string certificatePem_;
  mutable std::mutex mutex_;
  std::condition_variable stopping_;
  bool stopped_ = false;
  std::map<std::string, Handler> handlers_;
  std::vector<Received> received_;
};

}  // namespace platform
