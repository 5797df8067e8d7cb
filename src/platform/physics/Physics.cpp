/*
 * Forwards the static physics calls to the single PhysicsWorld, which is created on first use and
 * then registers its fixed-step system. Queries refresh poses there first when autoSyncTransforms
 * is set. The Add helpers create a component on the object, then apply the def through its
 * setters.
 */
#include "platform/physics/Physics.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace platform {

void Physics::SyncTransforms() { PhysicsWorld::Get().SyncPoses(); }

Vec3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
// Also wakes the bodies that use gravity, so sleeping ones respond to the new value.
void Physics::SetGravity(Vec3 g) { PhysicsWorld::Get().SetGravity(g); }

void Physics::SetLayerName(int layer, std::string name) { PhysicsWorld::Get().SetLayerName(layer, std::move(name)); }
std::string Physics::LayerToName(int layer) { return PhysicsWorld::Get().LayerToName(layer); }
// When two layers share a name, the lowest index is returned; an empty name gives -1.
int Physics::NameToLayer(std::string_view name) { return PhysicsWorld::Get().NameToLayer(name); }

// Names on layers 3 and 5 give 8 + 32 = 40. Unknown names add no bit, so a list of only unknown
// names gives 0, which selects no layer.
uint32_t Physics::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (auto n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
  return mask;
}

// Sets both directions of the pair, then re-adds every collision object so that existing pairs are
// filtered again; this makes it costly to call often.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld::Get().IgnoreLayerCollision(a, b, ignore); }
// Out-of-range layers count as colliding, so this returns false for them.
bool Physics::GetIgnoreLayerCollision(int a, int b) { return !PhysicsWorld::Get().LayersCollide(a, b); }

std::optional<RayHit> Physics::RayCast(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter) {
  return PhysicsWorld::Get().RayCast(origin, direction, maxDistance, filter);
}

std::vector<RayHit> Physics::RayCastAll(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter) {
  return PhysicsWorld::Get().RayCastAll(origin, direction, maxDistance, filter);
}

std::optional<RayHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                          QueryFilter filter) {
  return PhysicsWorld::Get().SphereCast(origin, radius, direction, maxDistance, filter);
}

// A radius that is zero, negative or not finite gives an empty result.
std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
  return PhysicsWorld::Get().OverlapSphere(center, radius, filter);
}

// Signs of halfExtents are dropped, but a zero or non-finite extent gives an empty result.
std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, QueryFilter filter) {
  return PhysicsWorld::Get().OverlapBox(center, halfExtents, orientation, filter);
}

BoxCollider& Physics::AddBox(SceneObject& object, const BoxCollider::Def& def) {
  auto& c = object.Add<BoxCollider>();
  c.Set(def);
  return c;
}

SphereCollider& Physics::AddSphere(SceneObject& object, const SphereCollider::Def& def) {
  auto& c = object.Add<SphereCollider>();
  c.Set(def);
  return c;
}

CapsuleCollider& Physics::AddCapsule(SceneObject& object, const CapsuleCollider::Def& def) {
  auto& c = object.Add<CapsuleCollider>();
  c.Set(def);
  return c;
}

// A null mesh is accepted here; the collider's local bounds then have no size.
MeshCollider& Physics::AddMesh(SceneObject& object, const MeshCollider::Def& def) {
  auto& c = object.Add<MeshCollider>();
  c.Set(def);
  return c;
}

Body& Physics::AddBody(SceneObject& object, const Body::Def& def) {
  auto& b = object.Add<Body>();
  b.Set(def);
  return b;
}

int Physics::colliderCount() { return PhysicsWorld::Get().colliderCount(); }
int Physics::bodyCount() { return PhysicsWorld::Get().bodyCount(); }
int64_t Physics::stepCount() { return PhysicsWorld::Get().stepCount(); }
int64_t Physics::structureSyncCount() { return PhysicsWorld::Get().structureSyncCount(); }
// This count and the next live in objects that PhysicsWorld::Clear rebuilds, so neither carries
// over a reset.
int64_t Physics::restingBoxTestsLeftOut() { return PhysicsWorld::Get().restingBoxTestsLeftOut(); }
int64_t Physics::solverStepsLeftOut() { return PhysicsWorld::Get().solverStepsLeftOut(); }

}  // namespace platform
