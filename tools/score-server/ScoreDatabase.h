#pragma once
// The score server's store: players, their leaderboard scores and their
// capture teams in one SQLite file (WAL journal, full sync), with a schema
// version table. Every statement is prepared once with bound parameters, so
// no name or field can change a query. A submit is one transaction: once it
// returns true the row survives a kill of the process at any moment.
// Thread-safe (one connection behind a mutex).
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ScoreRows.h"

struct sqlite3;

namespace scoreserver {

class ScoreDatabase {
 public:
  static constexpr int32_t kSchemaVersion = 1;
  static constexpr int kBusyMilliseconds = 5000;

  // Why a store did not open: damaged (no database, or a corrupt one) or
  // anything else (unwritable, locked, full, a newer schema).
  enum class OpenFault { kNone, kDamaged, kOther };

  // Opens or creates the file; nullptr with `error` set when it cannot be
  // opened, is no database, was written by a newer schema, or cannot be
  // written: a store that takes no submit is refused at the start, never
  // served with an error on every submit. A journal file the server cannot
  // write is refused before the store is touched (a read-only shared-memory
  // file would kill the process on its first write).
  static std::unique_ptr<ScoreDatabase> Open(const std::string& path, std::string& error);
  static std::unique_ptr<ScoreDatabase> Open(const std::string& path, std::string& error, OpenFault& fault);
  // SQLite's quick check of every page; false with `error` set when damaged.
  bool QuickCheck(std::string& error);
  ~ScoreDatabase();
  ScoreDatabase(const ScoreDatabase&) = delete;
  ScoreDatabase& operator=(const ScoreDatabase&) = delete;

  // The player's name, icon and country are refreshed with each submit.
  bool SubmitBoard(Board board, const BoardRow& row);
  bool SubmitCapture(const CaptureRow& row);
  // Capture rows that are not there yet (an existing player keeps his own),
  // and their players, in one transaction; the number added.
  int64_t SeedCapture(const std::vector<CaptureRow>& rows);
  // Many board rows in one transaction (filling a store for a benchmark).
  bool AddBoardRows(Board board, const std::vector<BoardRow>& rows);

  // The best `limit` rows, highest score first (ties by id); country -1 for
  // the world.
  std::vector<BoardRow> TopBoard(Board board, int32_t country, int32_t limit);
  // 1 + the number of rows in scope with a higher score.
  int64_t BoardRank(Board board, int32_t country, int32_t score);
  std::vector<CaptureRow> TopCapture(bool defenders, int32_t country, int32_t limit);
  int64_t CaptureRank(bool defenders, int32_t country, int32_t score);
  // Capture teams other than the player's, closest in level first (ties: the
  // lower level; both walks follow the level index, so no sort).
  std::vector<CaptureRow> FindEnemies(int64_t playerId, int32_t level, int32_t limit);

  int64_t BoardRowCount(Board board);
  int64_t CaptureRowCount();
  const std::string& lastError() const { return lastError_; }

 private:
  class Statement;
  explicit ScoreDatabase(sqlite3* db);
  bool Exec(const char* sql);
  bool Prepare();
  bool UpsertPlayer(int64_t id, const std::string& name, int32_t icon, int32_t country);
  bool UpsertCapture(const CaptureRow& row, bool keepExisting, bool& added);
  std::vector<CaptureRow> ReadCaptureRows(Statement& s);
  void Fail(const char* what);

  sqlite3* db_ = nullptr;
  std::mutex mutex_;
  std::string lastError_;
  int lastCode_ = 0;
  std::vector<std::unique_ptr<Statement>> statements_;
  Statement* begin_ = nullptr;
  Statement* commit_ = nullptr;
  Statement* rollback_ = nullptr;
  Statement* upsertPlayer_ = nullptr;
  Statement* insertPlayer_ = nullptr;
  Statement* upsertScore_ = nullptr;
  Statement* upsertCapture_ = nullptr;
  Statement* insertCapture_ = nullptr;
  Statement* topBoardWorld_ = nullptr;
  Statement* topBoardCountry_ = nullptr;
  Statement* rankBoardWorld_ = nullptr;
  Statement* rankBoardCountry_ = nullptr;
  Statement* topCapture_[2][2] = {};   // [defenders][by country]
  Statement* rankCapture_[2][2] = {};  // [defenders][by country]
  Statement* enemiesBelow_ = nullptr;
  Statement* enemiesAbove_ = nullptr;
  Statement* countBoard_ = nullptr;
  Statement* countCapture_ = nullptr;
};

}  // namespace scoreserver
