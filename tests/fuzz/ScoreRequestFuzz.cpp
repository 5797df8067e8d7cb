// The score server's requests, as its handler reads them: the first byte
// picks the script (its high bit: a GET instead of a POST), the rest is the
// form body. Every input gets a fresh store in memory. Whatever the body, a
// refusal is a 4xx with an "error ..." text (a 500 only comes from a failing
// store, which an in-memory one is not), and an accepted submit's row is
// what the game then reads back from the list reply.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSetup.h"
#include "ScoreForm.h"
#include "ScoreScripts.h"
#include "ScoreServer.h"
#include "city/pvp/ScoreServerProtocol.h"

namespace {

using Protocol = game::ScoreServerProtocol;

[[noreturn]] void Fail() { std::abort(); }

// The submitted row, as the form gave it.
int64_t Number(const scoreserver::ScoreForm& form, std::string_view field) {
  return *scoreserver::ScoreForm::StrictInteger(form.Text(field), INT64_MIN, INT64_MAX);
}

void CheckBoardRow(scoreserver::ScoreServer& server, int board, const scoreserver::ScoreForm& form) {
  auto list = server.Handle("POST", fuzz::ScorePath(Protocol::kBoardScripts[board].list), "countryid=-1");
  if (list.status != 200) Fail();
  auto rows = Protocol::InitTopRankData(list.text);
  if (rows.size() != 1) Fail();
  const game::TopRankData& r = rows[0];
  if (r.rank != 1 || r.id != Number(form, "id") || r.name != form.Text("name") || r.score != Number(form, "score") ||
      r.icon != Number(form, "ceoid") || r.flag != Number(form, "countryid"))
    Fail();
}

void CheckCaptureRow(scoreserver::ScoreServer& server, const scoreserver::ScoreForm& form) {
  auto list = server.Handle("POST", fuzz::ScorePath(Protocol::kCaptureAttackerList), "countryid=-1");
  if (list.status != 200) Fail();
  auto rows = Protocol::InitRankData(list.text);
  if (rows.size() != 1) Fail();
  const game::CaptureRankData& r = rows[0];
  if (r.id != Number(form, "id") || r.name != form.Text("name") || r.defensepower != Number(form, "defensepower") ||
      r.attackpoint != Number(form, "attackscore") || r.icon != Number(form, "ceoid") ||
      r.countryId != Number(form, "countryid") || r.level != Number(form, "level") ||
      r.bosslevel != Number(form, "bosslevel"))
    Fail();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<fuzz::ScoreScript> scripts = (fuzz::QuietEngine(), fuzz::ScoreScripts());
  static const scoreserver::ScoreServerConfig config = scoreserver::ScoreServer::ConfigFromSettings();
  if (size == 0) return 0;
  const fuzz::ScoreScript& script = scripts[(data[0] & 0x7F) % scripts.size()];
  const bool get = (data[0] & 0x80) != 0;
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);

  std::string error;
  auto server = scoreserver::ScoreServer::Create(":memory:", config, error);
  if (!server) Fail();
  const auto reply = server->Handle(get ? "GET" : "POST", script.path, body);
  const bool accepted = reply.status == 200;
  if (!accepted && (reply.status < 400 || reply.status > 499 || !reply.text.starts_with("error "))) Fail();

  if (accepted && !get && script.board >= 0) {
    std::string why;
    auto form = scoreserver::ScoreForm::Read(body, {"id", "score", "name", "ceoid", "countryid", "value"}, why);
    if (!form) Fail();
    CheckBoardRow(*server, script.board, *form);
  }
  if (accepted && !get && script.capture) {
    std::string why;
    auto form = scoreserver::ScoreForm::Read(body,
                                             {"id", "name", "defensepower", "attackscore", "ceoid", "countryid", "level",
                                              "teamids", "teamlevels", "bosslevel", "equipmentids", "value"},
                                             why);
    if (!form) Fail();
    CheckCaptureRow(*server, *form);
  }
  fuzz::AfterInput();
  return 0;
}
