// Start-up to the first frame of "Game", headless: the cover scene with the
// start-up (profile created and completed), the player's tap on start, the
// load behind the progress bar, and one frame of "Game". Reported against
// the start-up's table building, which a process does once: the counters
// give both times and ratio = (tables + the rest of the road) / tables
// (goal: under 2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "ContentRegistry.h"
#include "ScriptedPlayer.h"
#include "platform/App.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/SaveWriters.h"
#include "platform/Scenes.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"
#include "profile/StaticHelper.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace {

using Clock = std::chrono::steady_clock;

// The tables as the first start-up of a process builds them (measured once).
double TablesSeconds() {
  static const double seconds = [] {
    auto start = Clock::now();
    game::GameDatabase::Init();
    game::VelkDatabase::Init();
    return std::chrono::duration<double>(Clock::now() - start).count();
  }();
  return seconds;
}

void BM_StartUpToFirstGameFrame(benchmark::State& state) {
  platform::Log::SetConsoleLevel(platform::LogLevel::Error);
  const double tables = TablesSeconds();
  content::RegisterAll();
  int64_t frames = 0;
  double road = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto data = std::make_unique<platform::TempFolder>("bench-startup");
    platform::App::SetPersistentDataPath(data->path());
    platform::Engine::Reset();
    platform::Settings::Reset();
    platform::Settings::Set(platform::Settings::kScoreServerUrl, "http://127.0.0.1:9/pelmo/");
    platform::Preferences::Reload();
    game::StaticHelper::staticDataDictionary.clear();
    state.ResumeTiming();

    auto start = Clock::now();
    content::ScriptedPlayer player(0.0);
    platform::Scenes::LoadNow(content::kCoverScene);
    while (!player.inGame()) {
      player.BeforeFrame();
      platform::Engine::Step(1.0f / 60.0f);
      player.AfterFrame();
      ++frames;
    }
    platform::Engine::Step(1.0f / 60.0f);  // the first frame of "Game"
    ++frames;
    road += std::chrono::duration<double>(Clock::now() - start).count();

    state.PauseTiming();
    platform::SaveWriters::JoinAll();
    platform::Http::WaitAll();
    data.reset();
    state.ResumeTiming();
  }
  const double n = double(state.iterations());
  state.counters["tables_ms"] = tables * 1e3;
  state.counters["road_ms"] = road / n * 1e3;
  state.counters["frames"] = double(frames) / n;
  state.counters["ratio"] = tables > 0 ? (tables + road / n) / tables : 0;
}
BENCHMARK(BM_StartUpToFirstGameFrame)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
