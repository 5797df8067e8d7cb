#pragma once
// The runner's shooter world with the scripted stage player, brought up from
// the cover with a stage named in the settings and driven frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ContentRegistry.h"
#include "ScriptedPlayer.h"
#include "ShooterPlayer.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/device/Clock.h"
#include "platform/device/Http.h"
#include "platform/device/OfflineHttpClient.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"

namespace testrun {

class ShooterStageFixture : public ::testing::Test {
 protected:
  explicit ShooterStageFixture(const char* folder) : data{folder} {}
  void TearDown() override { platform::SaveWriters::JoinAll(); }

  // A new profile's cover loaded, the player set to play `stage`.
  void LoadStage(int stage) {
    platform::App::SetPersistentDataPath(data.path());
    platform::Engine::Reset();
    platform::Log::Clear();  // what an earlier test logged
    platform::Settings::Reset();
    platform::Settings::Set(platform::Settings::kWorld, "shooter");
    platform::Settings::Set(platform::Settings::kStage, std::to_string(stage));
    platform::Http::Use(std::make_shared<platform::OfflineHttpClient>());
    platform::Clock::UseManual();
    content::RegisterAll();
    auto world = std::make_unique<content::ShooterPlayer>();
    shooter = world.get();
    player = std::make_unique<content::ScriptedPlayer>(0.2, std::move(world));
    platform::Scenes::LoadNow(platform::Scenes::FirstScene());
  }
  // Plays from the cover until `stage` has started; false when it never does.
  bool StartStage(int stage) {
    LoadStage(stage);
    return PlayToStart();
  }
  // Plays from the loaded cover until its stage has started.
  bool PlayToStart() {
    for (int frame = 0; frame < 60 * 60; ++frame) {
      Frames(1);
      auto* run = game::FPSGameCanter::GetInstance().get();
      if (run && run->IsGameStarted() && game::PlayerController::GetInstance().get()) return true;
    }
    return false;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      player->BeforeFrame();
      platform::Engine::Step(1.0f / 60);
      player->AfterFrame();
    }
  }
  // The game goes on without the scripted player's turns.
  static void FramesAlone(int n) {
    for (int i = 0; i < n; ++i) platform::Engine::Step(1.0f / 60);
  }
  static game::PlayerController& Player() { return *game::PlayerController::GetInstance().get(); }

  platform::TempFolder data;
  std::unique_ptr<content::ScriptedPlayer> player;
  content::ShooterPlayer* shooter = nullptr;
};

}  // namespace testrun
