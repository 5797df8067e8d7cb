/*
 * Checks how a setting gets its value and how it is read back. Defaults are overlaid by
 * settings.txt in the data folder, then by environment variables, then by command-line arguments,
 * and typed getters turn the stored text into numbers and flags. The values are shared by the
 * process, so a test starts from Reset or loads its own set. Secret values must stay out of both
 * the description and the log.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"

using namespace platform;

TEST(Settings, DefaultsHoldTheDocumentedValues) {
  Settings::Reset();
  EXPECT_EQ(Settings::saveGameKey(), "Wq4nZe7Tbk2Lxp9Hvd3M");
  EXPECT_EQ(Settings::saveGameKey().size(), 20u);
  EXPECT_EQ(Settings::scoreSigningKey().size(), 7u);
  EXPECT_EQ(Settings::scoreServerUrl().substr(Settings::scoreServerUrl().size() - 6), "pelmo/");
  EXPECT_TRUE(Settings::GetBool(Settings::kAdsTestMode));
  EXPECT_EQ(Settings::GetInt(Settings::kHttpReadTimeout), 10);
  // An unknown key reads as empty text.
  EXPECT_EQ(Settings::Get("noSuchSetting"), "");
}

TEST(Settings, FileThenEnvironmentThenArgumentsWin) {
  TempFolder dir;
  // Has to come before Load, which looks for settings.txt in this folder.
  App::SetPersistentDataPath(dir.path());
  ASSERT_TRUE(AtomicFile::Write(dir.File("settings.txt"), std::string_view(
                                                           "# local overrides\n"
                                                           "\n"
                                                           "adsResult = skipped\n"
                                                           "httpReadTimeout=3\n"
                                                           "this line is broken\n"
                                                           "storePageUrl=from-file\n"
                                                           "saveGameKey=FileSecret12345678901\n")));
  // The variable name is "GAME_" followed by the setting's key, letter case kept.
  setenv("GAME_httpReadTimeout", "7", 1);
  setenv("GAME_storePageUrl", "from-env", 1);
  // Both spellings are covered, "--set key=value" and "--set=key=value"; arguments meant for
  // others are passed over. storePageUrl is set in all three places, so the last one shows.
  const char* argv[] = {"game-run", "--seconds", "5", "--set", "storePageUrl=from-args", "--set=adsVideoReady=false"};
  Log::Clear();
  Settings::Load(6, argv);
  // Removed at once so that later tests don't inherit them. The checks below still see 7, so Load
  // has already taken the values.
  unsetenv("GAME_httpReadTimeout");
  unsetenv("GAME_storePageUrl");

  EXPECT_EQ(Settings::Get(Settings::kAdsResult), "skipped");   // file
  EXPECT_EQ(Settings::GetInt(Settings::kHttpReadTimeout), 7);  // environment over file
  EXPECT_EQ(Settings::Get(Settings::kStorePageUrl), "from-args");
  EXPECT_FALSE(Settings::GetBool(Settings::kAdsVideoReady));
  EXPECT_EQ(Settings::saveGameKey(), "FileSecret12345678901");
  EXPECT_EQ(Settings::Get(Settings::kAdsGameId), "1418022");  // untouched default
  // Comment and blank lines count too, which makes the broken line number 5.
  EXPECT_TRUE(Log::Contains("line 5 is not key=value"));
}

TEST(Settings, UnreadableNumbersFallBackToDefaultsWithAWarning) {
  Settings::Reset();
  Settings::Set(Settings::kHttpConnectTimeout, "soon");
  Settings::Set(Settings::kAdsTestMode, "maybe");
  // Cleared after the Set calls, so the two warnings counted below come from reading the values.
  Log::Clear();
  EXPECT_EQ(Settings::GetInt(Settings::kHttpConnectTimeout), 5);
  EXPECT_TRUE(Settings::GetBool(Settings::kAdsTestMode));
  EXPECT_EQ(Log::Count(LogLevel::Warning), 2);
  // Spaces around a number are accepted.
  Settings::Set(Settings::kHttpConnectTimeout, " 2.5 ");
  EXPECT_DOUBLE_EQ(Settings::GetDouble(Settings::kHttpConnectTimeout), 2.5);
}

TEST(Settings, SecretsNeverReachTheLog) {
  Settings::Reset();
  const std::string secret = "Hx3SecretValue998877";
  Settings::Set(Settings::kSaveGameKey, secret);
  Settings::Set(Settings::kScoreSigningKey, secret);
  // One secret under three keys lets a single search cover them all.
  Settings::Set(Settings::kScoreServerUrl, secret);
  Log::Clear();
  std::string described = Settings::Describe();
  Log::Info(described);
  // Called only for its warning; the result doesn't matter.
  Settings::GetInt(Settings::kSaveGameKey);  // unreadable as a number: warns by key only
  EXPECT_EQ(described.find(secret), std::string::npos);
  EXPECT_NE(described.find("saveGameKey=(set, hidden)"), std::string::npos);
  // Ordinary settings are still shown with their values.
  EXPECT_NE(described.find("adsResult=finished"), std::string::npos);
  for (const auto& e : Log::Entries()) EXPECT_EQ(e.text.find(secret), std::string::npos) << e.text;
}
