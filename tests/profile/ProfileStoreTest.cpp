// The profile store: loading with its fallbacks, saving on writer threads,
// the order of writes, sharing across a save and the quit rule.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/SaveStore.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "profile/ProfileSaveFormat.h"
#include "profile/SaveDataManager.h"
#include "rules/StaticHelper.h"
#include "profile/UserCity.h"
#include "profile/UserProfile.h"
#include "profile/GameKey.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

std::shared_ptr<UserProfile> SharedEquipProfile(int64_t coins) {
  auto p = std::make_shared<UserProfile>();
  p->setUserCoins(coins);
  p->setUserDisplayName("Player");
  for (int id : {1, 2, 1001}) {
    auto w = std::make_shared<UserWeapon>();
    w->setId(id);
    w->setLevel(1);
    p->getUserWeaponMap()->emplace(id, w);
  }
  auto car = std::make_shared<UserWeapon>();
  car->setId(4001);
  p->getUserVehicleMap()->emplace(4001, car);
  p->getUserEquiped()->emplace(1, p->getUserWeaponMap()->at(1));
  p->getUserEquiped()->emplace(3, p->getUserWeaponMap()->at(1001));
  p->getUserEquiped()->emplace(100, car);
  return p;
}

class ProfileStore : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    platform::Settings::Reset();
    platform::App::SetPersistentDataPath(folder.path());
    StaticHelper::staticDataDictionary.clear();
    platform::Log::Clear();
  }
  void TearDown() override { SaveDataManager::WaitForWriters(); }

  static SaveDataManager& MakeManager() {
    return platform::SceneObject::Create("SaveDataManager").Add<SaveDataManager>();
  }
  static std::string Address(std::string_view file) {
    return StaticHelper::SaveAddress(StaticHelper::SaveFilePath(), file, platform::Settings::saveGameKey());
  }
  // The profile the main file holds now, read without touching the store's state.
  static std::shared_ptr<UserProfile> MainFileProfile() {
    platform::BytesResult read = platform::SaveStore::Read(Address(StaticHelper::kMainSaveFile));
    return read ? StaticHelper::ByteArrayToUserProfile(read.bytes) : nullptr;
  }
  static Bytes Graph(const UserProfile& p) { return ProfileSaveFormat::Write(p); }

  platform::TempFolder folder{"profile"};
};

