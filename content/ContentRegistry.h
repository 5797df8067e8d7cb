#pragma once
// The stand-in content the headless game runs on: scenes, templates and
// resources registered under the names and paths the game asks for.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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
};

Summary Summarize();
std::string SummaryText(const Summary& s, double gameSeconds, int64_t frames, double fps);
std::string SummaryJson(const Summary& s, double gameSeconds, int64_t frames, double fps);

}  // namespace content
