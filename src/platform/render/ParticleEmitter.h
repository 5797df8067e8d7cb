#pragma once
// A particle system simulated headless and deterministically. Each emitter
// draws from its own generator (seeded from SetRandomSeed, or from a
// per-process sequence in creation order), so it never disturbs the game's
// shared Random and the same seed gives the same particles.
//
// Advanced once a frame in the PostUpdate phase: live particles age, fall by
// gravity (9.81 m/s^2 times gravityModifier) and move; then, while playing,
// the emission rate and the bursts due in the cycle emit new ones at the
// shape. A cycle lasts `duration` seconds and repeats while `looping`. A
// stopped system emits no more, but its particles live out their lifetimes.
// Switching the object off stops and clears it; switching it on plays it
// again from the start when playOnCreate is set.
#include <cstdint>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"

namespace platform {

// A constant, or a value drawn between two for each particle.
struct MinMaxFloat {
  float min = 0.0f, max = 0.0f;
  bool random = false;
  constexpr MinMaxFloat() = default;
  constexpr MinMaxFloat(float constant) : min(constant), max(constant) {}
  static constexpr MinMaxFloat Between(float a, float b) {
    MinMaxFloat v;
    v.min = a;
    v.max = b;
    v.random = true;
    return v;
  }
  constexpr float constant() const { return max; }
};

struct MinMaxColor {
  Color min = Color::white(), max = Color::white();
  bool random = false;
  constexpr MinMaxColor() = default;
  constexpr MinMaxColor(Color constant) : min(constant), max(constant) {}
  static constexpr MinMaxColor Between(Color a, Color b) {
    MinMaxColor v;
    v.min = a;
    v.max = b;
    v.random = true;
    return v;
  }
};

enum class ParticleShape { None, Sphere, Hemisphere, Cone, Box };
enum class SimulationSpace { Local, World };

// `count` particles (drawn from minCount to maxCount, both included) at
// `time` seconds into each cycle, repeated `cycles` times `interval` apart.
struct ParticleBurst {
  float time = 0.0f;
  int minCount = 30;
  int maxCount = 30;
  int cycles = 1;
  float interval = 0.01f;
};

struct Particle {
  Vec3 position;  // world space
  Vec3 velocity;  // world space, per second
  float remainingLifetime = 0.0f;
  float startLifetime = 0.0f;
  float size = 1.0f;
  Color color = Color::white();
  float age() const { return startLifetime - remainingLifetime; }
};

// The settings of an emitter (what a copy of it takes).
struct ParticleSettings {
  // Main.
  float duration = 5.0f;
  bool looping = true;
  bool playOnCreate = true;
  MinMaxFloat startDelay = 0.0f;
  MinMaxFloat startLifetime = 5.0f;
  MinMaxFloat startSpeed = 5.0f;
  MinMaxFloat startSize = 1.0f;
  MinMaxColor startColor = Color::white();
  float gravityModifier = 0.0f;
  int maxParticles = 1000;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  float simulationSpeed = 1.0f;
  bool useUnscaledTime = false;
  // Emission.
  bool emissionEnabled = true;
  MinMaxFloat rateOverTime = 10.0f;  // particles a second (its constant)
  std::vector<ParticleBurst> bursts;
  // Shape: emitted along +z of the object; cone of `angle` degrees from a
  // disc of `radius`, sphere and hemisphere of `radius`, box of `boxSize`.
  bool shapeEnabled = true;
  ParticleShape shape = ParticleShape::Cone;
  float radius = 1.0f;
  float angle = 25.0f;
  Vec3 boxSize{1, 1, 1};
};

class ParticleEmitter : public Component, public ParticleSettings {
 public:
  static constexpr float kGravity = 9.81f;

  ParticleEmitter();
  // A copy has the settings, no particles and (with an automatic seed) its own seed.
  ParticleEmitter(const ParticleEmitter& o);

  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

  // A fixed seed: every start from stopped replays the same draws.
  void SetRandomSeed(uint32_t seed);
  uint32_t randomSeed() const { return seed_; }
  bool useAutoRandomSeed() const { return autoSeed_; }

  // Starts from the beginning of a cycle when stopped, resumes when paused,
  // does nothing while playing. With children: every emitter below too.
  void Play(bool withChildren = true);
  // Ends emission; particles live out their lifetimes unless clear is set.
  void Stop(bool withChildren = true, bool clear = false);
  // Freezes emission and particles until Play.
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // n particles at once, whatever the play state.
  void Emit(int n);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isEmitting() const { return emitting_; }
  // Has live particles or will emit more (with children: any emitter below).
  bool IsAlive(bool withChildren = true) const;
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return float(time_); }
  // The live particles, oldest first, with world positions and velocities.
  std::vector<Particle> GetParticles() const;

  // One frame (run by the engine).
  void Advance(float dt);

 private:
  enum class State { Stopped, Playing, Paused };
  struct Rng {
    uint64_t state = 0;
    uint64_t Next();
    float Unit();  // [0, 1)
    float Range(float a, float b) { return a + (b - a) * Unit(); }
  };

  void PlaySelf();
  void StopSelf(bool clear);
  void EmitOne();
  // Emission of the cycle up to `to`, a step of dt seconds long.
  void EmitBetween(double to, double dt);
  float Draw(const MinMaxFloat& v) { return v.random ? rng_.Range(v.min, v.max) : v.max; }

  State state_ = State::Stopped;
  bool emitting_ = false;
  double time_ = 0.0;
  double delayLeft_ = 0.0;
  double rateCarry_ = 0.0;
  std::vector<int> burstsFired_;
  std::vector<Particle> particles_;  // positions and velocities in simulation space
  uint32_t seed_ = 0;
  bool autoSeed_ = true;
  Rng rng_;
};

}  // namespace platform
