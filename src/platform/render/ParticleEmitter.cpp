/*
 * Simulates particle emitters. An emitter joins the Live() list when activated, and one engine
 * system, installed on first need, calls Advance on the listed emitters each frame. Advance ages
 * and moves the particles, then walks through the cycle with EmitBetween, which turns the rate and
 * the bursts into calls of EmitOne. The play state and emitting_ are separate: an emitter can be
 * Playing with its emission over, and a Stopped one still moves the particles it has left. Random
 * values come from the emitter's own rng_, so the order of the draws is part of the result.
 */
#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Math.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {
std::vector<ParticleEmitter*>& Live() {
  static std::vector<ParticleEmitter*> live;
  return live;
}
uint32_t& AutoSeedCounter() {
  static uint32_t counter = 0;
  return counter;
}
void EnsureSystem() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // After animation, so emitters placed on animated objects read this frame's pose.
  Engine::AddSystem(FramePhase::PostUpdate, "particles", [](float) {
    for (ParticleEmitter* e : Live()) e->Advance(e->useUnscaledTime ? Time::unscaledDelta : Time::delta);
  }, 10);
  // Starting the counter over gives emitters created in the same order after a reset the same
  // automatic seeds.
  Engine::AddResetHook([] {
    Live().clear();
    AutoSeedCounter() = 0;
  });
}
uint32_t NextAutoSeed() {
  EnsureSystem();
  return 0x9E3779B9u * ++AutoSeedCounter() + 0x7F4A7C15u;
}
uint64_t SeedState(uint32_t seed) { return (uint64_t(seed) << 32) ^ 0xD1B54A32D192ED03ull ^ seed; }
}  // namespace

