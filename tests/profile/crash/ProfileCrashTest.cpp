// A child process saving the profile in a loop is killed at random moments;
// every time, the next start loads a complete profile that is no older than
// the one loaded before.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "profile/PopulatedProfile.h"
#include "profile/SaveDataManager.h"
#include "rules/StaticHelper.h"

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

// Saves in a loop; after every finished write it reports the run number that
// the file now holds (or a newer one) on `report`.
[[noreturn]] void Saver(int32_t start, int report) {
  platform::Engine::Reset();
  platform::SceneObject::Create("SaveDataManager").Add<SaveDataManager>();
  auto p = testing::PopulatedProfile();
  StaticHelper::UpdateUserProfile(p);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (int32_t n = start; std::chrono::steady_clock::now() < deadline; ++n) {
    Mark(*p, n);
    StaticHelper::SaveUserProfile_Locally();
    if (n % 4 == 0) {
      SaveDataManager::WaitForWriters();
      if (write(report, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(4);
    }
  }
  _exit(3);  // never reached in the test: the parent kills it first
}

// The newest run number the child reported, waiting up to `wait` for the first.
int32_t ReadReports(int fd, std::chrono::milliseconds wait, int32_t last) {
  pollfd p{fd, POLLIN, 0};
  if (poll(&p, 1, static_cast<int>(wait.count())) <= 0) return last;
  int32_t n;
  while (read(fd, &n, sizeof n) == static_cast<ssize_t>(sizeof n)) last = n;
  return last;
}

TEST(ProfileCrash, AKilledSaverAlwaysLeavesACompleteProfile) {
  platform::TempFolder folder{"profile-crash"};
  platform::Settings::Reset();
  platform::App::SetPersistentDataPath(folder.path());
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> killAfterMs(0, 250);
  int32_t newest = -1;
  for (int round = 0; round < 5; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      Saver(newest + 1, pipeFds[1]);
    }
    close(pipeFds[1]);
    fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    // Kill at a random moment once the child is really saving (its first
    // write done, the key derived), however loaded the machine is.
    int32_t reported = ReadReports(pipeFds[0], std::chrono::seconds(60), -1);
    std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(rng)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
    reported = ReadReports(pipeFds[0], std::chrono::milliseconds(0), reported);
    close(pipeFds[0]);
    ASSERT_GE(reported, 0) << "round " << round << ": the saver never finished a write";

    StaticHelper::staticDataDictionary.clear();
    ASSERT_TRUE(StaticHelper::LoadUserProfile_Locally()) << "round " << round;
    int32_t mark = CompleteMark(*StaticHelper::GetUserProfile());
    ASSERT_GE(mark, 0) << "round " << round << ": an incomplete profile";
    ASSERT_GE(mark, reported) << "round " << round << ": a finished save was lost";
    ASSERT_GT(mark, newest) << "round " << round << ": the file went back to an older snapshot";
    newest = mark;
  }
}

}  // namespace
}  // namespace game
