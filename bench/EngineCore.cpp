// Costs of the engine core's hot paths, each against a plain baseline timed
// in the same run (counter `ratio` = engine / baseline):
//   - one frame over idle components vs a bare loop of virtual calls
//     (goal at 10,000: ratio <= 1.5);
//   - pending delayed calls with 1% due per frame vs a binary heap of due
//     times (goal at 10,000: ratio <= 2; `per_due_ns` flat from 1k to 100k);
//   - waiting routines with 1% due per frame vs the same heap resuming plain
//     calls (same goals);
// plus Ref dereference and scene unloads. Growth runs at 1k, 10k and 100k.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <queue>
#include <vector>

#include "BenchSmoke.h"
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

using Clock = std::chrono::steady_clock;

void Report(benchmark::State& state, Clock::duration engine, Clock::duration plain, const char* engineName,
            const char* plainName) {
  double n = double(state.iterations());
  double e = std::chrono::duration<double, std::micro>(engine).count() / n;
  double p = std::chrono::duration<double, std::micro>(plain).count() / n;
  state.counters[engineName] = e;
  state.counters[plainName] = p;
  state.counters["ratio"] = p > 0 ? e / p : 0.0;
}

double MedianMicros(std::vector<Clock::duration>& samples) {
  if (samples.empty()) return 0.0;
  auto mid = samples.begin() + std::ptrdiff_t(samples.size() / 2);
  std::nth_element(samples.begin(), mid, samples.end());
  return std::chrono::duration<double, std::micro>(*mid).count();
}

// One Engine::Step and the bare loop over `plain`, taken in turn each
// iteration; their medians and ratio as counters; the world reset after.
void TimeFrameAgainstLoop(benchmark::State& state, const std::vector<Idle*>& idle,
                          const std::vector<Component*>& plain) {
  std::vector<Clock::duration> frame, loop;
  for (auto _ : state) {
    auto t0 = Clock::now();
    Engine::Step(kStep);
    auto t1 = Clock::now();
    for (Component* c : plain) c->OnUpdate();
    auto t2 = Clock::now();
    frame.push_back(t1 - t0);
    loop.push_back(t2 - t1);
  }
  uint64_t total = 0;
  for (Idle* c : idle) total += c->updates;
  benchmark::DoNotOptimize(total);
  double e = MedianMicros(frame), p = MedianMicros(loop);
  state.counters["frame_us"] = e;
  state.counters["plain_us"] = p;
  state.counters["ratio"] = p > 0 ? e / p : 0.0;
  Engine::Reset();
}

// counters: frame_us is one Engine::Step, plain_us the bare virtual-call loop
// over the same components, ratio = frame / plain (goal at 10,000: <= 1.5).
// Both are medians over the iterations, taken in turn, so that a loaded
// machine's stalls land on neither side; the runs repeat and report medians.
void BM_FrameOverIdleComponents(benchmark::State& state) {
  std::vector<Idle*> idle = MakeIdle(int(state.range(0)));
  std::vector<Component*> plain(idle.begin(), idle.end());
  TimeFrameAgainstLoop(state, idle, plain);
}
BENCHMARK(BM_FrameOverIdleComponents)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(bench::MinTime(0.2))
    ->Repetitions(static_cast<int>(bench::Iterations(5)))
    ->ReportAggregatesOnly(true)
    ->Arg(1000)
    ->Arg(kCount)
    ->Arg(100000);

// A pooled world: kCount components of which one in range(0) is enabled.
// counters: frame_us one Engine::Step, plain_us the bare virtual-call loop
// over the enabled ones only, ratio = frame / plain; the frame walks should
// cost what is enabled, not what is pooled.
void BM_FrameOverPooledComponents(benchmark::State& state) {
  std::vector<Idle*> idle = MakeIdle(kCount);
  std::vector<Component*> plain;
  for (size_t i = 0; i < idle.size(); ++i) {
    if (i % size_t(state.range(0)) == 0)
      plain.push_back(idle[i]);
    else
      idle[i]->SetEnabled(false);
  }
  TimeFrameAgainstLoop(state, idle, plain);
}
BENCHMARK(BM_FrameOverPooledComponents)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(bench::MinTime(0.2))
    ->Repetitions(static_cast<int>(bench::Iterations(5)))
    ->ReportAggregatesOnly(true)
    ->Arg(10)
    ->Arg(100);

// 1% of the pending entries fall due each frame: periods of kPeriodFrames,
// first due times spread evenly over one period.
constexpr int kPeriodFrames = 100;
constexpr double kPeriod = kPeriodFrames * double(kStep);

// The baseline: a binary heap of (due, index) running a std::function per due
// entry and pushing it back one period later.
struct PlainHeap {
  struct Item {
    double due;
    uint32_t index;
    bool operator>(const Item& o) const { return due != o.due ? due > o.due : index > o.index; }
  };
  std::priority_queue<Item, std::vector<Item>, std::greater<Item>> heap;
  std::vector<std::function<void()>> fns;
  double now = 0;
  size_t Step() {
    now += double(kStep);
    size_t ran = 0;
    while (!heap.empty() && heap.top().due <= now + 1e-6) {
      Item it = heap.top();
      heap.pop();
      fns[it.index]();
      it.due += kPeriod;
      heap.push(it);
      ++ran;
    }
    return ran;
  }
};

