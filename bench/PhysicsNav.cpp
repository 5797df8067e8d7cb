// Ray casts through a scene of 1,000 colliders and 100 agents walking for one
// frame. Counters give the cost per query and per agent (goal: the 100-agent
// frame under 1 ms on one core). BM_RayCastsWithAgents_VsBullet times a
// battle frame's queries against the same rays in a bare Bullet world that
// mirrors the scene (counter `ratio` = engine rays / bare rays; goal <= 1.2).
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "BenchSmoke.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/nav/MapGeometry.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;

namespace {

constexpr int kRays = 500;
constexpr int kAgents = 100;

// A fixed little generator so every run casts the same rays.
struct Lcg {
  uint32_t s = 12345;
  float Next() {
    // The arithmetic wraps at 32 bits. Dropping the low 8 bits leaves 24, which a float holds
    // exactly, so the result lies in [0, 1) and cannot round up to 1: the largest is 16777215 /
    // 16777216.
    s = s * 1664525u + 1013904223u;
    return float(s >> 8) / float(1 << 24);
  }
};

// 1,000 boxes, spheres and capsules scattered over a 100 x 100 m block, 0 to 10 m up.
void BuildColliderScene() {
  // Google Benchmark may call a benchmark function several times while it settles on an iteration
  // count, and each call builds the scene again, so the reset has to come before the first object.
  Engine::Reset();
  Lcg r;
  for (int i = 0; i < 1000; ++i) {
    auto& o = SceneObject::Create("c");
    o.transform().SetPosition({r.Next() * 100 - 50, r.Next() * 10, r.Next() * 100 - 50});
    // Gives 334 boxes with sides of 1 to 4 m, 333 spheres of radius 0.5 to 1.5 m and 333 capsules.
    // A box takes three draws, a sphere one and a capsule none, so changing one kind's draws moves
    // everything placed after it.
    switch (i % 3) {
      case 0: Physics::AddBox(o, {.size = {1 + r.Next() * 3, 1 + r.Next() * 3, 1 + r.Next() * 3}}); break;
      case 1: Physics::AddSphere(o, {.radius = 0.5f + r.Next()}); break;
      default: Physics::AddCapsule(o, {.radius = 0.4f, .height = 1.8f}); break;
    }
  }
  // Runs once the poses are set. BM_RayCastAll_1000Colliders_NoAutoSync relies on this refresh,
  // since it turns the per-query one off.
  Physics::SyncTransforms();
}

std::vector<std::pair<Vec3, Vec3>> Rays() {
  Lcg r;
  r.s = 777;
  std::vector<std::pair<Vec3, Vec3>> rays;
  for (int i = 0; i < kRays; ++i) {
    Vec3 o{r.Next() * 100 - 50, 1.7f, r.Next() * 100 - 50};
    float a = r.Next() * 6.2831853f;
    // The horizontal part has length 1 and y stays within 0.1 of zero, so the directions are
    // nearly level and up to about 1.005 long, not exactly unit length.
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
  // The rate is 500 x iterations / time, and kInvert turns it into time per ray: a pass of 1 ms
  // shows as 2 us.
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
  // The flag is global, so it is cleared only after the scene is built and set again after the
  // loop; otherwise benchmarks that run later would cast with it off.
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
  // The scene is not rebuilt between iterations. Each step goes on from the last, so the mean
  // mixes steps with crates in the air and steps after they land, and can shift with the iteration
  // count.
  for (auto _ : state) Engine::Step(Time::fixedStep);
}
BENCHMARK(BM_PhysicsStep_1000Colliders_50Bodies)->Unit(benchmark::kMicrosecond);

// A 120 x 120 m town block with a grid of houses.
void BuildTownBlock() {
  Engine::Reset();
  auto* root = &SceneObject::Create("map").transform();
  MapGeometry::Ground(root, {.name = "ground", .size = {120, 1, 120}});
  // 25 houses with centres from -44 to 44 m. At 10 m wide and 22 m apart they leave 12 m streets,
  // and the outer walls at 49 m stay inside the ground's edge at 60 m.
  for (int x = -2; x <= 2; ++x)
    for (int z = -2; z <= 2; ++z)
      MapGeometry::Obstacle(root, {.name = "house_block", .position = {x * 22.0f, 0, z * 22.0f}, .size = {10, 6, 10}});
}

// Building the mesh once per map (default settings: 0.25 m cells).
void BM_NavMeshBuild_TownBlock(benchmark::State& state) {
  BuildTownBlock();
  for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Build());
}
BENCHMARK(BM_NavMeshBuild_TownBlock)->Unit(benchmark::kMillisecond)->Iterations(bench::Iterations(3));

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
    // Agents without a path get a new goal, or the crowd would come to rest and later frames would
    // cost less than 100 walkers do. The refill is part of the timed frame.
    for (auto* a : agents)
      if (!a->hasPath()) a->SetDestination(goal());
  }
  state.counters["per agent"] =
      benchmark::Counter(double(kAgents), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_100AgentsOneFrame)->Unit(benchmark::kMicrosecond);

