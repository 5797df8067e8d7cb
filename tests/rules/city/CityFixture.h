/*
 * Rebuilds the process-wide game state before each test, so no test depends on what an earlier one
 * left behind. SetUp clears the engine, settings and log, then loads the tables, then makes the
 * profile and the save data. Test bodies change that state through the static helpers, and the
 * rules under test read it from the same globals. TearDown waits for the save writers.
 */
#pragma once
// A new city player over fresh tables, with a manual clock and a save folder
// of its own; helpers set the floor, the level and the battle bonuses.
#include <gtest/gtest.h>

#include <string_view>

#include "city/world/BattleManager.h"
#include "city/world/HumanController.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "profile/FPSData.h"
#include "profile/GameData.h"
#include "profile/SaveDataManager.h"
#include "rules/StaticHelper.h"
#include "profile/UserProfile.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game::testing {

class CityState : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    platform::Settings::Reset();
    // Must come before the profile and the save are made, so that their files go to the temporary
    // folder.
    platform::App::SetPersistentDataPath(folder.path());
    clock = platform::Clock::UseManual();
    platform::Random::Seed(1234);
    platform::Log::Clear();
    StaticHelper::staticDataDictionary.clear();
    GameDatabase::Init();
    VelkDatabase::Init();
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    GameData::LoadSave();
  }
  // The folder member is destroyed soon after this, so no writer may still be using it.
  void TearDown() override { SaveDataManager::WaitForWriters(); }

  static UserProfile& Profile() { return *StaticHelper::GetUserProfile(); }
  static void SetFloor(int32_t f) { GameData::SetCurrentFloor(f); }
  // TestAddLevel takes a difference, so this works downwards too: from 95 to 20 it adds -75.
  static void SetLevel(int32_t level) { GameData::TestAddLevel(level - GameData::level()); }
  // A battle whose player fighter carries these bonus fractions.
  static AbilityData& Bonuses() {
    // The battle is built on the first call only; later calls return the same bonuses, so changes
    // add up within a test. Its mere presence can change reward formulas, so tests of the bare
    // values must not call this.
    if (!BattleManager::instance) {
      auto& battle = platform::SceneObject::Create("battle").Add<BattleManager>();
      battle.player = platform::Ref<HumanController>(platform::SceneObject::Create("player").Add<HumanController>());
    }
    return BattleManager::instance->player->abilityData;
  }
  static bool LoggedError(std::string_view needle) {
    for (const auto& e : platform::Log::Entries())
      if (e.level == platform::LogLevel::Error && e.text.find(needle) != std::string::npos) return true;
    return false;
  }

  platform::TempFolder folder{"cityrules"};
  // The clock the game code reads; tests move it to get another time or seed.
  std::shared_ptr<platform::ManualClock> clock;
};

}  // namespace game::testing
