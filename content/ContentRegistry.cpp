#include "ContentRegistry.h"

#include <fmt/format.h>

#include "CoverScene.h"
#include "GameScene.h"
#include "SoundContent.h"
#include "SpriteContent.h"
#include "app/GameStartUpManager.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Scenes.h"
#include "platform/device/SaveStore.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/sound/SoundOutput.h"
#include "rules/StaticHelper.h"
#include "profile/UserProfile.h"
#include "fx/texts/GameLanguageManager.h"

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
  platform::Scenes::Register(kCoverScene, BuildCoverScene);
  platform::Scenes::Register(kGameScene, BuildGameScene);
  RegisterSprites();
  RegisterSounds();
  RegisterCoverResources();
}

Summary Summarize() {
  Summary s;
  s.scenesLoaded = platform::Scenes::loadedHistory();
  if (auto* startUp = game::GameStartUpManager::instance.get()) {
    using Source = game::GameStartUpManager::ProfileSource;
    if (startUp->profileSource == Source::Created) s.profile = "new";
    if (startUp->profileSource == Source::Loaded)
      s.profile = game::StaticHelper::lastLoadSource == game::StaticHelper::LoadSource::BackupFile
                      ? "restored from backup"
                      : "loaded";
  }
  if (game::StaticHelper::GetUserProfile()) s.language = game::GameLanguageManager::getLanuageName();
  s.savesWritten = static_cast<int64_t>(platform::SaveWriters::Started());
  s.soundsPlayed = platform::SoundOutput::PlayedCount();
  s.soundsByClip = platform::SoundOutput::PlayedCounts();
  s.errorsLogged = platform::Log::Count(platform::LogLevel::Error);
  s.warningsLogged = platform::Log::Count(platform::LogLevel::Warning);
  return s;
}

std::string SummaryText(const Summary& s, double gameSeconds, int64_t frames, double fps) {
  std::string scenes;
  for (auto& n : s.scenesLoaded) {
    if (!scenes.empty()) scenes += ", ";
    scenes += n;
  }
  std::string clips;
  for (auto& [clip, n] : s.soundsByClip) clips += fmt::format("{}{} x{}", clips.empty() ? "" : ", ", clip, n);
  return fmt::format(
      "game-run summary\n"
      "  profile         {}\n"
      "  language        {}\n"
      "  scenes loaded   {}\n"
      "  saves written   {}\n"
      "  sounds played   {}{}\n"
      "  errors logged   {}\n"
      "  warnings logged {}\n"
      "  game time       {:.2f} s\n"
      "  frames          {}\n"
      "  frames/second   {:.0f}\n",
      s.profile, s.language.empty() ? "(none)" : s.language, scenes.empty() ? "(none)" : scenes, s.savesWritten,
      s.soundsPlayed, clips.empty() ? "" : " (" + clips + ")", s.errorsLogged, s.warningsLogged, gameSeconds, frames,
      fps);
}

std::string SummaryJson(const Summary& s, double gameSeconds, int64_t frames, double fps) {
  std::string scenes;
  for (auto& n : s.scenesLoaded) {
    if (!scenes.empty()) scenes += ',';
    scenes += JsonString(n);
  }
  std::string clips;
  for (auto& [clip, n] : s.soundsByClip) clips += fmt::format("{}{}:{}", clips.empty() ? "" : ",", JsonString(clip), n);
  return fmt::format(
      "{{\"profile\":{},\"language\":{},\"scenesLoaded\":[{}],\"savesWritten\":{},\"soundsPlayed\":{},"
      "\"soundsByClip\":{{{}}},\"errorsLogged\":{},\"warningsLogged\":{},\"gameSeconds\":{:.3f},"
      "\"frames\":{},\"framesPerSecond\":{:.1f}}}",
      JsonString(s.profile), JsonString(s.language), scenes, s.savesWritten, s.soundsPlayed, clips, s.errorsLogged,
      s.warningsLogged, gameSeconds, frames, fps);
}

}  // namespace content
