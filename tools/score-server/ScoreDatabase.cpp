/*
 * Keeps players, board scores and capture teams in one SQLite connection and answers top lists,
 * ranks and opponent searches from it. Open checks that the store can be written, creates the
 * tables, settles the schema version and prepares the shared statements before it hands the object
 * out. After that each public query or submit takes the mutex, binds a shared statement, steps it
 * and resets it, so the next caller finds it idle. Writes run between begin_ and commit_, with the
 * player's row written before the row that refers to it. A failed write records its error first
 * and rolls back second.
 */
#include "ScoreDatabase.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace scoreserver {

// One prepared statement; every use binds afresh and resets afterwards.
class ScoreDatabase::Statement {
 public:
  // A failed prepare leaves s_ null and ok_ false, and finalizing a null statement does nothing,
  // so the destructor needs no check. The persistent flag tells SQLite that the statement will be
  // kept and reused for long.
  Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s_, nullptr) == SQLITE_OK; }
  ~Statement() { sqlite3_finalize(s_); }
  bool ok() const { return ok_; }
  // Parameters count from 1, while the result columns read by Int and Text count from 0. Returning
  // the statement lets calls be chained.
  Statement& Bind(int i, int64_t v) {
    sqlite3_bind_int64(s_, i, v);
    return *this;
  }
  // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the string may go away before the
  // statement is stepped.
  Statement& Bind(int i, const std::string& v) {
    sqlite3_bind_text(s_, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step() { return sqlite3_step(s_); }
  int64_t Int(int col) { return sqlite3_column_int64(s_, col); }
  int32_t Int32(int col) { return static_cast<int32_t>(sqlite3_column_int64(s_, col)); }
  std::string Text(int col) {
    // The text is fetched before its byte count, because fetching may convert the value and change
    // its length. A NULL column reads as an empty string.
    const unsigned char* t = sqlite3_column_text(s_, col);
    return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(s_, col))) : std::string();
  }
  // Ends the statement's hold on the database and sets its parameters back to NULL, so a value
  // from an earlier use cannot slip into the next one.
  void Reset() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  // Runs a statement that returns no rows.
  bool Run() {
    // The result is kept before the reset. The reset leaves a step's error on the connection, so
    // the caller can still record it with Fail.
    int rc = Step();
    Reset();
    return rc == SQLITE_DONE;
  }

 private:
  sqlite3_stmt* s_ = nullptr;
  bool ok_ = false;
};

