// Per-frame cost of 200 animation controllers and 50 particle emitters of
// 100 particles each, against a plain loop doing the same arithmetic on
// bare arrays.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/anim/AnimationController.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleEmitter.h"

using namespace platform;

namespace {

// Build fills a freshly reset engine with controllers and emitters, and two benchmarks time that
// same scene in different ways. One steps the whole engine; the other calls Advance on the
// components directly, so the gap between them is what the frame loop adds. The third needs no
// engine and works on local arrays. Each one does its set-up before its timed loop, so building is
// not measured.
constexpr int kControllers = 200;
constexpr int kEmitters = 50;
constexpr int kParticles = 100;
constexpr float kStep = 1.0f / 60;

// Borrowed pointers: nothing here deletes the components, and each Build resets the engine before
// collecting new ones.
struct Scene {
  std::vector<AnimationController*> controllers;
  std::vector<ParticleEmitter*> emitters;
};

Scene Build() {
  Engine::Reset();
  auto def = std::make_shared<AnimationControllerDef>();
  AnimLayerDef layer;
  layer.states = {{.name = "idle", .length = 2.0f, .loop = true},
                  {.name = "walk", .length = 1.0f, .loop = true},
                  {.name = "shooting", .length = 0.5f}};
  // The only way out of a state: "walk" has none, so controllers that start there stay there.
  layer.transitions = {{.from = "shooting", .to = "walk", .hasExitTime = true, .exitTime = 1.0f}};
  def->layers.push_back(layer);
  Scene s;
  for (int i = 0; i < kControllers; ++i) {
    auto& a = SceneObject::Create("npc").Add<AnimationController>();
    a.SetController(def);
    // Odd indices walk and even ones shoot, 100 of each.
    a.Play(i % 2 ? "walk" : "shooting");
    s.controllers.push_back(&a);
  }
  for (int i = 0; i < kEmitters; ++i) {
    auto& e = SceneObject::Create("fx").Add<ParticleEmitter>();
    // With no steady emission, the single Emit below supplies the whole population.
    e.rateOverTime = 0.0f;
    e.startLifetime = 1e6f;  // nobody dies during the run
    e.gravityModifier = 1.0f;
    e.maxParticles = kParticles;
    e.simulationSpace = SimulationSpace::World;
    e.Emit(kParticles);
    s.emitters.push_back(&e);
  }
  return s;
}

// Both phases through the engine's frame (with its other, empty phases).
void BM_EngineFrame(benchmark::State& state) {
  Scene s = Build();
  for (auto _ : state) Engine::Step(kStep);
  benchmark::DoNotOptimize(s.emitters.front()->particleCount());
  state.counters["particles"] = double(kEmitters * kParticles);
}
BENCHMARK(BM_EngineFrame);

// The components' own advance, without the frame loop around it.
void BM_ComponentsAdvance(benchmark::State& state) {
  Scene s = Build();
  for (auto _ : state) {
    for (auto* a : s.controllers) a->Advance(kStep);
    for (auto* e : s.emitters) e->Advance(kStep);
  }
  benchmark::DoNotOptimize(s.controllers.front()->GetCurrentAnimatorStateInfo(0).normalizedTime);
}
BENCHMARK(BM_ComponentsAdvance);

// The floor: the same updates on plain arrays.
void BM_PlainLoop(benchmark::State& state) {
  struct Anim {
    double time;
    float length;
  };
  struct P {
    Vec3 pos, vel;
    float life;
  };
  std::vector<Anim> anims(kControllers, Anim{0.0, 1.0f});
  std::vector<std::vector<P>> systems(kEmitters, std::vector<P>(kParticles, P{{}, {0, 0, 5}, 1e6f}));
  for (auto _ : state) {
    for (auto& a : anims) a.time += kStep;
    for (auto& sys : systems) {
      for (auto& p : sys) {
        // Near 1e6 neighbouring floats lie 0.0625 apart, so taking off 1/60 rounds back to 1e6:
        // the subtraction is paid for, yet life never falls.
        p.life -= kStep;
        // Velocity changes before position uses it: the first step gives vel.y = -0.1635 and pos.y
        // = -0.002725.
        p.vel.y -= 9.81f * kStep;
        p.pos += p.vel * kStep;
      }
      // Removes nothing here, but still tests all 100 particles.
      std::erase_if(sys, [](const P& p) { return p.life <= 0; });
    }
    benchmark::DoNotOptimize(anims.data());
    benchmark::DoNotOptimize(systems.data());
  }
}
BENCHMARK(BM_PlainLoop);

}  // namespace
