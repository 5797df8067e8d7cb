// One frame of a started stage in the runner's shooter scene: the run, the
// player aiming and moving among 50 registered stage NPCs (half of them enemy
// colliders in the sight line), the HUD and the car. Reports frames per second
// (goal: 5,000 or more).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ContentRegistry.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/device/Clock.h"
#include "platform/testing/TempFolder.h"
#include "profile/FPSData.h"
#include "rules/StaticHelper.h"
#include "shooter/ShooterStage.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

using namespace game;

namespace {

void BM_StartedStageFrame(benchmark::State& state) {
  platform::TempFolder folder{"bench_run"};
  platform::Engine::Reset();
  platform::App::SetPersistentDataPath(folder.path());
  platform::Clock::UseManual();
  GameDatabase::Init();
  VelkDatabase::Init();
  StaticHelper::CreateNewProfile();
  FPSData::OpenNewProfile();
  // The runner's content and its shooter scene: the run with its stage
  // scenario builder, the HUD, the player's rig and its equipment models.
  content::RegisterAll();
  // The arena cover's and the target line's texts.
  for (int32_t id : {10000063, 10000064, 13000001, 13000002, 13000003, 13000004, 13000005, 13000006, 13000007})
    GameLanguageManager::languageMap[id] = "<Target>";
  content::PlaceShooterStage();
  platform::Engine::Step(1.0f / 60.0f);
  FPSGameCanter& run = *FPSGameCanter::GetInstance();
  PlayerController& player = *PlayerController::GetInstance();
  player.Setup();
  player.IsLimitAmmo = false;
  run.Setup_Arena(0);
  run.CurrentTarget = 1e9f;  // endless: the arena frame with registered targets
  for (int i = 0; i < 50; ++i) {
    int32_t id = run.CreateNPC();
    float x = i % 2 == 0 ? 0.0f : 3.0f * static_cast<float>(i % 7 + 1);
    run.LocalNPC(id, x, 1.6f, 5.0f + static_cast<float>(i));
  }
  run.StartGame();
  platform::Engine::Step(1.0f / 60.0f);
  for (auto _ : state) platform::Engine::Step(1.0f / 60.0f);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StartedStageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
