// The game thread's whole part of a save (the snapshot of the profile and
// the hand-off to the writer) for a fully populated profile, against a plain
// memcpy of as many bytes in the same loop. The writer's own work (sealing
// and writing the file) is waited for outside the timed parts. Goal: the
// ratio at most 20.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "BenchSmoke.h"
#include "../tests/profile/PopulatedProfile.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "profile/ProfileSaveFormat.h"
#include "profile/SaveDataManager.h"
#include "rules/StaticHelper.h"

namespace {

void BM_SaveOnGameThreadOverMemcpy(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  platform::TempFolder folder{"bench-save-hand-off"};
  platform::Engine::Reset();
  platform::Settings::Reset();
  platform::App::SetPersistentDataPath(folder.path());
  auto& manager = platform::SceneObject::Create("SaveDataManager").Add<game::SaveDataManager>();
  game::StaticHelper::UpdateUserProfile(game::testing::PopulatedProfile());
  manager.SaveGame_Locally();  // the key derivation and the writer's start-up are paid once
  game::SaveDataManager::WaitForWriters();

  std::vector<uint8_t> from = game::StaticHelper::UserProfileToByteArray();
  std::vector<uint8_t> to(from.size());
  Clock::duration save{}, copy{};
  bool saveFirst = true;
  auto timed = [](auto&& fn) {
    auto t0 = Clock::now();
    fn();
    return Clock::now() - t0;
  };
  auto doSave = [&] { manager.SaveGame_Locally(); };
  auto doCopy = [&] {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::ClobberMemory();
  };
  for (auto _ : state) {
    // Alternate which goes first, so neither always meets the caches the
    // writer's last run left behind.
    if (saveFirst) {
      save += timed(doSave);
      copy += timed(doCopy);
    } else {
      copy += timed(doCopy);
      save += timed(doSave);
    }
    saveFirst = !saveFirst;
    state.PauseTiming();
    game::SaveDataManager::WaitForWriters();
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(from.size());
  state.counters["save_us"] =
      std::chrono::duration<double, std::micro>(save).count() / static_cast<double>(state.iterations());
  state.counters["memcpy_us"] =
      std::chrono::duration<double, std::micro>(copy).count() / static_cast<double>(state.iterations());
  state.counters["ratio"] = copy.count() > 0 ? static_cast<double>(save.count()) / copy.count() : 0;
  platform::Engine::Reset();
}
BENCHMARK(BM_SaveOnGameThreadOverMemcpy)->Iterations(bench::Iterations(400))->Repetitions(static_cast<int>(bench::Iterations(5)))->ReportAggregatesOnly(true);

}  // namespace
