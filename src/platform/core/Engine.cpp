#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Scenes.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"
#include "platform/core/internal/CallScheduler.h"
#include "platform/core/internal/RoutineRunner.h"
#include "platform/core/internal/World.h"

namespace platform {

namespace {
// What a system runs, shared so that a system removed while it runs (by
// itself or another) stays alive until its call returns.
struct SystemBody {
  std::string name;
  std::function<void(float)> fn;
};
struct System {
  int id;
  FramePhase phase;
  int order;
  std::shared_ptr<const SystemBody> body;
};
struct EngineState {
  std::vector<System> systems;
  // Bumped by every add and removal of a system.
  uint64_t systemsVersion = 0;
  // Each phase's places in `systems`, in order, as of systemsVersion listedAt.
  static constexpr size_t kPhases = size_t(FramePhase::EndOfFrame) + 1;
  std::vector<uint32_t> phaseLists[kPhases];
  uint64_t listedAt = ~0ull;
  std::vector<std::function<void()>> resetHooks;
  std::vector<std::pair<std::string, std::function<void()>>> quitWaits;
  int nextSystem = 1;
  bool quitRequested = false;
  bool finished = false;
  double fixedAccumulator = 0.0;
};
EngineState& S() {
  static EngineState s;
  return s;
}

void RunSystem(const System& s, float dt) {
  std::shared_ptr<const SystemBody> body = s.body;
  try {
    body->fn(dt);
  } catch (const std::exception& e) {
    Log::Errorf("engine system '{}' failed: {}", body->name, e.what());
  } catch (...) {
    Log::Errorf("engine system '{}' failed", body->name);
  }
}

void RunPhase(FramePhase phase, float dt) {
  auto& st = S();
  // The sorted list in order while no system is added or removed; after a
  // change, by id: a system added while another runs (say a service
  // installed from a tween's completion) lands anywhere in the sorted list,
  // so an index walk would run a system twice or skip one.
  const uint64_t version = st.systemsVersion;
  constexpr size_t kInline = 16;
  int firstIds[kInline];
  size_t count = 0;
  std::vector<int> ran;  // past the first kInline, and all once the list changed
  bool changed = false;
  if (st.listedAt != version) {
    for (auto& list : st.phaseLists) list.clear();
    for (size_t i = 0; i < st.systems.size(); ++i) st.phaseLists[size_t(st.systems[i].phase)].push_back(uint32_t(i));
    st.listedAt = version;
  }
  const std::vector<uint32_t>& listed = st.phaseLists[size_t(phase)];
  for (size_t k = 0; k < listed.size(); ++k) {
    const System& s = st.systems[listed[k]];
    if (count < kInline)
      firstIds[count++] = s.id;
    else
      ran.push_back(s.id);
    RunSystem(s, dt);
    if (st.systemsVersion != version) {
      changed = true;
      break;
    }
  }
  if (!changed) return;
  ran.insert(ran.begin(), firstIds, firstIds + count);
  for (;;) {
    const System* next = nullptr;
    for (const System& s : st.systems)
      if (s.phase == phase && std::find(ran.begin(), ran.end(), s.id) == ran.end()) {
        next = &s;
        break;
      }
    if (!next) break;
    ran.push_back(next->id);
    RunSystem(*next, dt);
  }
}
}  // namespace

void Engine::Reset() {
  World::Get().Clear();
  CallScheduler::Clear();
  RoutineRunner::Clear();
  Scenes::Reset();
  Services::Reset();
  Random::Seed(Random::kDefaultSeed);
  for (auto& hook : S().resetHooks) hook();
  Time::delta = Time::unscaledDelta = Time::now = Time::unscaledNow = Time::realtime = 0.0f;
  Time::nowPrecise = Time::unscaledNowPrecise = Time::realtimePrecise = 0.0;
  Time::scale = 1.0f;
  Time::fixedStep = 0.02f;
  Time::frame = 0;
  S().quitRequested = S().finished = false;
  S().fixedAccumulator = 0.0;
}

void Engine::AddQuitWait(std::string name, std::function<void()> fn) {
  S().quitWaits.emplace_back(std::move(name), std::move(fn));
}

void Engine::AddResetHook(std::function<void()> fn) { S().resetHooks.push_back(std::move(fn)); }

int Engine::AddSystem(FramePhase phase, std::string name, std::function<void(float)> fn, int order) {
  int id = S().nextSystem++;
  auto& list = S().systems;
  System sys{id, phase, order, std::make_shared<const SystemBody>(SystemBody{std::move(name), std::move(fn)})};
  S().systemsVersion++;
  auto at = std::upper_bound(list.begin(), list.end(), sys, [](const System& a, const System& b) {
    return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
  });
  list.insert(at, std::move(sys));
  return id;
}

void Engine::RemoveSystem(int id) {
  if (std::erase_if(S().systems, [id](const System& s) { return s.id == id; }) > 0) S().systemsVersion++;
}

void Engine::RequestQuit() { S().quitRequested = true; }
bool Engine::quitRequested() { return S().quitRequested; }
bool Engine::finished() { return S().finished; }

void Engine::SendAppPause(bool paused) {
  World::Get().Broadcast([paused](Component& c) { c.OnAppPause(paused); });
}

void Engine::SendAppFocus(bool focused) {
  World::Get().Broadcast([focused](Component& c) { c.OnAppFocus(focused); });
}

void Engine::Step(float dt) {
  if (S().finished) return;
  if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;  // a broken clock never breaks time
  World& world = World::Get();

  // 1. Time.
  Time::frame++;
  Time::unscaledDelta = dt;
  Time::delta = dt * (Time::scale > 0 ? Time::scale : 0.0f);
  Time::nowPrecise += double(Time::delta);
  Time::unscaledNowPrecise += double(dt);
  Time::realtimePrecise += double(dt);
  Time::now = float(Time::nowPrecise);
  Time::unscaledNow = float(Time::unscaledNowPrecise);
  Time::realtime = float(Time::realtimePrecise);

  // 2. Input.
  RunPhase(FramePhase::Input, dt);

  // 3. Fixed steps in scaled time.
  S().fixedAccumulator += double(Time::delta);
  double step = Time::fixedStep > 0 ? double(Time::fixedStep) : 0.02;
  float frameDelta = Time::delta;
  int guard = 0;
  while (S().fixedAccumulator + Time::kDueSlack >= step && guard++ < 50) {
    S().fixedAccumulator -= step;
    Time::delta = float(step);
    world.RunPhysicsStep();
    RunPhase(FramePhase::FixedStep, float(step));
  }
  if (guard >= 50) S().fixedAccumulator = 0.0;  // far behind: drop the backlog
  Time::delta = frameDelta;

  // 4. Start and update.
  world.RunStartAndUpdate();
  // 5-6.
  RunPhase(FramePhase::PostUpdate, Time::delta);
  RunPhase(FramePhase::Tweens, Time::delta);
  // 7. Calls, then routines.
  CallScheduler::RunDue();
  RoutineRunner::ResumeDue();
  // 8.
  world.RunAfterUpdate();
  // 9.
  RunPhase(FramePhase::Late, Time::delta);
  // 10. End of frame.
  RoutineRunner::ResumeFrameEnd();
  RunPhase(FramePhase::EndOfFrame, Time::delta);
  world.FlushDestroys();
  Scenes::EndOfFrame();
  world.FlushDestroys();
  world.Compact();
  if (S().quitRequested && !S().finished) {
    world.Broadcast([](Component& c) { c.OnAppQuit(); });
    // The quit notices' saves are on their way; wait for them (and for
    // anything else that must finish) before the runner lets the process end.
    auto waits = S().quitWaits;
    for (auto& [name, wait] : waits) {
      try {
        wait();
      } catch (const std::exception& e) {
        Log::Errorf("quit wait '{}' failed: {}", name, e.what());
      } catch (...) {
        Log::Errorf("quit wait '{}' failed", name);
      }
    }
    S().finished = true;
  }
}

}  // namespace platform
