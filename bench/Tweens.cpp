// 1,200 running tweens per frame (the game's pool size) against the same
// interpolation written as a plain loop over the same transforms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tweens/Easing.h"
#include "platform/tweens/Tweens.h"

using namespace platform;

namespace {
constexpr int kCount = 1200;

std::vector<Transform*> MakeObjects() {
  Engine::Reset();
  std::vector<Transform*> out;
  for (int i = 0; i < kCount; ++i) out.push_back(&SceneObject::Create("o").transform());
  return out;
}
}  // namespace

static void BM_Tweens1200(benchmark::State& state) {
  auto objects = MakeObjects();
  Tweens::SetCapacity(kCount);
  for (int i = 0; i < kCount; ++i)
    Tweens::MoveLocal(*objects[size_t(i)], {float(i), 1, 2}, 1.0f)
        .SetEase(Ease::OutQuad)
        .SetLoops(Tween::kEndless, LoopType::PingPong);
  Time::delta = Time::unscaledDelta = 1.0f / 60;
  Time::frame = 1;
  for (auto _ : state) {
    ++Time::frame;
    Tweens::Update();
  }
  benchmark::DoNotOptimize(objects[0]->localPosition());
}
BENCHMARK(BM_Tweens1200);

static void BM_PlainLoop1200(benchmark::State& state) {
  auto objects = MakeObjects();
  std::vector<Vec3> from(kCount), to(kCount);
  std::vector<double> elapsed(kCount, 0.0);
  for (int i = 0; i < kCount; ++i) to[size_t(i)] = {float(i), 1, 2};
  for (auto _ : state) {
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
  benchmark::DoNotOptimize(objects[0]->localPosition());
}
BENCHMARK(BM_PlainLoop1200);
