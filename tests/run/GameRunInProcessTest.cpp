// Runs of the runner's own code one after another in one process, as the
// long-run benchmarks repeat them: each later run comes up and plays as the
// first one did (the engine, the clock time and the quit are not carried over).
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"

namespace {

// What one run leaves behind, copied out so that two runs can be compared after their GameRun and
// data folder are gone. A run that fails to begin keeps the defaults: not in game, 0 frames.
struct Played {
  bool started = false;
  bool inGame = false;
  std::string stopReason;
  int64_t frames = 0;
  int64_t errors = 0;
  content::Summary summary;
};

Played PlayOnce(const std::string& folderName, const std::string& world) {
  Played out;
  // Declared before `run`, so it is destroyed after it.
  platform::TempFolder folder{folderName};
  platform::App::SetPersistentDataPath(folder.path());
  platform::Settings::Reset();
  platform::Settings::Load();
  // Set after Load, so that loaded settings cannot replace the world and seed both runs must
  // share.
  platform::Settings::Set("world", world);
  platform::Settings::Set("seed", "5");
  // The log is not cleared here, so a run's errors are the difference: 2 before and 3 after count
  // as 1.
  const int64_t errorsBefore = platform::Log::Count(platform::LogLevel::Error);
  content::GameRun run;
  std::string why;
  out.started = run.Begin({.seconds = 4}, why) == content::GameRun::Start::Ok;
  // EXPECT, since ASSERT cannot be used in a function that returns a value; the next line does the
  // early return.
  EXPECT_TRUE(out.started) << why;
  if (!out.started) return out;
  while (run.Frame()) {
  }
  run.Finish();
  out.inGame = run.inGame();
  out.stopReason = run.stopReason();
  out.frames = run.frames();
  out.summary = run.Summarize(1.0);
  out.errors = platform::Log::Count(platform::LogLevel::Error) - errorsBefore;
  return out;
}

TEST(GameRunInProcess, ALaterRunComesUpAndPlaysAsTheFirst) {
  for (const std::string world : {"city", "shooter"}) {
    SCOPED_TRACE(world);
    const Played first = PlayOnce("run-in-process-a", world);
    const Played second = PlayOnce("run-in-process-b", world);
    // Without a first run that reached the game, the comparisons below would prove nothing. ASSERT
    // also ends the loop, leaving out any later world.
    ASSERT_TRUE(first.inGame) << first.stopReason;
    EXPECT_EQ(first.stopReason, "seconds");
    EXPECT_EQ(first.errors, 0);
    EXPECT_TRUE(second.inGame) << second.stopReason;
    EXPECT_EQ(second.stopReason, "seconds");
    EXPECT_EQ(second.errors, 0);
    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.summary.gameSeconds, first.summary.gameSeconds);
    EXPECT_EQ(second.summary.scenesLoaded, first.summary.scenesLoaded);
    EXPECT_EQ(second.summary.profile, "new");
    // Two empty hashes would also compare equal.
    EXPECT_FALSE(first.summary.profileHash.empty());
    EXPECT_EQ(second.summary.profileHash, first.summary.profileHash);
    EXPECT_EQ(second.summary.worldHashes, first.summary.worldHashes);
  }
}

}  // namespace
