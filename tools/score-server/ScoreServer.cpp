/*
 * Answers the game's score scripts from one database, for a standalone program or embedded in the
 * runner. Create or StartEmbedded opens the store, Start binds the port and leaves accepting to a
 * thread, and httplib's workers pass method, path and body to Handle. Handle finds the script by
 * name, reads its form, checks a submit's signature, then calls the database and turns the result
 * into a status and a text. The workers share db_, config_ and storeFailing_, so Stop joins the
 * thread before these members are destroyed.
 */
#include "ScoreServer.h"

#include <sys/socket.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "OpponentSeed.h"
#include "RequestServer.h"
#include "ScoreForm.h"
#include "app/CoverViewHandler.h"
#include "city/pvp/ScoreServerProtocol.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/device/Settings.h"
#include "rules/Formula.h"

namespace scoreserver {

namespace {

using Protocol = game::ScoreServerProtocol;
using Reply = ScoreServer::Reply;

// A script's path name: its protocol name without the trailing "?".
std::string PathOf(std::string_view script) {
  // A name ending in "?" loses that one character; any other name comes back whole.
  return std::string(script.substr(0, script.size() - (script.ends_with('?') ? 1 : 0)));
}

// The same reason goes to the log and to the client, so why must hold nothing the client may not
// see.
Reply Refused(int status, std::string_view script, const std::string& why) {
  platform::Log::Warningf("score-server: refused {}: {}", script, why);
  return {status, "error " + why};
}

// These bounds apply to submitted rows from 0 up; the list and rank scripts also take -1 as a
// country.
constexpr int32_t kMaxIcon = 999;
constexpr int32_t kMaxCountry = 999;

}  // namespace

// Settings must be applied before this call, because the values are copied into the config here
// and later changes do not reach a running server.
ScoreServerConfig ScoreServer::ConfigFromSettings(const std::string& version) {
  ScoreServerConfig c;
  c.salt = platform::Settings::scoreSigningKey();
  c.identity = platform::Settings::Get(platform::Settings::kServerIdentity);
  c.versionText = ServedVersion(version.empty() ? platform::App::version : version, platform::App::version);
  return c;
}

std::string ScoreServer::ServedVersion(const std::string& wanted, const std::string& gameVersion) {
  const int64_t value = game::CoverViewHandler::VersionValue(wanted);
  // Zero or less counts as unreadable. Both that case and a version above the game's fall back to
  // the game's own text, with a warning unless the two texts were equal anyway.
  if (value <= 0 || value > game::CoverViewHandler::VersionValue(gameVersion)) {
    if (wanted != gameVersion)
      platform::Log::Warningf("score-server: version '{}' is not a version up to the game's {}; serving {}", wanted,
                              gameVersion, gameVersion);
    return gameVersion;
  }
  return wanted;
}

// Opens the store but neither seeds it nor listens; the caller does both, seeding first if clients
// are to find the rows at once.
std::unique_ptr<ScoreServer> ScoreServer::Create(const std::string& dbPath, ScoreServerConfig config,
                                                 std::string& error) {
  auto db = ScoreDatabase::Open(dbPath, error);
  if (!db) return nullptr;
  return std::unique_ptr<ScoreServer>(new ScoreServer(std::move(db), std::move(config)));
}

bool ScoreServer::KeepAside(const std::string& path, std::string& kept, std::string& error) {
  auto exists = [](const std::string& p) { return ::access(p.c_str(), F_OK) == 0; };
  for (int n = 1; n < 10000; ++n) {
    kept = path + ".damaged-" + std::to_string(n);
    // A number is free only when the store name and both journal names are unused, so an older
    // kept set is neither overwritten nor mixed with this one.
    if (exists(kept) || exists(kept + "-wal") || exists(kept + "-shm")) continue;
    if (::rename(path.c_str(), kept.c_str()) != 0) {
      error = "cannot keep " + path + " aside: " + std::strerror(errno);
      return false;
    }
    // Its journal goes with it: a fresh store must never replay it.
    for (const char* suffix : {"-wal", "-shm"}) {
      // A journal that does not exist, or that moves without trouble, needs nothing more; one that
      // exists and will not move goes on to the error.
      if (!exists(path + suffix) || ::rename((path + suffix).c_str(), (kept + suffix).c_str()) == 0) continue;
      error = "cannot keep " + path + suffix + " aside: " + std::strerror(errno);
      if (::rename(kept.c_str(), path.c_str()) != 0) error += " (the store is left as " + kept + ")";
      return false;
    }
    return true;
  }
  error = "cannot keep " + path + " aside: too many damaged stores beside it";
  return false;
}

// Opens, checks, replaces a damaged store, seeds and starts, in that order. The returned pointer
// tells success, not error, which may still hold the text of a damage that was dealt with.
std::unique_ptr<ScoreServer> ScoreServer::StartEmbedded(const std::string& dataFolder, std::string& error) {
  const std::string path = dataFolder + "/" + kDatabaseFile;
  ScoreDatabase::OpenFault fault = ScoreDatabase::OpenFault::kNone;
  auto db = ScoreDatabase::Open(path, error, fault);
  // The runner's store is small: every page is checked at the start.
  if (db && !db->QuickCheck(error)) {
    // The store must be closed before its files are renamed, or the open handle would go on using
    // them under the new name.
    db.reset();
    fault = ScoreDatabase::OpenFault::kDamaged;
  }
  // Other open faults skip this block, so a store that merely cannot be opened is left where it
  // is.
  if (!db && fault == ScoreDatabase::OpenFault::kDamaged) {
    // A damaged store is never deleted: it is kept beside a fresh one.
    std::string kept, why;
    if (!KeepAside(path, kept, why)) {
      error += "; " + why;
      return nullptr;
    }
    platform::Log::Errorf("score-server: {}; kept as {}, starting a fresh store", error, kept);
    // There is one retry; if the fresh store does not open either, the null check below ends the
    // start.
    db = ScoreDatabase::Open(path, error, fault);
  }
  if (!db) return nullptr;
  std::unique_ptr<ScoreServer> server(new ScoreServer(std::move(db), ConfigFromSettings()));
  if (!server) return nullptr;
#ifdef SCORE_SERVER_SEED_FILE
  // Without its seed the capture map finds no opponents, but the rest works.
  std::string seedError;
  // A count of 0 is no failure here; just a negative result, the unreadable file, brings the
  // warning.
  if (server->SeedFromFile(SCORE_SERVER_SEED_FILE, seedError) < 0)
    platform::Log::Warningf("score-server: {}; starting without seeded opponents", seedError);
#endif
  // Port 0 lets the system choose, so the runner has to ask BaseUrl or port() for the address
  // afterwards.
  if (!server->Start("127.0.0.1", 0)) {
    error = server->startError();
    return nullptr;
  }
  return server;
}

ScoreServer::ScoreServer(std::unique_ptr<ScoreDatabase> db, ScoreServerConfig config)
    : db_(std::move(db)), config_(std::move(config)) {}

ScoreServer::~ScoreServer() { Stop(); }

void ScoreServer::MakeServer() {
  server_ = std::make_unique<RequestServer>(RequestServer::Limits{kRequestReadSeconds, 5.0, kMaxBodyBytes});
  server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  server_->set_keep_alive_timeout(1);
  // The handler keeps a plain this pointer, so the object must outlive every worker; the
  // destructor sees to that through Stop.
  auto serve = [this](const httplib::Request& req, httplib::Response& res) {
    Reply r = Handle(req.method, req.path, req.body);
    res.status = r.status;
    res.set_content(r.text, "text/plain");
  };
  // The catch-all pattern sends each path to Handle, which then decides between 404 and 405
  // itself. PUT and DELETE are registered for the same reason.
  server_->Get(".*", serve);
  server_->Post(".*", serve);
  server_->Put(".*", serve);
  server_->Delete(".*", serve);
}

bool ScoreServer::Start(const std::string& host, int port) {
  // Stop leaves server_ set, so an object that has listened once cannot be started again; after a
  // failed bind server_ is cleared and another try is possible.
  if (server_) return false;
  MakeServer();
  host_ = host;
  startError_.clear();
  // Cleared first so that a failure which sets no errno is not explained by a stale one.
  errno = 0;
  // Both ways of binding are brought to one form: the real port on success, -1 on failure.
  port_ = port == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port) ? port : -1);
  if (port_ <= 0) {
    const int why = errno;
    // The reason is copied before the text is built, since building strings may change errno. With
    // no errno the message ends after the port.
    startError_ = "cannot listen on " + host + " port " + std::to_string(port) +
                  (why == EADDRINUSE ? ": the port is in use" : why ? std::string(": ") + std::strerror(why) : "");
    server_.reset();
    return false;
  }
  // The library listens with a backlog of 5, which drops connections in a burst.
  if (server_->listenSocket() >= 0) ::listen(server_->listenSocket(), kListenBacklog);
  // Binding is already done on the caller's thread, so port_ is known and a bind error has been
  // returned; this thread just runs the accept loop.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  return true;
}

