/*
 * Fills the registries the game looks things up in, and at the end of a run turns the live state
 * into one summary record. RegisterAll belongs before the first scene load, because scenes and
 * worlds are found by the names given here. Summarize reads the singletons and counters the run
 * left behind and leaves the runner's fields at their defaults. SummaryText and SummaryJson then
 * format a filled record without reading the game again, with the small helpers above them writing
 * strings and variant values.
 */
#include "ContentRegistry.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <variant>

#include "CityPlayer.h"
#include "CoverScene.h"
#include "GameScene.h"
#include "GameSceneParts.h"
#include "ShooterPlayer.h"
#include "SoundContent.h"
#include "SpriteContent.h"
#include "WorldNeeds.h"
#include "Worlds.h"
#include "app/GameStartUpManager.h"
#include "city/CityWorldScene.h"
#include "city/buildings/BuildingsContent.h"
#include "city/fx/CityFxContent.h"
#include "city/pvp/PvpContent.h"
#include "city/screens/ScreensContent.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Scenes.h"
#include "platform/device/Md5Hex.h"
#include "platform/device/SaveStore.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/sound/SoundOutput.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "shooter/DeveloperTestScene.h"
#include "shooter/HeliContent.h"
#include "shooter/ShooterRunContent.h"
#include "shooter/ShooterStage.h"
#include "shooter/actors/BossContent.h"
#include "shooter/actors/PoliceContent.h"
#include "shooter/actors/SmallBossContent.h"
#include "shooter/actors/StageActorsContent.h"
#include "shooter/base/BaseRoomContent.h"
#include "shooter/scenarios/StoryMissionPoints.h"
#include "shooter/scenarios/StoryMissionPointsLate.h"
#include "shooter/town/TownMapsContent.h"
#include "shooter/town/TownMissionsContent.h"
#include "shooter/town/TownStandsContent.h"
#include "shooter/town/TownTutorContent.h"
#include "world/StageGrounds.h"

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
        // The cast matters where char is signed: a UTF-8 byte such as 0xE7 would be negative
        // there, pass the test and be escaped as a control character.
        if (static_cast<unsigned char>(c) < 0x20)
          out += fmt::format("\\u{:04x}", c);
        else
          out += c;
    }
  }
  return out + "\"";
}

// Tries the integer, then the double, and takes what is left as a string. A further type in the
// variant needs its own branch here, or std::get throws.
std::string JsonValue(const WorldPlayer::Value& v) {
  if (auto* i = std::get_if<int64_t>(&v)) return fmt::format("{}", *i);
  // JSON has no way to write infinity or NaN, so those become null.
  if (auto* d = std::get_if<double>(&v)) return std::isfinite(*d) ? fmt::format("{}", *d) : "null";
  return JsonString(std::get<std::string>(v));
}

// Strings appear bare in the text summary. Numbers share the JSON form, so a value that is not
// finite reads null there too.
std::string TextValue(const WorldPlayer::Value& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return JsonValue(v);
}

}  // namespace

void RegisterAll() {
  RegisterServices();
  // The cover scene comes first: the game starts there.
  platform::Scenes::Register(kCoverScene, BuildCoverScene);
  platform::Scenes::Register(kGameScene, BuildGameScene);
  RegisterSprites();
  RegisterSounds();
  RegisterTownTutorContent();
  RegisterCoverResources();
  RegisterShooterRunTemplates();
  RegisterHeliTemplates();
  RegisterStageActorTemplates();
  RegisterPoliceTemplates();
  RegisterBossTemplates();
  RegisterSmallBossTemplates();
  RegisterStoryMissionPoints();
  RegisterTownMissions();
  RegisterStageGrounds();
  RegisterStoryMissionPointsLate();
  RegisterBaseRoomTemplates();
  RegisterBuildingsContent();
  RegisterCityFxContent();
  RegisterCityWorldTemplates();
  RegisterPvpContent();
  RegisterCityScreensContent();
  // BuildGameScene falls back to the entry named kCityWorld when the setting names an unknown
  // world, so this entry has to exist under that name.
  Worlds::Register(
      {kCityWorld, PlaceCityRoot, [] { return std::make_unique<CityPlayer>(); }, CityStateHash, CityNeeds});
  Worlds::Register({kShooterWorld, PlaceShooterRoot, [] { return std::make_unique<ShooterPlayer>(); },
                    ShooterStateHash, ShooterNeeds});
  // Stay below the two world entries: the last call wraps an entry, which must be registered by
  // then.
  RegisterTownMaps();
  RegisterTownStandsContent();
  // Wraps the entry again: the developers' test room is a shooter scene too.
  RegisterDeveloperTestScene();
}

// Works at any stage of a run: what has not come up yet keeps its default, such as profile "none"
// without a start-up manager, or an empty language and hash without a user profile.
Summary Summarize() {
  Summary s;
  s.scenesLoaded = platform::Scenes::loadedHistory();
  if (auto* startUp = game::GameStartUpManager::instance.get()) {
    using Source = game::GameStartUpManager::ProfileSource;
    if (startUp->profileSource == Source::Created) s.profile = "new";
    // Loaded alone does not tell which file was read, so the source of the last load decides the
    // wording: BackupFile gives "restored from backup", another source gives "loaded".
    if (startUp->profileSource == Source::Loaded)
      s.profile = game::StaticHelper::lastLoadSource == game::StaticHelper::LoadSource::BackupFile
                      ? "restored from backup"
                      : "loaded";
  }
  if (game::StaticHelper::GetUserProfile()) s.language = game::GameLanguageManager::getLanuageName();
  s.savesWritten = static_cast<int64_t>(platform::SaveWriters::Started());
  s.soundsPlayed = platform::SoundOutput::PlayedCount();
  s.soundsByClip = platform::SoundOutput::PlayedCounts();
  if (game::StaticHelper::GetUserProfile()) {
    // Encoding the profile may throw. The summary is still wanted then, so the failure is logged
    // and the hash stays empty.
    try {
      std::vector<uint8_t> bytes = game::StaticHelper::UserProfileToByteArray();
      s.profileHash = platform::Md5Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const std::exception& e) {
      platform::Log::Errorf("summary: the profile cannot be encoded: {}", e.what());
    }
  }
  // A world without a hash function still gets an entry, with an empty hash, so both outputs name
  // the registered worlds whether or not they were played.
  for (const auto& w : Worlds::All()) s.worldHashes.emplace_back(w.name, w.stateHash ? w.stateHash() : std::string());
  // The log is counted last so that an error raised while summarizing, such as a profile that
  // cannot be encoded, is in the total.
  s.errorsLogged = platform::Log::Count(platform::LogLevel::Error);
  s.warningsLogged = platform::Log::Count(platform::LogLevel::Warning);
  return s;
}

