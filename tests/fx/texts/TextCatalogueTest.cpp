/*
 * Pins how language texts are parsed, chosen, loaded and announced. The parsing cases fill a local
 * map, while the catalogue tests work on the static languageMap and on the setting row that the
 * fixture places in the current profile. They write the row first and then load through InitText,
 * ChangeLanguage or the manager's first engine step. Detection runs the other way: it starts from
 * the system language and writes profile, setting and preference without loading a text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "TextTestSupport.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Preferences.h"
#include "rules/StaticHelper.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "fx/texts/GameLanguageManager.h"

using game::GameLanguageManager;
using game::LanguageType;
using platform::Log;
using platform::LogLevel;

namespace {

using Map = GameLanguageManager::LanguageMap;

// A new map for each call keeps cases apart and leaves the shared catalogue untouched.
Map Parse(const std::string& text) {
  Map m;
  GameLanguageManager::ParseTextLines(text, m);
  return m;
}

// The expected value is the whole map, so an extra entry fails a case just as a missing one does.
struct LineCase {
  const char* name;
  std::string text;
  Map expected;
};

// A line is split at each hash and empty pieces are dropped; the first piece left is the id and
// the second is the text. "#12#Hello" and "12##Hello" both give 12 with Hello, and
// "12#Hello#World" loses World. White space is trimmed from the id but kept in the text, a
// carriage return included. A line is skipped when its id is no 32-bit number or when no text
// follows, and the first line for a repeated id wins.
TEST(TextLines, ParseByTheLineRules) {
  const std::vector<LineCase> cases = {
      {"plain", "1013#EN_1013", {{1013, "EN_1013"}}},
      {"empty pieces dropped", "7##Go", {{7, "Go"}}},
      {"leading hash", "#7#Go", {{7, "Go"}}},
      {"later pieces ignored", "7#Go#Now", {{7, "Go"}}},
      {"white space around the id", " 42 #x", {{42, "x"}}},
      {"negative id", "-3#x", {{-3, "x"}}},
      {"plus sign", "+5#x", {{5, "x"}}},
      {"id beyond 32 bits", "99999999999#x", {}},
      {"carriage return stays in the text", "1#a\r\n2#b\r\n", {{1, "a\r"}, {2, "b\r"}}},
      {"text keeps its spaces", "1#  two words  ", {{1, "  two words  "}}},
      {"skipped lines, loading goes on", "\n   \n#heading\nabc#def\n\r\n5#five", {{5, "five"}}},
      {"id without text is skipped", "12#\n13\n14#t", {{14, "t"}}},
      {"first of a repeated id stays", "9#first\n9#second", {{9, "first"}}},
      {"no final line feed", "1#a\n2#b", {{1, "a"}, {2, "b"}}},
      {"UTF-8 text", "3#繁體中文", {{3, "繁體中文"}}},
      {"double hash", "12##Hello", {{12, "Hello"}}},
      {"hash first", "#12#Hello", {{12, "Hello"}}},
      {"a text cannot hold a hash", "12#Hello#World", {{12, "Hello"}}},
      {"tabs only, tabbed id", "\t\t\n\t8\t#tab", {{8, "tab"}}},
      {"smallest and largest ids", "-2147483648#lo\n2147483647#hi\n2147483648#out",
       {{std::numeric_limits<int32_t>::min(), "lo"}, {std::numeric_limits<int32_t>::max(), "hi"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse(c.text), c.expected) << c.name;
}

class TextCatalogue : public texts_test::TextTest {};

// The setting is a double and its fraction is cut off: 2.7 picks 2 and 1.9 picks 1. Values outside
// 1 and 2, NaN included, end at English. So does 3.0, although getLanguagePath(3) names a Japanese
// file.
TEST_F(TextCatalogue, SettingValueChoosesTheFile) {
  struct Case {
    double setting;
    std::string path;
    std::string text1013;
  };
  const std::vector<Case> cases = {
      {2.7, "TextAsset/TextDatabase_CN", "CN_1013"}, {2.0, "TextAsset/TextDatabase_CN", "CN_1013"},
      {1.0, "TextAsset/TextDatabase_HK", "HK_1013"}, {1.9, "TextAsset/TextDatabase_HK", "HK_1013"},
      {0.0, "TextAsset/TextDatabase_EN", "EN_1013"}, {3.0, "TextAsset/TextDatabase_EN", "EN_1013"},
      {-1.0, "TextAsset/TextDatabase_EN", "EN_1013"}, {6.0, "TextAsset/TextDatabase_EN", "EN_1013"},
      {std::nan(""), "TextAsset/TextDatabase_EN", "EN_1013"},
  };
  for (const auto& c : cases) {
    // The row is the very object in the profile's map, so writing to it is enough and no new
    // profile has to be installed.
    setting_->setDoubleValue(c.setting);
    EXPECT_EQ(GameLanguageManager::getLanguagePath_new(), c.path) << c.setting;
    ASSERT_TRUE(GameLanguageManager::InitText()) << c.setting;
    // The path check alone would not show that the file was loaded; the prefix in the text does.
    EXPECT_EQ(GameLanguageManager::GetText(1013), c.text1013) << c.setting;
  }
}

// An unknown id throws and does not give an empty text, so callers have to ask for ids that exist.
TEST_F(TextCatalogue, MissingIdIsAnError) {
  ASSERT_TRUE(GameLanguageManager::InitText());
  EXPECT_EQ(GameLanguageManager::GetText(5001), "EN_5001");
  EXPECT_THROW(GameLanguageManager::GetText(1), std::out_of_range);
}

TEST_F(TextCatalogue, ChangeRaisesOneRefreshAfterTheLoad) {
  auto& manager = platform::SceneObject::Create("Lang").Add<GameLanguageManager>();
  // The instance is already set once the component is added, before any engine step.
  ASSERT_TRUE(GameLanguageManager::instance == &manager);
  std::vector<std::string> seen;
  // The listener reads the catalogue while it is being called, so the recorded text shows which
  // language was loaded at that moment. Raising the event before the load would record the
  // previous language.
  manager.OnRefreshLanguage.Subscribe([&] { seen.push_back(GameLanguageManager::GetText(1001)); });
  setting_->setDoubleValue(1);
  manager.ChangeLanguage();
  setting_->setDoubleValue(2);
  manager.ChangeLanguage();
  EXPECT_EQ(seen, (std::vector<std::string>{"HK_1001", "CN_1001"}));
  // Listeners run in the order they subscribed.
  std::vector<int> order;
  manager.OnRefreshLanguage.Subscribe([&] { order.push_back(2); });
  manager.OnRefreshLanguage.Subscribe([&] { order.push_back(3); });
  seen.clear();
  // The setting is still 2, and a reload of the same language raises the event again.
  manager.ChangeLanguage();
  EXPECT_EQ(seen, (std::vector<std::string>{"CN_1001"}));
  EXPECT_EQ(order, (std::vector<int>{2, 3}));
}

TEST_F(TextCatalogue, MissingFileEmptiesTheCatalogueAndRaisesNothing) {
  auto& manager = platform::SceneObject::Create("Lang").Add<GameLanguageManager>();
  // This load fills the catalogue from the real content, so the later empty map proves that the
  // failed load cleared it.
  manager.ChangeLanguage();
  ASSERT_FALSE(GameLanguageManager::languageMap.empty());
  int raised = 0;
  manager.OnRefreshLanguage.Subscribe([&] { ++raised; });
  // The English file has just been loaded, so the assets are reset before the content folder is
  // pointed at a place that does not exist.
  platform::Assets::Reset();
  platform::Assets::SetContentFolder((dir_ / "no-content").string());
  Log::Clear();
  manager.ChangeLanguage();
  EXPECT_TRUE(GameLanguageManager::languageMap.empty());
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(Log::Contains("TextAsset/TextDatabase_EN"));
  EXPECT_GE(Log::Count(LogLevel::Error), 1);
}

// Adding the component loads nothing; the texts arrive with the first engine step. The fixture
// clears the static map beforehand, which makes the empty check meaningful.
TEST_F(TextCatalogue, FirstRunOfTheManagerLoadsTheStoredLanguage) {
  setting_->setDoubleValue(2);
  platform::SceneObject::Create("Lang").Add<GameLanguageManager>();
  EXPECT_TRUE(GameLanguageManager::languageMap.empty());
  platform::Engine::Step(1.0f / 60);
  EXPECT_EQ(GameLanguageManager::GetText(1042), "CN_1042");
}

// Profile and setting receive the language the game will use, while the preference can differ from
// it. Japanese and German fall back to language 0 but store 3 as the preference. Plain "Chinese"
// counts as simplified.
TEST_F(TextCatalogue, DetectionFollowsTheSystemLanguage) {
  struct Case {
    std::string system;
    int32_t language;
    int32_t preference;
  };
  const std::vector<Case> cases = {
      {"English", 0, 0},  {"ChineseTraditional", 1, 1}, {"ChineseSimplified", 2, 2},
      {"Chinese", 2, 2},  {"Japanese", 0, 3},           {"German", 0, 3},
  };
  for (const auto& c : cases) {
    auto profile = game::StaticHelper::GetUserProfile();
    // No case expects -1, so a field that detection left alone would fail the comparison.
    profile->setUserGameLanguage(-1);
    setting_->setDoubleValue(-1);
    platform::App::systemLanguage = c.system;
    GameLanguageManager::DetectAndSetupLanguage();
    EXPECT_EQ(profile->getUserGameLanguage(), c.language) << c.system;
    EXPECT_EQ(setting_->getDoubleValue(), c.language) << c.system;
    EXPECT_EQ(platform::Preferences::GetInt(game::UserKey::Lang_Perf, -1), c.preference) << c.system;
  }
  // Detection neither loads texts nor writes the preferences file.
  EXPECT_TRUE(GameLanguageManager::languageMap.empty());
  // The fixture gave this test a private folder and emptied it, so a file here would have been
  // written by the test. The preferences read above are therefore held in memory only.
  EXPECT_FALSE(std::filesystem::exists(platform::Preferences::FilePath()));
}

// Numbers outside 0 to 6 get the English path, and their name is the number itself in digits, as
// with 7 and -1.
TEST(LanguageNames, PathsAndNamesByNumber) {
  struct Case {
    int32_t language;
    std::string path;
    std::string name;
  };
  const std::vector<Case> cases = {
      {0, "TextAsset/TextDatabase_EN", "English"}, {1, "TextAsset/TextDatabase_HK", "繁體中文"},
      {2, "TextAsset/TextDatabase_CN", "简体中文"}, {3, "TextAsset/TextDatabase_JP", "日本語"},
      {4, "TextAsset/TextDatabase_SP", "Español"}, {5, "TextAsset/TextDatabase_DE", "Deutsch"},
      {6, "TextAsset/TextDatabase_PG", "Português"}, {7, "TextAsset/TextDatabase_EN", "7"},
      {-1, "TextAsset/TextDatabase_EN", "-1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GameLanguageManager::getLanguagePath(c.language), c.path) << c.language;
    EXPECT_EQ(GameLanguageManager::getLanuageName(static_cast<LanguageType>(c.language)), c.name) << c.language;
  }
  // Settings and profiles hold these numbers, so moving an enumerator would make a stored value
  // select another language.
  EXPECT_EQ(static_cast<int32_t>(LanguageType::English), 0);
  EXPECT_EQ(static_cast<int32_t>(LanguageType::ChineseTraditional), 1);
  EXPECT_EQ(static_cast<int32_t>(LanguageType::ChineseSimplified), 2);
  EXPECT_EQ(static_cast<int32_t>(LanguageType::Japanese), 3);
  EXPECT_EQ(static_cast<int32_t>(LanguageType::Spanish), 4);
  EXPECT_EQ(static_cast<int32_t>(LanguageType::German), 5);
  EXPECT_EQ(static_cast<int32_t>(LanguageType::Portuguese), 6);
  // This test has no fixture and installs its own profile. The setting says 0 while the profile's
  // language is 1, so the result shows that the call without arguments reads the profile.
  texts_test::InstallProfile(0);
  game::StaticHelper::GetUserProfile()->setUserGameLanguage(1);
  EXPECT_EQ(GameLanguageManager::getLanuageName(), "繁體中文");
}

}  // namespace
