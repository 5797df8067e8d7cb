/*
 * Turns a given root into one bullet of the asked kind. A tracer is only a trail with its script
 * and returns early, without hit box, body or clouds. The other kinds share one layout, differing
 * in hit box size and in the extra bodies of the cannon ball.
 */
#include "shooter/actors/BulletContent.h"

#include <string>

#include "platform/physics/Physics.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/TrailRenderer.h"
#include "shooter/actors/Bullet_Fake.h"
#include "shooter/actors/Bullet_Self.h"

namespace content {
namespace {

using platform::SceneObject;

SceneObject& Child(SceneObject& parent, const std::string& name) { return SceneObject::Create(name, &parent); }

// Equal minimum and maximum make the burst exactly count particles, and count also seeds it, so
// each cloud repeats. World space leaves the particles where they burst.
platform::ParticleEmitter& Cloud(SceneObject& parent, const std::string& name, int count) {
  auto& o = Child(parent, name);
  auto& p = o.Add<platform::ParticleEmitter>();
  p.looping = false;
  p.playOnCreate = false;
  p.duration = 0.5f;
  p.startLifetime = 1.0f;
  p.rateOverTime = 0.0f;
  p.shape = platform::ParticleShape::Sphere;
  p.simulationSpace = platform::SimulationSpace::World;
  p.bursts = {platform::ParticleBurst{.time = 0, .minCount = count, .maxCount = count}};
  p.SetRandomSeed(static_cast<uint32_t>(count));
  o.SetActive(false);
  return p;
}

}  // namespace

void BuildBullet(SceneObject& root, BulletKind kind) {
  if (kind == BulletKind::Tracer) {
    auto& tracer = root.Add<game::Bullet_Fake>();
    auto& tail = root.Add<platform::TrailRenderer>();
    tail.time = 0.1f;
    tail.startWidth = 0.05f;
    tracer.TheTail = tail;
    return;
  }
  auto& b = root.Add<game::Bullet_Self>();
  // The comparisons bind before the choice: cannon balls and rockets get 0.4, the rest 0.2.
  const float size = kind == BulletKind::CannonBall || kind == BulletKind::Rocket ? 0.4f : 0.2f;
  b.hitBox = platform::Physics::AddBox(root, {.size = {size, size, size}, .isTrigger = true});
  platform::Physics::AddBody(root, {.isKinematic = true, .useGravity = false});
  auto& model = Child(root, "Model");
  b.Model = model;
  auto& body = Child(model, "Body");
  body.Add<platform::TrailRenderer>().time = 0.1f;
  // Index 0 is the ordinary body; a cannon ball adds grenade, smoke and flash as 1 to 3, hidden at
  // first.
  b.RocketModel.emplace_back(body);
  if (kind == BulletKind::CannonBall)
    for (const char* name : {"Grenade", "SmokeBomb", "FlashBomb"}) {
      auto& m = Child(model, name);
      m.SetActive(false);
      b.RocketModel.emplace_back(m);
    }
  b.theParticle = {Cloud(root, "Explosion", 24), Cloud(root, "StunCloud", 16), Cloud(root, "SmokeCloud", 32)};
}

}  // namespace content
