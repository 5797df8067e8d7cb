// One hour of city game time from a fresh profile, played as game-run plays
// it (seed 7, the default start time, the embedded score server): game
// seconds per wall second (goal: 1,440 or more, a day in a minute), peak
// resident memory, and resident memory after 15 and after 60 game minutes,
// which stays flat. `--short` plays 30 seconds.
#include "LongRun.h"

namespace {

void BM_CityHour(benchmark::State& state) {
  bench::PlayLongRun(state, {.tag = "bench_city_hour",
                             .seconds = 3600,
                             .marks = {900, 3600},
                             .settings = {{"world", "city"}, {"seed", "7"}}});
}
BENCHMARK(BM_CityHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return bench::LongRunMain(argc, argv); }