std::string SummaryText(const Summary& s) {
  std::string scenes;
  for (auto& n : s.scenesLoaded) {
    if (!scenes.empty()) scenes += ", ";
    scenes += n;
  }
  std::string clips;
  // The empty test runs before the append, so the first clip gets no separator: a played twice and
  // b once give "a x2, b x1".
  for (auto& [clip, n] : s.soundsByClip) clips += fmt::format("{}{} x{}", clips.empty() ? "" : ", ", clip, n);
  // The profile's hash shares the line with the label. The worlds follow on lines of their own,
  // indented 18 spaces to stand under the value column (2 of margin, 15 of label, 1 gap).
  std::string hashes = fmt::format("profile {}", s.profileHash.empty() ? "(none)" : s.profileHash);
  for (auto& [world, hash] : s.worldHashes)
    hashes += fmt::format("\n                  {} {}", world, hash.empty() ? "(none)" : hash);
  std::string worldLines;
  // The key is padded to 15 characters to match the fixed labels; a longer key is not cut but
  // pushes its value to the right.
  for (auto& line : s.worldLines) worldLines += fmt::format("  {:<15} {}\n", line.key, TextValue(line.value));
  // Only a stop by goal needs the goal beside it: until "x" prints "until x", while "quit" prints
  // as it is.
  std::string stopped = s.stopReason == "until" ? "until " + s.until : s.stopReason;
  return fmt::format(
      "game-run summary\n"
      "  world           {}\n"
      "  seed            {}\n"
      "  clock           {}\n"
      "  profile         {}\n"
      "  language        {}\n"
      "  scenes loaded   {}\n"
      "  saves written   {}\n"
      "  sounds played   {}{}\n"
      "  errors logged   {}\n"
      "  warnings logged {}\n"
      "{}"
      "  stopped by      {}\n"
      "  state hash      {}\n"
      "  game time       {:.2f} s\n"
      "  frames          {}\n"
      "  frames/second   {:.0f}\n",
      s.world, s.seed, s.realtime ? "device clock, wall pacing" : "manual from " + s.startTime, s.profile,
      s.language.empty() ? "(none)" : s.language, scenes.empty() ? "(none)" : scenes, s.savesWritten, s.soundsPlayed,
      clips.empty() ? "" : " (" + clips + ")", s.errorsLogged, s.warningsLogged, worldLines, stopped, hashes,
      s.gameSeconds, s.frames, s.framesPerSecond);
}

// Assembles one JSON object by hand. Text goes through JsonString, numbers and booleans go in
// bare, and the lists are joined beforehand. In the format string a doubled brace prints one
// brace, so the triple ones wrap a joined list in an object. The placeholders are matched by
// position, so a new field needs its argument at the same place in the list.
std::string SummaryJson(const Summary& s) {
  std::string scenes;
  for (auto& n : s.scenesLoaded) {
    if (!scenes.empty()) scenes += ',';
    scenes += JsonString(n);
  }
  std::string clips;
  for (auto& [clip, n] : s.soundsByClip) clips += fmt::format("{}{}:{}", clips.empty() ? "" : ",", JsonString(clip), n);
  // The profile comes first even when its hash is empty, so each world after it can start with a
  // comma unconditionally.
  std::string hashes = "\"profile\":" + JsonString(s.profileHash);
  for (auto& [world, hash] : s.worldHashes) hashes += "," + JsonString(world) + ":" + JsonString(hash);
  std::string worldLines;
  // Values keep their type here: an integer 5 stays 5, while the string "5" keeps its quotes.
  for (auto& line : s.worldLines)
    worldLines += fmt::format("{}{}:{}", worldLines.empty() ? "" : ",", JsonString(line.key), JsonValue(line.value));
  return fmt::format(
      "{{\"world\":{},\"seed\":{},\"realtime\":{},\"startTime\":{},\"profile\":{},\"language\":{},"
      "\"scenesLoaded\":[{}],\"savesWritten\":{},\"soundsPlayed\":{},\"soundsByClip\":{{{}}},\"errorsLogged\":{},"
      "\"warningsLogged\":{},\"worldSummary\":{{{}}},\"stopReason\":{},\"until\":{},\"stateHash\":{{{}}},"
      "\"gameSeconds\":{:.3f},\"frames\":{},\"framesPerSecond\":{:.1f}}}",
      JsonString(s.world), s.seed, s.realtime ? "true" : "false", JsonString(s.startTime), JsonString(s.profile),
      JsonString(s.language), scenes, s.savesWritten, s.soundsPlayed, clips, s.errorsLogged, s.warningsLogged,
      worldLines, JsonString(s.stopReason), JsonString(s.until), hashes, s.gameSeconds, s.frames, s.framesPerSecond);
}

}  // namespace content
