/*
 * Puts the engine, tables and profile into a known state before a test, then offers helpers to
 * change a setting, step frames and look for logged errors. A fixture that derives from it calls
 * this SetUp first, because its own objects belong to the engine reset here.
 */
#pragma once
// An engine with a player profile (its sound and music switches on) and the
// stand-in sound clips, for the effect and sound tests.
#include <gtest/gtest.h>

#include "SoundContent.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/device/Clock.h"
#include "platform/testing/TempFolder.h"
#include "profile/FPSData.h"
#include "rules/StaticHelper.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game::testing {

class FxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    platform::App::SetPersistentDataPath(folder.path());
    platform::Clock::UseManual();
    platform::Random::Seed(5);
    platform::Log::Clear();
    StaticHelper::staticDataDictionary.clear();
    GameDatabase::Init();
    VelkDatabase::Init();
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    content::RegisterSounds();
  }
  static UserSetting& Setting(int32_t id) { return *At(StaticHelper::GetUserProfile()->getUserSettingMap(), id, "settings"); }
  // At the default step 60 frames are one second; a large dt passes long times in few steps.
  static void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) platform::Engine::Step(dt);
  }
  static bool LoggedError() { return platform::Log::Count(platform::LogLevel::Error) > 0; }

  // Being a member, the folder exists before SetUp reads its path and lasts until the test ends.
  platform::TempFolder folder{"fx"};
};

}  // namespace game::testing