PlainHeap MakeHeap(int n, uint64_t& counter) {
  PlainHeap h;
  h.fns.reserve(size_t(n));
  for (int i = 0; i < n; ++i) {
    h.fns.emplace_back([&counter] { ++counter; });
    h.heap.push({kPeriod * (i + 1) / n, uint32_t(i)});
  }
  return h;
}

// Calls are spread over 100 disabled components (owners), so the frame is the
// call phase.
void BM_PendingCallsOnePercentDue(benchmark::State& state) {
  int n = int(state.range(0));
  std::vector<Idle*> owners = MakeIdle(100);
  uint64_t engineRuns = 0, plainRuns = 0;
  for (Idle* c : owners) c->SetEnabled(false);
  for (int i = 0; i < n; ++i)
    owners[size_t(i) % owners.size()]->ScheduleRepeating("Tick", float(kPeriod * (i + 1) / n), float(kPeriod),
                                                         [&engineRuns] { ++engineRuns; });
  PlainHeap heap = MakeHeap(n, plainRuns);
  Clock::duration engine{}, plain{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    Engine::Step(kStep);
    auto t1 = Clock::now();
    heap.Step();
    auto t2 = Clock::now();
    engine += t1 - t0;
    plain += t2 - t1;
  }
  Report(state, engine, plain, "engine_us", "heap_us");
  double due = double(engineRuns) / double(state.iterations());
  state.counters["due/frame"] = due;
  state.counters["per_due_ns"] = due > 0 ? state.counters["engine_us"] * 1000.0 / due : 0.0;
  Engine::Reset();
}
BENCHMARK(BM_PendingCallsOnePercentDue)->Unit(benchmark::kMicrosecond)->MinTime(bench::MinTime(0.2))->Arg(1000)->Arg(kCount)->Arg(100000);

class Waiter : public Component {
 public:
  uint64_t* resumed = nullptr;
  Routine Loop(double first) {
    co_await Wait(first);
    while (true) {
      ++*resumed;
      co_await Wait(kPeriod);
    }
  }
};

// Routines on 100 disabled components, each waiting in a loop; the baseline
// is the heap above resuming plain calls.
void BM_WaitingRoutinesOnePercentDue(benchmark::State& state) {
  int n = int(state.range(0));
  Engine::Reset();
  std::vector<Waiter*> owners;
  for (int i = 0; i < 100; ++i) owners.push_back(&SceneObject::Create("waiter").Add<Waiter>());
  Engine::Step(kStep);
  uint64_t engineRuns = 0, plainRuns = 0;
  for (Waiter* w : owners) {
    w->SetEnabled(false);
    w->resumed = &engineRuns;
  }
  for (int i = 0; i < n; ++i) {
    Waiter* w = owners[size_t(i) % owners.size()];
    w->StartRoutine(w->Loop(kPeriod * (i + 1) / n));
  }
  PlainHeap heap = MakeHeap(n, plainRuns);
  Clock::duration engine{}, plain{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    Engine::Step(kStep);
    auto t1 = Clock::now();
    heap.Step();
    auto t2 = Clock::now();
    engine += t1 - t0;
    plain += t2 - t1;
  }
  Report(state, engine, plain, "engine_us", "heap_us");
  double due = double(engineRuns) / double(state.iterations());
  state.counters["due/frame"] = due;
  state.counters["per_due_ns"] = due > 0 ? state.counters["engine_us"] * 1000.0 / due : 0.0;
  Engine::Reset();
}
BENCHMARK(BM_WaitingRoutinesOnePercentDue)->Unit(benchmark::kMicrosecond)->MinTime(bench::MinTime(0.2))->Arg(1000)->Arg(kCount)->Arg(100000);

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
BENCHMARK(BM_RefDereference)->Unit(benchmark::kMicrosecond)->MinTime(bench::MinTime(0.2));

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
BENCHMARK(BM_FrameWithWaitingRoutines)->Unit(benchmark::kMicrosecond)->MinTime(bench::MinTime(0.2));

// Baseline for the one above: the same world without routines.
void BM_FrameWithDisabledComponents(benchmark::State& state) {
  std::vector<Idle*> idle = MakeIdle(kCount);
  for (Idle* c : idle) c->SetEnabled(false);
  for (auto _ : state) Engine::Step(kStep);
  Engine::Reset();
}
BENCHMARK(BM_FrameWithDisabledComponents)->Unit(benchmark::kMicrosecond)->MinTime(bench::MinTime(0.2));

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
BENCHMARK(BM_UnloadSceneWithRoutinesAndCalls)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(3));

}  // namespace
