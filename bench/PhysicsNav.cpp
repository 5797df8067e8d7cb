// Ray casts through a scene of 1,000 colliders and 100 agents walking for one
// frame. Counters give the cost per query and per agent (goal: the 100-agent
// frame under 1 ms on one core).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/nav/MapGeometry.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/Physics.h"

using namespace platform;

namespace {

constexpr int kRays = 500;
constexpr int kAgents = 100;

// A fixed little generator so every run casts the same rays.
struct Lcg {
  uint32_t s = 12345;
  float Next() {
    s = s * 1664525u + 1013904223u;
    return float(s >> 8) / float(1 << 24);
  }
};

// 1,000 boxes, spheres and capsules scattered over a 100 x 100 m block, 0 to 10 m up.
void BuildColliderScene() {
  Engine::Reset();
  Lcg r;
  for (int i = 0; i < 1000; ++i) {
    auto& o = SceneObject::Create("c");
    o.transform().SetPosition({r.Next() * 100 - 50, r.Next() * 10, r.Next() * 100 - 50});
    switch (i % 3) {
      case 0: Physics::AddBox(o, {.size = {1 + r.Next() * 3, 1 + r.Next() * 3, 1 + r.Next() * 3}}); break;
      case 1: Physics::AddSphere(o, {.radius = 0.5f + r.Next()}); break;
      default: Physics::AddCapsule(o, {.radius = 0.4f, .height = 1.8f}); break;
    }
  }
  Physics::SyncTransforms();
}

std::vector<std::pair<Vec3, Vec3>> Rays() {
  Lcg r;
  r.s = 777;
  std::vector<std::pair<Vec3, Vec3>> rays;
  for (int i = 0; i < kRays; ++i) {
    Vec3 o{r.Next() * 100 - 50, 1.7f, r.Next() * 100 - 50};
    float a = r.Next() * 6.2831853f;
    rays.push_back({o, {std::cos(a), (r.Next() - 0.5f) * 0.2f, std::sin(a)}});
  }
  return rays;
}

void BM_RayCastAll_1000Colliders(benchmark::State& state) {
  BuildColliderScene();
  auto rays = Rays();
  size_t hits = 0;
  for (auto _ : state) {
    for (auto& [o, d] : rays) hits += Physics::RayCastAll(o, d, 1000).size();
  }
  benchmark::DoNotOptimize(hits);
  state.counters["hits/query"] = double(hits) / double(state.iterations() * kRays);
  state.counters["per query"] =
      benchmark::Counter(double(kRays), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RayCastAll_1000Colliders)->Unit(benchmark::kMicrosecond);

void BM_RayCast_1000Colliders(benchmark::State& state) {
  BuildColliderScene();
  auto rays = Rays();
  size_t hits = 0;
  for (auto _ : state) {
    for (auto& [o, d] : rays) hits += Physics::RayCast(o, d, 1000).has_value();
  }
  benchmark::DoNotOptimize(hits);
  state.counters["per query"] =
      benchmark::Counter(double(kRays), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RayCast_1000Colliders)->Unit(benchmark::kMicrosecond);

// The same casts with poses refreshed once up front instead of before each query.
void BM_RayCastAll_1000Colliders_NoAutoSync(benchmark::State& state) {
  BuildColliderScene();
  auto rays = Rays();
  Physics::autoSyncTransforms = false;
  size_t hits = 0;
  for (auto _ : state) {
    for (auto& [o, d] : rays) hits += Physics::RayCastAll(o, d, 1000).size();
  }
  Physics::autoSyncTransforms = true;
  benchmark::DoNotOptimize(hits);
  state.counters["per query"] =
      benchmark::Counter(double(kRays), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RayCastAll_1000Colliders_NoAutoSync)->Unit(benchmark::kMicrosecond);

// One fixed step of the 1,000-collider scene with 50 crates falling onto a floor.
void BM_PhysicsStep_1000Colliders_50Bodies(benchmark::State& state) {
  BuildColliderScene();
  auto& floor = SceneObject::Create("floor");
  floor.transform().SetPosition({0, -0.5f, 0});
  Physics::AddBox(floor, {.size = {200, 1, 200}});
  Lcg r;
  for (int i = 0; i < 50; ++i) {
    auto& o = SceneObject::Create("crate");
    o.transform().SetPosition({r.Next() * 100 - 50, 12 + r.Next() * 5, r.Next() * 100 - 50});
    Physics::AddBox(o, {.size = {0.5f, 0.5f, 0.5f}});
    Physics::AddBody(o);
  }
  for (auto _ : state) Engine::Step(Time::fixedStep);
}
BENCHMARK(BM_PhysicsStep_1000Colliders_50Bodies)->Unit(benchmark::kMicrosecond);

// A 120 x 120 m town block with a grid of houses.
void BuildTownBlock() {
  Engine::Reset();
  auto* root = &SceneObject::Create("map").transform();
  MapGeometry::Ground(root, {.name = "ground", .size = {120, 1, 120}});
  for (int x = -2; x <= 2; ++x)
    for (int z = -2; z <= 2; ++z)
      MapGeometry::Obstacle(root, {.name = "house_block", .position = {x * 22.0f, 0, z * 22.0f}, .size = {10, 6, 10}});
}

// Building the mesh once per map (default settings: 0.25 m cells).
void BM_NavMeshBuild_TownBlock(benchmark::State& state) {
  BuildTownBlock();
  for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Build());
}
BENCHMARK(BM_NavMeshBuild_TownBlock)->Unit(benchmark::kMillisecond)->Iterations(3);

// Agents walk between random points of the block, each frame.
void BM_100AgentsOneFrame(benchmark::State& state) {
  BuildTownBlock();
  NavMesh::Build();
  Lcg r;
  std::vector<NavAgent*> agents;
  auto goal = [&] { return Vec3{r.Next() * 110 - 55, 0, r.Next() * 110 - 55}; };
  for (int i = 0; i < kAgents; ++i) {
    auto& o = SceneObject::Create("walker");
    o.transform().SetPosition(goal());
    auto& a = o.Add<NavAgent>();
    a.Set({.speed = 3 + r.Next() * 3});
    a.SetDestination(goal());
    agents.push_back(&a);
  }
  Engine::Step(1.0f / 60);
  for (auto _ : state) {
    Engine::Step(1.0f / 60);
    for (auto* a : agents)
      if (!a->hasPath()) a->SetDestination(goal());
  }
  state.counters["per agent"] =
      benchmark::Counter(double(kAgents), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_100AgentsOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
