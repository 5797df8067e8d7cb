#pragma once
// A fresh profile loaded into the live state, the engine reset, texts for the
// ids the screens show.
#include <gtest/gtest.h>

#include <string>

#include "city/buildings/CityScreenCalls.h"
#include "city/screens/ScreenFlyIns.h"
#include "fx/texts/GameLanguageManager.h"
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
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game::testing {

class ScreensFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    platform::Settings::Reset();
    platform::App::SetPersistentDataPath(folder.path());
    platform::Clock::UseManual();
    StaticHelper::staticDataDictionary.clear();
    GameDatabase::Init();
    VelkDatabase::Init();
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    GameData::LoadSave();
    ResetCityScreenCalls();
    ScreenFlyIns::Reset();
    for (int32_t id : {1001, 1002, 1003, 1043, 1044, 1045, 1099, 2051, 2057, 2058, 2059, 2060, 2061, 2062, 5001, 5002, 5003,
                       5036, 5039, 7001, 7002, 7003, 7004, 7005, 100001, 100002, 100003, 100004})
      GameLanguageManager::languageMap[id] = "t" + std::to_string(id);
    for (const auto& [id, row] : GameDatabase::talentMap) Name(row->getName());
    for (const auto& [id, row] : GameDatabase::buddyMap) Name(row->getName());
    for (const auto& [id, row] : GameDatabase::carMap) Name(row->getName());
  }
  static void Name(int32_t id) { GameLanguageManager::languageMap[id] = "name" + std::to_string(id); }
  void TearDown() override {
    ResetCityScreenCalls();
    ScreenFlyIns::Reset();
    SaveDataManager::WaitForWriters();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::Engine::Step(1.0f / 60.0f);
  }
  static void Floor(int32_t f) { GameData::AddCurrentFloor(f - GameData::currentFloor()); }
  template <typename T>
  static T& Make(const char* name) {
    return platform::SceneObject::Create(name).Add<T>();
  }

  platform::TempFolder folder{"screens"};
};

}  // namespace game::testing
