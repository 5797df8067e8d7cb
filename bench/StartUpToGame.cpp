// Start-up to the first frame of "Game", headless: the cover scene with the
// start-up (a first start creates, completes and saves the profile; a later
// one reads it), the version check, the player's tap on start, the load
// behind the progress bar, and one frame of "Game". Reported against the
// start-up's table building, which a process does once: the counters give
// both times and ratio = (tables + the rest of the road) / tables (goal:
// under 2). A first start's road is mostly the durable write of the
// preferences the version check asks for.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "BenchSmoke.h"
#include "ContentRegistry.h"
#include "ScriptedPlayer.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/device/Http.h"
#include "platform/device/Preferences.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "rules/StaticHelper.h"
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

// A new start of the process as far as game state goes.
void FreshRun(const std::string& folder) {
  platform::App::SetPersistentDataPath(folder);
  platform::Engine::Reset();
  platform::Settings::Reset();
  platform::Settings::Set(platform::Settings::kScoreServerUrl, "http://127.0.0.1:9/pelmo/");
  platform::Preferences::Reload();
  game::StaticHelper::staticDataDictionary.clear();
}

// The road itself: cover, tap, load, one frame of "Game". Returns frames.
int64_t Road() {
  int64_t frames = 0;
  content::ScriptedPlayer player(0.0);
  platform::Scenes::LoadNow(content::kCoverScene);
  while (!player.inGame()) {
    player.BeforeFrame();
    platform::Engine::Step(1.0f / 60.0f);
    player.AfterFrame();
    ++frames;
  }
  platform::Engine::Step(1.0f / 60.0f);  // the first frame of "Game"
  return frames + 1;
}

void Finish() {
  platform::SaveWriters::JoinAll();
  platform::Http::WaitAll();
}

void Report(benchmark::State& state, double tables, double road, int64_t frames) {
  const double n = double(state.iterations());
  state.counters["tables_ms"] = tables * 1e3;
  state.counters["road_ms"] = road / n * 1e3;
  state.counters["frames"] = double(frames) / n;
  state.counters["ratio"] = tables > 0 ? (tables + road / n) / tables : 0;
}

// First start: no save file, so a new profile is made, completed and saved.
void BM_StartUpToFirstGameFrame(benchmark::State& state) {
  platform::Log::SetConsoleLevel(platform::LogLevel::Error);
  const double tables = TablesSeconds();
  content::RegisterAll();
  int64_t frames = 0;
  double road = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto data = std::make_unique<platform::TempFolder>("bench-startup");
    FreshRun(data->path());
    state.ResumeTiming();

    auto start = Clock::now();
    frames += Road();
    road += std::chrono::duration<double>(Clock::now() - start).count();

    state.PauseTiming();
    Finish();
    data.reset();
    state.ResumeTiming();
  }
  Report(state, tables, road, frames);
}
BENCHMARK(BM_StartUpToFirstGameFrame)->Iterations(bench::Iterations(20))->Unit(benchmark::kMillisecond);

// A later start: the saved profile is read, refreshed and built over.
void BM_LaterStartUpToFirstGameFrame(benchmark::State& state) {
  platform::Log::SetConsoleLevel(platform::LogLevel::Error);
  const double tables = TablesSeconds();
  content::RegisterAll();
  platform::TempFolder data("bench-startup-later");
  FreshRun(data.path());
  Road();
  Finish();
  int64_t frames = 0;
  double road = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FreshRun(data.path());
    state.ResumeTiming();

    auto start = Clock::now();
    frames += Road();
    road += std::chrono::duration<double>(Clock::now() - start).count();

    state.PauseTiming();
    Finish();
    state.ResumeTiming();
  }
  Report(state, tables, road, frames);
}
BENCHMARK(BM_LaterStartUpToFirstGameFrame)->Iterations(bench::Iterations(20))->Unit(benchmark::kMillisecond);

}  // namespace
