#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/Http.h"
#include "platform/device/OfflineHttpClient.h"
#include "platform/device/RealHttpClient.h"
#include "platform/device/Settings.h"
#include "platform/testing/HttpTestServer.h"
#include "platform/testing/TempFolder.h"

using namespace platform;

namespace {

// Named, so the reply overload is chosen over the handler one with any
// compiler (Clang cannot match a bare designated initialiser to it).
using Reply = HttpTestServer::Reply;

// Waits for real I/O to finish; bounded so a fault fails instead of hanging.
void WaitFor(const std::shared_ptr<HttpRequest>& r, double seconds = 5.0) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!r->IsDone() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings::Reset();
    Http::Use(std::make_shared<RealHttpClient>());
  }
  void TearDown() override { Http::WaitAll(); }
  HttpTestServer server;
};

}  // namespace

TEST_F(HttpTest, GetReturnsTheReplyText) {
  server.On("/pelmo/android/version.txt", Reply{.body = "1.2.10\n"});
  auto r = Http::Get(server.Url("pelmo/android/version.txt"));
  WaitFor(r);
  ASSERT_TRUE(r->IsDone());
  EXPECT_TRUE(r->ok()) << r->error();
  EXPECT_EQ(r->status(), 200);
  EXPECT_EQ(r->text(), "1.2.10\n");
  EXPECT_EQ(r->errorKind(), HttpError::None);
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "GET");
}

TEST_F(HttpTest, FormPostSendsEncodedFieldsInOrder) {
  server.On("/pelmo/citylevel_submit.php", Reply{.body = "ok"});
  HttpForm form;
  form.AddField("id", int64_t(638400000000000000));
  form.AddField("score", int32_t(-42));
  form.AddField("name", "Ann & Bob=1+1 ?%;,");
  form.AddField("ceoid", std::string("\xE5\xBC\x80"));  // UTF-8 text
  EXPECT_EQ(form.Encode(), "id=638400000000000000&score=-42&name=Ann+%26+Bob%3D1%2B1+%3F%25%3B%2C&ceoid=%E5%BC%80");
  auto r = Http::Post(server.Url("pelmo/citylevel_submit.php?"), form);
  WaitFor(r);
  EXPECT_TRUE(r->ok()) << r->error();
  EXPECT_EQ(r->text(), "ok");
  auto got = server.Requests();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].method, "POST");
  EXPECT_EQ(got[0].path, "/pelmo/citylevel_submit.php");
  EXPECT_EQ(got[0].fields, form.fields());
}

TEST_F(HttpTest, FailuresAreResults) {
  // Loose enough that a loaded machine under a sanitizer still answers the
  // quick replies in time.
  Settings::Set(Settings::kHttpReadTimeout, "1.5");
  Settings::Set(Settings::kHttpMaxReplyBytes, "1000");
  server.On("/slow", Reply{.body = "late", .delaySeconds = 5.0});
  server.On("/boom", Reply{.status = 500, .body = "server fault"});
  server.On("/big", Reply{.body = std::string(5000, 'x')});
  server.On("/cut", Reply{.body = std::string(800, 'y'), .cutBody = true});
  server.On("/fits", Reply{.body = std::string(1000, 'z')});

  HttpTestServer closed;
  std::string refusedUrl = closed.Url("pelmo/networkcheck_get.php?");
  closed.Stop();

  struct Case {
    std::shared_ptr<HttpRequest> request;
    HttpError kind;
    int status;
    std::string text;
  };
  std::vector<Case> cases = {
      {Http::Get(server.Url("slow")), HttpError::Timeout, 0, ""},
      {Http::Get(server.Url("boom")), HttpError::Status, 500, "server fault"},
      {Http::Get(server.Url("big")), HttpError::TooLarge, 0, ""},
      {Http::Get(server.Url("cut")), HttpError::Network, 0, ""},
      {Http::Get(server.Url("missing")), HttpError::Status, 404, "not found"},
      {Http::Get(refusedUrl), HttpError::Refused, 0, ""},
      {Http::Get("ftp://127.0.0.1/x"), HttpError::BadAddress, 0, ""},
      {Http::Get("nonsense"), HttpError::BadAddress, 0, ""},
      {Http::Get(server.Url("fits")), HttpError::None, 200, std::string(1000, 'z')},
  };
  for (auto& c : cases) {
    WaitFor(c.request);
    ASSERT_TRUE(c.request->IsDone()) << c.request->def().url;
    EXPECT_EQ(c.request->errorKind(), c.kind) << c.request->def().url << ": " << c.request->error();
    EXPECT_EQ(c.request->ok(), c.kind == HttpError::None);
    EXPECT_EQ(c.request->status(), c.status) << c.request->def().url;
    EXPECT_EQ(c.request->text(), c.text) << c.request->def().url;
    EXPECT_EQ(c.request->error().empty(), c.kind == HttpError::None);
  }
}

