/*
 * Tells PhysicsWorld about changed shape settings and joins or leaves it with the component's
 * activation. Setters store a value, then ShapeChanged raises the version and notifies the world,
 * which does the rebuilding later.
 */
#include "platform/physics/Collider.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RayHit.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace platform {

void Collider::ShapeChanged() {
  ++shapeVersion_;
  PhysicsWorld::SettingsChanged();
}

void Collider::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetCenter(Vec3 c) {
  if (center_ == c) return;
  center_ = c;
  ShapeChanged();
}

void Collider::SetFriction(float f) {
  friction_ = f < 0 ? 0 : f;
  ShapeChanged();
}

void Collider::SetBounciness(float b) {
  bounciness_ = b < 0 ? 0 : (b > 1 ? 1 : b);
  ShapeChanged();
}

int Collider::layer() const { return object().layer(); }

Bounds Collider::bounds() const {
  return transform().TransformBounds(LocalBounds());
}

// Null outside the world; otherwise the lookup may first bring stale attachments up to date.
Body* Collider::attachedBody() const { return PhysicsWorld::Get().BodyOf(*this); }

void Collider::OnActivate() {
  // Assigned once and kept through deactivation, so re-enabling a collider does not change its
  // place in query results.
  if (serial_ == 0) serial_ = PhysicsWorld::Get().NextSerial();
  PhysicsWorld::Get().Add(*this);
}

void Collider::OnDeactivate() { PhysicsWorld::Get().Remove(*this); }

void Collider::OnDestroyed() { PhysicsWorld::Get().Remove(*this); }

SceneObject* Contact::object() const {
  // The reference may outlive its collider, hence the null test.
  Collider* c = collider.get();
  return c ? &c->object() : nullptr;
}

SceneObject* RayHit::object() const {
  Collider* c = collider.get();
  return c ? &c->object() : nullptr;
}

}  // namespace platform
