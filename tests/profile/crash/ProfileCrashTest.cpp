// A child process saving the profile in a loop is killed at random moments;
// every time, the next start loads a complete profile that is no older than
// the one loaded before.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/App.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"
#include "profile/PopulatedProfile.h"
#include "profile/SaveDataManager.h"
#include "profile/StaticHelper.h"

namespace game {
namespace {

// Every save writes the same run number into fields all over the graph.
void Mark(UserProfile& p, int32_t n) {
  p.setUserCoins(n);
  p.setUserDiamond(n);
  p.setUserDisplayName("run " + std::to_string(n));
  p.getUserWeaponMap()->at(3)->setLevel(n);
  p.getUserCityMap()->at(10)->getBuildingMap()->at(4)->setStoredCoin(n);
  p.getUserBattleLogMap()->at(1029)->setLevel(n);
}

// The run number of a complete profile, or -1.
int32_t CompleteMark(const UserProfile& p) {
  const auto n = static_cast<int32_t>(p.getUserCoins());
  bool whole = p.getUserDiamond() == n && p.getUserDisplayName() == "run " + std::to_string(n) &&
               p.getUserWeaponMap()->size() == 48 && p.getUserWeaponMap()->at(3)->getLevel() == n &&
               p.getUserEquiped()->at(1) == p.getUserWeaponMap()->at(3) &&
               p.getUserCityMap()->size() == 10 &&
               p.getUserCityMap()->at(10)->getBuildingMap()->at(4)->getStoredCoin() == n &&
               p.getUserBattleLogMap()->size() == 30 && p.getUserBattleLogMap()->at(1029)->getLevel() == n &&
               p.getUserUndergroundMap()->size() == 100;
  return whole ? n : -1;
}

[[noreturn]] void Saver(int32_t start) {
  platform::Engine::Reset();
  platform::SceneObject::Create("SaveDataManager").Add<SaveDataManager>();
  auto p = testing::PopulatedProfile();
  StaticHelper::UpdateUserProfile(p);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (int32_t n = start; std::chrono::steady_clock::now() < deadline; ++n) {
    Mark(*p, n);
    StaticHelper::SaveUserProfile_Locally();
    if (n % 4 == 0) SaveDataManager::WaitForWriters();
  }
  _exit(3);  // never reached in the test: the parent kills it first
}

TEST(ProfileCrash, AKilledSaverAlwaysLeavesACompleteProfile) {
  platform::TempFolder folder{"profile-crash"};
  platform::Settings::Reset();
  platform::App::SetPersistentDataPath(folder.path());
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> killAfterMs(100, 1000);
  int32_t newest = -1;
  int loadedRounds = 0;
  for (int round = 0; round < 6; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) Saver(newest + 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(rng)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

    StaticHelper::staticDataDictionary.clear();
    bool loaded = StaticHelper::LoadUserProfile_Locally();
    // Before the first write ever finished there may be no file yet.
    if (!loaded) {
      ASSERT_EQ(newest, -1) << "round " << round << ": a saved profile was lost";
      continue;
    }
    ++loadedRounds;
    int32_t mark = CompleteMark(*StaticHelper::GetUserProfile());
    ASSERT_GE(mark, 0) << "round " << round << ": an incomplete profile";
    ASSERT_GE(mark, newest) << "round " << round << ": the file went back to an older snapshot";
    newest = mark;
  }
  EXPECT_GE(loadedRounds, 3);
}

}  // namespace
}  // namespace game
