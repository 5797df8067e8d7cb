// Boss fights the runner plays to their later attacks: the run of the
// coverage plan is played here by the runner's own code, frame by frame,
// and the boss is watched on its real scene.
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "shooter/actors/BossCController.h"
#include "shooter/actors/EnemyCenter.h"

namespace {

class ShooterBossLaterAttacks : public ::testing::Test {
 protected:
  void TearDown() override {
    if (started) run.Finish();
    platform::SaveWriters::JoinAll();
  }
  // A new profile's run of `stage` with `seed`, as `game-run --world shooter
  // --seed S --stage N` starts it.
  void Begin(int stage, int seed, double seconds) {
    platform::App::SetPersistentDataPath(data.path());
    platform::Settings::Reset();
    platform::Settings::Load();
    platform::Settings::Set(platform::Settings::kWorld, "shooter");
    platform::Settings::Set(platform::Settings::kSeed, std::to_string(seed));
    platform::Settings::Set(platform::Settings::kStage, std::to_string(stage));
    errorsBefore = platform::Log::Count(platform::LogLevel::Error);
    std::string why;
    started = run.Begin({.seconds = seconds}, why) == content::GameRun::Start::Ok;
    ASSERT_TRUE(started) << why;
  }
  // The first boss of the stage's registry once the stage has one.
  template <class B>
  B* WaitForBoss() {
    for (int i = 0; i < 60 * 120 && run.Frame(); ++i)
      if (auto* center = game::EnemyCenter::GetInstance().get())
        for (auto& ref : center->GetTheBossList())
          if (auto* b = ref.get(); b && b->object().Get<B>()) return b->object().Get<B>();
    return nullptr;
  }

  platform::TempFolder data{"boss-later-attacks"};
  content::GameRun run;
  bool started = false;
  int64_t errorsBefore = 0;
};

// Stage 160 of a new profile, seed 126 (the plan's "boss-160-body"): the
// allies and the player take boss C past 15 s of its fight (about 15.3 s;
// most seeds beat it in 8 to 15 s), so its timed body change comes while it
// stands, and only the new body shows. A change of the players' play or the
// stage's draws can move this to another seed.
TEST_F(ShooterBossLaterAttacks, BossCChangesItsBodyAfterFifteenSecondsOfItsFight) {
  Begin(160, 126, 60);
  game::BossCController* found = WaitForBoss<game::BossCController>();
  ASSERT_NE(found, nullptr) << "stage 160 made no boss C";
  platform::Ref<game::BossCController> boss(*found);
  // Its fight starts with the stage.
  while (boss && !boss->isStarted && run.Frame()) {
  }
  ASSERT_TRUE(boss && boss->isStarted) << "boss C never started";
  const double startedAt = platform::Time::unscaledNowPrecise;
  const int32_t firstBody = boss->UsingBody;
  ASSERT_GE(firstBody, 0) << "no body chosen at the start";
  int changes = 0;
  int32_t body = firstBody;
  double changedAt = -1;
  while (boss && boss->GetIsAlive() && run.Frame()) {
    if (boss->UsingBody != body) {
      ++changes;
      body = boss->UsingBody;
      if (changedAt < 0) changedAt = platform::Time::unscaledNowPrecise - startedAt;
    }
  }
  ASSERT_TRUE(boss);
  const double fight = platform::Time::unscaledNowPrecise - startedAt;
  EXPECT_FALSE(boss->GetIsAlive()) << "boss C stood the whole run";
  EXPECT_GT(fight, game::BossCController::kBodyPeriod) << "boss C fell before its body change";
  ASSERT_GE(changes, 1) << "the body never changed (first body " << firstBody << ")";
  EXPECT_NEAR(changedAt, game::BossCController::kBodyPeriod, 0.05);
  // Only the body in use is shown.
  for (size_t i = 0; i < boss->OldBoss.size(); ++i) {
    if (auto* b = boss->OldBoss[i].get()) {
      EXPECT_EQ(b->object().activeSelf(), static_cast<int32_t>(i) == boss->UsingBody) << "body " << i;
    }
  }
  while (run.Frame()) {
  }
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), errorsBefore);
}

}  // namespace
