/*
 * Checks the background save jobs: SaveWriters::Start takes a label and a job, jobs run off the
 * calling thread in hand-over order, and JoinAll or JoinFor waits for them. The queue belongs to
 * the whole process, so each test drains it before ending. That wait also keeps the locals
 * captured by reference alive until the jobs are done with them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/SaveWriters.h"

using namespace platform;

TEST(SaveWriters, JoinAllWaitsForEveryStartedWriter) {
  std::atomic<int> finished{0};
  // The count runs on across tests, so only the difference is compared.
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
  // An exception leaving a thread's function would end the process, so it has to be caught around
  // the job. The second job shows that the queue goes on afterwards.
  ASSERT_TRUE(SaveWriters::Start("SaveDataManager", [] { throw std::runtime_error("disk full"); }));
  ASSERT_TRUE(SaveWriters::Start("SaveDataManager", [&finished] { finished++; }));
  SaveWriters::JoinAll();
  EXPECT_EQ(finished.load(), 1);
  EXPECT_TRUE(Log::Contains("SaveDataManager: failed: disk full"));
}

TEST(SaveWriters, WritersStartedWhileJoiningAreWaitedFor) {
  std::atomic<int> finished{0};
  ASSERT_TRUE(SaveWriters::Start("outer", [&finished] {
    // Handed over from inside a running job, possibly while JoinAll is already waiting, so one
    // look at the queue is not enough.
    SaveWriters::Start("inner", [&finished] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      finished++;
    });
    finished++;
  }));
  SaveWriters::JoinAll();
  EXPECT_EQ(finished.load(), 2);
}

TEST(SaveWriters, JobsRunInTheOrderTheyWereHandedOver) {
  std::vector<int> order;
  std::mutex mutex;
  for (int i = 0; i < 20; ++i)
    ASSERT_TRUE(SaveWriters::Start("writer", [&, i] {
      // Jobs 0, 5, 10 and 15 are slowed, so jobs running side by side would overtake them and
      // change the order.
      if (i % 5 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      std::lock_guard lock(mutex);
      order.push_back(i);
    }));
  SaveWriters::JoinAll();
  std::vector<int> expected(20);
  for (int i = 0; i < 20; ++i) expected[size_t(i)] = i;
  EXPECT_EQ(order, expected);
}

TEST(SaveWriters, JoinForGivesUpAtItsLimitAndReportsIt) {
  std::atomic<bool> release{false};
  ASSERT_TRUE(SaveWriters::Start("slow", [&release] {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }));
  EXPECT_FALSE(SaveWriters::JoinFor(std::chrono::milliseconds(20)));
  // A job that is still running counts as pending.
  EXPECT_EQ(SaveWriters::Pending(), 1u);
  // Must come before the next join, because the job loops until it sees the flag.
  release = true;
  EXPECT_TRUE(SaveWriters::JoinFor(std::chrono::seconds(10)));
  EXPECT_EQ(SaveWriters::Pending(), 0u);
}

TEST(SaveWriters, TheQuitFrameEndsOnlyAfterEveryWriterHasFinished) {
  // Writers handed over before and during the quit notices: the frame that
  // runs the notices returns only once both have written.
  struct QuitSaver : Component {
    std::atomic<int>* finished = nullptr;
    void OnAppQuit() override {
      // Copies the pointer, so the job does not touch the component after this call returns.
      SaveWriters::Start("quit save", [f = finished] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        (*f)++;
      });
    }
  };
  Engine::Reset();
  std::atomic<int> finished{0};
  SceneObject::Create("saver").Add<QuitSaver>().finished = &finished;
  ASSERT_TRUE(SaveWriters::Start("earlier save", [&finished] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    finished++;
  }));
  App::Quit();
  // Both jobs sleep 30 ms, so a frame that returned without waiting would leave the count below 2.
  Engine::Step(1.0f / 60);
  EXPECT_TRUE(Engine::finished());
  EXPECT_EQ(finished.load(), 2);
  EXPECT_EQ(SaveWriters::Pending(), 0u);
  Engine::Reset();
}