TEST_F(ProfileStore, FirstLaunchHasNoProfileAndTheNewOneIsSavedOnlyWhenAsked) {
  EXPECT_FALSE(StaticHelper::LoadUserProfile_Locally());
  EXPECT_EQ(StaticHelper::lastLoadSource, StaticHelper::LoadSource::None);
  EXPECT_EQ(StaticHelper::GetUserProfile(), nullptr);
  MakeManager();
  auto created = StaticHelper::CreateNewProfile();
  EXPECT_EQ(StaticHelper::GetUserProfile(), created);
  SaveDataManager::WaitForWriters();
  EXPECT_FALSE(fs::exists(folder.File("savedGames")));
  StaticHelper::SaveUserProfile_Locally();
  SaveDataManager::WaitForWriters();
  auto onFile = MainFileProfile();
  ASSERT_NE(onFile, nullptr);
  EXPECT_EQ(Graph(*onFile), Graph(UserProfile()));
  EXPECT_FALSE(fs::exists(folder.File("savedGamesBackup")));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

// The per-frame read follows every replacement, a clear and a record of
// another type under the profile's key, even after it was read before.
TEST_F(ProfileStore, TheCurrentProfileReadFollowsEveryChangeOfTheDictionary) {
  EXPECT_EQ(StaticHelper::CurrentUserProfile(), nullptr);
  auto first = StaticHelper::CreateNewProfile();
  EXPECT_EQ(StaticHelper::CurrentUserProfile(), first.get());
  EXPECT_EQ(StaticHelper::CurrentUserProfile(), first.get());
  auto second = std::make_shared<UserProfile>();
  StaticHelper::UpdateUserProfile(second);
  EXPECT_EQ(StaticHelper::CurrentUserProfile(), second.get());
  StaticHelper::PutValue(std::make_shared<UserCity>(), "SomeOtherRecord");
  EXPECT_EQ(StaticHelper::CurrentUserProfile(), second.get());

  StaticHelper::staticDataDictionary.clear();
  EXPECT_EQ(StaticHelper::CurrentUserProfile(), nullptr);
  StaticHelper::PutValue(std::make_shared<UserCity>(), "SomeOtherRecord");
  EXPECT_EQ(StaticHelper::CurrentUserProfile(), nullptr);
  StaticHelper::PutValue(std::make_shared<UserCity>(), GameKey::GameSettingKey::StaticHelper_UserProfile);
  EXPECT_EQ(StaticHelper::CurrentUserProfile(), nullptr);
  StaticHelper::PutValue(nullptr, GameKey::GameSettingKey::StaticHelper_UserProfile);
  EXPECT_EQ(StaticHelper::CurrentUserProfile(), nullptr);

  // A profile made after a clear is the one read, wherever it lies.
  StaticHelper::staticDataDictionary.clear();
  first.reset();
  second.reset();
  auto third = StaticHelper::CreateNewProfile();
  EXPECT_EQ(StaticHelper::CurrentUserProfile(), third.get());
  EXPECT_EQ(StaticHelper::GetUserProfile(), third);
}

TEST_F(ProfileStore, AGoodFileLoadsEveryFieldAndKeepsSharedRecordsShared) {
  MakeManager();
  auto p = SharedEquipProfile(1234);
  p->getUserCityMap()->emplace(3, std::make_shared<UserCity>());
  p->getUserCityMap()->at(3)->getBuildingMap()->emplace(0, std::make_shared<UserShop>());
  StaticHelper::UpdateUserProfile(p);
  StaticHelper::SaveUserProfile_Locally();
  SaveDataManager::WaitForWriters();

  StaticHelper::staticDataDictionary.clear();
  ASSERT_TRUE(StaticHelper::LoadUserProfile_Locally());
  EXPECT_EQ(StaticHelper::lastLoadSource, StaticHelper::LoadSource::MainFile);
  auto loaded = StaticHelper::GetUserProfile();
  ASSERT_NE(loaded, nullptr);
  EXPECT_NE(loaded, p);
  EXPECT_EQ(Graph(*loaded), Graph(*p));
  ByteWriter a, b;
  loaded->serialize(a);
  p->serialize(b);
  EXPECT_EQ(a.Bytes(), b.Bytes());

  EXPECT_EQ(loaded->getUserEquiped()->at(1), loaded->getUserWeaponMap()->at(1));
  EXPECT_EQ(loaded->getUserEquiped()->at(3), loaded->getUserWeaponMap()->at(1001));
  EXPECT_EQ(loaded->getUserEquiped()->at(100), loaded->getUserVehicleMap()->at(4001));
  loaded->getUserWeaponMap()->at(1)->setLevel(7);
  EXPECT_EQ(loaded->getUserEquiped()->at(1)->getLevel(), 7);
}

TEST_F(ProfileStore, AnUndecodableMainFileFallsBackToTheBackup) {
  MakeManager();
  StaticHelper::UpdateUserProfile(SharedEquipProfile(55));
  SaveDataManager::SaveGame_Now(true);
  SaveDataManager::WaitForWriters();
  // The main file is a sealed container whose content is no profile.
  ASSERT_TRUE(platform::SaveStore::Write(Address(StaticHelper::kMainSaveFile), Bytes{1, 2, 3, 4}));

  StaticHelper::staticDataDictionary.clear();
  ASSERT_TRUE(StaticHelper::LoadUserProfile_Locally());
  EXPECT_EQ(StaticHelper::lastLoadSource, StaticHelper::LoadSource::BackupFile);
  EXPECT_EQ(StaticHelper::GetUserProfile()->getUserCoins(), 55);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);

  StaticHelper::SaveUserProfile_Locally();
  SaveDataManager::WaitForWriters();
  auto main = MainFileProfile();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->getUserCoins(), 55);
}

// A damaged main file beside a good backup: the backup's profile is loaded,
// and the damaged bytes are kept aside before the next save writes savedGames.
TEST_F(ProfileStore, ADamagedMainFileIsKeptAsideEvenWhenTheBackupLoads) {
  MakeManager();
  StaticHelper::UpdateUserProfile(SharedEquipProfile(55));
  SaveDataManager::SaveGame_Now(true);
  SaveDataManager::WaitForWriters();
  StaticHelper::UpdateUserProfile(SharedEquipProfile(77));
  StaticHelper::SaveUserProfile_Locally();
  SaveDataManager::WaitForWriters();
  // One flipped byte in the middle of the sealed main file.
  Bytes damaged;
  {
    std::ifstream in(folder.File("savedGames"), std::ios::binary);
    damaged.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_GT(damaged.size(), 16u);
  damaged[damaged.size() / 2] ^= 0x5a;
  std::ofstream(folder.File("savedGames"), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));

  StaticHelper::staticDataDictionary.clear();
  ASSERT_TRUE(StaticHelper::LoadUserProfile_Locally());
  EXPECT_EQ(StaticHelper::lastLoadSource, StaticHelper::LoadSource::BackupFile);
  EXPECT_EQ(StaticHelper::GetUserProfile()->getUserCoins(), 55);
  EXPECT_FALSE(fs::exists(folder.File("savedGames")));
  EXPECT_TRUE(platform::Log::Contains("savedGames.unreadable-1"));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);

  StaticHelper::SaveUserProfile_Locally();
  SaveDataManager::WaitForWriters();
  Bytes kept;
  {
    std::ifstream in(folder.File("savedGames.unreadable-1"), std::ios::binary);
    kept.assign(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_EQ(kept, damaged);
  auto main = MainFileProfile();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->getUserCoins(), 55);
}