namespace {

// Runs at every open, so each statement must be harmless on a store that already has its tables.
// The indexes repeat the filters and sort orders of the queries in Prepare; change one together
// with the other. Score and capture rows carry a country of their own, which lets one index cover
// both the country filter and the order.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS players (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  icon INTEGER NOT NULL,
  country INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS board_scores (
  board INTEGER NOT NULL,
  player_id INTEGER NOT NULL REFERENCES players(id),
  score INTEGER NOT NULL,
  country INTEGER NOT NULL,
  PRIMARY KEY (board, player_id)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS board_by_score ON board_scores (board, score DESC, player_id);
CREATE INDEX IF NOT EXISTS board_by_country ON board_scores (board, country, score DESC, player_id);
CREATE TABLE IF NOT EXISTS capture_teams (
  player_id INTEGER PRIMARY KEY REFERENCES players(id),
  defense INTEGER NOT NULL,
  attack INTEGER NOT NULL,
  country INTEGER NOT NULL,
  level INTEGER NOT NULL,
  t0 INTEGER NOT NULL, t1 INTEGER NOT NULL, t2 INTEGER NOT NULL, t3 INTEGER NOT NULL,
  l0 INTEGER NOT NULL, l1 INTEGER NOT NULL, l2 INTEGER NOT NULL, l3 INTEGER NOT NULL,
  boss INTEGER NOT NULL,
  e0 INTEGER NOT NULL, e1 INTEGER NOT NULL, e2 INTEGER NOT NULL, e3 INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS capture_by_attack ON capture_teams (attack DESC, player_id);
CREATE INDEX IF NOT EXISTS capture_by_defense ON capture_teams (defense DESC, player_id);
CREATE INDEX IF NOT EXISTS capture_by_country_attack ON capture_teams (country, attack DESC, player_id);
CREATE INDEX IF NOT EXISTS capture_by_country_defense ON capture_teams (country, defense DESC, player_id);
CREATE INDEX IF NOT EXISTS capture_by_level ON capture_teams (level, player_id);
)sql";

// ReadCaptureRows reads these columns by position, so a column added or moved here shifts its
// numbers. Name and icon come from the player's row, country from the capture row.
constexpr const char* kCaptureColumns =
    "c.player_id, p.name, c.defense, c.attack, p.icon, c.country, c.level, c.t0, c.t1, c.t2, c.t3, "
    "c.l0, c.l1, c.l2, c.l3, c.boss, c.e0, c.e1, c.e2, c.e3 "
    "FROM capture_teams c JOIN players p ON p.id = c.player_id ";

}  // namespace

// For callers that need only the message; the kind of fault is dropped.
std::unique_ptr<ScoreDatabase> ScoreDatabase::Open(const std::string& path, std::string& error) {
  OpenFault fault = OpenFault::kNone;
  return Open(path, error, fault);
}

std::unique_ptr<ScoreDatabase> ScoreDatabase::Open(const std::string& path, std::string& error, OpenFault& fault) {
  // Set first, so every early return reports a fault; only the last step before success changes it
  // to kNone.
  fault = OpenFault::kOther;
  // SQLite maps the shared-memory file; one it can only read faults the
  // process on the first write, so both journal files are tried first.
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string journal = path + suffix;
    // Opened without O_CREAT, so the probe leaves no file behind. A missing journal is normal for
    // a new or cleanly closed store, hence the exception for ENOENT below.
    int fd = ::open(journal.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
      ::close(fd);
    } else if (errno != ENOENT) {
      error = "cannot write the score database's journal file " + journal + ": " + std::strerror(errno);
      return nullptr;
    }
  }
  sqlite3* db = nullptr;
  // NOMUTEX turns off SQLite's own locking of the connection, which leaves mutex_ as its only
  // guard. Open itself takes no lock, as no other thread has the store yet.
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open can still return a handle, which holds the message and has to be closed.
    // Without a handle the text comes from the code alone, and closing null does nothing.
    error = "cannot open the score database " + path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close(db);
    return nullptr;
  }
  // From here the store owns the handle, and every early return closes it through the destructor.
  std::unique_ptr<ScoreDatabase> store(new ScoreDatabase(db));
  auto failed = [&](const std::string& what) {
    error = what + ": " + store->lastError_;
    // The low byte of an extended code is its primary code: 779, a corrupt index, gives 779 & 255
    // = 11, which is SQLITE_CORRUPT.
    const int code = store->lastCode_ & 0xff;
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) fault = OpenFault::kDamaged;
    return nullptr;
  };
  // SQLite opens a file it cannot write read-only, without a word.
  if (sqlite3_db_readonly(db, "main") == 1) {
    error = "the score database is read-only";
    return nullptr;
  }
  // Set before the first statement that may need a lock, so another writer is waited for instead
  // of failing the open at once.
  sqlite3_busy_timeout(db, kBusyMilliseconds);
  // WAL keeps readers off the writer; full sync makes a returned commit
  // durable even against a power cut, not only a killed process.
  if (!store->Exec("PRAGMA journal_mode=WAL") || !store->Exec("PRAGMA synchronous=FULL") ||
      !store->Exec("PRAGMA foreign_keys=ON"))
    return failed("cannot set up the score database");
  // A fresh store's tables in one commit: one sync, not one per table.
  if (!store->Exec((std::string("BEGIN IMMEDIATE;") + kSchema + "COMMIT;").c_str())) {
    // The batch may have stopped after its BEGIN, so the transaction is rolled back once the
    // message is copied. The rollback's own result is ignored, since it fails harmlessly when the
    // BEGIN was what failed.
    auto refused = failed("cannot set up the score database");
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return refused;
  }
  {
    Statement read(db, "SELECT MAX(version), COUNT(*) FROM schema_version");
    if (!read.ok() || read.Step() != SQLITE_ROW) {
      store->Fail("schema version");
      return failed("cannot read the score database's schema version");
    }
    // On an empty table MAX gives NULL, read here as 0, so the row count is what tells a new store
    // from a versioned one.
    int64_t version = read.Int(0), rows = read.Int(1);
    read.Reset();
    if (rows == 0) {
      Statement write(db, "INSERT INTO schema_version (version) VALUES (?1)");
      if (!write.ok() || !write.Bind(1, kSchemaVersion).Run()) {
        store->Fail("schema version");
        return failed("cannot write the score database's schema version");
      }
    } else if (version > kSchemaVersion) {
      error = "the score database was written by a newer server (schema " + std::to_string(version) + ")";
      return nullptr;
    }
  }
  // One committed write: a store whose journal cannot be written, that is
  // locked by another writer or sits on a full disk is refused here.
  if (!store->Exec("BEGIN IMMEDIATE; UPDATE schema_version SET version = version; COMMIT")) {
    auto refused = failed("cannot write the score database");
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return refused;
  }
  if (!store->Prepare()) return failed("cannot prepare the score database's statements");
  fault = OpenFault::kNone;
  return store;
}

