#pragma once
// The stand-in content the headless game runs on: scenes, templates and
// resources registered under the names and paths the game asks for.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "WorldPlayer.h"
#include "app/AppKeys.h"

namespace content {

// Scene names, in one place (the game's own).
inline constexpr const char* kCoverScene = game::AppKeys::CoverScene.data();
inline constexpr const char* kGameScene = game::AppKeys::GameScene.data();

// Registers every scene, template and resource. The first scene registered
// is where the runner starts.
void RegisterAll();

struct Summary {
  std::vector<std::string> scenesLoaded;
  // "new", "loaded", "restored from backup", or "none" before start-up ran.
  std::string profile = "none";
  std::string language;
  int64_t savesWritten = 0;
  int64_t soundsPlayed = 0;
  std::vector<std::pair<std::string, int64_t>> soundsByClip;
  int64_t errorsLogged = 0;
  int64_t warningsLogged = 0;
  // MD5 of the current profile's save bytes (before encryption); empty without a profile.
  std::string profileHash;
  // Each registered world's hash of its live state, in registration order.
  std::vector<std::pair<std::string, std::string>> worldHashes;

  // Filled by the runner.
  std::string world;
  int64_t seed = 0;
  bool realtime = false;
  std::string startTime;  // the manual clock's start; empty in real time
  std::string stopReason;  // "seconds", "until", "quit" or "no game"
  std::string until;       // the goal asked for, or empty
  std::vector<WorldPlayer::SummaryLine> worldLines;
  double gameSeconds = 0;
  int64_t frames = 0;
  double framesPerSecond = 0;  // wall clock: the one field that differs between equal runs
};

// The game's part of the summary, read after the quit saves finished.
Summary Summarize();
std::string SummaryText(const Summary& s);
std::string SummaryJson(const Summary& s);

}  // namespace content
