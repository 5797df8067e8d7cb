// The score server on loopback with 100,000 stored players: a leaderboard
// page (world and one country), a capture page, an own-rank count and the
// find-enemy search per second, each a whole HTTP exchange; submits per
// second (each a durable commit); and the page query alone. Goal: a page in
// under 5 ms at this size, read from an index.
#include <benchmark/benchmark.h>

#include <memory>

#include "ScoreServer.h"
#include "city/pvp/ScoreServerProtocol.h"
#include "platform/device/HttpForm.h"
#include "platform/device/RealHttpClient.h"
#include "platform/testing/TempFolder.h"

namespace {

using game::ScoreServerProtocol;
using scoreserver::Board;

constexpr int32_t kPlayers = 100000;
constexpr const char* kSalt = "Bench12";

struct Filled {
  platform::TempFolder folder{"bench-score"};
  std::unique_ptr<scoreserver::ScoreServer> server;
  // Starts just past the seeded ids 1 to 100,000. The store outlives single benchmark runs, so the
  // counter keeps rising and no submit reuses an id.
  int64_t nextId = kPlayers + 1;
  Filled() {
    std::string error;
    server = scoreserver::ScoreServer::Create(folder.File("s.db"), {kSalt, "1", "1.0.0"}, error);
    std::vector<scoreserver::BoardRow> rows;
    std::vector<scoreserver::CaptureRow> teams;
    uint32_t x = 12345;
    auto next = [&x] { return x = x * 1664525u + 1013904223u; };
    for (int32_t i = 1; i <= kPlayers; ++i) {
      // Countries run from 0 to 39, roughly 2,500 players each. The value is kept in a variable so
      // that a player's board row and capture row agree.
      const int32_t country = int32_t(next() % 40);
      rows.push_back({i, "P" + std::to_string(i), int32_t(next() % 5000), int32_t(i % 8), country});
      scoreserver::CaptureRow t;
      t.id = i;
      t.name = rows.back().name;
      t.country = country;
      t.level = 1 + int32_t(next() % 120);
      t.defensePower = int32_t(next() % 100000);
      t.attackScore = int32_t(next() % 50000);
      teams.push_back(t);
    }
    server->database().AddBoardRows(Board::CityLevel, rows);
    server->database().SeedCapture(teams);
    // Port 0 lets the system pick a free port; Exchange gets the address from BaseUrl.
    server->Start("127.0.0.1", 0);
  }
};

Filled& Store() {
  // Filled on the first call and then shared by all benchmarks here, so the 100,000 players are
  // seeded once per process.
  static Filled filled;
  return filled;
}

bool Exchange(const std::string& script, const platform::HttpForm& form) {
  platform::HttpRequestDef def;
  def.method = "POST";
  // The script names already end in "?" and the fields travel in the body, so nothing more is
  // appended to the URL.
  def.url = Store().server->BaseUrl() + script;
  def.body = form.Encode();
  def.contentType = "application/x-www-form-urlencoded";
  platform::HttpRequest request(def);
  platform::RealHttpClient::Perform(request);
  return request.ok();
}

platform::HttpForm Scope(int32_t country) {
  platform::HttpForm form;
  form.AddField("countryid", country);
  return form;
}

void Run(benchmark::State& state, const std::string& script, const platform::HttpForm& form) {
  // Builds the store before timing starts; otherwise the first Exchange would seed it inside the
  // loop.
  Store();
  for (auto _ : state)
    if (!Exchange(script, form)) state.SkipWithError("exchange failed");
  state.SetItemsProcessed(state.iterations());
}

void BM_LeaderboardPageWorld(benchmark::State& state) { Run(state, "citylevel_get.php?", Scope(-1)); }
void BM_LeaderboardPageCountry(benchmark::State& state) { Run(state, "citylevel_get.php?", Scope(7)); }
void BM_CaptureDefenderPage(benchmark::State& state) { Run(state, "capturemapdefender_get.php?", Scope(-1)); }

void BM_OwnRank(benchmark::State& state) {
  platform::HttpForm form = Scope(-1);
  // Seeded scores run from 0 to 4,999, so 2,500 sits near the middle and about half the board
  // ranks above it.
  form.AddField("myscore", 2500);
  Run(state, "citylevelmyrank_get.php?", form);
}

void BM_FindEnemy(benchmark::State& state) {
  platform::HttpForm form;
  form.AddField("playerid", int64_t(5));
  form.AddField("level", 60);
  Run(state, "capturemapfindenemy_get.php?", form);
}

void BM_Submit(benchmark::State& state) {
  Filled& s = Store();
  for (auto _ : state) {
    const int64_t id = s.nextId++;
    platform::HttpForm form;
    form.AddField("id", id);
    form.AddField("score", 77);
    form.AddField("name", "New");
    form.AddField("ceoid", 1);
    form.AddField("countryid", 3);
    // The signature is made from the score, the salt and the id, so 77 and id must match the
    // fields sent above, and kSalt is the same one the server was created with.
    form.AddField("value", ScoreServerProtocol::SignatureOf(77, kSalt, id));
    if (!Exchange("citylevel_submit.php?", form)) state.SkipWithError("submit failed");
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_PageQueryOnly(benchmark::State& state) {
  auto& db = Store().server->database();
  // Asks the database directly for 50 rows with the -1 scope of BM_LeaderboardPageWorld, leaving
  // out the HTTP exchange.
  for (auto _ : state) benchmark::DoNotOptimize(db.TopBoard(Board::CityLevel, -1, 50));
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_LeaderboardPageWorld)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeaderboardPageCountry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaptureDefenderPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OwnRank)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindEnemy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Submit)->Unit(benchmark::kMillisecond);
// Benchmarks run in the order registered here, so in a full run this one meets a board that
// already holds the rows BM_Submit added.
BENCHMARK(BM_PageQueryOnly)->Unit(benchmark::kMillisecond);