// Holds the mutex for the whole check, so submits and queries wait until it ends. A sound store
// answers with the single row "ok"; otherwise the first row describes the damage, and later rows
// are not read.
bool ScoreDatabase::QuickCheck(std::string& error) {
  std::lock_guard lock(mutex_);
  Statement check(db_, "PRAGMA quick_check");
  std::string result;
  if (!check.ok()) {
    error = std::string("cannot check the score database: ") + sqlite3_errmsg(db_);
    return false;
  }
  int rc = check.Step();
  if (rc == SQLITE_ROW) result = check.Text(0);
  check.Reset();
  if (rc == SQLITE_ROW && result == "ok") return true;
  error = "the score database is damaged: " + (rc == SQLITE_ROW ? result : std::string(sqlite3_errmsg(db_)));
  return false;
}

ScoreDatabase::ScoreDatabase(sqlite3* db) : db_(db) {}

ScoreDatabase::~ScoreDatabase() {
  // The statements go first: sqlite3_close refuses a connection that still has unfinalized
  // statements and leaves it open.
  statements_.clear();
  sqlite3_close(db_);
}

// Accepts several statements in one string and stops at the first that fails, so a BEGIN ahead of
// it stays open for the caller to roll back.
bool ScoreDatabase::Exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  lastCode_ = sqlite3_extended_errcode(db_);
  lastError_ = message ? message : "unknown error";
  sqlite3_free(message);
  return false;
}

// Reads the connection's most recent error, so it must run before any further call on the
// connection, a rollback above all.
void ScoreDatabase::Fail(const char* what) {
  lastCode_ = sqlite3_extended_errcode(db_);
  lastError_ = std::string(what) + ": " + sqlite3_errmsg(db_);
}

