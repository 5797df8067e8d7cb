#pragma once
// The score server the game talks to: the scripts, form fields and reply
// forms of the game's score-server protocol over HTTP (cpp-httplib), on a
// ScoreDatabase. Submits are checked against their `value` signature and
// every field is checked for form, range and length; a refused request gets
// a non-200 status with a one-line "error ..." text, which the game treats
// as a failed exchange. It also serves the version text and the network
// check. Serves many clients at once (httplib's worker threads).
//
// The signature only keeps honest clients honest: the salt ships inside
// every copy of the game, so it is no security guarantee.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ScoreDatabase.h"

namespace scoreserver {

class RequestServer;

struct ScoreServerConfig {
  std::string salt;          // the signing salt (never logged)
  std::string identity;      // the network check's reply
  std::string versionText;   // served as android/ and ios/version.txt
  int32_t listRows = 50;     // rows of a list reply
  int32_t enemyRows = 8;     // rows of a find-enemy reply
};

class ScoreServer {
 public:
  static constexpr const char* kPrefix = "/pelmo/";
  static constexpr size_t kMaxBodyBytes = 4096;
  static constexpr const char* kDatabaseFile = "scores.db";
  static constexpr int kListenBacklog = 1024;
  static constexpr int kWorkers = 16;
  // The longest one request's read may take, first byte to last.
  static constexpr double kRequestReadSeconds = 3.0;

  struct Reply {
    int status = 200;
    std::string text;
  };

  // The settings' salt and identity; the version text is `version` when it
  // reads as a version no newer than the game's, else the game's own.
  static ScoreServerConfig ConfigFromSettings(const std::string& version = "");
  // The version text served: never newer than the game's, so the cover never
  // offers an update the server cannot know of.
  static std::string ServedVersion(const std::string& wanted, const std::string& gameVersion);

  // Opens (or creates) the store; nullptr with `error` set.
  static std::unique_ptr<ScoreServer> Create(const std::string& dbPath, ScoreServerConfig config, std::string& error);
  // The runner's: the store in the data folder, seeded from the repository's
  // seed file, listening on an ephemeral loopback port. A damaged store is
  // kept aside (KeepAside, one error logged) and a fresh one made; nullptr
  // with `error` set when no store opens or no port is had.
  static std::unique_ptr<ScoreServer> StartEmbedded(const std::string& dataFolder, std::string& error);
  // Renames a store and its journal files to `<path>.damaged-<n>` (the first
  // free n), so nothing of it is lost and a fresh store can take its place.
  static bool KeepAside(const std::string& path, std::string& kept, std::string& error);
  ~ScoreServer();
  ScoreServer(const ScoreServer&) = delete;
  ScoreServer& operator=(const ScoreServer&) = delete;

  // Listens on its own thread; port 0 picks a free one. False when it cannot
  // bind (a port in use included), with startError() saying why.
  bool Start(const std::string& host, int port);
  const std::string& startError() const { return startError_; }
  void Stop();
  int port() const { return port_; }
  // "http://127.0.0.1:<port>/pelmo/"
  std::string BaseUrl() const;

  // One request without the transport: the method, the path (without the
  // query) and the form body.
  Reply Handle(const std::string& method, const std::string& path, const std::string& body);

  ScoreDatabase& database() { return *db_; }
  // Seed rows from a file (one capture row a line); the number added, or -1
  // when the file cannot be read.
  int64_t SeedFromFile(const std::string& path, std::string& error);

 private:
  ScoreServer(std::unique_ptr<ScoreDatabase> db, ScoreServerConfig config);
  void MakeServer();

  std::unique_ptr<ScoreDatabase> db_;
  ScoreServerConfig config_;
  std::unique_ptr<RequestServer> server_;
  std::thread thread_;
  int port_ = 0;
  std::string startError_;
  std::atomic<bool> storeFailing_{false};
  std::string host_ = "127.0.0.1";
};

}  // namespace scoreserver
