#pragma once
// The stand-in content the headless game runs on: scenes, templates and
// resources registered under the names and paths the game asks for.
#include <cstdint>
#include <string>
#include <vector>

namespace content {

// Scene names, in one place.
inline constexpr const char* kCoverScene = "Cover";
inline constexpr const char* kGameScene = "Game";

// Registers every scene, template and resource. The first scene registered
// is where the runner starts.
void RegisterAll();

struct Summary {
  std::vector<std::string> scenesLoaded;
  int64_t errorsLogged = 0;
  int64_t warningsLogged = 0;
};

Summary Summarize();
std::string SummaryText(const Summary& s, double gameSeconds, int64_t frames, double fps);
std::string SummaryJson(const Summary& s, double gameSeconds, int64_t frames, double fps);

}  // namespace content