// Needs the tables to exist, because SQLite resolves names while it prepares. statements_ owns the
// objects and the members only point at them; growth of the vector moves the owning pointers, not
// the statements.
bool ScoreDatabase::Prepare() {
  auto make = [this](const std::string& sql) -> Statement* {
    statements_.push_back(std::make_unique<Statement>(db_, sql.c_str()));
    if (!statements_.back()->ok()) {
      Fail(sql.c_str());
      return nullptr;
    }
    return statements_.back().get();
  };
  // IMMEDIATE takes the write lock at the start, so a busy store fails at the begin and not
  // halfway through a submit.
  begin_ = make("BEGIN IMMEDIATE");
  commit_ = make("COMMIT");
  rollback_ = make("ROLLBACK");
  upsertPlayer_ = make(
      "INSERT INTO players (id, name, icon, country) VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT (id) DO UPDATE SET name = excluded.name, icon = excluded.icon, country = excluded.country");
  insertPlayer_ = make("INSERT INTO players (id, name, icon, country) VALUES (?1, ?2, ?3, ?4) ON CONFLICT (id) DO NOTHING");
  // The newest score replaces the stored one even when it is lower; no maximum is taken here.
  upsertScore_ = make(
      "INSERT INTO board_scores (board, player_id, score, country) VALUES (?1, ?2, ?3, ?4) "
      "ON CONFLICT (board, player_id) DO UPDATE SET score = excluded.score, country = excluded.country");
  const std::string captureInsert =
      "INSERT INTO capture_teams (player_id, defense, attack, country, level, t0, t1, t2, t3, l0, l1, l2, l3, boss, "
      "e0, e1, e2, e3) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18) ";
  upsertCapture_ = make(captureInsert +
                        "ON CONFLICT (player_id) DO UPDATE SET defense = excluded.defense, attack = excluded.attack, "
                        "country = excluded.country, level = excluded.level, t0 = excluded.t0, t1 = excluded.t1, "
                        "t2 = excluded.t2, t3 = excluded.t3, l0 = excluded.l0, l1 = excluded.l1, l2 = excluded.l2, "
                        "l3 = excluded.l3, boss = excluded.boss, e0 = excluded.e0, e1 = excluded.e1, "
                        "e2 = excluded.e2, e3 = excluded.e3");
  insertCapture_ = make(captureInsert + "ON CONFLICT (player_id) DO NOTHING");
  const std::string boardTop =
      "SELECT s.player_id, p.name, s.score, p.icon, s.country FROM board_scores s JOIN players p ON p.id = s.player_id ";
  // Country is the last parameter, ?3, so the world and country forms share their first two
  // bindings.
  topBoardWorld_ = make(boardTop + "WHERE s.board = ?1 ORDER BY s.score DESC, s.player_id LIMIT ?2");
  topBoardCountry_ =
      make(boardTop + "WHERE s.board = ?1 AND s.country = ?3 ORDER BY s.score DESC, s.player_id LIMIT ?2");
  rankBoardWorld_ = make("SELECT COUNT(*) FROM board_scores WHERE board = ?1 AND score > ?2");
  rankBoardCountry_ = make("SELECT COUNT(*) FROM board_scores WHERE board = ?1 AND country = ?3 AND score > ?2");
  // A column name cannot be a bound parameter, so it is joined into the text, from these two
  // literals only. Index 0 ranks by attack and 1 by defense, matching the bool that TopCapture and
  // CaptureRank use as an index.
  for (int d = 0; d < 2; ++d) {
    const std::string column = d ? "defense" : "attack";
    topCapture_[d][0] = make(std::string("SELECT ") + kCaptureColumns + "ORDER BY c." + column +
                             " DESC, c.player_id LIMIT ?1");
    topCapture_[d][1] = make(std::string("SELECT ") + kCaptureColumns + "WHERE c.country = ?2 ORDER BY c." + column +
                             " DESC, c.player_id LIMIT ?1");
    rankCapture_[d][0] = make("SELECT COUNT(*) FROM capture_teams WHERE " + column + " > ?1");
    rankCapture_[d][1] = make("SELECT COUNT(*) FROM capture_teams WHERE country = ?2 AND " + column + " > ?1");
  }
  enemiesBelow_ = make(std::string("SELECT ") + kCaptureColumns +
                       "WHERE c.level <= ?1 AND c.player_id != ?2 ORDER BY c.level DESC, c.player_id DESC LIMIT ?3");
  enemiesAbove_ = make(std::string("SELECT ") + kCaptureColumns +
                       "WHERE c.level > ?1 AND c.player_id != ?2 ORDER BY c.level, c.player_id LIMIT ?3");
  countBoard_ = make("SELECT COUNT(*) FROM board_scores WHERE board = ?1");
  countCapture_ = make("SELECT COUNT(*) FROM capture_teams");
  for (const auto& s : statements_)
    if (!s->ok()) return false;
  return true;
}

// The caller holds the mutex and has a transaction open. Foreign keys are enforced, so this must
// come before the player's score or capture row.
bool ScoreDatabase::UpsertPlayer(int64_t id, const std::string& name, int32_t icon, int32_t country) {
  return upsertPlayer_->Bind(1, id).Bind(2, name).Bind(3, icon).Bind(4, country).Run();
}

bool ScoreDatabase::SubmitBoard(Board board, const BoardRow& row) {
  std::lock_guard lock(mutex_);
  if (!begin_->Run()) return Fail("begin"), false;
  bool ok = UpsertPlayer(row.id, row.name, row.icon, row.country) &&
            upsertScore_->Bind(1, int32_t(board)).Bind(2, row.id).Bind(3, row.score).Bind(4, row.country).Run();
  if (ok && commit_->Run()) return true;
  Fail("board submit");
  // Without this a failed submit would leave the transaction open, and the next BEGIN on this
  // connection would fail.
  rollback_->Run();
  return false;
}

