// One frame of a started stage: the run, the player aiming and moving among
// 50 registered stage NPCs (half of them enemy colliders in the sight line),
// the HUD and the car. Reports frames per second (goal: 5,000 or more).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "fx/texts/GameLanguageManager.h"
#include "platform/core/App.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Clock.h"
#include "platform/physics/Physics.h"
#include "platform/testing/TempFolder.h"
#include "profile/FPSData.h"
#include "rules/StaticHelper.h"
#include "shooter/ShooterRunContent.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/run/CarController.h"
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
  content::RegisterShooterRunTemplates();
  // The arena cover's texts.
  GameLanguageManager::languageMap[10000063] = "Arena";
  GameLanguageManager::languageMap[10000064] = "Survive";
  platform::Clone(*platform::Assets::LoadTemplate(std::string(content::kStageHudTemplate))).SetActive(true);
  platform::Clone(*platform::Assets::LoadTemplate(std::string(content::kPlayerTemplate))).SetActive(true);
  platform::SceneObject::Create("Bullets").Add<Bullet_Manager>();
  platform::SceneObject::Create("Spawner").Add<EnemyCenter>();
  platform::SceneObject::Create("Car").Add<CarController>();
  auto& runObj = platform::SceneObject::Create("Run");
  FPSGameCanter& run = runObj.Add<FPSGameCanter>();
  auto& npc = platform::SceneObject::Create("NPC_enemy", &runObj);
  npc.Add<NPCScript>();
  platform::Physics::AddBox(npc, {.size = {1, 2, 1}});
  npc.SetActive(false);
  run.NPC_pf = npc;
  run.NPC_parent = platform::SceneObject::Create("Actors");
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
