// Start-up of both worlds' state against reading and decrypting the save
// file alone. The headline is BM_SavedProfileStartUpToReadRatio: a long-played
// profile's file loaded as a later start loads it (read, decrypt, decode,
// refresh, live-state build), against the read and decrypt of that same file,
// in alternating rounds of one loop; the ratio of the medians is the
// "ratio" counter (goal: at most 2). The table stores build once per process
// and are left out of that ratio; BM_TablesBuildOnce gives their time.
// With the save key already derived the read is tens of microseconds; a real
// start pays the key derivation on its first read (ColdStartUpToColdReadRatio).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <chrono>
#include <string>
#include <vector>

#include "BenchSmoke.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/device/Clock.h"
#include "platform/device/SaveStore.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "profile/FPSData.h"
#include "profile/GameData.h"
#include "profile/StageAnalyticsManager.h"
#include "profile/UserProfile.h"
#include "rules/EquipmentGeneratorManager.h"
#include "rules/StaticHelper.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

using namespace game;
using Clock = std::chrono::steady_clock;

// Every allocation of the program, counted, so a start-up reports how many it makes.
namespace {
std::atomic<uint64_t> allocations{0};
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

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
BENCHMARK(BM_NewProfileAndLiveState)->MinTime(bench::MinTime(0.2))->Unit(benchmark::kMicrosecond);

void BM_LoadRefreshAndLiveState(benchmark::State& state) {
  World world;
  for (auto _ : state) {
    StaticHelper::staticDataDictionary.clear();
    benchmark::DoNotOptimize(StaticHelper::LoadUserProfile_Locally());
    FPSData::RefreshProfile();
    GameData::LoadSave();
  }
}
BENCHMARK(BM_LoadRefreshAndLiveState)->MinTime(bench::MinTime(0.2))->Unit(benchmark::kMicrosecond);

void BM_ReadAndDecryptSave(benchmark::State& state) {
  World world;
  for (auto _ : state) benchmark::DoNotOptimize(platform::SaveStore::Read(world.address).bytes.size());
}
BENCHMARK(BM_ReadAndDecryptSave)->MinTime(bench::MinTime(0.2))->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_StartUpToReadRatio)->MinTime(bench::MinTime(0.2))->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_ColdStartUpToColdReadRatio)->Iterations(bench::Iterations(5))->Unit(benchmark::kMillisecond);

double Median(std::vector<double>& v) {
  if (v.empty()) return 0;
  auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
  std::nth_element(v.begin(), mid, v.end());
  return *mid;
}

// A new player's profile after its live-state build, then played for a while:
// equipment with special effects in all three kinds, battle logs, buddies and
// cars unlocked, production queues and waiting missions in every town.
void PlayForAWhile() {
  UserProfile& up = *StaticHelper::GetUserProfile();
  for (auto* kind : {&GameData::localGunMap, &GameData::localMaskMap, &GameData::localBagMap}) {
    for (int32_t i = 0; i < 30; ++i) {
      auto item = EquipmentGeneratorManager::RandomGeneratorEquipment();
      (*kind)->insert_or_assign(item->getId(), item);
    }
  }
  for (int32_t id = 0; id < 30; ++id) {
    auto log = std::make_shared<UserBattleLog>();
    log->setId(1000 + id);
    log->setName("Opponent " + std::to_string(id));
    log->setLevel(id % 20 + 1);
    log->setScore(100 * id);
    log->setTimeValue(639000000000000000 + id);
    up.getUserBattleLogMap()->emplace(log->getId(), log);
  }
  for (auto& [id, buddy] : *GameData::localBuddyMap) {
    buddy->setHasUnlocked(true);
    buddy->setLevel(id % 9 + 1);
    buddy->setIsNew(false);
  }
  for (auto& [id, car] : *GameData::localCarMap) car->setHasUnlocked(true);
  for (auto& [id, floor] : *GameData::localUndergroundMap) floor->setHasUnlocked(id < 40);
  for (auto& [id, shop] : *up.getUserShopMap()) {
    for (int32_t slot = 0; slot < 2; ++slot) {
      auto job = std::make_shared<UserSetting>();
      job->setId(1001);
      job->setStringValue("Produce");
      job->setDoubleValue(46000.75);
      job->setLongValue(600);
      shop->getProduceQueue()->emplace(slot, job);
    }
  }
  for (auto& [id, town] : *up.getUserCityMap()) {
    for (int32_t k = 0; k < 3; ++k) {
      auto wait = std::make_shared<UserSetting>();
      wait->setStringValue(std::to_string(id) + "_999");
      town->getWaitMissionMap()->emplace(k, wait);
    }
  }
}