// Runs inside the caller's transaction, after the player's row exists. With keepExisting a stored
// team is left alone and `added` is false; without it, `added` is true for an update as well as an
// insert.
bool ScoreDatabase::UpsertCapture(const CaptureRow& row, bool keepExisting, bool& added) {
  Statement& s = keepExisting ? *insertCapture_ : *upsertCapture_;
  s.Bind(1, row.id).Bind(2, row.defensePower).Bind(3, row.attackScore).Bind(4, row.country).Bind(5, row.level);
  for (int i = 0; i < 4; ++i) {
    // The three groups of four fill parameters 6 to 9, 10 to 13 and 15 to 18; 14, between the last
    // two, is the boss level.
    s.Bind(6 + i, row.teamIds[size_t(i)]);
    s.Bind(10 + i, row.teamLevels[size_t(i)]);
    s.Bind(15 + i, row.equipmentIds[size_t(i)]);
  }
  s.Bind(14, row.bossLevel);
  if (!s.Run()) return false;
  added = sqlite3_changes(db_) > 0;
  return true;
}

bool ScoreDatabase::SubmitCapture(const CaptureRow& row) {
  std::lock_guard lock(mutex_);
  if (!begin_->Run()) return Fail("begin"), false;
  bool added = false;
  bool ok = UpsertPlayer(row.id, row.name, row.icon, row.country) && UpsertCapture(row, false, added);
  if (ok && commit_->Run()) return true;
  Fail("capture submit");
  rollback_->Run();
  return false;
}

// All or nothing: one failing row rolls back those before it. A result of 0 therefore means either
// a failure or that every team was already there.
int64_t ScoreDatabase::SeedCapture(const std::vector<CaptureRow>& rows) {
  std::lock_guard lock(mutex_);
  if (!begin_->Run()) return Fail("begin"), 0;
  int64_t count = 0;
  for (const auto& row : rows) {
    bool added = false;
    if (!insertPlayer_->Bind(1, row.id).Bind(2, row.name).Bind(3, row.icon).Bind(4, row.country).Run() ||
        !UpsertCapture(row, true, added)) {
      Fail("seed");
      rollback_->Run();
      return 0;
    }
    // Adds 1 or 0: of three rows whose second player already has a team, the count is 2.
    count += added;
  }
  if (commit_->Run()) return count;
  Fail("seed");
  rollback_->Run();
  return 0;
}

// When a player appears twice, the later row wins. An empty list commits an empty transaction and
// returns true.
bool ScoreDatabase::AddBoardRows(Board board, const std::vector<BoardRow>& rows) {
  std::lock_guard lock(mutex_);
  if (!begin_->Run()) return Fail("begin"), false;
  for (const auto& row : rows) {
    if (!UpsertPlayer(row.id, row.name, row.icon, row.country) ||
        !upsertScore_->Bind(1, int32_t(board)).Bind(2, row.id).Bind(3, row.score).Bind(4, row.country).Run()) {
      Fail("board rows");
      rollback_->Run();
      return false;
    }
  }
  if (commit_->Run()) return true;
  Fail("board rows");
  rollback_->Run();
  return false;
}

std::vector<BoardRow> ScoreDatabase::TopBoard(Board board, int32_t country, int32_t limit) {
  std::lock_guard lock(mutex_);
  // Only a negative country means the world; 0 is a filter like any other number.
  Statement& s = country < 0 ? *topBoardWorld_ : *topBoardCountry_;
  s.Bind(1, int32_t(board)).Bind(2, limit);
  if (country >= 0) s.Bind(3, country);
  std::vector<BoardRow> rows;
  while (s.Step() == SQLITE_ROW) rows.push_back({s.Int(0), s.Text(1), s.Int32(2), s.Int32(3), s.Int32(4)});
  s.Reset();
  return rows;
}

