/*
 * Loads one language's text file into a static id-to-text map and serves lookups from it. OnStart
 * runs ChangeLanguage, which builds the path from setting 502, parses the file and raises the
 * refresh event only after a successful load. The map is replaced on each load, so a reference
 * returned by GetText must not be kept across the next one. DetectAndSetupLanguage only stores a
 * choice; the texts follow once ChangeLanguage runs.
 */
#include "fx/texts/GameLanguageManager.h"

#include <cmath>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/core/App.h"
#include "platform/core/Assets.h"
#include "platform/core/Resources.h"
#include "platform/device/Preferences.h"
#include "profile/GameData.h"
#include "data/IntMap.h"
#include "rules/StaticHelper.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "data/UserSetting.h"
#include "data/ResourcePaths.h"

namespace game {

namespace {

constexpr std::string_view kTextFolder = ResourcePaths::kTextFolder;

struct LanguageInfo {
  std::string_view file;
  std::string_view displayName;
};
// The position is the language number used as index below, so the order must stay, and a new entry
// also needs the two upper bounds of 6 raised.
constexpr LanguageInfo kLanguages[] = {
    {"TextDatabase_EN", "English"}, {"TextDatabase_HK", "繁體中文"}, {"TextDatabase_CN", "简体中文"},
    {"TextDatabase_JP", "日本語"},  {"TextDatabase_SP", "Español"},  {"TextDatabase_DE", "Deutsch"},
    {"TextDatabase_PG", "Português"},
};

std::shared_ptr<UserProfile> CurrentProfile() {
  auto profile = StaticHelper::GetUserProfile();
  if (!profile) throw std::logic_error("GameLanguageManager: no current profile");
  return profile;
}

// Setting 502 is added by the shooter profile builder before any load runs;
// a profile without it is the caller's error.
const std::shared_ptr<UserSetting>& LanguageSetting() {
  // Called only for its throw, so a missing profile is reported before the setting is asked for.
  CurrentProfile();
  return StaticHelper::GetUserSetting(UserKey::LanguageStatus);
}

}  // namespace

void GameLanguageManager::OnCreate() { instance = *this; }

void GameLanguageManager::OnStart() { ChangeLanguage(); }

void GameLanguageManager::ChangeLanguage() {
  if (!InitText()) return;
  if (OnRefreshLanguage.Count() > 0) OnRefreshLanguage.Raise();
}

bool GameLanguageManager::InitText() {
  // Readers see the new map from here on, also when the load fails.
  languageMap = LanguageMap{};
  // Throws without a current profile, and by then the map is already empty.
  std::string path = getLanguagePath_new();
  auto asset = platform::Assets::Load<platform::TextAsset>(path);
  if (!asset) {
    platform::Log::Errorf("GameLanguageManager: no text file at '{}'; the catalogue stays empty", path);
    return false;
  }
  ParseTextLines(asset->text, languageMap);
  return true;
}

void GameLanguageManager::ParseTextLines(std::string_view text, LanguageMap& into) {
  size_t start = 0;
  int lineNumber = 0;
  // A text ending in a line feed gives one last empty line, skipped below; start then passes
  // size() and ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (line.empty()) continue;

    std::string_view pieces[2];
    int count = 0;
    size_t from = 0;
    while (from <= line.size() && count < 2) {
      size_t cut = line.find('#', from);
      if (cut == std::string_view::npos) cut = line.size();
      // "##12#Hello#x" yields "12" and "Hello": adjacent marks give no piece, and the loop stops
      // at two.
      if (cut > from) pieces[count++] = line.substr(from, cut - from);
      from = cut + 1;
    }
    int32_t id = 0;
    if (count == 0 || !platform::TextFormat::TryParseInt(pieces[0], id)) continue;  // heading or remark
    if (count < 2) {
      platform::Log::Warningf("Text file line {}: id {} has no text; skipped", lineNumber, id);
      continue;
    }
    // An id that was in the map before this call also keeps its text.
    if (!into.emplace(id, std::string(pieces[1])).second)
      platform::Log::Warningf("Text file line {}: id {} occurs again; the first text stays", lineNumber, id);
  }
}

const std::string& GameLanguageManager::GetText(int32_t id) {
  auto it = languageMap.find(id);
  if (it == languageMap.end())
    throw std::out_of_range("languageMap: no text for id " + std::to_string(id));
  return it->second;
}

std::string GameLanguageManager::getLanguagePath_new() {
  // The integer part, truncated toward zero; NaN and huge values count as English.
  double value = std::trunc(LanguageSetting()->getDoubleValue());
  std::string_view file = kLanguages[0].file;
  // Compared as doubles because converting NaN or a huge value to an integer is undefined; 2.9 was
  // truncated to 2.0 and matches here.
  if (value == 2.0)
    file = kLanguages[2].file;
  else if (value == 1.0)
    file = kLanguages[1].file;
  return std::string(kTextFolder) + std::string(file);
}

void GameLanguageManager::DetectAndSetupLanguage() {
  const std::string& system = platform::App::systemLanguage;
  int32_t language = 0;
  // For any other system language 3 stays in the preference while profile and setting get 0,
  // English.
  int32_t preference = 3;
  if (system == "English") {
    language = preference = 0;
  } else if (system == "ChineseTraditional") {
    language = preference = 1;
  } else if (system == "Chinese" || system == "ChineseSimplified") {
    language = preference = 2;
  }
  // Throws before the first write, so a missing profile leaves nothing changed.
  CurrentProfile();
  GameData::setLocalGameLanguage(language);
  LanguageSetting()->setDoubleValue(language);
  platform::Preferences::SetInt(UserKey::Lang_Perf, preference);
}

std::string GameLanguageManager::getLanguagePath(int32_t language) {
  if (language < 0 || language > 6) language = 0;
  return std::string(kTextFolder) + std::string(kLanguages[language].file);
}

std::string GameLanguageManager::getLanuageName(LanguageType language) {
  auto n = static_cast<int32_t>(language);
  // An unknown number is returned as its digits, 9 as "9", not as English.
  if (n < 0 || n > 6) return std::to_string(n);
  return std::string(kLanguages[n].displayName);
}

// This number is stored apart from setting 502, so name and loaded texts agree only while both
// hold the same language.
std::string GameLanguageManager::getLanuageName() {
  return getLanuageName(static_cast<LanguageType>(CurrentProfile()->getUserGameLanguage()));
}

}  // namespace game
