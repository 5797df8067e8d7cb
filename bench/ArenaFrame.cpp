// One frame of a started arena in the shooter scene the runner plays: 100
// soldiers (the arena's own spawner stops at that many), 5 crewed enemy
// vehicles and 20 civilians around the player, everyone fighting and moving.
// Reports frames per second (goal: 2,000 or more on one core) and the share
// of the frame spent in ray casts and in navigation. The engine keeps no such
// timers, so the benchmark samples its own call stacks every 0.5 ms of the
// timed thread's CPU time and counts the samples that stand inside a ray cast
// or a navigation call (counter `samples` gives the resolution). The kernel's
// profiling timer fires only on a scheduler tick (every 4 ms on a 250 Hz
// kernel: an eighth of the samples asked for), so a watcher
// thread reads the timed thread's CPU clock and signals it instead.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <signal.h>
#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <atomic>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "BenchSmoke.h"
#include "ContentRegistry.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Clock.h"
#include "platform/testing/TempFolder.h"
#include "profile/FPSData.h"
#include "rules/StaticHelper.h"
#include "shooter/ShooterStage.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/town/MapDataHolder.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

using namespace game;

namespace {

constexpr int kSoldiers = 100;
constexpr int kVehicles = 5;
constexpr int kCivilians = 20;
constexpr float kStep = 1.0f / 60.0f;

// ---- a small sampling profiler -------------------------------------------------------------

constexpr int kDepth = 48;
constexpr int kMaxSamples = 40000;
struct Sample {
  int depth;
  std::array<void*, kDepth> frames;
};
std::vector<Sample> gSamples(kMaxSamples);
std::atomic<int> gSampleCount{0};

void OnProfileTick(int) {
  const int i = gSampleCount.load(std::memory_order_relaxed);
  if (i >= kMaxSamples) return;
  gSamples[static_cast<size_t>(i)].depth = backtrace(gSamples[static_cast<size_t>(i)].frames.data(), kDepth);
  gSampleCount.store(i + 1, std::memory_order_relaxed);
}

constexpr long kSampleNanos = 500'000;  // CPU time between two samples

// The timed thread's CPU clock, read by the watcher every 0.1 ms of wall time.
std::thread gWatcher;
std::atomic<bool> gWatching{false};

void Watch(pthread_t timed, clockid_t cpu) {
  auto now = [cpu] {
    timespec t{};
    clock_gettime(cpu, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
  };
  long long next = now() + kSampleNanos;
  const timespec nap{0, 100'000};
  while (gWatching.load(std::memory_order_relaxed)) {
    nanosleep(&nap, nullptr);
    const long long at = now();
    if (at < next) continue;
    pthread_kill(timed, SIGPROF);
    next = at + kSampleNanos;
  }
}

void Profile(bool on) {
  if (on) {
    std::array<void*, 4> warm{};
    backtrace(warm.data(), 4);  // loads the unwinder before the first signal
    gSampleCount = 0;
    struct sigaction sa {};
    sa.sa_handler = OnProfileTick;
    sa.sa_flags = SA_RESTART;
    sigaction(SIGPROF, &sa, nullptr);
    clockid_t cpu{};
    pthread_getcpuclockid(pthread_self(), &cpu);
    gWatching = true;
    gWatcher = std::thread(Watch, pthread_self(), cpu);
    return;
  }
  gWatching = false;
  if (gWatcher.joinable()) gWatcher.join();
  signal(SIGPROF, SIG_IGN);
}

enum class Kind { Other, Ray, Nav };

Kind KindOf(void* address, std::unordered_map<void*, Kind>& cache) {
  auto it = cache.find(address);
  if (it != cache.end()) return it->second;
  Kind k = Kind::Other;
  Dl_info info{};
  if (dladdr(address, &info) && info.dli_sname) {
    const std::string_view name = info.dli_sname;
    auto has = [&](std::string_view part) { return name.find(part) != std::string_view::npos; };
    // The engine's queries and, when the unwinder stops inside the physics
    // library, its ray tests.
    if ((has("Physics") && (has("RayCast") || has("SphereCast"))) || has("rayTest") || has("RayResultCallback") ||
        has("convexSweepTest"))
      k = Kind::Ray;
    else if (has("NavAgent") || has("NavMesh") || has("NavQuery") || has("dtNav") || has("dtCrowd") || has("dtPath"))
      k = Kind::Nav;
  }
  cache.emplace(address, k);
  return k;
}

// The shares of ray casts and navigation among the samples taken.
std::pair<double, double> Shares() {
  std::unordered_map<void*, Kind> cache;
  const int n = gSampleCount.load();
  int rays = 0, nav = 0;
  for (int i = 0; i < n; ++i) {
    const Sample& s = gSamples[static_cast<size_t>(i)];
    Kind found = Kind::Other;
    for (int f = 0; f < s.depth && found != Kind::Ray; ++f)
      if (Kind k = KindOf(s.frames[static_cast<size_t>(f)], cache); k != Kind::Other) found = k;
    rays += found == Kind::Ray;
    nav += found == Kind::Nav;
  }
  // ARENA_LEAVES=1 lists the functions the samples stood in most, for a
  // look at what the rest of the frame is.
  if (std::getenv("ARENA_LEAVES")) {
    std::unordered_map<std::string, int> leaves;
    for (int i = 0; i < n; ++i) {
      const Sample& s = gSamples[static_cast<size_t>(i)];
      for (int f = 2; f < s.depth && f < 6; ++f) {
        Dl_info info{};
        leaves[dladdr(s.frames[static_cast<size_t>(f)], &info) && info.dli_sname ? info.dli_sname : "?"]++;
      }
    }
    std::vector<std::pair<int, std::string>> top;
    for (auto& [k, v] : leaves) top.emplace_back(v, k);
    std::sort(top.rbegin(), top.rend());
    for (size_t i = 0; i < top.size() && i < 25; ++i) std::fprintf(stderr, "%6d %s\n", top[i].first, top[i].second.c_str());
  }
  if (n == 0) return {0, 0};
  return {100.0 * rays / n, 100.0 * nav / n};
}

// ---- the arena -----------------------------------------------------------------------------

// The shooter scene of the runner with a started endless-soldier arena,
// filled up to the benchmark's numbers. Actors get more life than any frame
// takes away, so their numbers hold while the frames are timed.
void SetUpArena() {
  platform::Engine::Reset();
  platform::Clock::UseManual();
  GameDatabase::Init();
  VelkDatabase::Init();
  StaticHelper::CreateNewProfile();
  FPSData::OpenNewProfile();
  content::RegisterAll();
  // The arena cover's and the target line's texts.
  for (int32_t id : {10000063, 10000064, 13000001, 13000002, 13000003, 13000004, 13000005, 13000006, 13000007})
    GameLanguageManager::languageMap[id] = "<Target>";
  content::PlaceShooterStage();
  platform::Engine::Step(kStep);
  FPSGameCanter& run = *FPSGameCanter::GetInstance();
  StageDramaScript& frame = *StageDramaScript::GetInstance();
  EnemyCenter& center = *EnemyCenter::GetInstance();
  PlayerController& player = *PlayerController::GetInstance();
  // The endless soldiers' variant: the first seed that draws it.
  for (int32_t seed = 1;; ++seed) {
    platform::Random::Seed(seed);
    player.Setup();
    run.Setup_Arena(1);
    if (frame.GetProgressType() == UserKey::StageProgressType::Timer) break;
    run.ClearGame();
    platform::Engine::Step(kStep);
  }
  player.SetHP(1000000000);
  player.IsLimitAmmo = false;
  MapDataHolder& map = *MapDataHolder::GetInstance();
  for (int i = 0; i < kSoldiers; ++i) {
    NPCScript& npc = *center.GetNPC(center.CreateNPC());
    npc.SetStatus(25, 0, NpcStrength::Normal);
    npc.SetHp(1e9f);
    platform::Vec3 at = map.GetRandomGenPoint();
    npc.transform().SetPosition(at);
    if (auto* agent = npc.agent.get()) agent->Warp(at);
    NPCorder* card = center.MakeOrderCard();
    if (i % 2 == 0)
      card->Chasing(player.object());
    else
      card->Tower();
    npc.RunOrder(*card);
  }
  for (int i = 0; i < kVehicles; ++i) {
    VehicleScript& v = *center.GetVehicle(center.CreateVehicle());
    v.SetStatus(1e9f, 0);
    v.SwitchCar(9);
    v.SetSmoothRunMode();
    platform::Vec3 at = map.GetRandomMiddleStartPoint();
    v.transform().SetPosition(at);
    if (auto* agent = v.agent.get()) agent->Warp(at);
    // A driver who shoots while riding.
    NPCScript& driver = *platform::Clone(*frame.EnemyChar_NPC.get()).Get<NPCScript>();
    driver.Setup_Enemy();
    driver.SetCanRideShoot(true);
    driver.SetVehicleDriverMode(v);
    driver.SetStatus(30, 0, NpcStrength::SuperRider);
    driver.SetHp(1e9f);
    driver.object().SetActive(true);
    NPCorder* card = center.MakeOrderCard();
    card->Chasing(player.object());
    driver.RunOrder(*card);
  }
  auto& walker = platform::Clone(*frame.Villager_pf.get()).Get<VillagerScript>()->object();
  center.SetVillager(kCivilians, *walker.Get<VillagerScript>());
  run.StartGame();
  for (int i = 0; i < 60; ++i) platform::Engine::Step(kStep);
}

void BM_ArenaFrame(benchmark::State& state) {
  platform::TempFolder folder{"bench_arena"};
  platform::App::SetPersistentDataPath(folder.path());
  SetUpArena();
  EnemyCenter& center = *EnemyCenter::GetInstance();
  Profile(true);
  for (auto _ : state) platform::Engine::Step(kStep);
  Profile(false);
  const auto [rays, nav] = Shares();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["rayCastPct"] = rays;
  state.counters["navigationPct"] = nav;
  state.counters["samples"] = gSampleCount.load();
  state.counters["soldiers"] = static_cast<double>(center.GetAliveNPCList().size());
  state.counters["vehicles"] = static_cast<double>(center.GetAliveVehicleList().size());
  state.counters["civilians"] = static_cast<double>(center.villager_list.size());
}
BENCHMARK(BM_ArenaFrame)->Unit(benchmark::kMicrosecond)->MinTime(bench::MinTime(3.0));

}  // namespace