// A bare Bullet collision world holding the same shapes at the same poses as
// the engine's colliders (boxes, spheres and capsules; scale 1).
struct BareWorld {
  // Members are built in declaration order: the dispatcher takes the address of config, and the
  // world those of all three before it, so they must stay ahead of it.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  int skipped = 0;

  // Copies the poses once. Nothing here follows later movement, so agents that walk on in the
  // engine stay where they stood in this world.
  void Mirror() {
    for (Collider* c : FindAll<Collider>()) {
      std::unique_ptr<btCollisionShape> shape;
      switch (c->shape()) {
        case ColliderShape::Box: {
          Vec3 h = static_cast<BoxCollider*>(c)->size() * 0.5f;
          auto box = std::make_unique<btBoxShape>(btVector3(h.x, h.y, h.z));
          // btBoxShape takes half extents and its margin lies inside them, so the margin is capped
          // at the smallest one: a 1 m cube gets 0.04, while a box 0.05 m thick would get 0.025.
          box->setMargin(std::min({h.x, h.y, h.z, 0.04f}));
          shape = std::move(box);
          break;
        }
        case ColliderShape::Sphere: shape = std::make_unique<btSphereShape>(static_cast<SphereCollider*>(c)->radius()); break;
        case ColliderShape::Capsule: {
          auto* cap = static_cast<CapsuleCollider*>(c);
          // Bullet's capsule height runs between the two cap centres, without the caps: 1.8 - 2 x
          // 0.4 = 1.0. The clamp turns a capsule shorter than its diameter into a sphere.
          shape = std::make_unique<btCapsuleShape>(cap->radius(), std::max(cap->height() - 2 * cap->radius(), 0.0f));
          break;
        }
        // The continue goes to the next collider, so a shape with no counterpart here is counted
        // and never reaches setCollisionShape as null.
        default: ++skipped; continue;
      }
      Vec3 p = c->transform().position();
      Quat q = c->transform().rotation();
      p = p + q * c->center();
      auto o = std::make_unique<btCollisionObject>();
      o->setCollisionShape(shape.get());
      o->setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z)));
      world.addCollisionObject(o.get());
      shapes.push_back(std::move(shape));
      objects.push_back(std::move(o));
    }
    world.updateAabbs();
  }
  size_t Cast(const std::vector<std::pair<Vec3, Vec3>>& rays, float length) {
    size_t hits = 0;
    for (auto& [o, d] : rays) {
      // rayTest takes two end points. Normalizing first makes the segment the requested length,
      // since Rays() gives directions slightly over 1.
      Vec3 e = o + d.normalized() * length;
      btVector3 from(o.x, o.y, o.z), to(e.x, e.y, e.z);
      // The callback remembers the closest hit so far, so every ray needs a fresh one.
      btCollisionWorld::ClosestRayResultCallback cb(from, to);
      world.rayTest(from, to, cb);
      hits += cb.hasHit();
    }
    return hits;
  }
};

