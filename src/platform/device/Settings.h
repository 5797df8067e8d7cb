#pragma once
// The game's settings: secrets, addresses and switches, in one place.
// Each value comes from, later sources winning:
//   1. the default below;
//   2. the file "settings.txt" in the persistent data folder: "key=value"
//      lines, "#" starts a comment line, blank lines are skipped;
//   3. the environment: GAME_<key>, e.g. GAME_saveGameKey=...;
//   4. the command line: --set key=value (repeatable).
// Secret values (the save password, the signing key, the server address) are
// never logged: Describe() and every warning show only their keys.
// Thread-safe.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Settings {
 public:
  static constexpr std::string_view kFileName = "settings.txt";
  static constexpr std::string_view kEnvPrefix = "GAME_";

  // Keys and what they hold.
  static constexpr std::string_view kSaveGameKey = "saveGameKey";          // save password (secret)
  static constexpr std::string_view kScoreServerUrl = "scoreServerUrl";    // base address ending in "pelmo/" (secret)
  static constexpr std::string_view kScoreSigningKey = "scoreSigningKey";  // salt of score signatures (secret)
  static constexpr std::string_view kServerIdentity = "serverIdentity";    // number the network check expects
  static constexpr std::string_view kScoreServer = "scoreServer";          // the runner's: embedded or remote
  static constexpr std::string_view kStorePageUrl = "storePageUrl";
  static constexpr std::string_view kAdsGameId = "adsGameId";
  static constexpr std::string_view kAdsTestMode = "adsTestMode";      // true/false
  static constexpr std::string_view kAdsVideoReady = "adsVideoReady";  // stand-in: a video is ready
  static constexpr std::string_view kAdsResult = "adsResult";          // stand-in: finished, skipped or failed
  static constexpr std::string_view kHttpConnectTimeout = "httpConnectTimeout";  // seconds
  static constexpr std::string_view kHttpReadTimeout = "httpReadTimeout";        // seconds
  static constexpr std::string_view kHttpMaxReplyBytes = "httpMaxReplyBytes";    // larger replies fail
  static constexpr std::string_view kHttpCaFile = "httpCaFile";  // PEM trust anchors; empty: the system's
  static constexpr std::string_view kHttpDeadline = "httpDeadline";  // seconds per request; 0: connect + read
  // The headless runner's.
  static constexpr std::string_view kWorld = "world";          // city or shooter
  static constexpr std::string_view kSeed = "seed";            // the shared random generator's seed
  static constexpr std::string_view kStartTime = "startTime";  // ISO local time a deterministic run starts at
  static constexpr std::string_view kStage = "stage";            // the shooter run's first stage
  static constexpr std::string_view kDifficulty = "difficulty";  // the shooter run's difficulty, 1 to 3
  static constexpr std::string_view kStageKind = "stageKind";    // map, challenge or arena

  struct Entry {
    std::string_view key;
    std::string_view defaultValue;
    bool secret;
    std::string_view meaning;
  };
  // Every known setting with its default, in a stable order (for the README and Describe).
  static const std::vector<Entry>& Known();

  // Back to defaults, then the file in the data folder, the environment and
  // the arguments. Unknown keys are kept (and warned about); bad lines are
  // skipped with a warning.
  static void Load(int argc = 0, const char* const* argv = nullptr);
  static void LoadFile(const std::string& path);
  static void ApplyEnvironment();
  static void ApplyArguments(int argc, const char* const* argv);
  // Defaults only.
  static void Reset();

  static void Set(std::string_view key, std::string_view value);
  // The value, or the default, or "" for an unknown key never set.
  static std::string Get(std::string_view key);
  // Typed reads; a value that does not parse logs a warning and gives the
  // default (or `fallback` when the default does not parse either).
  static int64_t GetInt(std::string_view key, int64_t fallback = 0);
  static double GetDouble(std::string_view key, double fallback = 0.0);
  static bool GetBool(std::string_view key, bool fallback = false);
  static bool IsSecret(std::string_view key);

  // "key=value" lines with secrets masked, for the log.
  static std::string Describe();

  static std::string saveGameKey() { return Get(kSaveGameKey); }
  static std::string scoreServerUrl() { return Get(kScoreServerUrl); }
  static std::string scoreSigningKey() { return Get(kScoreSigningKey); }
};

}  // namespace platform
