// The cover part of the scripted player is common: it taps start, and the
// world's player gets its turns only once "Game" runs, until its goal.
#include <gtest/gtest.h>

#include <memory>

#include "ContentRegistry.h"
#include "ScriptedPlayer.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/device/Http.h"
#include "platform/device/OfflineHttpClient.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"

namespace {

// A world that counts the turns the scripted player hands it, so the test can compare them with
// the frames it steps. The loop brackets each engine step with the player's BeforeFrame and
// AfterFrame, and ends once the goal given through SetGoal is met.
struct CountingWorld : content::WorldPlayer {
  int before = 0, after = 0;
  // Negative means no goal yet, which keeps done() false however many frames pass.
  int goal = -1;
  bool sawCover = false;
  void BeforeFrame() override {
    ++before;
    // Sticky: one turn taken outside the game scene stays recorded to the end.
    sawCover |= platform::Scenes::activeSceneName() != content::kGameScene;
  }
  void AfterFrame() override { ++after; }
  bool done() const override { return goal >= 0 && after >= goal; }
  std::vector<std::string> goals() const override { return {"frames=N"}; }
  bool SetGoal(std::string_view text, std::string& why) override {
    // Other goals go to the base class, whose refusal must name the entries of goals().
    if (text.rfind("frames=", 0) != 0) return WorldPlayer::SetGoal(text, why);
    goal = std::stoi(std::string(text.substr(7)));
    return true;
  }
};

}  // namespace

TEST(ScriptedPlayer, TheWorldPlaysOnlyOnceGameRunsAndEndsAtItsGoal) {
  platform::TempFolder data("scripted-player");
  platform::App::SetPersistentDataPath(data.path());
  platform::Engine::Reset();
  platform::Settings::Reset();
  platform::Http::Use(std::make_shared<platform::OfflineHttpClient>());
  content::RegisterAll();

  auto world = std::make_unique<CountingWorld>();
  // Ownership moves into the player below, so this pointer is valid only while the player lives.
  CountingWorld* w = world.get();
  std::string why;
  EXPECT_FALSE(w->SetGoal("floor=5", why));
  EXPECT_NE(why.find("frames=N"), std::string::npos) << why;
  ASSERT_TRUE(w->SetGoal("frames=30", why));

  content::ScriptedPlayer player(0.2, std::move(world));
  platform::Scenes::LoadNow(content::kCoverScene);
  int frames = 0;
  // The cap of 600 frames, 10 s at 1/60, turns a start that never comes into a failed check, not a
  // hang.
  while (!player.done() && frames < 600) {
    player.BeforeFrame();
    platform::Engine::Step(1.0f / 60);
    player.AfterFrame();
    ++frames;
  }
  // Joined before the first ASSERT that could return early and destroy the temp folder.
  platform::SaveWriters::JoinAll();
  ASSERT_TRUE(player.tapped());
  ASSERT_GE(player.gameStartedAt(), 0.2);
  EXPECT_TRUE(player.done());
  EXPECT_FALSE(w->sawCover);
  EXPECT_EQ(w->after, 30);
  // The frame "Game" came up in belongs to the cover part.
  EXPECT_EQ(w->before, 30);
  EXPECT_NEAR(platform::Time::unscaledNowPrecise, player.gameStartedAt() + 30 / 60.0, 1e-3);
}
