// The score server on its socket: one server a port, clients that send a
// byte now and then or declare a huge form hold no worker past a request's
// deadline, kept-alive replies come without the delayed-acknowledgement wait,
// a client that half-closes after its submit gets its reply, and a store it
// cannot write is refused at the start with a clear error.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "ScoreServer.h"
#include "city/pvp/ScoreServerProtocol.h"
#include "platform/base/Log.h"
#include "platform/device/HttpForm.h"
#include "platform/device/HttpRequest.h"
#include "platform/device/RealHttpClient.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/Unprivileged.h"

namespace {

using Clock = std::chrono::steady_clock;
using game::ScoreServerProtocol;
using scoreserver::Board;
using scoreserver::ScoreServer;

constexpr const char* kSalt = "Qw8eR7t";

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string SubmitBody(int64_t id, int32_t score) {
  platform::HttpForm form;
  form.AddField("id", id);
  form.AddField("score", score);
  form.AddField("name", "Half");
  form.AddField("ceoid", 1);
  form.AddField("countryid", 2);
  form.AddField("value", ScoreServerProtocol::SignatureOf(score, kSalt, id));
  return form.Encode();
}

// A raw loopback connection, to send what no well-behaved client sends.
class RawClient {
 public:
  explicit RawClient(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(uint16_t(port));
    connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  }
  ~RawClient() {
    if (fd_ >= 0) ::close(fd_);
  }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool connected() const { return connected_; }
  bool Send(const std::string& bytes) {
    return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
  }
  void HalfClose() { ::shutdown(fd_, SHUT_WR); }
  // Everything until the peer closes or `seconds` pass.
  std::string ReadToEnd(double seconds) {
    std::string out;
    const auto until = Clock::now() + std::chrono::milliseconds(int64_t(seconds * 1000));
    while (WaitReadable(until)) {
      char buf[4096];
      ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
      if (n <= 0) {
        closed_ = true;
        break;
      }
      out.append(buf, size_t(n));
    }
    return out;
  }
  // One whole reply (headers and a Content-Length body), or "" by `seconds`.
  std::string ReadReply(double seconds) {
    const auto until = Clock::now() + std::chrono::milliseconds(int64_t(seconds * 1000));
    for (;;) {
      size_t end = pending_.find("\r\n\r\n");
      if (end != std::string::npos) {
        size_t at = pending_.find("Content-Length: ");
        size_t length = at < end ? std::stoul(pending_.substr(at + 16)) : 0;
        if (pending_.size() >= end + 4 + length) {
          std::string reply = pending_.substr(0, end + 4 + length);
          pending_.erase(0, reply.size());
          return reply;
        }
      }
      if (!WaitReadable(until)) return "";
      char buf[4096];
      ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
      if (n <= 0) return "";
      pending_.append(buf, size_t(n));
    }
  }
  bool closed() const { return closed_; }

 private:
  bool WaitReadable(Clock::time_point until) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0) return false;
    pollfd p{fd_, POLLIN, 0};
    return ::poll(&p, 1, int(left)) > 0;
  }

  int fd_ = -1;
  bool connected_ = false;
  bool closed_ = false;
  std::string pending_;
};

class ScoreServerTransport : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Log::Clear();
    std::string error;
    server = ScoreServer::Create(folder.File("scores.db"), {kSalt, "735201", "1.0.0"}, error);
    ASSERT_TRUE(server) << error;
    ASSERT_TRUE(server->Start("127.0.0.1", 0)) << server->startError();
  }
  // A request through the game's own HTTP client, with the game's time-outs.
  std::unique_ptr<platform::HttpRequest> GameRequest(const std::string& script) {
    platform::HttpRequestDef def;
    def.method = "GET";
    def.url = server->BaseUrl() + script;
    def.connectTimeout = 5;
    def.readTimeout = 10;
    auto request = std::make_unique<platform::HttpRequest>(def);
    platform::RealHttpClient::Perform(*request);
    return request;
  }

  platform::TempFolder folder{"score-transport"};
  std::unique_ptr<ScoreServer> server;
};

struct ProgramRun {
  int exitCode = -1;
  bool signalled = false;
  std::string out;
};

// The score-server program with `args`, stdout and stderr together; ended
// after 30 s if it does not stop by itself.
ProgramRun Program(const std::string& args, const std::string& prefix = "") {
  ProgramRun r;
  const std::string command = prefix + "timeout -s KILL 30 " + SCORE_SERVER_EXE + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.out.append(buffer.data(), n);
  int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // The shell reports a child killed by a signal as 128 + its number.
  r.signalled = r.exitCode > 128;
  return r;
}

