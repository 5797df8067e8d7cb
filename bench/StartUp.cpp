// Start-up of both worlds' state against reading and decrypting the save
// file alone. The table stores build once per process, so their one build is
// timed on its own and added to every start-up in the ratio (a cold start
// pays it once). Goal: start-up under 2x the read. With the save key already
// derived (StartUpToReadRatio) the read is tens of microseconds and the
// ratio is far above 2; a real start pays the key derivation on its first
// read (ColdStartUpToColdReadRatio), which is the figure a player sees.
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/device/Clock.h"
#include "platform/device/SaveStore.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "profile/FPSData.h"
#include "profile/GameData.h"
#include "rules/StaticHelper.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

using namespace game;
using Clock = std::chrono::steady_clock;

namespace {

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// The one build of both table stores, timed the first time it runs.
double TablesSeconds() {
  static double seconds = [] {
    auto t0 = Clock::now();
    GameDatabase::Init();
    VelkDatabase::Init();
    return Seconds(t0, Clock::now());
  }();
  return seconds;
}

struct World {
  platform::TempFolder folder{"bench-startup"};
  std::string address;

  World() {
    platform::Engine::Reset();
    platform::Log::SetConsoleLevel(platform::LogLevel::Error);
    platform::App::SetPersistentDataPath(folder.path());
    platform::Clock::UseManual();
    TablesSeconds();
    NewPlayer();
    address = StaticHelper::SaveAddress(StaticHelper::SaveFilePath(), StaticHelper::kMainSaveFile,
                                        platform::Settings::saveGameKey());
    platform::SaveStore::Write(address, StaticHelper::UserProfileToByteArray());
    platform::SaveStore::Read(address);  // key derivation outside the timing
  }
  static void NewPlayer() {
    StaticHelper::staticDataDictionary.clear();
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    GameData::LoadSave();
  }
};

void BM_TablesBuildOnce(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TablesSeconds());
  state.counters["tablesMs"] = TablesSeconds() * 1000.0;
}
BENCHMARK(BM_TablesBuildOnce)->Iterations(1);

void BM_NewProfileAndLiveState(benchmark::State& state) {
  World world;
  for (auto _ : state) World::NewPlayer();
}
BENCHMARK(BM_NewProfileAndLiveState)->MinTime(0.2)->Unit(benchmark::kMicrosecond);

void BM_LoadRefreshAndLiveState(benchmark::State& state) {
  World world;
  for (auto _ : state) {
    StaticHelper::staticDataDictionary.clear();
    benchmark::DoNotOptimize(StaticHelper::LoadUserProfile_Locally());
    FPSData::RefreshProfile();
    GameData::LoadSave();
  }
}
BENCHMARK(BM_LoadRefreshAndLiveState)->MinTime(0.2)->Unit(benchmark::kMicrosecond);

void BM_ReadAndDecryptSave(benchmark::State& state) {
  World world;
  for (auto _ : state) benchmark::DoNotOptimize(platform::SaveStore::Read(world.address).bytes.size());
}
BENCHMARK(BM_ReadAndDecryptSave)->MinTime(0.2)->Unit(benchmark::kMicrosecond);

// Both in one loop: tables (once) + new profile + live state, against the read.
void BM_StartUpToReadRatio(benchmark::State& state) {
  World world;
  double startSeconds = 0, readSeconds = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    World::NewPlayer();
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(platform::SaveStore::Read(world.address).bytes.size());
    auto t2 = Clock::now();
    startSeconds += Seconds(t0, t1);
    readSeconds += Seconds(t1, t2);
  }
  double n = static_cast<double>(state.iterations());
  state.counters["startUpUs"] = (TablesSeconds() + startSeconds / n) * 1e6;
  state.counters["readUs"] = readSeconds / n * 1e6;
  state.counters["ratio"] = (TablesSeconds() + startSeconds / n) / (readSeconds / n);
}
BENCHMARK(BM_StartUpToReadRatio)->MinTime(0.2)->Unit(benchmark::kMicrosecond);

// A cold start as a player sees it: the first read of a run derives the save
// key, so both sides pay one key derivation. The second start of a game
// (load, refresh, live state) against the cold read alone.
void BM_ColdStartUpToColdReadRatio(benchmark::State& state) {
  World world;
  double startSeconds = 0, readSeconds = 0;
  for (auto _ : state) {
    platform::SaveStore::ForgetKeys();
    auto t0 = Clock::now();
    StaticHelper::staticDataDictionary.clear();
    benchmark::DoNotOptimize(StaticHelper::LoadUserProfile_Locally());
    FPSData::RefreshProfile();
    GameData::LoadSave();
    auto t1 = Clock::now();
    platform::SaveStore::ForgetKeys();
    benchmark::DoNotOptimize(platform::SaveStore::Read(world.address).bytes.size());
    auto t2 = Clock::now();
    startSeconds += Seconds(t0, t1);
    readSeconds += Seconds(t1, t2);
  }
  double n = static_cast<double>(state.iterations());
  state.counters["startUpMs"] = (TablesSeconds() + startSeconds / n) * 1e3;
  state.counters["coldReadMs"] = readSeconds / n * 1e3;
  state.counters["ratio"] = (TablesSeconds() + startSeconds / n) / (readSeconds / n);
}
BENCHMARK(BM_ColdStartUpToColdReadRatio)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
