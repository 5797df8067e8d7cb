// The main-thread part of a save (the profile graph to bytes) for a fully
// populated profile, against a plain memcpy of as many bytes; and loading the
// same profile from its encrypted file. Goal: snapshot under 20x memcpy.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "../tests/profile/PopulatedProfile.h"
#include "platform/device/SaveStore.h"
#include "platform/testing/TempFolder.h"
#include "profile/ProfileSaveFormat.h"
#include "rules/StaticHelper.h"

namespace {

using game::ProfileSaveFormat;

const game::UserProfile& Profile() {
  static auto p = game::testing::PopulatedProfile();
  return *p;
}

void BM_SnapshotToBytes(benchmark::State& state) {
  size_t size = 0;
  for (auto _ : state) {
    auto bytes = ProfileSaveFormat::Write(Profile());
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
    ProfileSaveFormat::Recycle(std::move(bytes));  // as the writer thread does once it has written
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SnapshotToBytes);

void BM_MemcpySameBytes(benchmark::State& state) {
  std::vector<uint8_t> from = ProfileSaveFormat::Write(Profile());
  std::vector<uint8_t> to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * from.size()));
}
BENCHMARK(BM_MemcpySameBytes);

// Both in one loop, reporting snapshot time over memcpy time as "ratio".
void BM_SnapshotOverMemcpy(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  std::vector<uint8_t> from = ProfileSaveFormat::Write(Profile());
  std::vector<uint8_t> to(from.size());
  Clock::duration snapshot{}, copy{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    auto bytes = ProfileSaveFormat::Write(Profile());
    benchmark::DoNotOptimize(bytes.data());
    auto t1 = Clock::now();
    ProfileSaveFormat::Recycle(std::move(bytes));
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::ClobberMemory();
    auto t2 = Clock::now();
    snapshot += t1 - t0;
    copy += t2 - t1;
  }
  state.counters["ratio"] = copy.count() > 0 ? static_cast<double>(snapshot.count()) / copy.count() : 0;
}
BENCHMARK(BM_SnapshotOverMemcpy);

void BM_DecodeBytes(benchmark::State& state) {
  std::vector<uint8_t> bytes = ProfileSaveFormat::Write(Profile());
  for (auto _ : state) benchmark::DoNotOptimize(ProfileSaveFormat::Read(bytes));
}
BENCHMARK(BM_DecodeBytes);

// Read, decrypt and decode the saved file (the key derivation is cached after
// the first read, as in a run that loads once).
void BM_LoadFile(benchmark::State& state) {
  platform::TempFolder folder{"bench-profile"};
  const std::string address = game::StaticHelper::SaveAddress(folder.path() + "/", "savedGames", "Wq4nZe7Tbk2Lxp9Hvd3M");
  if (!platform::SaveStore::Write(address, ProfileSaveFormat::Write(Profile()))) {
    state.SkipWithError("cannot write the save file");
    return;
  }
  for (auto _ : state) {
    platform::BytesResult read = platform::SaveStore::Read(address);
    benchmark::DoNotOptimize(game::StaticHelper::ByteArrayToUserProfile(read.bytes));
  }
}
BENCHMARK(BM_LoadFile);

}  // namespace