// Each byte comes well within the read time-out, so only the request's
// overall deadline (connect + read time-outs, or httpDeadline) stops it.
// The reply that fits gets generous time-outs of its own: a loaded machine
// may be slow to serve it, and that is not what this test is about.
TEST_F(HttpTest, ATricklingReplyTimesOutAtTheDeadline) {
  Settings::Set(Settings::kHttpConnectTimeout, "0.5");
  Settings::Set(Settings::kHttpReadTimeout, "1");
  server.On("/trickle", Reply{.body = std::string(60, 't'), .trickleSeconds = 0.2});
  server.On("/short", Reply{.body = "abc", .trickleSeconds = 0.01});
  Log::Clear();

  using SteadyClock = std::chrono::steady_clock;
  auto start = SteadyClock::now();
  auto byTimeOuts = Http::Get(server.Url("trickle"));
  Settings::Set(Settings::kHttpDeadline, "0.6");
  auto bySetting = Http::Get(server.Url("trickle"));
  Settings::Set(Settings::kHttpConnectTimeout, "5");
  Settings::Set(Settings::kHttpReadTimeout, "10");
  Settings::Set(Settings::kHttpDeadline, "0");
  auto fits = Http::Get(server.Url("short"));
  // The whole trickle takes 12 s, so anything well under that is the deadline.
  WaitFor(byTimeOuts, 12.0);
  WaitFor(bySetting, 12.0);
  double waited = std::chrono::duration<double>(SteadyClock::now() - start).count();
  WaitFor(fits, 15.0);
  Http::WaitAll();  // a request reads as done before its worker logs the time-out

  EXPECT_LT(waited, 6.0);
  EXPECT_EQ(byTimeOuts->deadlineSeconds(), 1.5);
  EXPECT_EQ(bySetting->deadlineSeconds(), 0.6);
  EXPECT_EQ(fits->deadlineSeconds(), 15.0);
  for (auto* r : {&byTimeOuts, &bySetting}) {
    ASSERT_TRUE((*r)->IsDone());
    EXPECT_EQ((*r)->errorKind(), HttpError::Timeout) << (*r)->error();
    EXPECT_FALSE((*r)->ok());
    EXPECT_EQ((*r)->text(), "");
    EXPECT_NE((*r)->error().find("trickle"), std::string::npos) << (*r)->error();
  }
  ASSERT_TRUE(fits->IsDone());
  EXPECT_TRUE(fits->ok()) << fits->error();
  EXPECT_EQ(fits->text(), "abc");
  EXPECT_EQ(Log::Count(LogLevel::Warning), 2);
}

TEST(HttpDeadline, OddTimeOutsNeverMeanWaitingForEver) {
  struct Case {
    double connect, read, deadline, expected;
  };
  const double nan = std::nan("");
  const Case cases[] = {
      {5, 10, 0, 15},   {5, 10, 2, 2},   {-1, nan, 0, 0},
      {nan, 3, -4, 3},  {1, 1, 1e300, 86400}, {1e300, 1e300, nan, 86400},
  };
  for (const auto& c : cases) {
    HttpRequest r(HttpRequestDef{.connectTimeout = c.connect, .readTimeout = c.read, .deadline = c.deadline});
    EXPECT_EQ(r.deadlineSeconds(), c.expected) << c.connect << " " << c.read << " " << c.deadline;
  }
}

