#include "ContentRegistry.h"

#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/Scenes.h"
#include "SpriteContent.h"

namespace content {

namespace {
std::string JsonString(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20)
          out += fmt::format("\\u{:04x}", c);
        else
          out += c;
    }
  }
  return out + "\"";
}
}  // namespace

void RegisterAll() {
  // The cover scene comes first: the game starts there.
  platform::Scenes::Register(kCoverScene, [] {});
  RegisterSprites();
}

Summary Summarize() {
  Summary s;
  s.scenesLoaded = platform::Scenes::loadedHistory();
  s.errorsLogged = platform::Log::Count(platform::LogLevel::Error);
  s.warningsLogged = platform::Log::Count(platform::LogLevel::Warning);
  return s;
}

std::string SummaryText(const Summary& s, double gameSeconds, int64_t frames, double fps) {
  std::string scenes;
  for (auto& n : s.scenesLoaded) scenes += (scenes.empty() ? "" : ", ") + n;
  return fmt::format(
      "game-run summary\n"
      "  scenes loaded   {}\n"
      "  errors logged   {}\n"
      "  warnings logged {}\n"
      "  game time       {:.2f} s\n"
      "  frames          {}\n"
      "  frames/second   {:.0f}\n",
      scenes.empty() ? "(none)" : scenes, s.errorsLogged, s.warningsLogged, gameSeconds, frames, fps);
}

std::string SummaryJson(const Summary& s, double gameSeconds, int64_t frames, double fps) {
  std::string scenes;
  for (auto& n : s.scenesLoaded) scenes += (scenes.empty() ? "" : ",") + JsonString(n);
  return fmt::format(
      "{{\"scenesLoaded\":[{}],\"errorsLogged\":{},\"warningsLogged\":{},\"gameSeconds\":{:.3f},"
      "\"frames\":{},\"framesPerSecond\":{:.1f}}}",
      scenes, s.errorsLogged, s.warningsLogged, gameSeconds, frames, fps);
}

}  // namespace content
