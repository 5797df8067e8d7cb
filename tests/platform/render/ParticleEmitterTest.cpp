/*
 * Steps particle emitters through simulated time and checks how many particles exist, where they
 * are and which play state the emitter reports. Time moves only through Engine::Step at a fixed 60
 * frames a second, so counts and ages can be worked out by hand. Most tests build on a burst
 * helper that configures an inactive object and then switches it on, and each starts from a reset
 * engine.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleEmitter.h"

using namespace platform;

namespace {

constexpr float kStep = 1.0f / 60;

void StepSeconds(float seconds) {
  // Adding a half rounds to the nearest frame; plain truncation could lose one when the division
  // lands just under a whole number. For example, 0.25 s gives 15 frames.
  int frames = int(seconds / kStep + 0.5f);
  for (int i = 0; i < frames; ++i) Engine::Step(kStep);
}

// A coin spill: one burst of n at time 0, particles that only fall.
ParticleEmitter& MakeBurst(const char* name, Vec3 at, int n) {
  auto& o = SceneObject::Create(name);
  o.transform().SetPosition(at);
  // Settings are made while the object is inactive, so playback begins on activation with the
  // final values and not with the defaults.
  o.SetActive(false);
  auto& e = o.Add<ParticleEmitter>();
  e.looping = false;
  e.duration = 1.0f;
  e.rateOverTime = 0.0f;
  e.bursts = {{.time = 0, .minCount = n, .maxCount = n}};
  // With no shape and no start speed, particles begin exactly at the object's position, which lets
  // tests compare coordinates exactly.
  e.shape = ParticleShape::None;
  e.startSpeed = 0.0f;
  e.startLifetime = 2.0f;
  e.gravityModifier = 1.0f;
  e.simulationSpace = SimulationSpace::World;
  o.SetActive(true);
  return e;
}

}  // namespace

TEST(ParticleEmitter, BurstMakesLiveParticlesThatFallAndDie) {
  Engine::Reset();
  auto& e = MakeBurst("coins", {0, 10, 0}, 12);
  EXPECT_TRUE(e.isPlaying());
  // The first step fires the burst at time 0 but does not age the new particles: they still have
  // full height and the full 2 seconds.
  Engine::Step(kStep);
  ASSERT_EQ(e.particleCount(), 12);
  for (const Particle& p : e.GetParticles()) {
    EXPECT_FLOAT_EQ(p.position.y, 10.0f);
    EXPECT_FLOAT_EQ(p.remainingLifetime, 2.0f);
  }

  StepSeconds(1.0f);
  auto ps = e.GetParticles();
  ASSERT_EQ(ps.size(), 12u);
  // About g t^2 / 2 below the start after a second of falling.
  EXPECT_NEAR(ps[0].position.y, 10.0f - 0.5f * 9.81f, 0.15f);
  EXPECT_NEAR(ps[0].velocity.y, -9.81f, 0.01f);
  EXPECT_FLOAT_EQ(ps[0].position.x, 0.0f);
  EXPECT_TRUE(e.isPlaying());  // the cycle is over but particles live

  // This makes 120 steps since birth, exactly the 2-second lifetime. With the cycle over too, the
  // last death turns the emitter to stopped.
  StepSeconds(1.0f);
  EXPECT_EQ(e.particleCount(), 0);
  EXPECT_FALSE(e.IsAlive());
  EXPECT_TRUE(e.isStopped());
}

TEST(ParticleEmitter, BurstCountIsDrawnBetweenItsBounds) {
  Engine::Reset();
  auto& e = MakeBurst("b", {}, 0);
  e.SetRandomSeed(7);
  e.bursts = {{.time = 0.5f, .minCount = 3, .maxCount = 6}};
  e.Stop();
  e.Play();
  // 24 frames stop short of the burst at 0.5 s; the 12 after that carry time past it to 0.6 s.
  StepSeconds(0.4f);
  EXPECT_EQ(e.particleCount(), 0);
  StepSeconds(0.2f);
  EXPECT_GE(e.particleCount(), 3);
  EXPECT_LE(e.particleCount(), 6);
}

TEST(ParticleEmitter, SameSeedSameParticlesOtherSeedOthers) {
  Engine::Reset();
  auto make = [](const char* name, uint32_t seed) -> ParticleEmitter& {
    auto& o = SceneObject::Create(name);
    o.SetActive(false);
    auto& e = o.Add<ParticleEmitter>();
    // The seed is set before activation so that it governs the very first draw.
    e.SetRandomSeed(seed);
    e.shape = ParticleShape::Sphere;
    e.radius = 2.0f;
    e.startSpeed = MinMaxFloat::Between(1, 5);
    e.startLifetime = MinMaxFloat::Between(1, 3);
    e.startColor = MinMaxColor::Between(Color::red(), Color::blue());
    e.rateOverTime = 30.0f;
    e.gravityModifier = 0.5f;
    o.SetActive(true);
    return e;
  };
  auto& a = make("a", 42);
  auto& b = make("b", 42);
  auto& c = make("c", 43);
  StepSeconds(1.0f);
  auto pa = a.GetParticles(), pb = b.GetParticles(), pc = c.GetParticles();
  // 30 a second for one second, and the shortest lifetime is 1 second, so none has died yet.
  ASSERT_EQ(pa.size(), 30u);
  ASSERT_EQ(pa.size(), pb.size());
  bool allSame = true, anyDiffers = false;
  for (size_t i = 0; i < pa.size(); ++i) {
    allSame = allSame && pa[i].position == pb[i].position && pa[i].color == pb[i].color &&
              pa[i].remainingLifetime == pb[i].remainingLifetime;
    // The sizes of a and c are not asserted equal, so the index is checked before reading.
    if (i < pc.size()) anyDiffers = anyDiffers || !(pa[i].position == pc[i].position);
  }
  EXPECT_TRUE(allSame);
  EXPECT_TRUE(anyDiffers);
  for (auto& p : pa) EXPECT_LE(Vec3::Distance(p.position, Vec3{}), 2.0f + 5.0f * 1.0f + 0.01f);

  // A restart from stopped replays the same draws.
  a.Stop(true, true);
  a.Play();
  StepSeconds(1.0f);
  auto again = a.GetParticles();
  ASSERT_EQ(again.size(), pa.size());
  for (size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].position, pa[i].position);
}

TEST(ParticleEmitter, RateLoopAndParticleCap) {
  Engine::Reset();
  auto& o = SceneObject::Create("rain");
  auto& e = o.Add<ParticleEmitter>();
  e.rateOverTime = 20.0f;
  e.duration = 0.5f;
  // Far longer than the test runs, so no death disturbs the counts.
  e.startLifetime = 10.0f;
  e.bursts = {{.time = 0.0f, .minCount = 5, .maxCount = 5}};
  StepSeconds(1.0f);
  // Two cycles: 20 a second plus a burst of 5 at the start of each.
  EXPECT_EQ(e.particleCount(), 20 + 2 * 5);
  EXPECT_TRUE(e.isEmitting());
  // There are 30 particles already, so the cap leaves room for just two more, however many the
  // next second would emit.
  e.maxParticles = 32;
  StepSeconds(1.0f);
  EXPECT_EQ(e.particleCount(), 32);
}

TEST(ParticleEmitter, StopLetsParticlesLiveOutPauseFreezesClearEmpties) {
  Engine::Reset();
  auto& o = SceneObject::Create("smoke");
  auto& e = o.Add<ParticleEmitter>();
  e.rateOverTime = 60.0f;
  e.startLifetime = 0.5f;
  StepSeconds(0.25f);
  // Fifteen frames at one particle per frame give about 15, all younger than the 0.5-second
  // lifetime.
  int n = e.particleCount();
  EXPECT_GT(n, 10);
  e.Stop();
  EXPECT_FALSE(e.isPlaying());
  EXPECT_TRUE(e.IsAlive());
  Engine::Step(kStep);
  EXPECT_LE(e.particleCount(), n);  // none new
  StepSeconds(0.5f);
  EXPECT_EQ(e.particleCount(), 0);
  EXPECT_FALSE(e.IsAlive());

  // Emit adds particles directly, even though the emitter has been stopped.
  e.Emit(4);
  EXPECT_EQ(e.particleCount(), 4);
  e.Pause();
  // One second is twice the lifetime, so the four survive only if pausing stops their ageing.
  StepSeconds(1.0f);
  EXPECT_EQ(e.particleCount(), 4);
  EXPECT_TRUE(e.isPaused());
  e.Clear();
  EXPECT_EQ(e.particleCount(), 0);
}

TEST(ParticleEmitter, LocalParticlesFollowTheObjectWorldOnesStay) {
  Engine::Reset();
  auto& local = MakeBurst("local", {0, 0, 0}, 1);
  local.simulationSpace = SimulationSpace::Local;
  local.gravityModifier = 0.0f;
  auto& world = MakeBurst("world", {0, 0, 0}, 1);
  world.gravityModifier = 0.0f;
  // Both particles are born at the origin before the objects move. No step follows the move, so
  // GetParticles itself must give local particles in world coordinates.
  Engine::Step(kStep);
  local.transform().SetPosition({5, 0, 0});
  world.transform().SetPosition({5, 0, 0});
  EXPECT_EQ(local.GetParticles()[0].position, (Vec3{5, 0, 0}));
  EXPECT_EQ(world.GetParticles()[0].position, (Vec3{0, 0, 0}));
}

TEST(ParticleEmitter, ConeEmitsAlongTheObjectsForwardWithinItsAngle) {
  Engine::Reset();
  auto& o = SceneObject::Create("muzzle");
  o.transform().SetEulerAngles({0, 90, 0});  // forward is +x
  auto& e = o.Add<ParticleEmitter>();
  e.simulationSpace = SimulationSpace::World;
  e.radius = 0.0f;
  e.angle = 20.0f;
  e.rateOverTime = 600.0f;
  StepSeconds(0.1f);
  // About 60 are expected; the check keeps the loop below from passing on an empty list.
  ASSERT_GT(e.particleCount(), 30);
  // The angle is measured from the axis to the side of the cone, not across the whole cone; the
  // extra 0.01 absorbs rounding.
  for (const Particle& p : e.GetParticles()) EXPECT_LE(Vec3::Angle(p.velocity, Vec3::right()), 20.01f);
}

TEST(ParticleEmitter, SwitchingTheObjectOffAndOnRestartsTheBurst) {
  Engine::Reset();
  auto& e = MakeBurst("hit", {}, 8);
  StepSeconds(0.5f);
  EXPECT_EQ(e.particleCount(), 8);
  e.object().SetActive(false);
  EXPECT_EQ(e.particleCount(), 0);
  e.object().SetActive(true);
  Engine::Step(kStep);
  EXPECT_EQ(e.particleCount(), 8);
  // Resumed particles would have about 1.5 seconds left, so a full 2 shows that these are new.
  EXPECT_NEAR(e.GetParticles()[0].remainingLifetime, 2.0f, 1e-5f);
}

TEST(ParticleEmitter, PlayAndStopReachChildren) {
  Engine::Reset();
  auto& parent = MakeBurst("parent", {}, 2);
  auto& childObj = SceneObject::Create("child", &parent.object());
  auto& child = childObj.Add<ParticleEmitter>();
  child.playOnCreate = false;
  parent.Stop(true, true);
  EXPECT_TRUE(child.isStopped());
  parent.Play();
  EXPECT_TRUE(child.isPlaying());
  // Passing false limits both calls to the parent, so the child keeps playing.
  parent.Play(false);
  parent.Stop(false);
  EXPECT_TRUE(child.isPlaying());
  // No step has run, so the parent holds no particles of its own; it counts as alive through the
  // playing child.
  EXPECT_TRUE(parent.IsAlive(true));
}

TEST(ParticleEmitter, CopiesTakeSettingsNotParticles) {
  Engine::Reset();
  auto& e = MakeBurst("fx", {}, 3);
  Engine::Step(kStep);
  auto& copy = Clone(e);
  EXPECT_EQ(copy.particleCount(), 0);
  EXPECT_EQ(copy.bursts.size(), 1u);
  // The copy starts its own cycle and fires the copied burst on its first step.
  Engine::Step(kStep);
  EXPECT_EQ(copy.particleCount(), 3);
}
