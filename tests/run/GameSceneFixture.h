#pragma once
// The runner's "Game" scene brought up the way a player gets it: a new
// profile in a temporary folder, the cover's start-up, the cover's start tap
// by the common scripted part; the world's own player stands idle, so a test
// acts through the input system itself.
#include <gtest/gtest.h>

#include <memory>

#include "ContentRegistry.h"
#include "ScriptedPlayer.h"
#include "WorldPlayer.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/device/Clock.h"
#include "platform/device/Http.h"
#include "platform/device/ManualClock.h"
#include "platform/device/OfflineHttpClient.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"

namespace testrun {

class GameSceneFixture : public ::testing::Test {
 protected:
  // Settings the run needs before the cover loads (the world, the town run).
  virtual void Configure() {}

  void SetUp() override {
    platform::App::SetPersistentDataPath(data.path());
    platform::Engine::Reset();
    platform::Log::Clear();  // what an earlier test logged
    platform::Settings::Reset();
    // The device clock follows the played frames, as in the runner's
    // deterministic runs, so what a test plays does not hang on how fast the
    // machine is (a world's Configure may install a clock of its own).
    clock = platform::Clock::UseManual();
    Configure();
    platform::Http::Use(std::make_shared<platform::OfflineHttpClient>());
    content::RegisterAll();
    platform::Scenes::LoadNow(content::kCoverScene);
    for (int i = 0; i < 900 && platform::Scenes::activeSceneName() != content::kGameScene; ++i) Frames(1);
    ASSERT_EQ(platform::Scenes::activeSceneName(), content::kGameScene);
    Frames(30);
  }
  void TearDown() override { platform::SaveWriters::JoinAll(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      player.BeforeFrame();
      Step();
      player.AfterFrame();
    }
  }

  // One frame of the engine, the fixture's clock moved on with it.
  void Step() {
    if (clockFollowsFrames) clock->AdvanceSeconds(1.0 / 60);
    platform::Engine::Step(1.0f / 60);
  }

  struct IdleWorld : content::WorldPlayer {};
  platform::TempFolder data{"game-scene"};
  std::shared_ptr<platform::ManualClock> clock;
  // False: the device clock stands still while frames are played.
  bool clockFollowsFrames = true;
  content::ScriptedPlayer player{0.2, std::make_unique<IdleWorld>()};
};

}  // namespace testrun
