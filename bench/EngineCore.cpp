// Costs of the engine core's hot paths: one frame over many idle components
// (against a bare loop of virtual calls over the same objects), Ref
// dereference, and many routines waiting.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/internal/World.h"

using namespace platform;

namespace {

constexpr int kCount = 10000;
constexpr float kStep = 1.0f / 60;

class Idle : public Component {
 public:
  uint64_t updates = 0;
  void OnUpdate() override { ++updates; }
  Routine Sleep() { co_await Wait(1e9); }
};

std::vector<Idle*> MakeIdle(int n) {
  Engine::Reset();
  std::vector<Idle*> out;
  out.reserve(n);
  for (int i = 0; i < n; ++i) out.push_back(&SceneObject::Create("idle").Add<Idle>());
  Engine::Step(kStep);  // everything started
  return out;
}

// counters: frame_us is one Engine::Step, plain_us the bare virtual-call loop
// over the same components, ratio = frame / plain (goal: under 3).
void BM_FrameOverIdleComponents(benchmark::State& state) {
  std::vector<Idle*> idle = MakeIdle(kCount);
  std::vector<Component*> plain(idle.begin(), idle.end());
  using Clock = std::chrono::steady_clock;
  Clock::duration frame{}, loop{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    Engine::Step(kStep);
    auto t1 = Clock::now();
    for (Component* c : plain) c->OnUpdate();
    auto t2 = Clock::now();
    frame += t1 - t0;
    loop += t2 - t1;
  }
  uint64_t total = 0;
  for (Idle* c : idle) total += c->updates;
  benchmark::DoNotOptimize(total);
  double n = double(state.iterations());
  double frameUs = std::chrono::duration<double, std::micro>(frame).count() / n;
  double plainUs = std::chrono::duration<double, std::micro>(loop).count() / n;
  state.counters["frame_us"] = frameUs;
  state.counters["plain_us"] = plainUs;
  state.counters["ratio"] = plainUs > 0 ? frameUs / plainUs : 0.0;
  Engine::Reset();
}
BENCHMARK(BM_FrameOverIdleComponents)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

void BM_RefDereference(benchmark::State& state) {
  std::vector<Idle*> idle = MakeIdle(kCount);
  std::vector<Ref<Idle>> refs(idle.begin(), idle.end());
  for (auto _ : state) {
    uint64_t sum = 0;
    for (const Ref<Idle>& r : refs) sum += r->updates;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * int64_t(refs.size()));
  Engine::Reset();
}
BENCHMARK(BM_RefDereference)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

// One frame while kCount routines wait on a long scaled wait.
void BM_FrameWithWaitingRoutines(benchmark::State& state) {
  std::vector<Idle*> idle = MakeIdle(kCount);
  for (Idle* c : idle) {
    c->SetEnabled(false);  // no updates: the frame is the routine walk
    c->StartRoutine(c->Sleep());
  }
  for (auto _ : state) Engine::Step(kStep);
  state.counters["routines"] = double(idle.size());
  Engine::Reset();
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

// Baseline for the one above: the same world without routines.
void BM_FrameWithDisabledComponents(benchmark::State& state) {
  std::vector<Idle*> idle = MakeIdle(kCount);
  for (Idle* c : idle) c->SetEnabled(false);
  for (auto _ : state) Engine::Step(kStep);
  Engine::Reset();
}
BENCHMARK(BM_FrameWithDisabledComponents)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

}  // namespace

namespace {

// Unloading a scene of kCount objects, each with a routine and a delayed call.
void BM_UnloadSceneWithRoutinesAndCalls(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<Idle*> idle = MakeIdle(kCount);
    for (Idle* c : idle) {
      c->StartRoutine(c->Sleep());
      c->Schedule("Later", 100.0f, [] {});
    }
    state.ResumeTiming();
    World::Get().UnloadScene();
  }
  Engine::Reset();
}
BENCHMARK(BM_UnloadSceneWithRoutinesAndCalls)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