TEST_F(HttpTest, ErrorTextsAndLogNeverNameTheServer) {
  HttpTestServer closed;
  std::string url = closed.Url("pelmo/gambler_get.php?");
  closed.Stop();
  Log::Clear();
  auto r = Http::Post(url, HttpForm());
  WaitFor(r);
  Http::WaitAll();
  EXPECT_EQ(r->errorKind(), HttpError::Refused);
  EXPECT_NE(r->error().find("gambler_get.php"), std::string::npos);
  const std::string host = "127.0.0.1:" + std::to_string(closed.port());
  EXPECT_EQ(r->error().find(host), std::string::npos);
  EXPECT_TRUE(Log::Contains("gambler_get.php"));
  for (const auto& e : Log::Entries()) EXPECT_EQ(e.text.find(host), std::string::npos) << e.text;
}

TEST_F(HttpTest, MainThreadIsNotBlockedWhileARequestRuns) {
  // The margin is wide: a loaded machine may be slow to start the worker.
  server.On("/slow", Reply{.body = "done", .delaySeconds = 1.5});
  auto start = std::chrono::steady_clock::now();
  auto r = Http::Get(server.Url("slow"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(750));
  EXPECT_FALSE(r->IsDone());
  EXPECT_EQ(r->text(), "");  // nothing to read before it is done
  WaitFor(r);
  EXPECT_EQ(r->text(), "done");
}

namespace {
// Threads of this process now (0 where /proc cannot be read).
size_t ThreadCount() {
  size_t n = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it("/proc/self/task", ec), end; !ec && it != end; it.increment(ec)) ++n;
  return n;
}
}  // namespace

// A reply in time leaves its request without waiting for the request's
// watchdog: the watchdog must still be woken and leave at once, not linger
// until the deadline.
TEST_F(HttpTest, RepliesInTimeLeaveNoWatchdogBehind) {
  server.On("/quick", Reply{.body = "q"});
  Settings::Set(Settings::kHttpDeadline, "30");
  auto warm = Http::Get(server.Url("quick"));  // the server's own threads start here
  WaitFor(warm);
  Http::WaitAll();
  const size_t before = ThreadCount();
  ASSERT_GT(before, 0u);
  std::vector<std::shared_ptr<HttpRequest>> quick;
  for (int i = 0; i < 8; ++i) {
    quick.push_back(Http::Get(server.Url("quick")));
    Http::WaitAll();
  }
  // Each watchdog waits out the 30 s deadline unless it is woken: well
  // within that, the count is back where it was.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (ThreadCount() > before && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_LE(ThreadCount(), before);
  for (const auto& r : quick) {
    ASSERT_TRUE(r->IsDone());
    EXPECT_TRUE(r->ok()) << r->error();
  }
}

// Requests soon after one another go over one connection; one after a long
// idle time opens a new one.
TEST_F(HttpTest, ARequestSoonAfterAnotherReusesTheConnection) {
  server.On("/a", Reply{.body = "a"});
  const char* paths[] = {"a", "a", "a"};
  for (const char* path : paths) {
    auto r = Http::Get(server.Url(path));
    Http::WaitAll();
    ASSERT_TRUE(r->ok()) << r->error();
  }
  auto got = server.Requests();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[1].remotePort, got[0].remotePort);
  EXPECT_EQ(got[2].remotePort, got[0].remotePort);

  // Gone idle past the keeping time: a new connection.
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  auto late = Http::Get(server.Url("a"));
  Http::WaitAll();
  EXPECT_TRUE(late->ok()) << late->error();
  got = server.Requests();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_NE(got[3].remotePort, got[0].remotePort);
}

