// Writes the fuzz targets' seed corpus from what the game itself writes and
// reads: the save bytes of a profile after a new game's start-up and of a
// defaults-only profile, records of every type (defaults, the started
// profile's own and table rows), slices of the text catalogues, the shooter
// sheets, settings.txt and preferences.txt, the started profile's score-server
// forms, and the score server's replies to them over its seeded opponents.
// The animator texts are kept by hand (corpus/AnimatorText). Run from the source folder:
//   fuzz_seeds tests/fuzz/corpus
// (the started profile holds the clock and random draws, so its bytes differ
// from run to run).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "RecordTypes.h"
#include "ScoreScripts.h"
#include "ScoreServer.h"
#include "ShooterSheets.h"
#include "data/ByteWriter.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/device/HttpForm.h"
#include "platform/device/Preferences.h"
#include "city/pvp/ScoreServerProtocol.h"
#include "profile/FPSData.h"
#include "profile/GameData.h"
#include "profile/ProfileSaveFormat.h"
#include "rules/StaticHelper.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace {

namespace fs = std::filesystem;
fs::path out;

void Put(const std::string& target, const std::string& name, const std::vector<uint8_t>& bytes) {
  fs::create_directories(out / target);
  std::ofstream f(out / target / name, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Put(const std::string& target, const std::string& name, const std::string& text) {
  Put(target, name, std::vector<uint8_t>(text.begin(), text.end()));
}

std::string ReadText(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The first `lines` lines of a text file, each line feed kept.
std::string Head(const std::string& text, int lines) {
  size_t end = 0;
  for (int i = 0; i < lines && end != std::string::npos; ++i) {
    end = text.find('\n', end);
    if (end != std::string::npos) ++end;
  }
  return end == std::string::npos ? text : text.substr(0, end);
}

template <class R>
void PutRecord(const std::string& name, const R& record) {
  game::ByteWriter w;
  record.serialize(w);
  std::vector<uint8_t> bytes = w.Take();
  bytes.insert(bytes.begin(), static_cast<uint8_t>(fuzz::RecordIndex<R>()));
  Put("RecordCodec", name, bytes);
}

template <class R>
void PutFirst(const std::string& name, const game::IntMap<R>& map) {
  if (!map.empty()) PutRecord(name, *map.begin()->second);
}

template <size_t... I>
void PutDefaults(std::index_sequence<I...>) {
  (PutRecord("default-" + std::to_string(I), std::tuple_element_t<I, fuzz::RecordTypes>()), ...);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds CORPUS_FOLDER\n");
    return 2;
  }
  out = argv[1];
  const fs::path source = GAME_SOURCE_DIR;
  const fs::path data = fs::temp_directory_path() / "game-fuzz-seeds";
  fs::create_directories(data);
  platform::App::SetPersistentDataPath(data.string());
  platform::Log::SetConsoleLevel(platform::LogLevel::Error);

  // Save bytes: defaults only, and after a new game's start-up (no save
  // manager exists, so nothing is written to disk).
  Put("SaveLoad", "defaults-profile", game::ProfileSaveFormat::Write(game::UserProfile()));
  game::GameDatabase::Init();
  game::VelkDatabase::Init();
  auto profile = game::StaticHelper::CreateNewProfile();
  game::FPSData::OpenNewProfile();
  game::GameData::LoadSave();
  profile = game::StaticHelper::GetUserProfile();
  Put("SaveLoad", "new-game-profile", game::ProfileSaveFormat::Write(*profile));

  // Records.
  PutDefaults(std::make_index_sequence<std::tuple_size_v<fuzz::RecordTypes>>());
  PutRecord("new-game-profile", *profile);
  PutFirst("owned-weapon", *profile->getUserWeaponMap());
  PutFirst("setting", *profile->getUserSettingMap());
  PutFirst("value", *profile->getUserValue());
  PutFirst("gun", *profile->getUserGunMap());
  PutFirst("table-gun", game::GameDatabase::gunInformationMap);
  PutFirst("table-buddy", game::GameDatabase::buddyMap);
  PutFirst("table-city", game::GameDatabase::cityMap);
  PutFirst("table-talent", game::GameDatabase::talentMap);
  PutFirst("table-weapon-info", game::VelkDatabase::WeaponInformationMap);

  // Text catalogue slices (the files themselves are large).
  const fs::path texts = source / "content/resources/TextAsset";
  for (const char* lang : {"EN", "CN"}) {
    std::string text = ReadText(texts / (std::string("TextDatabase_") + lang + ".txt"));
    Put("TextCatalogue", std::string("head-") + lang, Head(text, 40));
  }

  // Sheets: the layout's index, then the sheet as the game ships it.
  const auto layouts = tools::ShooterSheets::Layouts();
  for (size_t i = 0; i < layouts.size(); ++i) {
    std::string sheet = ReadText(source / "content/resources" / (layouts[i].sheetPath + ".txt"));
    Put("TableSheet", fs::path(layouts[i].sheetPath).filename().string(), std::string(1, char(i)) + Head(sheet, 30));
  }
  // settings.txt as a player or a build machine writes it.
  Put("SettingsFile", "settings.txt",
      "# local overrides\nscoreServerUrl=http://10.0.0.2:8085/pelmo/\nhttpReadTimeout = 20\nadsTestMode=false\n"
      "adsVideoReady.rewardedVideo=false\nadsResult=skipped\nhttpMaxReplyBytes=2048\n");
  // preferences.txt as the store writes it.
  platform::Preferences::Reload();
  platform::Preferences::SetInt("Lang_Perf", 2);
  platform::Preferences::SetFloat("volume", 0.8f);
  platform::Preferences::SetString("name", "Night Runner \xE2\x98\x85 a=b\\c\nd");
  platform::Preferences::Save();
  Put("PreferencesFile", "preferences.txt", ReadText(platform::Preferences::FilePath()));

  // Score-server requests: the started profile's own forms, each after the
  // byte that picks its script, and the replies a seeded server gives them.
  {
    using P = game::ScoreServerProtocol;
    const auto scripts = fuzz::ScoreScripts();
    auto pick = [&](std::string_view script) {
      for (size_t i = 0; i < scripts.size(); ++i)
        if (scripts[i].path == fuzz::ScorePath(script)) return i;
      std::fprintf(stderr, "fuzz_seeds: no script %.*s\n", int(script.size()), script.data());
      std::exit(1);
    };
    std::string error;
    auto server = scoreserver::ScoreServer::Create(":memory:", scoreserver::ScoreServer::ConfigFromSettings(), error);
    if (!server || server->SeedFromFile((source / "tools/score-server/seed/opponents.txt").string(), error) <= 0) {
      std::fprintf(stderr, "fuzz_seeds: score server: %s\n", error.c_str());
      return 1;
    }
    auto request = [&](const std::string& name, std::string_view script, const platform::HttpForm& form,
                       bool get = false) {
      const std::string body = form.Encode();
      Put("ScoreRequest", name, std::string(1, fuzz::ScoreSelector(pick(script), get)) + body);
      return server->Handle(get ? "GET" : "POST", fuzz::ScorePath(script), body);
    };
    const char* boards[] = {"citylevel", "playerlevel", "gambler", "maxdamage"};
    for (int32_t b = 0; b < P::kBoardCount; ++b) {
      const std::string board = boards[b];
      request(board + "-submit", P::kBoardScripts[b].submit, P::LeaderboardSubmitForm(b));
      request(board + "-list-world", P::kBoardScripts[b].list, P::ListForm(0));
      request(board + "-myrank", P::kBoardScripts[b].myRank, P::LeaderboardMyRankForm(b, 1));
    }
    request("capture-submit", P::kCaptureSubmit, P::CaptureSubmitForm());
    request("capture-myrank-attacker", P::kCaptureAttackerMyRank, P::CaptureMyRankForm(0, 0));
    request("capture-myrank-defender", P::kCaptureDefenderMyRank, P::CaptureMyRankForm(1, 1));
    request("network-check", P::kNetworkCheck, {}, true);
    Put("ScoreReply", "citylevel-list",
        request("citylevel-list-country", P::kBoardScripts[0].list, P::ListForm(1)).text);
    Put("ScoreReply", "capture-attackers",
        request("capture-list-attacker", P::kCaptureAttackerList, P::ListForm(0)).text);
    Put("ScoreReply", "capture-defenders",
        request("capture-list-defender", P::kCaptureDefenderList, P::ListForm(1)).text);
    Put("ScoreReply", "find-enemy", request("find-enemy", P::kFindEnemy, P::FindEnemyForm()).text);
    Put("ScoreReply", "myrank", request("gambler-myrank-world", P::kBoardScripts[2].myRank,
                                        P::LeaderboardMyRankForm(2, 0)).text + "\n");
    Put("ScoreReply", "empty-list", std::string("0"));
  }

  fs::remove_all(data);
  return 0;
}