uint64_t ParticleEmitter::Rng::Next() {
  // splitmix64: small, fast and good enough for effects.
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 24 bits, as many as a float holds exactly, so the largest result stays below 1.
float ParticleEmitter::Rng::Unit() { return float(Next() >> 40) * (1.0f / 16777216.0f); }

ParticleEmitter::ParticleEmitter() : seed_(NextAutoSeed()) { rng_.state = SeedState(seed_); }

// The seed choice reads o.autoSeed_ because seed_ is declared, and so initialised, before
// autoSeed_. A copy with a fixed seed starts that seed's sequence from the beginning.
ParticleEmitter::ParticleEmitter(const ParticleEmitter& o)
    : Component(o), ParticleSettings(o), seed_(o.autoSeed_ ? NextAutoSeed() : o.seed_), autoSeed_(o.autoSeed_) {
  rng_.state = SeedState(seed_);
}

void ParticleEmitter::OnActivate() {
  EnsureSystem();
  Live().push_back(this);
  if (playOnCreate) PlaySelf();
}

void ParticleEmitter::OnDeactivate() {
  std::erase(Live(), this);
  StopSelf(true);
}

void ParticleEmitter::OnDestroyed() { std::erase(Live(), this); }

void ParticleEmitter::SetRandomSeed(uint32_t seed) {
  seed_ = seed;
  autoSeed_ = false;
  rng_.state = SeedState(seed_);
}

void ParticleEmitter::PlaySelf() {
  if (state_ == State::Playing) return;
  // Resuming leaves emitting_, the clock and the generator alone, so an emitter that was stopped
  // and then paused moves its particles again but emits nothing new.
  if (state_ == State::Paused) {
    state_ = State::Playing;
    return;
  }
  // With an automatic seed the generator runs on from the last play. A fixed one is rewound before
  // the delay is drawn, so the delay repeats as well.
  if (!autoSeed_) rng_.state = SeedState(seed_);
  state_ = State::Playing;
  emitting_ = true;
  time_ = 0.0;
  rateCarry_ = 0.0;
  burstsFired_.assign(bursts.size(), 0);
  delayLeft_ = Draw(startDelay);
}

void ParticleEmitter::StopSelf(bool clear) {
  state_ = State::Stopped;
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleEmitter::Play(bool withChildren) {
  if (!withChildren) return PlaySelf();
  for (ParticleEmitter* e : object().GetAllInChildren<ParticleEmitter>(true)) e->PlaySelf();
}

void ParticleEmitter::Stop(bool withChildren, bool clear) {
  if (!withChildren) return StopSelf(clear);
  for (ParticleEmitter* e : object().GetAllInChildren<ParticleEmitter>(true)) e->StopSelf(clear);
}

void ParticleEmitter::Pause(bool withChildren) {
  auto pause = [](ParticleEmitter& e) {
    if (e.state_ == State::Playing || !e.particles_.empty()) e.state_ = State::Paused;
  };
  if (!withChildren) return pause(*this);
  for (ParticleEmitter* e : object().GetAllInChildren<ParticleEmitter>(true)) pause(*e);
}

void ParticleEmitter::Clear(bool withChildren) {
  if (!withChildren) {
    particles_.clear();
    return;
  }
  for (ParticleEmitter* e : object().GetAllInChildren<ParticleEmitter>(true)) e->particles_.clear();
}

void ParticleEmitter::Emit(int n) {
  for (int i = 0; i < n; ++i) EmitOne();
}

bool ParticleEmitter::IsAlive(bool withChildren) const {
  auto alive = [](const ParticleEmitter& e) { return e.emitting_ || !e.particles_.empty(); };
  if (!withChildren) return alive(*this);
  for (ParticleEmitter* e : object().GetAllInChildren<ParticleEmitter>(true))
    if (alive(*e)) return true;
  return false;
}

std::vector<Particle> ParticleEmitter::GetParticles() const {
  std::vector<Particle> out = particles_;
  if (simulationSpace == SimulationSpace::Local) {
    const Transform& t = transform();
    for (Particle& p : out) {
      p.position = t.TransformPoint(p.position);
      p.velocity = t.TransformVector(p.velocity);
    }
  }
  return out;
}

void ParticleEmitter::EmitOne() {
  // Returns before any draw, so a particle dropped at the limit leaves the random sequence
  // untouched.
  if (int(particles_.size()) >= maxParticles) return;
  Vec3 pos{}, dir{0, 0, 1};
  if (shapeEnabled) {
    switch (shape) {
      case ParticleShape::Sphere:
      case ParticleShape::Hemisphere: {
        // An even z and an even angle spread directions evenly over the sphere; the cube root
        // below fills the ball evenly instead of crowding its centre.
        float z = rng_.Range(-1.0f, 1.0f);
        float phi = rng_.Range(0.0f, 2.0f * Math::PI);
        float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
        dir = {s * std::cos(phi), s * std::sin(phi), shape == ParticleShape::Hemisphere ? std::fabs(z) : z};
        pos = dir * (radius * std::cbrt(rng_.Unit()));
        break;
      }
      case ParticleShape::Cone: {
        // The square root spreads points evenly over the disc. With angle 25 and u 0.5 the
        // particle leans outwards by 12.5 degrees.
        float u = std::sqrt(rng_.Unit());
        float phi = rng_.Range(0.0f, 2.0f * Math::PI);
        // Directions spread with the distance from the disc's centre.
        float a = angle * Math::Deg2Rad * (radius > 0 ? u : rng_.Unit());
        pos = {radius * u * std::cos(phi), radius * u * std::sin(phi), 0.0f};
        dir = {std::sin(a) * std::cos(phi), std::sin(a) * std::sin(phi), std::cos(a)};
        break;
      }
      case ParticleShape::Box:
        pos = {rng_.Range(-0.5f, 0.5f) * boxSize.x, rng_.Range(-0.5f, 0.5f) * boxSize.y,
               rng_.Range(-0.5f, 0.5f) * boxSize.z};
        break;
      case ParticleShape::None:
        break;
    }
  }
  Particle p;
  p.startLifetime = p.remainingLifetime = std::max(0.0f, Draw(startLifetime));
  float speed = Draw(startSpeed);
  p.size = Draw(startSize);
  p.color = startColor.random ? Color::Lerp(startColor.min, startColor.max, rng_.Unit()) : startColor.max;
  p.position = pos;
  p.velocity = dir * speed;
  if (simulationSpace == SimulationSpace::World) {
    const Transform& t = transform();
    p.position = t.TransformPoint(pos);
    p.velocity = t.TransformDirection(p.velocity);
  }
  // A zero lifetime is dropped only here, after its values were drawn.
  if (p.remainingLifetime > 0) particles_.push_back(p);
}

void ParticleEmitter::EmitBetween(double to, double dt) {
  if (!emissionEnabled) return;
  // Bursts may be set while playing; new ones start unfired.
  burstsFired_.resize(bursts.size(), 0);
  rateCarry_ += double(rateOverTime.constant()) * dt;
  // Only whole particles are emitted and the fraction is carried on. At 10 a second and steps of
  // 0.016 s the carry reaches 1.12 on the seventh step, which emits 1 and keeps 0.12. The tiny
  // addition lets a sum just under a whole number count as that number.
  int n = int(std::floor(rateCarry_ + 1e-9));
  rateCarry_ -= n;
  Emit(n);
  for (size_t i = 0; i < bursts.size(); ++i) {
    const ParticleBurst& b = bursts[i];
    // The loop lets a long step catch up: with time 0, interval 0.5 and 3 cycles, a step ending at
    // 0.6 fires the repeats at 0 and 0.5. A cycles value below 1 counts as 1.
    while (burstsFired_[i] < std::max(1, b.cycles)) {
      double at = double(b.time) + double(burstsFired_[i]) * double(b.interval);
      if (at > to + Time::kDueSlack) break;
      ++burstsFired_[i];
      int lo = std::min(b.minCount, b.maxCount), hi = std::max(b.minCount, b.maxCount);
      // The + 1 makes hi reachable: 3 to 5 gives 3 + int(u * 3), which is 3, 4 or 5.
      Emit(lo == hi ? lo : lo + int(rng_.Unit() * float(hi - lo + 1)));
    }
  }
}

void ParticleEmitter::Advance(float frameDt) {
  if (state_ == State::Paused) return;
  double dt = double(frameDt) * double(simulationSpeed);
  if (dt <= 0) return;

  // Existing particles first, so new ones start this frame where they are born.
  if (!particles_.empty()) {
    Vec3 g{0, -kGravity * gravityModifier, 0};
    if (simulationSpace == SimulationSpace::Local) g = transform().InverseTransformDirection(g);
    float fdt = float(dt);
    for (Particle& p : particles_) {
      p.remainingLifetime -= fdt;
      p.velocity += g * fdt;
      p.position += p.velocity * fdt;
    }
    // A tenth of a millisecond of slack absorbs the float sum of frame times.
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 1e-4f; });
  }

  if (state_ != State::Playing) return;
  double left = dt;
  if (delayLeft_ > 0) {
    delayLeft_ -= left;
    if (delayLeft_ > 0) return;
    // Only the time after the delay emits: 0.1 s of delay and a 0.25 s step leave 0.15 s.
    left = -delayLeft_;
    delayLeft_ = 0;
  }
  double cycle = std::max(0.01, double(duration));
  // Steps are cut at the cycle's end, so one frame can span cycles: at 0.9 s of a looping 1 s
  // cycle, 0.3 s emits up to 1.0, wraps, then emits 0.2 s into the next.
  while (emitting_) {
    double step = std::min(left, cycle - time_);
    EmitBetween(time_ + step, step);
    time_ += step;
    left -= step;
    if (time_ + Time::kDueSlack < cycle) break;
    if (looping) {
      time_ = 0.0;
      burstsFired_.assign(bursts.size(), 0);
      if (left <= Time::kDueSlack) break;
    } else {
      time_ = cycle;
      emitting_ = false;
    }
  }
  // Playing ends only when the last particle is gone, which can be well after emitting_ turned
  // false.
  if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

}  // namespace platform
