// 1,200 running tweens per frame (the game's pool size) against the same
// interpolation written as a plain loop over the same transforms, timed in
// the same run (counter `ratio` = tweens / plain loop; goal <= 2).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <vector>

#include "BenchSmoke.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tweens/Easing.h"
#include "platform/tweens/Tweens.h"

using namespace platform;

namespace {
constexpr int kCount = 1200;
using Clock = std::chrono::steady_clock;

double MedianMicros(std::vector<Clock::duration>& samples) {
  if (samples.empty()) return 0.0;
  auto mid = samples.begin() + std::ptrdiff_t(samples.size() / 2);
  std::nth_element(samples.begin(), mid, samples.end());
  return std::chrono::duration<double, std::micro>(*mid).count();
}

std::vector<Transform*> MakeObjects() {
  Engine::Reset();
  std::vector<Transform*> out;
  for (int i = 0; i < kCount; ++i) out.push_back(&SceneObject::Create("o").transform());
  return out;
}

// The baseline: ping-pong OutQuad moves of the same length over other transforms.
struct PlainLoop {
  std::vector<Transform*> objects;
  std::vector<Vec3> from, to;
  std::vector<double> elapsed;
  explicit PlainLoop(std::vector<Transform*> o)
      : objects(std::move(o)), from(kCount), to(kCount), elapsed(kCount, 0.0) {
    for (int i = 0; i < kCount; ++i) to[size_t(i)] = {float(i), 1, 2};
  }
  void Step() {
    for (int i = 0; i < kCount; ++i) {
      double& e = elapsed[size_t(i)];
      e += 1.0 / 60;
      double k = std::floor(e);
      float t = float(e - k);
      if (int64_t(k) & 1) t = 1 - t;
      objects[size_t(i)]->SetLocalPosition(
          Vec3::LerpUnclamped(from[size_t(i)], to[size_t(i)], Easing::Evaluate(Ease::OutQuad, t)));
    }
  }
};
}  // namespace

static void BM_Tweens1200(benchmark::State& state) {
  auto objects = MakeObjects();
  std::vector<Transform*> others;
  for (int i = 0; i < kCount; ++i) others.push_back(&SceneObject::Create("p").transform());
  PlainLoop plain(others);
  Tweens::SetCapacity(kCount);
  for (int i = 0; i < kCount; ++i)
    Tweens::MoveLocal(*objects[size_t(i)], {float(i), 1, 2}, 1.0f)
        .SetEase(Ease::OutQuad)
        .SetLoops(Tween::kEndless, LoopType::PingPong);
  Time::delta = Time::unscaledDelta = 1.0f / 60;
  Time::frame = 1;
  std::vector<Clock::duration> tweens, loop;
  for (auto _ : state) {
    ++Time::frame;
    auto t0 = Clock::now();
    Tweens::Update();
    auto t1 = Clock::now();
    plain.Step();
    auto t2 = Clock::now();
    tweens.push_back(t1 - t0);
    loop.push_back(t2 - t1);
  }
  benchmark::DoNotOptimize(objects[0]->localPosition());
  benchmark::DoNotOptimize(others[0]->localPosition());
  // Medians over the iterations, taken in turn: a loaded machine's stalls
  // land on neither side.
  double e = MedianMicros(tweens), p = MedianMicros(loop);
  state.counters["tweens_us"] = e;
  state.counters["plain_us"] = p;
  state.counters["ratio"] = p > 0 ? e / p : 0.0;
}
BENCHMARK(BM_Tweens1200)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(bench::MinTime(0.2))
    ->Repetitions(static_cast<int>(bench::Iterations(5)))
    ->ReportAggregatesOnly(true);
