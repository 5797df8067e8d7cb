/*
 * Answers ray, sphere-sweep and shape-overlap queries from the Bullet world. Each query hands
 * Bullet a collector, which maps a reported object and child index to a collider slot through
 * ColliderOf and filters it with Passes. MayPass filters earlier, by broadphase proxy, where a
 * body's compound can be let through only as a whole. Ray and Sweep turn slots into results
 * through MakeHit, Overlap into plain collider pointers. Nothing here syncs poses, so answers
 * reflect what was last written to Bullet.
 */
#include "platform/physics/internal/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/internal/World.h"
#include "platform/physics/Contact.h"

namespace platform {

using namespace physics_internal;

// ---- queries -------------------------------------------------------------------------
bool PhysicsWorld::Impl::Passes(int32_t slot, const QueryFilter& f) const {
  // Slot -1, ColliderOf's answer for no collider, fails here, so collectors pass its result on
  // unchecked.
  if (slot < 0 || slot >= int(colliders.size()) || !colliders[slot].used) return false;
  const ColliderRec& r = colliders[slot];
  if (!f.includeTriggers && r.builtTrigger) return false;
  // Keeps the shift below in range. A collider on layer 3 passes a mask of 8, since 8 >> 3 leaves
  // bit 0 set.
  if (r.layer < 0 || r.layer >= Physics::kLayerCount) return false;
  return (f.layerMask >> r.layer) & 1u;
}

// Cheap pre-test on the Bullet object; children of compounds are tested per hit.
bool PhysicsWorld::Impl::MayPass(const btCollisionObject* o, const QueryFilter& f) const {
  if (o->getUserIndex2() == kColliderObject) return Passes(o->getUserIndex(), f);
  return o->getUserIndex2() == kBodyObject;
}

// The slot is used as an index unchecked, so it must have gone through Passes. A collider without
// a live body leaves h.body as RayHit sets it up.
RayHit PhysicsWorld::Impl::MakeHit(int32_t slot, Vec3 point, Vec3 normal, float distance) const {
  RayHit h;
  const ColliderRec& r = colliders[slot];
  h.collider = Ref<Collider>(r.c);
  if (r.body >= 0 && bodies[r.body].used) h.body = Ref<Body>(bodies[r.body].b);
  h.point = point;
  h.normal = normal;
  h.distance = distance;
  return h;
}

// Gathers at most one entry per collider slot, with its nearest fraction. The list is borrowed
// from the Impl to reuse its memory, so its contents last only until the next ray clears it.
struct PhysicsWorld::Impl::RayCollector : btCollisionWorld::RayResultCallback {
  const Impl* impl;
  QueryFilter filter;
  bool closestOnly;
  btVector3 from, to;
  std::vector<RayHitOf>& hits;
  RayCollector(const Impl* i, QueryFilter f, bool closest, btVector3 a, btVector3 b, std::vector<RayHitOf>& h)
      : impl(i), filter(f), closestOnly(closest), from(a), to(b), hits(h) {
    hits.clear();
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return impl->MayPass(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound, Bullet passes the child's index in the triangle field; for a mesh it is a
    // triangle number, which the next line discards.
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    if (r.m_collisionObject->getUserIndex2() != kBodyObject) child = -1;
    int32_t slot = impl->ColliderOf(r.m_collisionObject, child);
    // Returning the fraction unchanged keeps a filtered collider from shortening the ray and
    // hiding what lies behind it.
    if (!impl->Passes(slot, filter)) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // One collider can be hit more than once, as by two triangles of a mesh: fractions 0.4 and
    // then 0.3 leave a single entry at 0.3.
    auto it = std::find_if(hits.begin(), hits.end(), [slot](const RayHitOf& h) { return h.slot == slot; });
    if (it == hits.end())
      hits.push_back({slot, r.m_hitFraction, n});
    else if (r.m_hitFraction < it->fraction)
      *it = {slot, r.m_hitFraction, n};
    m_collisionObject = r.m_collisionObject;
    // Lowering the fraction makes Bullet skip anything farther. When all hits are wanted it stays
    // as it was, so farther colliders are still reported.
    if (closestOnly) m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
    return m_closestHitFraction;
  }
};

// Every hit of the ray into `out` (cleared), nearest first, ties by collider id.
void PhysicsWorld::Impl::Ray(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter, bool closest,
         std::vector<RayHit>& out) {
  out.clear();
  if (!Finite(origin) || !Finite(direction)) return;
  Vec3 dir = direction.normalized();
  // The negated comparison rejects a NaN distance too; an infinite one passes and is capped on the
  // next line.
  if (dir.sqrMagnitude() == 0 || !(maxDistance > 0)) return;
  maxDistance = std::min(maxDistance, Physics::kMaxRayDistance);
  Vec3 end = origin + dir * maxDistance;
  RayCollector cb(this, filter, closest, ToBt(origin), ToBt(end), rayHits);
  world->rayTest(cb.from, cb.to, cb);
  for (const RayHitOf& h : rayHits) {
    // Fractions run along the capped segment: 0.25 of a 40 unit ray is a distance of 10.
    float d = float(h.fraction) * maxDistance;
    Vec3 n = FromBt(h.normal).normalized();
    out.push_back(MakeHit(h.slot, origin + dir * d, n, d));
  }
  auto nearer = [](const RayHit& a, const RayHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->colliderId() < b.collider->colliderId();
  };
  // Even here several entries may exist, because Bullet can report a far collider before a nearer
  // one.
  if (closest) {
    if (out.size() > 1) {
      std::iter_swap(out.begin(), std::min_element(out.begin(), out.end(), nearer));
      out.resize(1);
    }
    return;
  }
  std::sort(out.begin(), out.end(), nearer);
}

// Keeps the single nearest hit of a sweep. The best fraction starts at 2, above the 1 that ends a
// sweep, so the first accepted hit always replaces it.
struct PhysicsWorld::Impl::SweepCollector : btCollisionWorld::ConvexResultCallback {
  const Impl* impl;
  QueryFilter filter;
  int32_t best = -1;
  btScalar bestFraction = 2;
  btVector3 normal, point;
  SweepCollector(const Impl* i, QueryFilter f) : impl(i), filter(f) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return impl->MayPass(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    if (r.m_hitFraction <= 0) return m_closestHitFraction;  // overlapping at the start
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    if (r.m_hitCollisionObject->getUserIndex2() != kBodyObject) child = -1;
    int32_t slot = impl->ColliderOf(r.m_hitCollisionObject, child);
    if (!impl->Passes(slot, filter)) return m_closestHitFraction;
    bool better = r.m_hitFraction < bestFraction ||
                  (r.m_hitFraction == bestFraction && best >= 0 &&
                   impl->colliders[slot].serial < impl->colliders[best].serial);
    if (better) {
      best = slot;
      bestFraction = r.m_hitFraction;
      normal = normalInWorldSpace ? r.m_hitNormalLocal
                                  : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      // Despite its name, Bullet fills this point in world space, so only the normal may need
      // turning.
      point = r.m_hitPointLocal;
    }
    m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
    return m_closestHitFraction;
  }
};

std::optional<RayHit> PhysicsWorld::Impl::Sweep(Vec3 origin, float radius, Vec3 direction, float maxDistance, QueryFilter filter) {
  if (!Finite(origin) || !Finite(direction) || !std::isfinite(radius)) return std::nullopt;
  Vec3 dir = direction.normalized();
  if (dir.sqrMagnitude() == 0 || !(maxDistance > 0) || !(radius > 0)) return std::nullopt;
  maxDistance = std::min(maxDistance, Physics::kMaxRayDistance);
  btSphereShape sphere(radius);
  SweepCollector cb(this, filter);
  btTransform from = Pose(origin, Quat::identity());
  btTransform to = Pose(origin + dir * maxDistance, Quat::identity());
  world->convexSweepTest(&sphere, from, to, cb, 0.0f);
  if (cb.best < 0) return std::nullopt;
  // This is how far the sphere's centre travels, not the distance to the contact point: radius 1
  // against a wall 10 away gives about 9.
  float d = float(cb.bestFraction) * maxDistance;
  return MakeHit(cb.best, FromBt(cb.point), FromBt(cb.normal).normalized(), d);
}

// Notes a slot for each touching contact point, so a collider may be listed several times until
// Overlap removes the repeats.
struct PhysicsWorld::Impl::OverlapCollector : btCollisionWorld::ContactResultCallback {
  const Impl* impl;
  QueryFilter filter;
  const btCollisionObject* probe;
  std::vector<int32_t> found;
  OverlapCollector(const Impl* i, QueryFilter f, const btCollisionObject* p) : impl(i), filter(f), probe(p) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return o != probe && impl->MayPass(o, filter);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet also reports points that are close but still apart; a distance of exactly zero counts
    // as touching.
    if (cp.getDistance() > 0) return 0;
    // The probe may come as either side, so the other side's object and index are picked by
    // comparison.
    bool zeroIsProbe = w0->getCollisionObject() == probe;
    const btCollisionObject* other = zeroIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
    int child = zeroIsProbe ? index1 : index0;
    if (other->getUserIndex2() != kBodyObject) child = -1;
    int32_t slot = impl->ColliderOf(other, child);
    if (impl->Passes(slot, filter)) found.push_back(slot);
    return 0;
  }
};

std::vector<Collider*> PhysicsWorld::Impl::Overlap(btCollisionShape& shape, const btTransform& pose, QueryFilter filter) {
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  probe.setUserIndex(-1);
  // MayPair lets kNone objects through as query objects, leaving the filtering to the collector.
  probe.setUserIndex2(kNone);
  OverlapCollector cb(this, filter, &probe);
  world->contactTest(&probe, cb);
  // Sorting by serial puts repeats of a slot side by side, as std::unique needs, and makes the
  // result order independent of Bullet's traversal.
  std::sort(cb.found.begin(), cb.found.end(),
            [&](int32_t a, int32_t b) { return colliders[a].serial < colliders[b].serial; });
  cb.found.erase(std::unique(cb.found.begin(), cb.found.end()), cb.found.end());
  std::vector<Collider*> out;
  out.reserve(cb.found.size());
  // The pointers are plain and keep no collider alive.
  for (int32_t s : cb.found) out.push_back(colliders[s].c);
  return out;
}

}  // namespace platform