TEST_F(ScoreServerTransport, ASecondServerOnTheSamePortIsAClearStartError) {
  std::string error;
  auto second = ScoreServer::Create(folder.File("other.db"), {kSalt, "1", "1.0.0"}, error);
  ASSERT_TRUE(second) << error;
  EXPECT_FALSE(second->Start("127.0.0.1", server->port()));
  EXPECT_NE(second->startError().find("in use"), std::string::npos) << second->startError();

  ProgramRun run = Program("--port " + std::to_string(server->port()) + " --db " + folder.File("third.db"));
  EXPECT_EQ(run.exitCode, 1) << run.out;
  EXPECT_NE(run.out.find("port " + std::to_string(server->port()) + ": the port is in use"), std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find("listening"), std::string::npos) << run.out;
  // The first one still answers.
  auto check = GameRequest("networkcheck_get.php");
  EXPECT_TRUE(check->ok()) << check->error();
  EXPECT_EQ(check->text(), "735201");
}

TEST_F(ScoreServerTransport, SlowClientsAndHugeDeclaredFormsHoldNoWorker) {
  // As many declared 100 MB forms as there are workers, sending nothing of
  // them: each is refused at once, before its body.
  {
    std::vector<std::unique_ptr<RawClient>> huge;
    for (int i = 0; i < ScoreServer::kWorkers; ++i) {
      huge.push_back(std::make_unique<RawClient>(server->port()));
      ASSERT_TRUE(huge.back()->connected());
    }
    const auto sent = Clock::now();
    for (auto& c : huge)
      ASSERT_TRUE(c->Send("POST /pelmo/citylevel_submit.php HTTP/1.1\r\nHost: x\r\nContent-Length: 100000000\r\n"
                          "Content-Type: application/x-www-form-urlencoded\r\n\r\n"));
    for (auto& c : huge) {
      const std::string reply = c->ReadToEnd(10);
      EXPECT_EQ(reply.rfind("HTTP/1.1 413", 0), 0u) << reply;
      EXPECT_NE(reply.find("error form too large"), std::string::npos) << reply;
      EXPECT_TRUE(c->closed());
    }
    // Not after a wait for the body: well before a request's read deadline.
    EXPECT_LT(SecondsSince(sent), ScoreServer::kRequestReadSeconds);
  }

  // As many clients as workers, each sending its request a byte at a time:
  // a good request is still answered well within the game's 10 s read
  // time-out, and each slow client is cut off after its deadline.
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < ScoreServer::kWorkers; ++i) {
    slow.push_back(std::make_unique<RawClient>(server->port()));
    ASSERT_TRUE(slow.back()->connected());
  }
  std::atomic<bool> stop{false};
  std::thread trickle([&] {
    const std::string request = "GET /pelmo/networkcheck_get.php HTTP/1.1\r\nHost: x\r\n\r\n";
    for (size_t at = 0; !stop; at = (at + 1) % request.size()) {
      for (auto& c : slow) c->Send(request.substr(at, 1));
      for (int i = 0; i < 10 && !stop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // every worker is reading a slow one
  const auto asked = Clock::now();
  auto good = GameRequest("networkcheck_get.php");
  const double waited = SecondsSince(asked);
  EXPECT_TRUE(good->ok()) << good->error();
  EXPECT_EQ(good->text(), "735201");
  // A slow client's deadline at most, and a wide margin for a loaded machine.
  EXPECT_LT(waited, ScoreServer::kRequestReadSeconds + 5.0);
  for (auto& c : slow) {
    c->ReadToEnd(4 * ScoreServer::kRequestReadSeconds + 10);
    EXPECT_TRUE(c->closed());
  }
  stop = true;
  trickle.join();
}

TEST_F(ScoreServerTransport, KeptAliveRepliesComeWithoutTheAcknowledgementWait) {
  // Each request goes in one write: only the server's two writes could wait.
  // The replies after a connection's first are the kept-alive ones.
  std::vector<double> times;
  for (int connection = 0; connection < 5; ++connection) {
    RawClient client(server->port());
    ASSERT_TRUE(client.connected());
    for (int i = 0; i < 5; ++i) {
      const auto start = Clock::now();
      ASSERT_TRUE(client.Send("GET /pelmo/networkcheck_get.php HTTP/1.1\r\nHost: x\r\n\r\n"));
      const std::string reply = client.ReadReply(10);
      if (i > 0) times.push_back(SecondsSince(start));
      ASSERT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << connection << "/" << i << ": " << reply;
      ASSERT_TRUE(reply.ends_with("735201")) << reply;
    }
  }
  // A delayed acknowledgement holds every kept-alive reply 40 ms or more;
  // without one, load can slow some replies but not all twenty.
  EXPECT_LT(*std::min_element(times.begin(), times.end()), 0.030);
}

TEST_F(ScoreServerTransport, AClientThatHalfClosesAfterItsSubmitGetsItsReply) {
  RawClient client(server->port());
  ASSERT_TRUE(client.connected());
  const std::string body = SubmitBody(42, 77);
  ASSERT_TRUE(client.Send("POST /pelmo/citylevel_submit.php HTTP/1.1\r\nHost: x\r\n"
                          "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                          std::to_string(body.size()) + "\r\n\r\n" + body));
  client.HalfClose();
  const std::string reply = client.ReadToEnd(10);
  EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << reply;
  EXPECT_TRUE(reply.ends_with("\r\n\r\nok")) << reply;
  EXPECT_EQ(server->database().BoardRowCount(Board::CityLevel), 1);
}

TEST_F(ScoreServerTransport, FormsWithoutADeclaredLengthAreRefusedBeforeTheirBody) {
  struct Case {
    const char* what;
    std::string head;
    const char* status;
  };
  const Case cases[] = {
      {"no length", "POST /pelmo/citylevel_get.php HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 411"},
      {"chunked", "POST /pelmo/citylevel_get.php HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n",
       "HTTP/1.1 411"},
      {"two lengths", "POST /pelmo/citylevel_get.php HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\nContent-Length: 9\r\n\r\n",
       "HTTP/1.1 400"},
      {"unreadable length", "POST /pelmo/citylevel_get.php HTTP/1.1\r\nHost: x\r\nContent-Length: 1e3\r\n\r\n",
       "HTTP/1.1 400"},
  };
  for (const auto& c : cases) {
    RawClient client(server->port());
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.Send(c.head));
    const std::string reply = client.ReadToEnd(10);
    EXPECT_EQ(reply.rfind(c.status, 0), 0u) << c.what << ": " << reply;
    EXPECT_TRUE(client.closed()) << c.what;
  }
  EXPECT_EQ(server->database().BoardRowCount(Board::CityLevel), 0);
}

// Stores the program cannot write: each is refused at the start with a line
// that says why, never served with errors, never a crash.
TEST(ScoreServerStore, AStoreThatCannotBeWrittenIsRefusedAtTheStart) {
  if (!platform::Unprivileged::PermissionsHold()) GTEST_SKIP() << "file permissions cannot be made to hold here";
  namespace fs = std::filesystem;
  platform::TempFolder folder("score-readonly");
  // A store left by a killed server: its journal files beside it.
  const std::string made = folder.File("made");
  fs::create_directory(made);
  {
    std::string error;
    auto store = scoreserver::ScoreDatabase::Open(made + "/s.db", error);
    ASSERT_TRUE(store) << error;
    ASSERT_TRUE(store->SubmitBoard(Board::CityLevel, {5, "Kept", 1, 2, 3}));
    for (const char* suffix : {"", "-wal", "-shm"})
      fs::copy_file(made + "/s.db" + suffix, folder.File(std::string("journal.db") + suffix));
  }
  // Closed, the store is one file again.
  fs::copy_file(made + "/s.db", folder.File("clean.db"));
  ASSERT_FALSE(fs::exists(made + "/s.db-wal"));

  struct Case {
    const char* what;
    std::string db;
    std::vector<std::string> readOnly;
    const char* says;
  };
  const std::string journal = folder.File("journal.db");
  const Case cases[] = {
      {"a read-only clean store", folder.File("clean.db"), {folder.File("clean.db")}, "read-only"},
      {"a read-only store with its journal files", journal,
       {journal, journal + "-wal", journal + "-shm"}, "journal.db-wal"},
      {"a read-only shared-memory file", journal, {journal + "-shm"}, "journal.db-shm"},
  };
  for (const auto& c : cases) {
    for (const auto& file : c.readOnly) ASSERT_EQ(::chmod(file.c_str(), 0444), 0) << file;
    ProgramRun run = Program("--port 0 --db " + c.db, platform::Unprivileged::CommandPrefix());
    EXPECT_FALSE(run.signalled) << c.what << ": " << run.out;
    EXPECT_EQ(run.exitCode, 1) << c.what << ": " << run.out;
    EXPECT_NE(run.out.find(c.says), std::string::npos) << c.what << ": " << run.out;
    EXPECT_EQ(run.out.find("listening"), std::string::npos) << c.what << ": " << run.out;
    for (const auto& file : c.readOnly) ::chmod(file.c_str(), 0644);
  }
  // Nothing was lost: the journal's row is there once the files are writable.
  std::string error;
  auto store = scoreserver::ScoreDatabase::Open(journal, error);
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(store->BoardRowCount(Board::CityLevel), 1);
}

}  // namespace
