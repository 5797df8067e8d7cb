/*
 * Runs a cpp-httplib server on a background thread and answers from a table of handlers keyed by
 * path. The constructor sets up plain or TLS serving, binds a port, starts the thread and waits
 * for the loop to run. Each GET or POST is recorded, matched to a handler and answered whole, cut
 * or trickled. The mutex guards the table, the record and the stop flag, which request threads
 * share with the test; Stop wakes delayed replies before it joins the thread.
 */
#include "platform/testing/HttpTestServer.h"

#include <httplib.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <chrono>

#include "platform/base/PlatformError.h"
#include "platform/device/HttpForm.h"

namespace platform {

namespace {

// A P-256 key and a self-signed certificate for 127.0.0.1, valid for a day.
std::unique_ptr<httplib::Server> MakeTlsServer(std::string& pem) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  bool ok = key && cert;
  if (ok) {
    // The version field counts from zero, so 2 means X.509 v3, which extensions require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Starts a minute in the past, so the certificate is already valid when the first client
    // checks it.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer equal to subject, with the signature by its own key, makes it self-signed.
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    // Clients match an IP address against this extension, so the common name alone would not do.
    X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1");
    // The signature covers the extension, so adding comes before signing. X509_add_ext stores a
    // copy, which is why san is freed here.
    ok = san && X509_add_ext(cert, san, -1) == 1 && X509_sign(cert, key, EVP_sha256()) > 0;
    X509_EXTENSION_free(san);
  }
  std::unique_ptr<httplib::Server> server;
  if (ok) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    long len = BIO_get_mem_data(bio, &data);
    // data points into the BIO's own memory, so the text is copied out before BIO_free.
    pem.assign(data, size_t(len));
    BIO_free(bio);
    server = std::make_unique<httplib::SSLServer>(cert, key);  // takes its own references
  }
  X509_free(cert);
  EVP_PKEY_free(key);
  if (!server || !server->is_valid()) throw PlatformError("HttpTestServer: cannot set up TLS");
  return server;
}

}  // namespace

HttpTestServer::HttpTestServer(bool tls) : tls_(tls) {
  server_ = tls ? MakeTlsServer(certificatePem_) : std::make_unique<httplib::Server>();
  auto serve = [this](const httplib::Request& req, httplib::Response& res) {
    Received in;
    in.method = req.method;
    in.path = req.path;
    // For "/a?x=1" the query is "x=1"; without a "?" it stays empty.
    size_t q = req.target.find('?');
    if (q != std::string::npos) in.query = req.target.substr(q + 1);
    in.body = req.body;
    in.remotePort = req.remote_port;
    // A prefix test, so a value with a trailing "; charset=utf-8" also counts as a form.
    if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0)
      in.fields = HttpForm::Decode(req.body);
    // The handler is copied under the lock but called outside it, so it may itself call On or
    // Requests without a deadlock.
    Handler handler;
    {
      std::lock_guard lock(mutex_);
      received_.push_back(in);
      auto it = handlers_.find(in.path);
      if (it != handlers_.end()) handler = it->second;
    }
    Reply reply = handler ? handler(in) : Reply{.status = 404, .body = "not found"};
    if (reply.delaySeconds > 0) {
      // Wakes early when the server stops, so a test never waits out a long delay.
      std::unique_lock lock(mutex_);
      // The wait releases the mutex, so other requests go on during the delay.
      stopping_.wait_for(lock, std::chrono::duration<double>(reply.delaySeconds), [this] { return stopped_; });
    }
    res.status = reply.status;
    if (reply.cutBody) {
      // The provider runs after this lambda has returned, so it shares ownership of the body.
      auto body = std::make_shared<std::string>(reply.body);
      res.set_content_provider(body->size(), reply.contentType, [body](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset > 0) return false;  // drop the connection after the first half
        // For a body of 10 bytes the client is promised 10 and gets 5; the next call arrives with
        // offset 5 and fails.
        sink.write(body->data(), body->size() / 2);
        return true;
      });
    } else if (reply.trickleSeconds > 0) {
      auto body = std::make_shared<std::string>(reply.body);
      const auto gap = std::chrono::duration<double>(reply.trickleSeconds);
      res.set_content_provider(body->size(), reply.contentType,
                               [this, body, gap](size_t offset, size_t, httplib::DataSink& sink) {
                                 // The first byte goes out without a wait, so 4 bytes with a gap
                                 // of 0.5 take about 1.5 seconds.
                                 if (offset > 0) {
                                   std::unique_lock lock(mutex_);
                                   if (stopping_.wait_for(lock, gap, [this] { return stopped_; })) return false;
                                 }
                                 return sink.write(body->data() + offset, 1);
                               });
    } else {
      res.set_content(reply.body, reply.contentType);
    }
  };
  server_->Get(".*", serve);
  server_->Post(".*", serve);
  // Binding before the thread starts means port_ is known, and a failure can be thrown, in the
  // constructor.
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
    // Set under the mutex, so a reply between its check of the flag and its sleep cannot miss the
    // notification.
    stopped_ = true;
  }
  // Must precede the join, which would otherwise wait for delayed replies to finish.
  stopping_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string HttpTestServer::Url(const std::string& path) const {
  // The slash is added here, so path comes without one: Url("a") reaches the handler set for "/a".
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + "/" + path;
}

void HttpTestServer::On(const std::string& path, Reply reply) {
  SetHandler(path, [reply](const Received&) { return reply; });
}

void HttpTestServer::SetHandler(const std::string& path, Handler handler) {
  std::lock_guard lock(mutex_);
  handlers_[path] = std::move(handler);
}

std::vector<HttpTestServer::Received> HttpTestServer::Requests() const {
  // Returns a copy, which stays valid while request threads append to received_.
  std::lock_guard lock(mutex_);
  return received_;
}

size_t HttpTestServer::RequestCount() const {
  std::lock_guard lock(mutex_);
  return received_.size();
}

}  // namespace platform