// A battle frame: 100 agents (each with a capsule) walk the town block among
// 1,000 scattered colliders, then 500 closest-hit rays are cast. The ratio
// compares the rays only; step_us is the frame the agents moved in.
void BM_RayCastsWithAgents_VsBullet(benchmark::State& state) {
  BuildTownBlock();
  // Built before the walkers and scattered colliders exist, so only the ground and houses can
  // shape the mesh.
  NavMesh::Build();
  Lcg r;
  std::vector<NavAgent*> agents;
  auto goal = [&] { return Vec3{r.Next() * 110 - 55, 0, r.Next() * 110 - 55}; };
  for (int i = 0; i < kAgents; ++i) {
    auto& o = SceneObject::Create("walker");
    o.transform().SetPosition(goal());
    Physics::AddCapsule(o, {.radius = 0.4f, .height = 1.8f});
    auto& a = o.Add<NavAgent>();
    a.Set({.speed = 3 + r.Next() * 3});
    a.SetDestination(goal());
    agents.push_back(&a);
  }
  Lcg place;
  for (int i = 0; i < 1000; ++i) {
    auto& o = SceneObject::Create("c");
    o.transform().SetPosition({place.Next() * 100 - 50, 1 + place.Next() * 10, place.Next() * 100 - 50});
    switch (i % 3) {
      case 0: Physics::AddBox(o, {.size = {1 + place.Next() * 3, 1 + place.Next() * 3, 1 + place.Next() * 3}}); break;
      case 1: Physics::AddSphere(o, {.radius = 0.5f + place.Next()}); break;
      default: Physics::AddCapsule(o, {.radius = 0.4f, .height = 1.8f}); break;
    }
  }
  Engine::Step(1.0f / 60);
  BareWorld bare;
  // Has to come after the last collider is created, since Mirror looks them up only once.
  bare.Mirror();
  auto rays = Rays();
  constexpr float kLength = 1000;
  using Clock = std::chrono::steady_clock;
  Clock::duration step{}, engine{}, plain{};
  size_t engineHits = 0, bareHits = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    Engine::Step(1.0f / 60);
    for (auto* a : agents)
      if (!a->hasPath()) a->SetDestination(goal());
    auto t1 = Clock::now();
    // Timed apart from the step, but with autoSyncTransforms left alone, so any pose refresh a
    // query makes counts against the engine.
    for (auto& [o, d] : rays) engineHits += Physics::RayCast(o, d, kLength).has_value();
    auto t2 = Clock::now();
    bareHits += bare.Cast(rays, kLength);
    auto t3 = Clock::now();
    step += t1 - t0;
    engine += t2 - t1;
    plain += t3 - t2;
  }
  double n = double(state.iterations());
  double e = std::chrono::duration<double, std::micro>(engine).count() / n;
  double p = std::chrono::duration<double, std::micro>(plain).count() / n;
  state.counters["step_us"] = std::chrono::duration<double, std::micro>(step).count() / n;
  state.counters["rays_us"] = e;
  state.counters["bullet_us"] = p;
  // Both values are means per frame: 120 us against 100 us gives 1.2. Zero stands for no measured
  // Bullet time.
  state.counters["ratio"] = p > 0 ? e / p : 0.0;
  state.counters["colliders"] = double(bare.objects.size() + size_t(bare.skipped));
  state.counters["hits/frame"] = double(engineHits) / n;
  state.counters["bare hits/frame"] = double(bareHits) / n;
}
BENCHMARK(BM_RayCastsWithAgents_VsBullet)->Unit(benchmark::kMicrosecond)->MinTime(bench::MinTime(0.5));

}  // namespace
