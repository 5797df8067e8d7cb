#pragma once
// What the long-run benchmarks share: a whole run of game-run's own code
// (GameRun) from a fresh profile, timed on the wall clock, with the resident
// memory read at marks of game time. Counters: game seconds per wall second
// (of the whole run, start-up included), game seconds per second of the game
// thread's own CPU time (what the wall figure would be on an idle machine
// with web replies that took no time: the game thread waits for each reply at
// the end of its frame), the wall seconds the game thread did not run and
// what of them went to waiting for the frames' web replies (`reply_wait_s`)
// and to waiting for a core while ready to run (`runqueue_wait_s`, from the
// kernel's scheduler statistics: the machine's load, not the game's), peak
// resident memory and the resident memory at each mark, in MiB.
//
// `--short` (or the suite's smoke run, BenchSmoke.h) plays a short run
// instead, one that ends in seconds.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "BenchSmoke.h"
#include "GameRun.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/core/Time.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"

namespace bench {

inline bool& ShortRun() {
  static bool on = Smoke();
  return on;
}

// Resident memory now, from /proc (0 where it cannot be read).
inline double ResidentMiB() {
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  long pages = 0, resident = 0;
  const int read = std::fscanf(f, "%ld %ld", &pages, &resident);
  std::fclose(f);
  return read == 2 ? double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// CPU seconds the calling thread has used.
inline double ThreadCpuSeconds() {
  timespec t{};
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return 0;
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Seconds the calling thread has waited, ready, for a core (0 where the
// kernel keeps no scheduler statistics).
inline double ThreadRunQueueSeconds() {
  FILE* f = std::fopen("/proc/thread-self/schedstat", "r");
  if (!f) return 0;
  unsigned long long ran = 0, waited = 0;
  const int read = std::fscanf(f, "%llu %llu", &ran, &waited);
  std::fclose(f);
  return read == 2 ? double(waited) * 1e-9 : 0;
}

inline double PeakResidentMiB() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

struct LongRunPlan {
  std::string tag;  // the temp folder's name
  double seconds = 3600;
  std::vector<double> marks;  // game seconds (since "Game" came up) to read memory at
  std::vector<std::pair<std::string, std::string>> settings;
};

// One whole run; skips with an error when "Game" does not come up or the
// game logs an error, so a smoke run of it fails on them.
inline void PlayLongRun(benchmark::State& state, LongRunPlan plan) {
  if (ShortRun()) {
    plan.seconds = 30;
    plan.marks = {10, 30};
  }
  for (auto _ : state) {
    platform::TempFolder folder{plan.tag};
    platform::App::SetPersistentDataPath(folder.path());
    platform::Log::SetFile(folder.File("game.log"));
    platform::Settings::Reset();
    platform::Settings::Load();
    for (const auto& [key, value] : plan.settings) platform::Settings::Set(key, value);
    const int64_t errorsBefore = platform::Log::Count(platform::LogLevel::Error);

    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    const double queuedStart = ThreadRunQueueSeconds();
    content::GameRun run;
    run.TimeReplyWaits();
    std::string why;
    if (run.Begin({.seconds = plan.seconds}, why) != content::GameRun::Start::Ok) {
      state.SkipWithError(("the run did not start: " + why).c_str());
      return;
    }
    size_t mark = 0;
    while (run.Frame()) {
      if (mark < plan.marks.size() && run.gameSeconds() >= plan.marks[mark]) {
        state.counters["rss_mib_at_" + std::to_string(static_cast<int>(plan.marks[mark])) + "s"] = ResidentMiB();
        ++mark;
      }
    }
    run.Finish();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = ThreadCpuSeconds() - cpuStart;
    state.counters["game_s_per_wall_s"] = wall > 0 ? platform::Time::unscaledNowPrecise / wall : 0;
    state.counters["game_s_per_cpu_s"] = cpu > 0 ? platform::Time::unscaledNowPrecise / cpu : 0;
    state.counters["off_cpu_s"] = wall - cpu;
    state.counters["reply_wait_s"] = run.replyWaitSeconds();
    state.counters["runqueue_wait_s"] = ThreadRunQueueSeconds() - queuedStart;
    state.counters["frames"] = double(run.frames());
    state.counters["peak_rss_mib"] = PeakResidentMiB();
    const int64_t errors = platform::Log::Count(platform::LogLevel::Error) - errorsBefore;
    if (!run.inGame() || errors > 0) {
      state.SkipWithError(("the run logged " + std::to_string(errors) + " error(s) or \"Game\" never came up (" +
                           run.stopReason() + "); the log on standard error tells which")
                              .c_str());
      return;
    }
  }
}

// main() of a long-run benchmark: takes `--short` out before Google Benchmark reads the rest.
inline int LongRunMain(int argc, char** argv) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && std::strcmp(argv[i], "--short") == 0) {
      ShortRun() = true;
      continue;
    }
    args.push_back(argv[i]);
  }
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
