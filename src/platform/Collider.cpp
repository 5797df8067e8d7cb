/*
 * Holds a collider's shape settings and enters it in the PhysicsWorld while active; setters report
 * changes through ShapeChanged.
 */
#include "platform/Collider.h"

#include "platform/Contact.h"
#include "platform/PhysicsWorld.h"
#include "platform/RayHit.h"
#include "platform/SceneObject.h"

namespace platform {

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
  // Kept within 0 to 1: 1.5 is stored as 1.
  bounciness_ = b < 0 ? 0 : (b > 1 ? 1 : b);
  ShapeChanged();
}

int Collider::layer() const { return object().layer(); }

// Transforms all eight corners, since under rotation the local min and max alone would not span
// the box.
Bounds Collider::bounds() const {
  Bounds local = LocalBounds();
  Vec3 mn = local.min(), mx = local.max();
  const Transform& t = transform();
  // Starts as a point on corner 0, so the world origin is not drawn in.
  Bounds out(t.TransformPoint(mn), Vec3{});
  for (int i = 1; i < 8; ++i) {
    // The bits of i choose the sides: 5 takes max x, min y, max z.
    Vec3 corner{(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z};
    out.Encapsulate(t.TransformPoint(corner));
  }
  return out;
}

Body* Collider::attachedBody() const { return PhysicsWorld::Get().BodyOf(*this); }

void Collider::OnActivate() {
  // Drawn once, so the serial survives being switched off and on.
  if (serial_ == 0) serial_ = PhysicsWorld::Get().NextSerial();
  PhysicsWorld::Get().Add(*this);
}

void Collider::OnDeactivate() { PhysicsWorld::Get().Remove(*this); }

void Collider::OnDestroyed() { PhysicsWorld::Get().Remove(*this); }

SceneObject* Contact::object() const {
  Collider* c = collider.get();
  return c ? &c->object() : nullptr;
}

SceneObject* RayHit::object() const {
  Collider* c = collider.get();
  return c ? &c->object() : nullptr;
}

}  // namespace platform