// Stopping comes before joining, because the thread stays in its accept loop until told to end. A
// second call finds nothing to join, so the destructor may follow an explicit Stop.
void ScoreServer::Stop() {
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string ScoreServer::BaseUrl() const {
  return "http://" + host_ + ":" + std::to_string(port_) + kPrefix;
}

// Unreadable lines are counted and logged but do not fail the call; the readable rows still go to
// the database.
int64_t ScoreServer::SeedFromFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read the seed file " + path;
    return -1;
  }
  std::stringstream text;
  text << in.rdbuf();
  int32_t skipped = 0;
  std::vector<CaptureRow> rows = OpponentSeed::Parse(text.str(), skipped);
  if (skipped > 0) platform::Log::Warningf("score-server: {} unreadable seed line(s) skipped", skipped);
  return db_->SeedCapture(rows);
}

Reply ScoreServer::Handle(const std::string& method, const std::string& path, const std::string& body) {
  if (!path.starts_with(kPrefix)) return {404, "error no such script"};
  // For "/pelmo/android/version.txt" this leaves "android/version.txt", the form in which names
  // are compared below.
  const std::string name = path.substr(std::string_view(kPrefix).size());
  const bool get = method == "GET";
  const bool post = method == "POST";
  // These replies come from config_ alone, so they work even while the store is failing.
  if (name == "android/version.txt" || name == "ios/version.txt" || name == PathOf(Protocol::kNetworkCheck)) {
    if (!get) return {405, "error use GET"};
    return {200, name.ends_with(".txt") ? config_.versionText : config_.identity};
  }
  // Handle can be called without the transport, so the limit is checked here as well.
  if (body.size() > kMaxBodyBytes) return Refused(413, name, "form too large");
  std::string why;
  // A failing store logs an error once, then warnings until it takes a
  // submit again; the client gets a 500 each time.
  auto store = [&](bool ok) -> Reply {
    if (ok) {
      // exchange returns the old value in one atomic step, so when several workers succeed
      // together just one of them logs the recovery.
      if (storeFailing_.exchange(false)) platform::Log::Info("score-server: the store takes submits again");
      return {200, "ok"};
    }
    if (!storeFailing_.exchange(true))
      platform::Log::Errorf("score-server: cannot store a {}: {}", name, db_->lastError());
    else
      platform::Log::Warningf("score-server: still cannot store: a {}: {}", name, db_->lastError());
    return {500, "error store"};
  };
  auto isScript = [&](std::string_view script) { return name == PathOf(script); };

  try {
    for (int32_t b = 0; b < Protocol::kBoardCount; ++b) {
      const auto& scripts = Protocol::kBoardScripts[b];
      const Board board = static_cast<Board>(b);
      if (isScript(scripts.submit)) {
        if (!post) return {405, "error use POST"};
        auto form = ScoreForm::Read(body, {"id", "score", "name", "ceoid", "countryid", "value"}, why);
        BoardRow row;
        // The null check must stay first, as the others use form. Evaluation stops at the first
        // failure, so why describes that one and the half-filled row is dropped.
        if (!form || !form->Integer("id", 1, INT64_MAX, row.id, why) ||
            !form->Int32("score", INT32_MIN, INT32_MAX, row.score, why) || !form->Name("name", row.name, why) ||
            !form->Int32("ceoid", 0, kMaxIcon, row.icon, why) ||
            !form->Int32("countryid", 0, kMaxCountry, row.country, why))
          return Refused(400, name, why);
        // The signature is computed from the parsed numbers, not from the text sent, so it can be
        // checked only after the fields are read. It comes before the store call, so a refused
        // submit writes nothing.
        if (form->Text("value") != Protocol::SignatureOf(row.score, config_.salt, row.id))
          return Refused(403, name, "bad signature");
        return store(db_->SubmitBoard(board, row));
      }
      if (isScript(scripts.list)) {
        if (!post) return {405, "error use POST"};
        auto form = ScoreForm::Read(body, {"countryid"}, why);
        int32_t country = 0;
        // Country -1 is accepted for reading although no submit can store it, since submits start
        // at 0.
        if (!form || !form->Int32("countryid", -1, kMaxCountry, country, why)) return Refused(400, name, why);
        return {200, ReplyOf(db_->TopBoard(board, country, config_.listRows))};
      }
      if (isScript(scripts.myRank)) {
        if (!post) return {405, "error use POST"};
        auto form = ScoreForm::Read(body, {"countryid", "myscore"}, why);
        int32_t country = 0, score = 0;
        if (!form || !form->Int32("countryid", -1, kMaxCountry, country, why) ||
            !form->Int32("myscore", INT32_MIN, INT32_MAX, score, why))
          return Refused(400, name, why);
        return {200, std::to_string(db_->BoardRank(board, country, score))};
      }
    }
    if (isScript(Protocol::kCaptureSubmit)) {
      if (!post) return {405, "error use POST"};
      auto form = ScoreForm::Read(body,
                                  {"id", "name", "defensepower", "attackscore", "ceoid", "countryid", "level",
                                   "teamids", "teamlevels", "bosslevel", "equipmentids", "value"},
                                  why);
      CaptureRow row;
      if (!form || !form->Integer("id", 1, INT64_MAX, row.id, why) || !form->Name("name", row.name, why) ||
          !form->Int32("defensepower", 0, game::Formula::maxCaptureTeamDp, row.defensePower, why) ||
          !form->Int32("attackscore", 0, INT32_MAX, row.attackScore, why) ||
          !form->Int32("ceoid", 0, kMaxIcon, row.icon, why) ||
          !form->Int32("countryid", 0, kMaxCountry, row.country, why) ||
          !form->Int32("level", 1, game::Formula::maxCharacterLevel, row.level, why) ||
          !form->List4("teamids", -1, Protocol::kMaxTeamId, row.teamIds, why) ||
          !form->List4("teamlevels", 1, game::Formula::maxCaptureDefenderLevel, row.teamLevels, why) ||
          !form->Int32("bosslevel", 1, game::Formula::maxCaptureBossLevel, row.bossLevel, why) ||
          !form->List4("equipmentids", 0, 9999, row.equipmentIds, why))
        return Refused(400, name, why);
      // Adding as unsigned makes a large sum wrap instead of overflowing: 1 + 2147483647 becomes
      // -2147483648, and that is the number signed.
      const int32_t signedSum =
          static_cast<int32_t>(static_cast<uint32_t>(row.defensePower) + static_cast<uint32_t>(row.attackScore));
      if (form->Text("value") != Protocol::SignatureOf(signedSum, config_.salt, row.id))
        return Refused(403, name, "bad signature");
      return store(db_->SubmitCapture(row));
    }
    for (int32_t sub = 0; sub < 2; ++sub) {
      // The index picks the script names and, through this flag, which capture ranking the
      // database is asked for.
      const bool defenders = sub == Protocol::kDefenderBoard;
      if (isScript(Protocol::CaptureListScript(sub))) {
        if (!post) return {405, "error use POST"};
        auto form = ScoreForm::Read(body, {"countryid"}, why);
        int32_t country = 0;
        if (!form || !form->Int32("countryid", -1, kMaxCountry, country, why)) return Refused(400, name, why);
        return {200, ReplyOf(db_->TopCapture(defenders, country, config_.listRows))};
      }
      if (isScript(Protocol::CaptureMyRankScript(sub))) {
        if (!post) return {405, "error use POST"};
        auto form = ScoreForm::Read(body, {"countryid", "myscore"}, why);
        int32_t country = 0, score = 0;
        if (!form || !form->Int32("countryid", -1, kMaxCountry, country, why) ||
            !form->Int32("myscore", INT32_MIN, INT32_MAX, score, why))
          return Refused(400, name, why);
        return {200, std::to_string(db_->CaptureRank(defenders, country, score))};
      }
    }
    if (isScript(Protocol::kFindEnemy)) {
      if (!post) return {405, "error use POST"};
      auto form = ScoreForm::Read(body, {"playerid", "level"}, why);
      int64_t player = 0;
      int32_t level = 0;
      // Player 0 is allowed here, unlike in a submit, and any 32-bit level passes through to the
      // database unchanged.
      if (!form || !form->Integer("playerid", 0, INT64_MAX, player, why) ||
          !form->Int32("level", INT32_MIN, INT32_MAX, level, why))
        return Refused(400, name, why);
      return {200, ReplyOf(db_->FindEnemies(player, level, config_.enemyRows))};
    }
  } catch (const std::exception& e) {
    // The exception's text goes to the log alone; the client gets a fixed line, and the worker
    // goes on serving.
    platform::Log::Errorf("score-server: {} failed: {}", name, e.what());
    return {500, "error server"};
  }
  return {404, "error no such script"};
}

}  // namespace scoreserver