TEST_F(ProfileStore, AFileUnderAnotherPasswordIsUnreadableAndKeptAside) {
  MakeManager();
  StaticHelper::UpdateUserProfile(SharedEquipProfile(9));
  StaticHelper::SaveUserProfile_Locally();
  SaveDataManager::WaitForWriters();
  const std::string first = platform::Settings::saveGameKey();
  const std::string other = "Zz9Yy8Xx7Ww6Vv5Uu4Tt";
  platform::Settings::Set(platform::Settings::kSaveGameKey, other);

  for (int round = 1; round <= 2; ++round) {
    platform::Log::Clear();
    StaticHelper::staticDataDictionary.clear();
    EXPECT_FALSE(StaticHelper::LoadUserProfile_Locally());
    EXPECT_EQ(StaticHelper::GetUserProfile(), nullptr);
    EXPECT_FALSE(fs::exists(folder.File("savedGames")));
    EXPECT_TRUE(fs::exists(folder.File("savedGames.unreadable-" + std::to_string(round))));
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
    EXPECT_TRUE(platform::Log::Contains("savedGames.unreadable-" + std::to_string(round)));
    EXPECT_FALSE(platform::Log::Contains(first));
    EXPECT_FALSE(platform::Log::Contains(other));
    // Another unreadable file for the next round: written under the first password.
    platform::Settings::Set(platform::Settings::kSaveGameKey, first);
    StaticHelper::UpdateUserProfile(SharedEquipProfile(10 + round));
    SaveDataManager::instance->saveGameKey = first;
    StaticHelper::SaveUserProfile_Locally();
    SaveDataManager::WaitForWriters();
    platform::Settings::Set(platform::Settings::kSaveGameKey, other);
  }
  // The first kept file is still the first profile, never overwritten.
  platform::BytesResult kept = platform::SaveStore::ReadFile(folder.File("savedGames.unreadable-1"), first);
  ASSERT_TRUE(kept);
  EXPECT_EQ(StaticHelper::ByteArrayToUserProfile(kept.bytes)->getUserCoins(), 9);
}

TEST_F(ProfileStore, TheFileEndsWithTheLaterSnapshot) {
  MakeManager();
  auto p = std::make_shared<UserProfile>();
  StaticHelper::UpdateUserProfile(p);
  for (int i = 1; i <= 12; ++i) {
    p->setUserCoins(i);
    StaticHelper::SaveUserProfile_Locally();
  }
  SaveDataManager::WaitForWriters();
  EXPECT_EQ(MainFileProfile()->getUserCoins(), 12);

  // A writer that comes late with an older snapshot leaves the newer file.
  auto lock = SaveDataManager::instance->locker;
  const std::string password = platform::Settings::saveGameKey();
  p->setUserCoins(500);
  Bytes newer = StaticHelper::UserProfileToByteArray();
  p->setUserCoins(400);
  Bytes older = StaticHelper::UserProfileToByteArray();
  SaveDataManager::SaveInternal(newer, password, StaticHelper::SaveFilePath(), false, 1000, lock);
  SaveDataManager::SaveInternal(older, password, StaticHelper::SaveFilePath(), false, 999, lock);
  EXPECT_EQ(MainFileProfile()->getUserCoins(), 500);
}

TEST_F(ProfileStore, AChangeAfterTheRequestIsNotInThatSave) {
  MakeManager();
  auto p = SharedEquipProfile(100);
  StaticHelper::UpdateUserProfile(p);
  StaticHelper::SaveUserProfile_Locally();
  p->setUserCoins(999);
  p->getUserWeaponMap()->at(2)->setLevel(30);
  SaveDataManager::WaitForWriters();
  auto onFile = MainFileProfile();
  EXPECT_EQ(onFile->getUserCoins(), 100);
  EXPECT_EQ(onFile->getUserWeaponMap()->at(2)->getLevel(), 1);
  StaticHelper::SaveUserProfile_Locally();
  SaveDataManager::WaitForWriters();
  EXPECT_EQ(MainFileProfile()->getUserCoins(), 999);
}

