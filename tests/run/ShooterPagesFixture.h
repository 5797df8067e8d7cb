#pragma once
// The shooter scene as content builds it, opened in the base room of a new
// profile (its base tutorial done, unless a test plays it), for the tests of
// the room, the pages a player passes between stages and the stages started
// from there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "ContentRegistry.h"
#include "PlayerInput.h"
#include "ScriptedPlayer.h"
#include "data/UserSetting.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/device/Clock.h"
#include "platform/device/Http.h"
#include "platform/device/ManualClock.h"
#include "platform/device/OfflineHttpClient.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/worldmap/OptionScript.h"

namespace shooter_pages {

using platform::SceneObject;

inline int64_t Figure(content::ScriptedPlayer& driver, const std::string& key) {
  for (const auto& line : driver.world()->SummaryLines())
    if (const auto* n = std::get_if<int64_t>(&line.value); n && line.key == key) return *n;
  return -1;
}

class ShooterPagesScene : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::App::platform = platform::RuntimePlatform::LinuxPlayer;
    platform::SaveWriters::JoinAll();
  }

  // A new profile's base room open (its base tutorial marked done for a
  // scripted player's look, which then closes the login bonus that follows);
  // false when it never opens.
  bool OpenBase(bool tutorDone = true) {
    data = std::make_unique<platform::TempFolder>("shooter-pages");
    platform::App::SetPersistentDataPath(data->path());
    platform::Engine::Reset();
    platform::Log::Clear();
    platform::Settings::Reset();
    platform::Settings::Set(platform::Settings::kWorld, "shooter");
    platform::Http::Use(std::make_shared<platform::OfflineHttpClient>());
    clock = platform::Clock::UseManual();
    content::RegisterAll();
    cover = std::make_unique<content::ScriptedPlayer>(0.2);
    platform::Scenes::LoadNow(platform::Scenes::FirstScene());
    for (int frame = 0; frame < 60 * 20; ++frame) {
      cover->BeforeFrame();
      platform::Engine::Step(1.0f / 60);
      cover->AfterFrame();
      if (game::RealRoomScript* r = Room(); r && r->object().activeInHierarchy() && r->isShown) {
        Frames(30);
        if (tutorDone) game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(140);
        return true;
      }
    }
    return false;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::Engine::Step(1.0f / 60);
  }
  // A tap where the button shows, then the frames its press and the page's
  // slide take; false when the tap would land on something else.
  static bool Tap(SceneObject* button, int frames = 60) {
    if (!button || !content::PlayerInput::IsOnTop(*button) || !content::PlayerInput::PressButton(*button)) return false;
    Frames(frames);
    return true;
  }
  static SceneObject* Child(SceneObject* root, const std::string& path) {
    platform::Transform* t = root ? root->transform().Find(path) : nullptr;
    return t ? &t->object() : nullptr;
  }
  static game::RealRoomScript* Room() { return game::RealRoomScript::GetInstance().get(); }
  static SceneObject* OptionsPage() { return Room()->optionScript ? &Room()->optionScript->object() : nullptr; }
  static bool OpenOptions() { return Tap(Child(Room()->OverLookUI.get(), "OptionBtn")) && OptionsPage(); }
  static std::shared_ptr<game::UserProfile> Profile() { return game::StaticHelper::GetUserProfile(); }
  static int64_t Coins() { return Profile()->getUserCoins(); }
  static int64_t Errors() { return platform::Log::Count(platform::LogLevel::Error); }

  std::unique_ptr<platform::TempFolder> data;
  std::shared_ptr<platform::ManualClock> clock;
  std::unique_ptr<content::ScriptedPlayer> cover;
};

}  // namespace shooter_pages
