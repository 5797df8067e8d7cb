#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>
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
struct System {
  int id;
  FramePhase phase;
  int order;
  std::string name;
  std::function<void(float)> fn;
};
struct EngineState {
  std::vector<System> systems;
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

void RunPhase(FramePhase phase, float dt) {
  // By id: a system added while another runs (say a service installed from a
  // tween's completion) lands anywhere in the sorted list, so an index walk
  // would run a system twice or skip one.
  std::vector<int> ran;
  for (;;) {
    const System* next = nullptr;
    for (const System& s : S().systems)
      if (s.phase == phase && std::find(ran.begin(), ran.end(), s.id) == ran.end()) {
        next = &s;
        break;
      }
    if (!next) break;
    ran.push_back(next->id);
    auto fn = next->fn;
    std::string name = next->name;
    try {
      fn(dt);
    } catch (const std::exception& e) {
      Log::Errorf("engine system '{}' failed: {}", name, e.what());
    } catch (...) {
      Log::Errorf("engine system '{}' failed", name);
    }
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
  System sys{id, phase, order, std::move(name), std::move(fn)};
  auto at = std::upper_bound(list.begin(), list.end(), sys, [](const System& a, const System& b) {
    return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
  });
  list.insert(at, std::move(sys));
  return id;
}

void Engine::RemoveSystem(int id) {
  std::erase_if(S().systems, [id](const System& s) { return s.id == id; });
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