TEST_F(ProfileStore, WithoutAManagerNothingIsWrittenOrReported) {
  StaticHelper::UpdateUserProfile(SharedEquipProfile(1));
  StaticHelper::SaveUserProfile_Locally();
  SaveDataManager::SaveGame_Now(true);
  // A destroyed manager counts as absent.
  auto& manager = MakeManager();
  platform::DestroyNow(manager.object());
  StaticHelper::SaveUserProfile_Locally();
  SaveDataManager::WaitForWriters();
  EXPECT_TRUE(fs::is_empty(folder.path()));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(ProfileStore, ASaveWithoutAProfileLogsItsFailure) {
  MakeManager();
  StaticHelper::SaveUserProfile_Locally();
  SaveDataManager::WaitForWriters();
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(ProfileStore, QuittingWaitsForEveryWriter) {
  // A child process confirms an offered profile, saves and quits at once; the
  // file must hold that profile when the process has ended.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    MakeManager();
    StaticHelper::UpdateUserProfile(SharedEquipProfile(1));
    StaticHelper::SaveUserProfile_Locally();
    StaticHelper::UpdateUserProfile(SharedEquipProfile(4242));
    SaveDataManager::SaveGame_Now();
    platform::App::Quit();
    platform::Engine::Step(1.0f / 60);
    std::exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_TRUE(StaticHelper::LoadUserProfile_Locally());
  EXPECT_EQ(StaticHelper::GetUserProfile()->getUserCoins(), 4242);
  EXPECT_EQ(StaticHelper::GetUserProfile()->getUserEquiped()->at(1),
            StaticHelper::GetUserProfile()->getUserWeaponMap()->at(1));
}

// Saves its profile again when the quit notices go out, as the start-up
// manager does.
class QuitSaver : public platform::Component {
 public:
  void OnAppQuit() override { StaticHelper::SaveUserProfile_Locally(); }
};

constexpr int kWritersLeft = 3;  // a child's exit status

// Waits for a child for at most `limit`; a child still running then is
// killed and reported as hung.
std::string AwaitChild(pid_t child, std::chrono::milliseconds limit) {
  auto until = std::chrono::steady_clock::now() + limit;
  int status = 0;
  for (;;) {
    pid_t got = waitpid(child, &status, WNOHANG);
    if (got == child) break;
    if (got < 0) return "waitpid failed";
    if (std::chrono::steady_clock::now() > until) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return "hung";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  // Other exit statuses are not failures: when this process ran earlier
  // tests, the leak checker counts the state a child inherits of threads it
  // lacks and exits with its own status.
  if (!WIFEXITED(status)) return "did not exit";
  if (WEXITSTATUS(status) == kWritersLeft) return "writers still ran when the quit frame ended";
  return "";
}

TEST_F(ProfileStore, AFirstLaunchThatQuitsWhileItsFirstSaveRunsEndsWithTheQuitSave) {
  // The test process never touches the crypto library, so every child starts
  // as a first launch does: the first encryption happens on a writer thread.
  // Each child saves its new profile, lets one frame pass and quits; the quit
  // notice saves again. The quit frame must end with every writer done, and
  // the file must hold the quit's save every time.
  constexpr int kRounds = 4;
  auto roundFolder = [this](int round) { return folder.path() + "/round" + std::to_string(round); };
  std::vector<std::string> failures;
  for (int round = 0; round < kRounds; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      platform::App::SetPersistentDataPath(roundFolder(round));
      MakeManager();
      platform::SceneObject::Create("quit saver").Add<QuitSaver>();
      StaticHelper::UpdateUserProfile(SharedEquipProfile(1));
      StaticHelper::SaveUserProfile_Locally();
      platform::Engine::Step(1.0f / 60);
      StaticHelper::GetUserProfile()->setUserCoins(5000 + round);
      platform::App::Quit();
      platform::Engine::Step(1.0f / 60);
      // The quit frame itself waits for the writers: nothing is left for the
      // exit handlers, whose order no one controls.
      std::exit(platform::SaveWriters::Pending() == 0 ? 0 : kWritersLeft);
    }
    std::string how = AwaitChild(child, std::chrono::seconds(20));
    if (!how.empty()) failures.push_back("round " + std::to_string(round) + ": " + how);
  }
  // Only now may this process use the crypto library itself.
  for (int round = 0; round < kRounds; ++round) {
    platform::App::SetPersistentDataPath(roundFolder(round));
    std::shared_ptr<UserProfile> saved = MainFileProfile();
    if (!saved)
      failures.push_back("round " + std::to_string(round) + ": no readable save");
    else if (saved->getUserCoins() != 5000 + round)
      failures.push_back("round " + std::to_string(round) + ": the file holds " +
                         std::to_string(saved->getUserCoins()) + " coins");
  }
  EXPECT_EQ(failures, std::vector<std::string>{});
}

}  // namespace
}  // namespace game