namespace {
// A one-request-per-connection server that keeps nothing but never says so:
// it answers without "Connection: close" and then drops the connection, as
// a server does when a kept connection goes idle.
class DroppingServer {
 public:
  DroppingServer() {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    ::listen(listen_, 4);
    thread_ = std::thread([this] {
      for (int i = 0; i < 2; ++i) {
        int sock = ::accept(listen_, nullptr, nullptr);
        if (sock < 0) return;
        std::string in;
        char buf[1024];
        while (in.find("\r\n\r\n") == std::string::npos) {
          ssize_t n = ::recv(sock, buf, sizeof buf, 0);
          if (n <= 0) break;
          in.append(buf, size_t(n));
        }
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        ::send(sock, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(sock);
        accepted_.fetch_add(1);
      }
    });
  }
  ~DroppingServer() {
    ::shutdown(listen_, SHUT_RDWR);
    ::close(listen_);
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/x"; }
  int accepted() const { return accepted_.load(); }

 private:
  int listen_ = -1;
  int port_ = 0;
  std::atomic<int> accepted_{0};
  std::thread thread_;
};
}  // namespace

TEST_F(HttpTest, AKeptConnectionTheServerDroppedIsReplaced) {
  DroppingServer dropping;
  auto first = Http::Get(dropping.Url());
  Http::WaitAll();
  ASSERT_TRUE(first->ok()) << first->error();
  // The drop has reached this side before the next request goes.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (dropping.accepted() < 1 && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  auto second = Http::Get(dropping.Url());
  Http::WaitAll();
  EXPECT_TRUE(second->ok()) << second->error();
  EXPECT_EQ(second->text(), "ok");
  EXPECT_EQ(dropping.accepted(), 2);
}

namespace {
class Fetcher : public Component {
 public:
  std::string url;
  std::string reply;
  int64_t resumedOnFrame = -1;
  std::thread::id resumedOn;
  Routine Fetch(std::string address) {
    auto request = Http::Get(address);
    co_await request;
    reply = request->ok() ? request->text() : "error: " + request->error();
    resumedOnFrame = Time::frame;
    resumedOn = std::this_thread::get_id();
  }
};
}  // namespace

TEST_F(HttpTest, RoutineAwaitingARequestResumesInTheFrameLoop) {
  Engine::Reset();
  server.On("/pelmo/networkcheck_get.php", Reply{.body = "735201", .delaySeconds = 0.05});
  auto& obj = SceneObject::Create("fetcher");
  auto& f = obj.Add<Fetcher>();
  f.StartRoutine(f.Fetch(server.Url("pelmo/networkcheck_get.php?")));
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (f.resumedOnFrame < 0 && std::chrono::steady_clock::now() < end) {
    Engine::Step(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(f.reply, "735201");
  EXPECT_GT(f.resumedOnFrame, 1);
  EXPECT_EQ(f.resumedOn, std::this_thread::get_id());
}

TEST(HttpTls, HttpsWorksWithATrustedCertificateOnly) {
  Settings::Reset();
  Http::Use(std::make_shared<RealHttpClient>());
  HttpTestServer server(true);
  server.On("/pelmo/ios/version.txt", Reply{.body = "2.0.1"});
  // Not trusted by the system's store: the certificate check must refuse it.
  auto untrusted = Http::Get(server.Url("pelmo/ios/version.txt"));
  WaitFor(untrusted);
  EXPECT_EQ(untrusted->errorKind(), HttpError::Network) << untrusted->error();
  EXPECT_EQ(server.RequestCount(), 0u);

  TempFolder dir;
  ASSERT_TRUE(AtomicFile::Write(dir.File("ca.pem"), std::string_view(server.CertificatePem())));
  Settings::Set(Settings::kHttpCaFile, dir.File("ca.pem"));
  auto trusted = Http::Get(server.Url("pelmo/ios/version.txt"));
  WaitFor(trusted);
  EXPECT_TRUE(trusted->ok()) << trusted->error();
  EXPECT_EQ(trusted->text(), "2.0.1");
  Http::WaitAll();
  // The trusted connection is kept, but never for a request that would not trust it.
  Settings::Set(Settings::kHttpCaFile, "");
  auto again = Http::Get(server.Url("pelmo/ios/version.txt"));
  WaitFor(again);
  EXPECT_EQ(again->errorKind(), HttpError::Network) << again->error();
  EXPECT_EQ(server.RequestCount(), 1u);
  Http::WaitAll();
}

TEST(HttpOffline, StandInFailsAtOnce) {
  Http::Use(std::make_shared<OfflineHttpClient>());
  auto r = Http::Get("http://127.0.0.1:1/pelmo/android/version.txt");
  ASSERT_TRUE(r->IsDone());
  EXPECT_EQ(r->errorKind(), HttpError::Network);
  EXPECT_EQ(r->error(), "version.txt: offline");
}

TEST(HttpForm, DecodesWhatItEncodes) {
  HttpForm form;
  form.AddField("a b", "c&d=e");
  form.AddField("empty", "");
  form.AddField("pct", "100%");
  EXPECT_EQ(HttpForm::Decode(form.Encode()), form.fields());
  EXPECT_EQ(HttpForm::UrlDecode("%zz%4"), "%zz%4");
}
