#pragma once
// A fresh run for the application shell's tests: engine, settings, a data
// folder of its own, a recording analytics service and the stand-in content.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ContentRegistry.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/device/Analytics.h"
#include "platform/device/Clock.h"
#include "platform/device/Http.h"
#include "platform/device/Preferences.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "support/RecordingAnalytics.h"
#include "rules/StaticHelper.h"

namespace game::testing {

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::App::SetPersistentDataPath(folder.path());
    platform::App::platform = platform::RuntimePlatform::LinuxPlayer;
    platform::App::systemLanguage = "English";
    platform::App::sleepTimeout = platform::SleepTimeout::SystemSetting;
    platform::App::version = "1.0.0";
    NewProcess();
    // Nothing listens here: version checks fail fast.
    platform::Settings::Set(platform::Settings::kScoreServerUrl, "http://127.0.0.1:9/pelmo/");
  }
  void TearDown() override {
    platform::Http::WaitAll();
    platform::SaveWriters::JoinAll();
  }

  // What a new start of the application begins with: no engine state, no
  // profile, preferences as the file has them.
  void NewProcess() {
    platform::Http::WaitAll();
    platform::SaveWriters::JoinAll();
    platform::Engine::Reset();
    platform::Settings::Reset();
    platform::Preferences::Reload();
    platform::Log::Clear();
    platform::Clock::UseManual();
    platform::Random::Seed(77);
    analytics = std::make_shared<RecordingAnalytics>();
    platform::Analytics::Use(analytics);
    StaticHelper::staticDataDictionary.clear();
    content::RegisterAll();
  }

  static void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) platform::Engine::Step(dt);
  }
  // Steps frames (with short real pauses for web replies) until `done`.
  static bool StepUntil(const std::function<bool()>& done, double realSeconds = 5.0) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      platform::Engine::Step(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  static bool LoggedError() { return platform::Log::Count(platform::LogLevel::Error) > 0; }

  platform::TempFolder folder{"app"};
  std::shared_ptr<RecordingAnalytics> analytics;
};

}  // namespace game::testing
