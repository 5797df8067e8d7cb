#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/base/Log.h"
#include "platform/device/SaveWriters.h"

using namespace platform;

TEST(SaveWriters, JoinAllWaitsForEveryStartedWriter) {
  std::atomic<int> finished{0};
  size_t before = SaveWriters::Started();
  for (int i = 0; i < 8; ++i)
    ASSERT_TRUE(SaveWriters::Start("writer", [&finished, i] {
      std::this_thread::sleep_for(std::chrono::milliseconds(5 * (i % 3)));
      finished++;
    }));
  SaveWriters::JoinAll();
  EXPECT_EQ(finished.load(), 8);
  EXPECT_EQ(SaveWriters::Pending(), 0u);
  EXPECT_EQ(SaveWriters::Started() - before, 8u);
}

TEST(SaveWriters, AFailingJobIsLoggedAndStaysOnItsThread) {
  Log::Clear();
  std::atomic<int> finished{0};
  ASSERT_TRUE(SaveWriters::Start("SaveDataManager", [] { throw std::runtime_error("disk full"); }));
  ASSERT_TRUE(SaveWriters::Start("SaveDataManager", [&finished] { finished++; }));
  SaveWriters::JoinAll();
  EXPECT_EQ(finished.load(), 1);
  EXPECT_TRUE(Log::Contains("SaveDataManager: failed: disk full"));
}

TEST(SaveWriters, WritersStartedWhileJoiningAreWaitedFor) {
  std::atomic<int> finished{0};
  ASSERT_TRUE(SaveWriters::Start("outer", [&finished] {
    SaveWriters::Start("inner", [&finished] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      finished++;
    });
    finished++;
  }));
  SaveWriters::JoinAll();
  EXPECT_EQ(finished.load(), 2);
}
