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
// What a system runs. A body stays put while the system list is sorted and
// outlives a removal made while it runs (by itself or another): it is then
// retired and freed once its last call returns.
struct SystemBody {
  std::string name;
  std::function<void(float)> fn;
  void (*plain)(float) = nullptr;  // called directly when set
  int calls = 0;                   // calls under way
};
struct System {
  int id;
  FramePhase phase;
  int order;
  std::unique_ptr<SystemBody> body;
};
struct EngineState {
  std::vector<System> systems;
  // Bodies removed while they ran, freed when their calls return.
  std::vector<std::unique_ptr<SystemBody>> retired;
  // Bumped by every add and removal of a system.
  uint64_t systemsVersion = 0;
  // Each phase's bodies in order, as of systemsVersion listedAt.
  static constexpr size_t kPhases = size_t(FramePhase::EndOfFrame) + 1;
  struct Listed {
    SystemBody* body;
    int id;
  };
  std::vector<Listed> phaseLists[kPhases];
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

[[gnu::noinline, gnu::cold]] void SystemFailed(const SystemBody& body) {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Errorf("engine system '{}' failed: {}", body.name, e.what());
  } catch (...) {
    Log::Errorf("engine system '{}' failed", body.name);
  }
}

[[gnu::noinline, gnu::cold]] void FreeRetired(SystemBody* body) {
  std::erase_if(S().retired, [body](const std::unique_ptr<SystemBody>& b) { return b.get() == body; });
}

[[gnu::always_inline]] inline void RunSystem(SystemBody& body, float dt) {
  ++body.calls;
  try {
    if (body.plain) body.plain(dt);
    else body.fn(dt);
  } catch (...) {
    SystemFailed(body);
  }
  if (--body.calls == 0 && !S().retired.empty()) [[unlikely]] FreeRetired(&body);
}

void Relist(EngineState& st) {
  for (auto& list : st.phaseLists) list.clear();
  for (System& s : st.systems) st.phaseLists[size_t(s.phase)].push_back({s.body.get(), s.id});
  st.listedAt = st.systemsVersion;
}

// The rest of a phase whose systems changed while it ran, by id: a system
// added meanwhile (say a service installed from a tween's completion) lands
// anywhere in the sorted list, so an index walk would run a system twice or
// skip one. `ran` holds the ids run so far.
[[gnu::noinline]] void RunChanged(FramePhase phase, float dt, std::vector<int> ran) {
  auto& st = S();
  for (;;) {
    SystemBody* next = nullptr;
    for (const System& s : st.systems)
      if (s.phase == phase && std::find(ran.begin(), ran.end(), s.id) == ran.end()) {
        next = s.body.get();
        ran.push_back(s.id);
        break;
      }
    if (!next) break;
    RunSystem(*next, dt);
  }
}

void RunPhase(FramePhase phase, float dt) {
  auto& st = S();
  // The listing in order while no system is added or removed.
  const uint64_t version = st.systemsVersion;
  if (st.listedAt != version) Relist(st);
  const std::vector<EngineState::Listed>& listed = st.phaseLists[size_t(phase)];
  // The ids run, noted as they go: the listing is rebuilt after a change.
  constexpr size_t kInline = 16;
  int firstIds[kInline];
  std::vector<int> more;
  for (size_t k = 0; k < listed.size(); ++k) {
    const EngineState::Listed item = listed[k];
    if (k < kInline) [[likely]]
      firstIds[k] = item.id;
    else
      more.push_back(item.id);
    RunSystem(*item.body, dt);
    if (st.systemsVersion != version) [[unlikely]] {
      std::vector<int> ran(firstIds, firstIds + std::min(k + 1, kInline));
      ran.insert(ran.end(), more.begin(), more.end());
      RunChanged(phase, dt, std::move(ran));
      return;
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

namespace {
int Add(FramePhase phase, std::unique_ptr<SystemBody> body, int order) {
  auto& st = S();
  int id = st.nextSystem++;
  System sys{id, phase, order, std::move(body)};
  st.systemsVersion++;
  auto at = std::upper_bound(st.systems.begin(), st.systems.end(), sys, [](const System& a, const System& b) {
    return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
  });
  st.systems.insert(at, std::move(sys));
  return id;
}
}  // namespace

int Engine::AddSystem(FramePhase phase, std::string name, std::function<void(float)> fn, int order) {
  auto body = std::make_unique<SystemBody>();
  body->name = std::move(name);
  body->fn = std::move(fn);
  return Add(phase, std::move(body), order);
}

int Engine::AddPlainSystem(FramePhase phase, std::string name, void (*fn)(float), int order) {
  auto body = std::make_unique<SystemBody>();
  body->name = std::move(name);
  body->plain = fn;  // a null one fails like an empty std::function
  return Add(phase, std::move(body), order);
}

void Engine::RemoveSystem(int id) {
  auto& st = S();
  auto it = std::find_if(st.systems.begin(), st.systems.end(), [id](const System& s) { return s.id == id; });
  if (it == st.systems.end()) return;
  if (it->body->calls > 0) st.retired.push_back(std::move(it->body));
  st.systems.erase(it);
  st.systemsVersion++;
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
