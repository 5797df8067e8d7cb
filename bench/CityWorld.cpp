// The city world headless. One frame of a full city battle (the player, three
// buddies, five staff and five police fighting, the car stopped at the shop):
// frames per second (goal: 20,000 or more on one core). And ten minutes of
// city game time from the cover on, with the scripted city player: the
// wall-clock seconds it takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "BenchSmoke.h"
#include "CityPlayer.h"
#include "ContentRegistry.h"
#include "ScriptedPlayer.h"
#include "city/world/BattleManager.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/device/Clock.h"
#include "platform/device/Http.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "rules/StaticHelper.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A fresh process as far as game state goes, on the city world's cover.
// The content is registered after the reset, as at a process start: the
// reset also clears what registration names (the model layers among them).
std::unique_ptr<content::ScriptedPlayer> FreshCity(const std::string& folder) {
  platform::App::SetPersistentDataPath(folder);
  platform::Engine::Reset();
  platform::Settings::Reset();
  content::RegisterAll();
  platform::Settings::Set(platform::Settings::kScoreServerUrl, "http://127.0.0.1:9/pelmo/");
  platform::Settings::Set(platform::Settings::kWorld, "city");
  game::StaticHelper::staticDataDictionary.clear();
  platform::Clock::UseManual();
  platform::Random::Seed(7);
  auto player = std::make_unique<content::ScriptedPlayer>(0.0, std::make_unique<content::CityPlayer>());
  platform::Scenes::LoadNow(platform::Scenes::FirstScene());
  return player;
}

void Frame(content::ScriptedPlayer& player) {
  player.BeforeFrame();
  platform::Engine::Step(kFrame);
  player.AfterFrame();
}

void Finish() {
  platform::SaveWriters::JoinAll();
  platform::Http::WaitAll();
}

void BM_CityBattleFrame(benchmark::State& state) {
  platform::TempFolder folder{"bench_city_battle"};
  auto player = FreshCity(folder.path());
  game::BattleManager* battle = nullptr;
  for (int i = 0; i < 60 * 120; ++i) {
    Frame(*player);
    battle = game::BattleManager::instance.get();
    if (battle && battle->status == game::BattleManager::Status::StartBattle) break;
  }
  if (!battle || battle->status != game::BattleManager::Status::StartBattle) {
    state.SkipWithError("no shop battle began");
    return;
  }
  // Everyone fights and nobody falls: every fighter in, with hp that lasts.
  constexpr double kHp = 1e15;
  if (auto* p = battle->player.get()) {
    p->InitPlayer(kHp, 10, 0, 0, 0, 0, 0, 0);
    p->ResetCurrentHp();
  }
  for (size_t i = 1; i < battle->players.size(); ++i)
    if (auto* b = battle->players[i].get()) {
      b->TestingInitBuddy(static_cast<int32_t>(i));
      b->TestingInitCustomSetting(game::EnemyType::None, 0, game::StrengthType::None, kHp, 10, 0, 0, 0);
      b->roleType = game::RoleType::Buddy;
      b->object().SetActive(true);
    }
  for (const auto* list : {&battle->enemys, &battle->polices})
    for (const auto& f : *list)
      if (f) {
        f->TestingInitCustomSetting(game::EnemyType::Staff, 0, game::StrengthType::None, kHp, 10, 0, 0, 0);
        f->roleType = game::RoleType::Emeny;
        f->object().SetActive(true);
      }
  int64_t frames = 0;
  for (auto _ : state) {
    Frame(*player);
    ++frames;
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["fighting"] = battle->IsBattle() ? 1 : 0;
  Finish();
}
BENCHMARK(BM_CityBattleFrame)->Unit(benchmark::kMicrosecond);

void BM_CityTenMinutes(benchmark::State& state) {
  double seconds = 0;
  for (auto _ : state) {
    platform::TempFolder folder{"bench_city_run"};
    auto start = std::chrono::steady_clock::now();
    auto player = FreshCity(folder.path());
    for (int64_t i = 0; i < bench::Count(60 * 600, 60 * 30); ++i) Frame(*player);
    Finish();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["wall_seconds"] = seconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CityTenMinutes)->Unit(benchmark::kSecond)->Iterations(1);  // 30 s of game time in the smoke run

}  // namespace
