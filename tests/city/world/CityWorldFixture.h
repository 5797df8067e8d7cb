/*
 * Clears process-wide state before each test and gives the tests a small battle to drive by hand.
 * SetUp resets engine, settings and clock, then loads the tables before it creates a profile.
 * Battle links a director to a recording car, one player and a number of staff, and keeps the car
 * pointer, which is null until then. From there nothing moves until a test calls Frames.
 */
#pragma once
// A new city player over fresh tables, with a manual clock, and helpers that
// build a battle of fighters the tests can drive frame by frame.
#include <gtest/gtest.h>

#include <string>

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
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game::testing {

// A car that only records what the director asked of it.
class RecordingCar : public CityCarLink {
 public:
  // Stop and continue set the status as well as counting, so a director that reads the car's
  // status sees a believable answer.
  void StopGame() override { status = AIStatus::Waiting; ++stops; }
  void ContinueGame() override { status = AIStatus::Idle; ++continues; }
  void InitBossStage() override { status = AIStatus::WaitingForInitBoss; }
  void InitPoliceStage() override { status = AIStatus::Waiting; }
  void InitResetFloor() override { status = AIStatus::Waiting; }
  void SetAgentStopped(bool stopped) override { agentStopped = stopped; }
  void WarpToRandomRespawnPoint() override { ++respawns; }
  int respawns = 0;
  int stops = 0, continues = 0;
  bool agentStopped = false;
};

class CityWorld : public ::testing::Test {
 protected:
  // The data path is set before a profile exists, so saves land in the temporary folder, and the
  // fixed seed makes random draws repeat from run to run.
  void SetUp() override {
    platform::Engine::Reset();
    platform::Settings::Reset();
    platform::App::SetPersistentDataPath(folder.path());
    platform::Clock::UseManual();
    platform::Random::Seed(77);
    platform::Log::Clear();
    StaticHelper::staticDataDictionary.clear();
    GameDatabase::Init();
    VelkDatabase::Init();
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    GameData::LoadSave();
  }
  // Save writers must finish before the folder member is destroyed, which happens after this call.
  void TearDown() override { SaveDataManager::WaitForWriters(); }

  static HumanController& Fighter(const std::string& name, RoleType role) {
    auto& f = platform::SceneObject::Create(name).Add<HumanController>();
    f.roleType = role;
    return f;
  }
  // The director with a car, the player and n staff members.
  BattleManager& Battle(int staff) {
    auto& obj = platform::SceneObject::Create("BattleManager");
    auto& b = obj.Add<BattleManager>();
    car = &platform::SceneObject::Create("car").Add<RecordingCar>();
    b.car = platform::Ref<CityCarLink>(car);
    auto& p = Fighter("player", RoleType::Player);
    p.InitPlayer(100, 10, 0, 0, 0, 0, 0, 0);
    p.ResetCurrentHp();
    b.players = {platform::Ref<HumanController>(p)};
    for (int i = 0; i < staff; ++i) {
      auto& e = Fighter("staff_" + std::to_string(i), RoleType::Emeny);
      e.TestingInitEmeny(0, StrengthType::None);
      b.enemys.emplace_back(e);
    }
    return b;
  }
  static void Frames(int n) {
    // Sixty frames make one second of unscaled time.
    for (int i = 0; i < n; ++i) platform::Engine::Step(1.0f / 60.0f);
  }
  static void Kill(HumanController& f) {
    // Writes the end state directly and bypasses GetHit, so a kill made this way brings no coins,
    // counts or dying phase.
    f._currentHp = 0;
    f.status = HumanController::Status::Dead;
  }

  platform::TempFolder folder{"cityworld"};
  RecordingCar* car = nullptr;
};

}  // namespace game::testing
