// A long shooter run from a fresh profile: stages from 1 on, each visiting
// the base room before it, for an hour of game time, played as game-run
// plays it (seed 11): game seconds per wall second, peak resident memory, and
// resident memory after 15 and after 60 game minutes. `--short` plays 30
// seconds.
#include "LongRun.h"

namespace {

void BM_ShooterLong(benchmark::State& state) {
  bench::PlayLongRun(state, {.tag = "bench_shooter_long",
                             .seconds = 3600,
                             .marks = {900, 3600},
                             .settings = {{"world", "shooter"}, {"seed", "11"}, {"stage", "1"}}});
}
BENCHMARK(BM_ShooterLong)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench::LongRunMain(argc, argv); }
