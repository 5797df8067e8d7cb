#pragma once
// A run's start-up state for the live-state tests: an engine, both table
// stores, a save folder of its own, a recording analytics service, and the
// first-launch road (new profile, shooter fill, city build).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/device/Analytics.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "support/RecordingAnalytics.h"
#include "profile/FPSData.h"
#include "profile/GameData.h"
#include "profile/SaveDataManager.h"
#include "rules/StaticHelper.h"
#include "profile/UserProfile.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game::testing {

class LiveState : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    platform::Settings::Reset();
    platform::App::SetPersistentDataPath(folder.path());
    platform::Clock::UseManual();
    platform::Random::Seed(1234);
    platform::Log::Clear();
    analytics = std::make_shared<RecordingAnalytics>();
    platform::Analytics::Use(analytics);
    StaticHelper::staticDataDictionary.clear();
    GameDatabase::Init();
    VelkDatabase::Init();
  }
  void TearDown() override { SaveDataManager::WaitForWriters(); }

  // The first-launch road of the start-up.
  static UserProfile& NewPlayer() {
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    GameData::LoadSave();
    return *StaticHelper::GetUserProfile();
  }
  // A profile with its shooter content, not yet built over.
  static UserProfile& FilledProfile() {
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    return *StaticHelper::GetUserProfile();
  }
  static bool LoggedError(std::string_view needle) {
    for (const auto& e : platform::Log::Entries()) {
      if (e.level == platform::LogLevel::Error && e.text.find(needle) != std::string::npos) return true;
    }
    return false;
  }
  static void StepSeconds(float seconds, float dt = 1.0f / 60.0f) {
    for (float t = 0; t < seconds - 1e-6f; t += dt) platform::Engine::Step(dt);
  }

  platform::TempFolder folder{"live"};
  std::shared_ptr<RecordingAnalytics> analytics;
};

}  // namespace game::testing
