// Start-up: a first start creates, completes and saves a profile in the
// device's language; a later start loads it (or the backup) and refreshes it.
#include <filesystem>
#include <fstream>

#include "AppFixture.h"
#include "app/GameStartUpManager.h"
#include "platform/core/SceneObject.h"
#include "platform/device/SaveStore.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/SaveDataManager.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game {
namespace {

using platform::SceneObject;

// Boots the start-up object in a temporary data folder and checks the profile, preferences, events
// and save files it leaves behind. Boot stands for one start of the application; NewProcess
// between two boots drops the state in memory and keeps the folder, so the second start has only
// the files to go by. Saves are written in the background, so a test waits for the writers before
// it reads or changes a file.
class StartUp : public testing::AppTest {
 protected:
  // The start-up object as the cover scene holds it.
  GameStartUpManager& Boot() {
    // SaveDataManager is added first because GameStartUpManager already saves the profile while it
    // starts. The start-up is complete when Boot returns: the tests read its results without
    // stepping a frame.
    SceneObject& o = SceneObject::Create("GameStartUp");
    o.Add<SaveDataManager>();
    return o.Add<GameStartUpManager>();
  }
  std::string File(const char* name) const { return folder.File(name); }
  // Creates the file or replaces all of its content. The stream is a temporary that closes at the
  // end of the statement, so the text is on disk before the next Boot.
  static void Garble(const std::string& path) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "not a save file at all";
  }
  // The pointer leads into the recorded events, so it holds only until that list changes; null
  // means the event was not sent.
  const platform::AnalyticsData* Basic() const {
    for (auto& [name, data] : analytics->events)
      if (name == "BasicDataEvent") return &data;
    return nullptr;
  }
};

TEST_F(StartUp, FirstStartCreatesCompletesAndSavesAProfileInTheDeviceLanguage) {
  // Has to be set before Boot, since the language is detected during the start-up.
  platform::App::systemLanguage = "ChineseSimplified";
  GameStartUpManager& startUp = Boot();

  EXPECT_EQ(GameStartUpManager::instance.get(), &startUp);
  EXPECT_EQ(startUp.profileSource, GameStartUpManager::ProfileSource::Created);
  EXPECT_TRUE(startUp.object().keptAcrossScenes());
  EXPECT_EQ(platform::App::targetFrameRate, 60);
  EXPECT_EQ(platform::Tweens::capacity(), 1200);
  EXPECT_TRUE(GameDatabase::HasInit());
  EXPECT_TRUE(VelkDatabase::HasInit());
  EXPECT_EQ(platform::App::sleepTimeout, platform::SleepTimeout::SystemSetting);

  auto profile = StaticHelper::GetUserProfile();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->getUserCoins(), 60);  // the shooter fill ran
  EXPECT_EQ(profile->getUserGameLanguage(), 2);
  EXPECT_EQ(At(profile->getUserSettingMap(), UserKey::LanguageStatus, "settings")->getDoubleValue(), 2.0);
  EXPECT_EQ(platform::Preferences::GetInt(UserKey::Lang_Perf, -1), 2);
  EXPECT_FALSE(GameData::localValueMap->empty());  // the city build ran over it

  // An ASSERT, because the next line dereferences Basic(), which is null when the event is
  // missing.
  ASSERT_EQ(analytics->Count("BasicDataEvent"), 1);
  const platform::AnalyticsData& basic = *Basic();
  ASSERT_EQ(basic.size(), 6u);
  const char* keys[] = {"Level", "Coin", "Gems", "Floor", "EmenyKilled", "BossKilled"};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(basic[i].first, keys[i]);
  const auto& settings = *profile->getUserSettingMap();
  // In the same order as keys. Coins and floor are fixed numbers that a new profile must have; the
  // others are compared with whatever the profile holds.
  const int64_t values[] = {profile->getUserLevel(),
                            60,
                            profile->getUserDiamond(),
                            1,
                            At(settings, UserKey::Profile_Killed, "settings")->getIntValue(),
                            At(settings, UserKey::Profile_BossKilled, "settings")->getIntValue()};
  for (size_t i = 0; i < 6; ++i) {
    // The values must also be marked as whole numbers, not just have the right integer part.
    EXPECT_TRUE(basic[i].second.whole) << keys[i];
    EXPECT_EQ(basic[i].second.integer, values[i]) << keys[i];
  }

  SaveDataManager::WaitForWriters();
  EXPECT_TRUE(std::filesystem::exists(File("savedGames")));
  EXPECT_FALSE(LoggedError());
}

TEST_F(StartUp, SecondStartLoadsTheSavedProfile) {
  Boot();
  SaveDataManager::WaitForWriters();
  // Taken before NewProcess clears the profile. Finding the same id later proves that the profile
  // was loaded and not created anew.
  const int64_t gameId = StaticHelper::GetUserProfile()->getUserGameID();
  platform::App::systemLanguage = "ChineseTraditional";  // ignored: the profile has its language

  NewProcess();
  GameStartUpManager& again = Boot();
  EXPECT_EQ(again.profileSource, GameStartUpManager::ProfileSource::Loaded);
  auto profile = StaticHelper::GetUserProfile();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->getUserGameID(), gameId);
  // The first start ran in English and stored 0; detecting the language again would have given 1.
  EXPECT_EQ(profile->getUserGameLanguage(), 0);
  // NewProcess installed a new recorder, so this counts the second start alone.
  EXPECT_EQ(analytics->Count("BasicDataEvent"), 1);
  EXPECT_FALSE(LoggedError());
}