int64_t ScoreDatabase::BoardRank(Board board, int32_t country, int32_t score) {
  std::lock_guard lock(mutex_);
  Statement& s = country < 0 ? *rankBoardWorld_ : *rankBoardCountry_;
  s.Bind(1, int32_t(board)).Bind(2, score);
  if (country >= 0) s.Bind(3, country);
  int64_t above = s.Step() == SQLITE_ROW ? s.Int(0) : 0;
  s.Reset();
  // Only strictly higher scores count, so equal scores share a rank: with 90, 80 and 80 stored, 80
  // ranks 2.
  return above + 1;
}

// Expects a statement selecting kCaptureColumns, already bound, and resets it when done. The
// caller holds the mutex.
std::vector<CaptureRow> ScoreDatabase::ReadCaptureRows(Statement& s) {
  std::vector<CaptureRow> rows;
  while (s.Step() == SQLITE_ROW) {
    CaptureRow r;
    r.id = s.Int(0);
    r.name = s.Text(1);
    r.defensePower = s.Int32(2);
    r.attackScore = s.Int32(3);
    r.icon = s.Int32(4);
    r.country = s.Int32(5);
    r.level = s.Int32(6);
    for (int i = 0; i < 4; ++i) {
      // Positions follow the select list, not the insert: name and icon come along, so the team
      // starts at 7 where its first parameter is 6.
      r.teamIds[size_t(i)] = s.Int32(7 + i);
      r.teamLevels[size_t(i)] = s.Int32(11 + i);
      r.equipmentIds[size_t(i)] = s.Int32(16 + i);
    }
    r.bossLevel = s.Int32(15);
    rows.push_back(std::move(r));
  }
  s.Reset();
  return rows;
}

std::vector<CaptureRow> ScoreDatabase::TopCapture(bool defenders, int32_t country, int32_t limit) {
  std::lock_guard lock(mutex_);
  Statement& s = *topCapture_[defenders][country >= 0];
  s.Bind(1, limit);
  if (country >= 0) s.Bind(2, country);
  return ReadCaptureRows(s);
}

int64_t ScoreDatabase::CaptureRank(bool defenders, int32_t country, int32_t score) {
  std::lock_guard lock(mutex_);
  Statement& s = *rankCapture_[defenders][country >= 0];
  s.Bind(1, score);
  if (country >= 0) s.Bind(2, country);
  int64_t above = s.Step() == SQLITE_ROW ? s.Int(0) : 0;
  s.Reset();
  return above + 1;
}

std::vector<CaptureRow> ScoreDatabase::FindEnemies(int64_t playerId, int32_t level, int32_t limit) {
  std::lock_guard lock(mutex_);
  // Teams of exactly this level fall in `below`. Each side fetches up to the full limit, because
  // the other may have none to give.
  std::vector<CaptureRow> below = ReadCaptureRows(enemiesBelow_->Bind(1, level).Bind(2, playerId).Bind(3, limit));
  std::vector<CaptureRow> above = ReadCaptureRows(enemiesAbove_->Bind(1, level).Bind(2, playerId).Bind(3, limit));
  std::vector<CaptureRow> out;
  size_t b = 0, a = 0;
  while (int32_t(out.size()) < limit && (b < below.size() || a < above.size())) {
    // Merges two lists that each run from nearest to farthest. For level 10 with 9 and 7 below and
    // 11 and 12 above, the order is 9 (a tie at 1), 11, 12, 7. The 64-bit differences cannot
    // overflow for any 32-bit levels.
    bool takeBelow = a >= above.size() ||
                     (b < below.size() && int64_t(level) - below[b].level <= int64_t(above[a].level) - level);
    out.push_back(takeBelow ? std::move(below[b++]) : std::move(above[a++]));
  }
  return out;
}

int64_t ScoreDatabase::BoardRowCount(Board board) {
  std::lock_guard lock(mutex_);
  countBoard_->Bind(1, int32_t(board));
  int64_t n = countBoard_->Step() == SQLITE_ROW ? countBoard_->Int(0) : 0;
  countBoard_->Reset();
  return n;
}

int64_t ScoreDatabase::CaptureRowCount() {
  std::lock_guard lock(mutex_);
  int64_t n = countCapture_->Step() == SQLITE_ROW ? countCapture_->Int(0) : 0;
  countCapture_->Reset();
  return n;
}

}  // namespace scoreserver
