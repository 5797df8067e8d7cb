// Encrypt-and-write of a profile-sized save (256 KB) against the same bytes
// copied and sealed in memory; the ratio counter is the cost of the durable
// file write (temporary file, fsync, rename, folder fsync) on top of the
// cipher. Key derivation is cached, so it appears only in KeyDerivation.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "BenchSmoke.h"
#include "platform/device/SaveStore.h"
#include "platform/testing/TempFolder.h"

using namespace platform;

namespace {

constexpr size_t kPayload = 256 * 1024;
const std::string kPassword = "Wq4nZe7Tbk2Lxp9Hvd3M";

Bytes Payload() {
  Bytes b(kPayload);
  for (size_t i = 0; i < b.size(); ++i) b[i] = uint8_t(i * 131 + 7);
  return b;
}

void BM_EncryptAndWrite(benchmark::State& state) {
  TempFolder dir("bench");
  std::string address = dir.File("savedGames") + "?encrypt=true&password=" + kPassword;
  Bytes payload = Payload();
  SaveStore::Write(address, payload);  // derive the key once, outside the timing
  for (auto _ : state) benchmark::DoNotOptimize(SaveStore::Write(address, payload).ok);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPayload));
}
BENCHMARK(BM_EncryptAndWrite)->MinTime(bench::MinTime(0.2))->Unit(benchmark::kMicrosecond);

void BM_MemcpyAndSealInMemory(benchmark::State& state) {
  Bytes payload = Payload();
  Bytes copy(kPayload);
  SaveStore::Seal(payload, kPassword);
  for (auto _ : state) {
    std::memcpy(copy.data(), payload.data(), kPayload);
    benchmark::DoNotOptimize(SaveStore::Seal(copy, kPassword).bytes.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPayload));
}
BENCHMARK(BM_MemcpyAndSealInMemory)->MinTime(bench::MinTime(0.2))->Unit(benchmark::kMicrosecond);

// Both in one loop, so the ratio is read straight off the counters.
void BM_WriteToMemoryRatio(benchmark::State& state) {
  TempFolder dir("bench");
  std::string address = dir.File("savedGames") + "?encrypt=true&password=" + kPassword;
  Bytes payload = Payload();
  Bytes copy(kPayload);
  SaveStore::Write(address, payload);
  double fileSeconds = 0, memorySeconds = 0;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(SaveStore::Write(address, payload).ok);
    auto t1 = Clock::now();
    std::memcpy(copy.data(), payload.data(), kPayload);
    benchmark::DoNotOptimize(SaveStore::Seal(copy, kPassword).bytes.data());
    auto t2 = Clock::now();
    fileSeconds += std::chrono::duration<double>(t1 - t0).count();
    memorySeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  double n = double(state.iterations());
  state.counters["file_us"] = fileSeconds / n * 1e6;
  state.counters["memory_us"] = memorySeconds / n * 1e6;
  state.counters["ratio"] = memorySeconds > 0 ? fileSeconds / memorySeconds : 0;
}
BENCHMARK(BM_WriteToMemoryRatio)->MinTime(bench::MinTime(0.2))->Unit(benchmark::kMicrosecond);

// What every save would pay without the key cache.
void BM_KeyDerivation(benchmark::State& state) {
  Bytes small(16);
  for (auto _ : state) {
    SaveStore::ForgetKeys();
    benchmark::DoNotOptimize(SaveStore::Seal(small, kPassword).ok);
  }
}
BENCHMARK(BM_KeyDerivation)->Iterations(bench::Iterations(3))->Unit(benchmark::kMillisecond);

}  // namespace