TEST_F(StartUp, CorruptMainFileFallsBackToTheBackup) {
  Boot();
  // The writer must be done before the file is copied and overwritten, or it could still replace
  // the garbled text with a good save.
  SaveDataManager::WaitForWriters();
  const int64_t gameId = StaticHelper::GetUserProfile()->getUserGameID();
  // copy_file throws if the target exists, so this also relies on the first start having written
  // no backup.
  std::filesystem::copy_file(File("savedGames"), File("savedGamesBackup"));
  Garble(File("savedGames"));

  NewProcess();
  // A profile from the backup counts as Loaded too; the game id below shows that it is the old
  // one.
  EXPECT_EQ(Boot().profileSource, GameStartUpManager::ProfileSource::Loaded);
  EXPECT_EQ(StaticHelper::GetUserProfile()->getUserGameID(), gameId);
  SaveDataManager::WaitForWriters();
  // The start-up's save wrote the main file again.
  auto read = platform::SaveStore::Read(
      StaticHelper::SaveAddress(StaticHelper::SaveFilePath(), StaticHelper::kMainSaveFile,
                                platform::Settings::saveGameKey()));
  // A successful read already shows that the garbled text is gone; the id then shows whose profile
  // replaced it.
  ASSERT_TRUE(read);
  EXPECT_EQ(StaticHelper::ByteArrayToUserProfile(read.bytes)->getUserGameID(), gameId);
}

TEST_F(StartUp, BothFilesUnreadableStartsAsNew) {
  // No start has run in this folder yet, so these two files are all the start-up finds.
  Garble(File("savedGames"));
  Garble(File("savedGamesBackup"));
  GameStartUpManager& startUp = Boot();
  EXPECT_EQ(startUp.profileSource, GameStartUpManager::ProfileSource::Created);
  const int64_t gameId = StaticHelper::GetUserProfile()->getUserGameID();
  EXPECT_EQ(StaticHelper::GetUserProfile()->getUserCoins(), 60);
  EXPECT_EQ(analytics->Count("BasicDataEvent"), 1);
  // The new profile's save replaced the unreadable main file.
  SaveDataManager::WaitForWriters();
  auto read = platform::SaveStore::Read(
      StaticHelper::SaveAddress(StaticHelper::SaveFilePath(), StaticHelper::kMainSaveFile,
                                platform::Settings::saveGameKey()));
  ASSERT_TRUE(read);
  EXPECT_EQ(StaticHelper::ByteArrayToUserProfile(read.bytes)->getUserGameID(), gameId);
}

TEST_F(StartUp, PhonesNeverSleep) {
  struct Case {
    platform::RuntimePlatform device;
    int sleepTimeout;
  } cases[] = {
      {platform::RuntimePlatform::Android, platform::SleepTimeout::NeverSleep},
      {platform::RuntimePlatform::IPhonePlayer, platform::SleepTimeout::NeverSleep},
      {platform::RuntimePlatform::LinuxPlayer, platform::SleepTimeout::SystemSetting},
  };
  for (const Case& c : cases) {
    NewProcess();
    // Reset for every row, or the LinuxPlayer row, which comes last, would be judged on the
    // NeverSleep left by a phone.
    platform::App::sleepTimeout = platform::SleepTimeout::SystemSetting;
    platform::App::platform = c.device;
    Boot();
    EXPECT_EQ(platform::App::sleepTimeout, c.sleepTimeout) << static_cast<int>(c.device);
    SaveDataManager::WaitForWriters();
  }
  platform::App::platform = platform::RuntimePlatform::LinuxPlayer;
}

TEST_F(StartUp, QuitSavesOnce) {
  Boot();
  // Counted after Boot, so the save made by the start-up itself is not mistaken for the one made
  // on quitting.
  const size_t before = platform::SaveWriters::Started();
  platform::App::Quit();
  Frames(1);
  EXPECT_TRUE(platform::Engine::finished());
  // Exactly one more writer: none would lose the progress, and two would mean that quitting saves
  // twice.
  EXPECT_EQ(platform::SaveWriters::Started(), before + 1);
}

TEST_F(StartUp, AFirstStartSavesTheDetectedLanguage) {
  // The language must be in the profile before its first save, not only in
  // the live state built after it.
  struct Case {
    const char* system;
    int32_t language;
  };
  const Case cases[] = {{"ChineseSimplified", 2}, {"ChineseTraditional", 1}, {"Chinese", 2}, {"English", 0}};
  for (const Case& c : cases) {
    // Empties the folder so that every row is a first start. Otherwise the second row would load
    // the profile saved by the first, with language 2, and detect nothing.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove_all(entry);
    NewProcess();
    platform::App::systemLanguage = c.system;
    Boot();
    SaveDataManager::WaitForWriters();
    // Reads and decodes the file itself, because the profile in memory could hold the right
    // language while the saved one does not.
    platform::BytesResult read = platform::SaveStore::Read(StaticHelper::SaveAddress(
        StaticHelper::SaveFilePath(), StaticHelper::kMainSaveFile, platform::Settings::saveGameKey()));
    ASSERT_TRUE(read) << c.system << ": " << read.error;
    auto saved = StaticHelper::ByteArrayToUserProfile(read.bytes);
    // Decoding can fail even though the bytes were read, and the checks below dereference the
    // result.
    ASSERT_NE(saved, nullptr) << c.system;
    EXPECT_EQ(saved->getUserGameLanguage(), c.language) << c.system;
    EXPECT_EQ(At(saved->getUserSettingMap(), UserKey::LanguageStatus, "settings")->getDoubleValue(),
              double(c.language))
        << c.system;
  }
  platform::App::systemLanguage = "English";
}

}  // namespace
}  // namespace game