struct SavedWorld : World {
  size_t bytes = 0;
  SavedWorld() {
    PlayForAWhile();
    auto saved = StaticHelper::UserProfileToByteArray();
    bytes = saved.size();
    platform::SaveStore::Write(address, saved);
    platform::SaveStore::Read(address);
  }
  // What a fresh process has before its start-up: no profile, empty live
  // maps. Done outside the timing, as a real start has nothing to free.
  static void Forget() {
    StaticHelper::staticDataDictionary.clear();
    GameData::localBonusPotionTimeMap = NewIntMap<UserSetting>();
    GameData::localGunMap = NewIntMap<UserItemEquipment>();
    GameData::localMaskMap = NewIntMap<UserItemEquipment>();
    GameData::localBagMap = NewIntMap<UserItemEquipment>();
    GameData::localCountingMap = NewIntMap<UserSetting>();
    GameData::localUserBattleLogMap = NewIntMap<UserBattleLog>();
    GameData::localTalentMap = NewIntMap<UserUnlockItem>();
    GameData::localCurrentTalentIndexMap = NewIntMap<UserSetting>();
    GameData::localCaptureLocation = NewIntMap<UserCaptureLocation>();
    GameData::localCarMap = NewIntMap<UserUnlockItem>();
    GameData::localUndergroundMap = NewIntMap<UserUnderground>();
    GameData::localCurrentTeammateMap = NewIntMap<UserSetting>();
    GameData::localBuddyMap = NewIntMap<UserBuddy>();
    GameData::localValueMap = NewIntMap<UserValue>();
    GameData::localShopAdsItemMap = NewIntMap<UserUnlockItem>();
    GameData::localStockMap = NewIntMap<UserStock>();
    GameData::localTowerMap = NewIntMap<UserUnlockItem>();
    GameData::localPlayerInfoMap = NewIntMap<UserPlayerInfo>();
    GameData::localCaptureDefenderMap = NewIntMap<UserUnlockItem>();
    GameData::localCaptureDefenderTeamMap = NewIntMap<UserUnlockItem>();
  }
  static void StartUp() {
    if (!StaticHelper::LoadUserProfile_Locally()) throw std::runtime_error("the saved profile did not load");
    FPSData::RefreshProfile();
    GameData::LoadSave();
  }
};

// A later start from the saved file of a played profile against the read and
// decrypt of the same file, alternating within each round.
void BM_SavedProfileStartUpToReadRatio(benchmark::State& state) {
  SavedWorld world;
  std::vector<double> start, read;
  uint64_t allocs = 0;
  for (auto _ : state) {
    SavedWorld::Forget();
    uint64_t a0 = allocations.load(std::memory_order_relaxed);
    auto t0 = Clock::now();
    SavedWorld::StartUp();
    auto t1 = Clock::now();
    allocs += allocations.load(std::memory_order_relaxed) - a0;
    benchmark::DoNotOptimize(platform::SaveStore::Read(world.address).bytes.size());
    auto t2 = Clock::now();
    start.push_back(Seconds(t0, t1));
    read.push_back(Seconds(t1, t2));
  }
  double s = Median(start), r = Median(read);
  state.counters["startUpUs"] = s * 1e6;
  state.counters["readUs"] = r * 1e6;
  state.counters["ratio"] = r > 0 ? s / r : 0;
  state.counters["fileBytes"] = static_cast<double>(world.bytes);
  state.counters["allocsPerStartUp"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SavedProfileStartUpToReadRatio)->MinTime(bench::MinTime(0.5))->Unit(benchmark::kMicrosecond);

// The same start-up in its parts, for finding where the time goes.
void BM_SavedProfileDecodeOnly(benchmark::State& state) {
  SavedWorld world;
  auto file = platform::SaveStore::Read(world.address);
  uint64_t a0 = allocations.load(std::memory_order_relaxed);
  for (auto _ : state) {
    auto profile = StaticHelper::ByteArrayToUserProfile(file.bytes);
    benchmark::DoNotOptimize(profile.get());
    state.PauseTiming();
    profile.reset();
    state.ResumeTiming();
  }
  state.counters["allocs"] =
      static_cast<double>(allocations.load(std::memory_order_relaxed) - a0) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SavedProfileDecodeOnly)->MinTime(bench::MinTime(0.2))->Unit(benchmark::kMicrosecond);

void BM_SavedProfileLiveStateOnly(benchmark::State& state) {
  SavedWorld world;
  auto file = platform::SaveStore::Read(world.address);
  uint64_t allocs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SavedWorld::Forget();
    StaticHelper::UpdateUserProfile(StaticHelper::ByteArrayToUserProfile(file.bytes));
    uint64_t a0 = allocations.load(std::memory_order_relaxed);
    state.ResumeTiming();
    FPSData::RefreshProfile();
    GameData::LoadSave();
    allocs += allocations.load(std::memory_order_relaxed) - a0;
  }
  state.counters["allocs"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SavedProfileLiveStateOnly)->MinTime(bench::MinTime(0.2))->Unit(benchmark::kMicrosecond);

// The analytics event that every live-state build sends.
void BM_BasicDataEvent(benchmark::State& state) {
  SavedWorld world;
  for (auto _ : state) StageAnalyticsManager::UserBasicDataEvent();
}
BENCHMARK(BM_BasicDataEvent)->MinTime(bench::MinTime(0.2))->Unit(benchmark::kMicrosecond);

}  // namespace
