// The score server under load and under a kill: a few hundred concurrent
// submits each land once, and a server process killed in the middle of
// writing keeps every score it acknowledged.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <thread>

#include "ScoreServer.h"
#include "city/pvp/ScoreServerProtocol.h"
#include "platform/device/Http.h"
#include "platform/device/HttpForm.h"
#include "platform/device/RealHttpClient.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"

namespace {

using game::ScoreServerProtocol;
using scoreserver::Board;
using scoreserver::ScoreServer;

// Both sides must use this same string: Submit signs with it, the load test hands it to Create,
// and the child process gets it through --set scoreSigningKey=. If they differed, submits would be
// refused and no score would land.
constexpr const char* kSalt = "Zz9yY8x";

// Builds a correctly signed board form. Icon and country are derived from the id, so id 300 gives
// ceoid 4 and countryid 0. The signature covers score and id, so both must be final before it is
// made.
platform::HttpForm Submit(int64_t id, int32_t score) {
  platform::HttpForm form;
  form.AddField("id", id);
  form.AddField("score", score);
  form.AddField("name", "P" + std::to_string(id));
  form.AddField("ceoid", int32_t(id % 8));
  form.AddField("countryid", int32_t(id % 20));
  form.AddField("value", ScoreServerProtocol::SignatureOf(score, kSalt, id));
  return form;
}

TEST(ScoreServerLoad, HundredsOfConcurrentSubmitsEachLandOnce) {
  platform::TempFolder folder("score-load");
  std::string error;
  auto server = ScoreServer::Create(folder.File("s.db"), {kSalt, "1", "1.0.0"}, error);
  ASSERT_TRUE(server) << error;
  // Port 0 lets the system pick a free port; BaseUrl then supplies the address to send to.
  ASSERT_TRUE(server->Start("127.0.0.1", 0));
  platform::Settings::Reset();
  platform::Http::Use(std::make_shared<platform::RealHttpClient>());
  constexpr int32_t kClients = 300;
  std::vector<std::shared_ptr<platform::HttpRequest>> requests;
  for (int32_t i = 1; i <= kClients; ++i)
    requests.push_back(platform::Http::Post(server->BaseUrl() + "playerlevel_submit.php?", Submit(i, i * 3)));
  // The same player twice at once: one row, either score.
  auto again = platform::Http::Post(server->BaseUrl() + "playerlevel_submit.php?", Submit(1, 5));
  // Replies and rows may be read only after this, since requests can still be in flight before it.
  platform::Http::WaitAll();
  for (const auto& r : requests) {
    EXPECT_TRUE(r->ok()) << r->error();
    EXPECT_EQ(r->text(), "ok");
  }
  EXPECT_TRUE(again->ok());
  // 301 submits were sent for 300 ids, so the second submit for player 1 must replace a row, not
  // add one.
  EXPECT_EQ(server->database().BoardRowCount(Board::PlayerLevel), kClients);
  // The limit is ten above the expected count, so surplus rows would show up instead of being cut
  // off.
  auto rows = server->database().TopBoard(Board::PlayerLevel, -1, kClients + 10);
  ASSERT_EQ(rows.size(), size_t(kClients));
  std::set<int64_t> ids;
  for (const auto& r : rows) {
    EXPECT_TRUE(ids.insert(r.id).second) << r.id;
    // Player 1 was sent 3 and 5 at the same time; which one stays depends on arrival order.
    if (r.id != 1) {
      EXPECT_EQ(r.score, r.id * 3);
    }
    EXPECT_EQ(r.name, "P" + std::to_string(r.id));
  }
  server->Stop();
}

// The program in a child process; its port read from its first line.
struct Child {
  // These defaults mean failure: the test requires both to be above zero before it goes on.
  pid_t pid = -1;
  int port = 0;
};

Child StartProgram(const std::string& db) {
  int out[2];
  if (pipe(out) != 0) return {};
  Child c;
  const std::string salt = std::string("scoreSigningKey=") + kSalt;
  c.pid = fork();
  if (c.pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    execl(SCORE_SERVER_EXE, SCORE_SERVER_EXE, "--port", "0", "--db", db.c_str(), "--set", salt.c_str(),
          static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit skips the exit handlers and stdio buffers copied from
    // the test process; the parent then reads end of file and port stays 0.
    _exit(127);
  }
  // If the parent kept its write end open, fgets would never see end of file when the child dies
  // before printing its port.
  close(out[1]);
  FILE* in = fdopen(out[0], "r");
  char line[256];
  while (in && std::fgets(line, sizeof line, in))
    if (std::sscanf(line, "score-server: listening on port %d", &c.port) == 1) break;
  // The rest of its output is never read; the pipe stays open until it ends.
  return c;
}

TEST(ScoreServerCrash, AKillDuringWritesLosesNoAcknowledgedScore) {
  platform::TempFolder folder("score-kill");
  const std::string db = folder.File("s.db");
  Child child = StartProgram(db);
  ASSERT_GT(child.pid, 0);
  ASSERT_GT(child.port, 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(child.port) + "/pelmo/maxdamage_submit.php?";

  std::mutex mutex;
  std::set<int64_t> acknowledged;
  std::atomic<int64_t> nextId{1};
  std::atomic<bool> stop{false};
  std::vector<std::thread> writers;
  for (int w = 0; w < 4; ++w)
    writers.emplace_back([&] {
      while (!stop) {
        // The shared atomic counter gives each submit its own id, so a stored score can be checked
        // as id * 7.
        const int64_t id = nextId++;
        platform::HttpRequestDef def;
        def.method = "POST";
        def.url = url;
        def.body = Submit(id, int32_t(id * 7)).Encode();
        def.contentType = "application/x-www-form-urlencoded";
        def.connectTimeout = 2;
        def.readTimeout = 2;
        platform::HttpRequest request(def);
        platform::RealHttpClient::Perform(request);
        if (!request.ok()) return;  // the server is gone
        if (request.text() == "ok") {
          std::lock_guard lock(mutex);
          acknowledged.insert(id);
        }
      }
    });
  for (;;) {
    {
      std::lock_guard lock(mutex);
      if (acknowledged.size() >= 60) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // SIGKILL cannot be caught, so the server gets no chance to flush or close its store.
  kill(child.pid, SIGKILL);  // writers are still sending
  int status = 0;
  // Reaping the child makes sure the process has ended before its database is opened here.
  waitpid(child.pid, &status, 0);
  stop = true;
  // After the joins no writer touches acknowledged, so it is read below without the mutex.
  for (auto& t : writers) t.join();
  EXPECT_TRUE(WIFSIGNALED(status));

  std::string error;
  auto store = scoreserver::ScoreDatabase::Open(db, error);
  ASSERT_TRUE(store) << error;
  auto rows = store->TopBoard(Board::MaxDamage, -1, 1000000);
  std::set<int64_t> stored;
  for (const auto& r : rows) {
    stored.insert(r.id);
    EXPECT_EQ(r.score, r.id * 7);
  }
  for (int64_t id : acknowledged) EXPECT_TRUE(stored.count(id)) << "lost acknowledged score " << id;
  // More rows than acknowledgements is fine: a score may be stored just before the kill cuts off
  // its reply.
  EXPECT_GE(stored.size(), acknowledged.size());
  // The store still takes writes after the kill.
  EXPECT_TRUE(store->SubmitBoard(Board::MaxDamage, {999999, "After", 1, 0, 0}));
}

}  // namespace
