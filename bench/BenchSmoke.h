#pragma once
// The suite's smoke run of every benchmark program (ctest `bench.<name>`, see
// bench/CMakeLists.txt) sets GAME_BENCH_SMOKE: it checks that each set-up and
// timed loop runs and logs no error, not how fast. A benchmark that fixes its
// own length (MinTime, Iterations, a long loop of its own) takes it from here,
// so the smoke run stays short.
#include <cstdint>
#include <cstdlib>

namespace bench {

inline bool Smoke() {
  static const bool smoke = std::getenv("GAME_BENCH_SMOKE") != nullptr;
  return smoke;
}
// The timed part's minimum seconds: `seconds`, or a moment in the smoke run.
inline double MinTime(double seconds) { return Smoke() ? 0.01 : seconds; }
// A fixed count of iterations (or repetitions): `count`, or one in the smoke run.
inline int64_t Iterations(int64_t count) { return Smoke() ? 1 : count; }
// A count of the benchmark's own (frames, rounds): `count`, or `smoke`.
inline int64_t Count(int64_t count, int64_t smoke) { return Smoke() ? smoke : count; }

}  // namespace bench
