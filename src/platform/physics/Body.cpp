/*
 * Keeps a rigid body's settings and pending motion in fields that PhysicsWorld, a friend, can
 * reach. Mass, kinematic, gravity and constraint setters bump settingsVersion_ and notify the
 * world when the value really changes; drag, velocity and force calls only write fields. The
 * kinematic flag decides whether a motion call is ignored, applied or queued.
 */
#include "platform/physics/Body.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace platform {

// The slot, pending forces and sleep flags keep their defaults: a copied slot would make
// PhysicsWorld::Add return early and never register the copy.
Body::Body(const Body& o)
    : Component(o),
      mass_(o.mass_),
      kinematic_(o.kinematic_),
      useGravity_(o.useGravity_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      constraints_(o.constraints_),
      velocity_(o.velocity_),
      angularVelocity_(o.angularVelocity_) {}

void Body::Set(const Def& def) {
  SetMass(def.mass);
  // Must come before SetVelocity, which tests this flag: a kinematic def has its velocity ignored,
  // a dynamic one has it stored.
  SetKinematic(def.isKinematic);
  SetUseGravity(def.useGravity);
  SetDrag(def.drag);
  SetAngularDrag(def.angularDrag);
  SetConstraints(def.constraints);
  SetVelocity(def.velocity);
}

void Body::SetMass(float m) {
  // Zero or negative mass becomes 1e-7, so the divisions by mass_ below stay defined.
  m = std::max(m, 1e-7f);
  if (mass_ == m) return;
  mass_ = m;
  ++settingsVersion_;
  PhysicsWorld::BodySettingsChanged();
}

void Body::SetKinematic(bool k) {
  if (kinematic_ == k) return;
  kinematic_ = k;
  ++settingsVersion_;
  PhysicsWorld::BodySettingsChanged();
}

void Body::SetUseGravity(bool g) {
  if (useGravity_ == g) return;
  useGravity_ = g;
  ++settingsVersion_;
  PhysicsWorld::BodySettingsChanged();
}

void Body::SetConstraints(uint32_t c) {
  if (constraints_ == c) return;
  constraints_ = c;
  ++settingsVersion_;
  PhysicsWorld::BodySettingsChanged();
}

void Body::SetVelocity(Vec3 v) {
  if (kinematic_) return;  // a kinematic body's velocity comes from its moves
  velocity_ = v;
  sleeping_ = false;
}

void Body::SetAngularVelocity(Vec3 w) {
  if (kinematic_) return;
  angularVelocity_ = w;
  sleeping_ = false;
}

void Body::AddForce(Vec3 force, ForceMode mode) {
  if (kinematic_) return;
  switch (mode) {
    case ForceMode::Force: force_ += force; break;
    // With mass 2, an Acceleration of 3 adds force 6, while an Impulse of 3 adds velocity 1.5 at
    // once.
    case ForceMode::Acceleration: force_ += force * mass_; break;
    case ForceMode::Impulse: velocity_ += force / mass_; break;
    case ForceMode::VelocityChange: velocity_ += force; break;
  }
  sleeping_ = false;
  wakeRequest_ = true;
}

void Body::AddTorque(Vec3 torque, ForceMode mode) {
  if (kinematic_) return;
  // Impulse-like modes use a unit inertia: good enough for spins of debris.
  switch (mode) {
    case ForceMode::Force: torque_ += torque; break;
    case ForceMode::Acceleration: torque_ += torque * mass_; break;
    case ForceMode::Impulse: angularVelocity_ += torque / mass_; break;
    case ForceMode::VelocityChange: angularVelocity_ += torque; break;
  }
  sleeping_ = false;
  wakeRequest_ = true;
}

void Body::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
  AddForce(force, mode);
  Vec3 arm = position - transform().position();
  AddTorque(Vec3::Cross(arm, force), mode);
}

void Body::AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier, ForceMode mode) {
  if (kinematic_) return;
  Vec3 centre = transform().position();
  Vec3 origin = position - Vec3::up() * upwardsModifier;
  Vec3 d = centre - origin;
  float dist = d.magnitude();
  // Range is measured from the real position but the fade from the lowered origin, so dist can
  // exceed radius; the min below then keeps scale from going negative.
  if (radius > 0 && Vec3::Distance(centre, position) > radius) return;
  // Force 100, radius 10, body 4 sideways, modifier 3: dist is 5, scale 0.5, and the push is 40
  // sideways and 30 up.
  float scale = radius > 0 ? 1.0f - std::min(dist / radius, 1.0f) : 1.0f;
  // At the origin itself there is no direction to normalize, so the push goes up.
  Vec3 dir = dist > 1e-5f ? d / dist : Vec3::up();
  AddForce(dir * (force * scale), mode);
}

void Body::MovePosition(Vec3 position) {
  if (kinematic_) {
    movePosition_ = position;
    hasMovePosition_ = true;
  } else {
    transform().SetPosition(position);
  }
}

void Body::MoveRotation(Quat rotation) {
  if (kinematic_) {
    moveRotation_ = rotation.normalized();
    hasMoveRotation_ = true;
  } else {
    transform().SetRotation(rotation);
  }
}

void Body::Sleep() {
  if (kinematic_) return;
  sleeping_ = true;
  sleepRequest_ = true;
  // Sleep and WakeUp clear each other's request, so the later of the two wins.
  wakeRequest_ = false;
  velocity_ = angularVelocity_ = Vec3{};
}

void Body::WakeUp() {
  sleeping_ = false;
  sleepRequest_ = false;
  wakeRequest_ = true;
}

void Body::OnActivate() { PhysicsWorld::Get().Add(*this); }
void Body::OnDeactivate() { PhysicsWorld::Get().Remove(*this); }
// Harmless after OnDeactivate: Remove returns at once when the slot is already -1.
void Body::OnDestroyed() { PhysicsWorld::Get().Remove(*this); }

}  // namespace platform
