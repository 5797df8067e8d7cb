#include "platform/physics/internal/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/internal/World.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Physics.h"

namespace platform {

using namespace physics_internal;

namespace {

using Dispatcher = PhysicsWorld::Impl::Dispatcher;

bool BoxPair(const btCollisionObject* a, const btCollisionObject* b) {
  return a->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE &&
         b->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

Dispatcher::BoxShapeKey KeyOf(const btCollisionObject* o) {
  const auto* box = static_cast<const btBoxShape*>(o->getCollisionShape());
  return {box, box->getImplicitShapeDimensions(), box->getLocalScaling(), box->getMargin()};
}

bool SameKey(const Dispatcher::BoxShapeKey& a, const Dispatcher::BoxShapeKey& b) {
  return a.shape == b.shape && a.dimensions == b.dimensions && a.scaling == b.scaling && a.margin == b.margin;
}

bool SamePose(const btTransform& a, const btTransform& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A point's every byte but its age: the bytes before it and those after.
bool SameBesidesAge(const btManifoldPoint& a, const btManifoldPoint& b) {
  const auto* x = reinterpret_cast<const unsigned char*>(&a);
  const auto* y = reinterpret_cast<const unsigned char*>(&b);
  const size_t age = size_t(reinterpret_cast<const unsigned char*>(&a.m_lifeTime) - x);
  const size_t rest = age + sizeof a.m_lifeTime;
  return std::memcmp(x, y, age) == 0 && std::memcmp(x + rest, y + rest, sizeof a - rest) == 0;
}

// The algorithm's one manifold; the dispatcher's list keeps its room.
btPersistentManifold* OwnManifold(Dispatcher& d, btCollisionAlgorithm* algorithm) {
  d.manifolds.resize(0);
  algorithm->getAllContactManifolds(d.manifolds);
  return d.manifolds.size() == 1 ? d.manifolds[0] : nullptr;
}

void Snapshot(const btPersistentManifold& m, Dispatcher::RestingPair& r) {
  r.manifold = &m;
  r.breaking = m.getContactBreakingThreshold();
  r.processing = m.getContactProcessingThreshold();
  r.points = m.getNumContacts();
  for (int i = 0; i < r.points; ++i)
    std::memcpy(static_cast<void*>(&r.point[i]), &m.getContactPoint(i), sizeof(btManifoldPoint));
}

bool Matches(const btPersistentManifold& m, const Dispatcher::RestingPair& r) {
  if (r.manifold != &m || r.points != m.getNumContacts() || r.breaking != m.getContactBreakingThreshold() ||
      r.processing != m.getContactProcessingThreshold())
    return false;
  for (int i = 0; i < r.points; ++i)
    if (!SameBesidesAge(r.point[i], m.getContactPoint(i))) return false;
  return true;
}

}  // namespace

void Dispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
  auto& self = static_cast<Dispatcher&>(d);
  auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  // Only pairs whose points nothing but the overlap reads: boxes of which
  // one is a trigger (no contact response: the solver never sees them).
  btPersistentManifold* m = nullptr;
  if (Physics::keepRestingBoxContacts && pair.m_algorithm &&
      info.m_dispatchFunc == btDispatcherInfo::DISPATCH_DISCRETE && BoxPair(a, b) &&
      (!a->hasContactResponse() || !b->hasContactResponse()) && d.needsCollision(a, b))
    m = OwnManifold(self, pair.m_algorithm);
  if (!m) {
    defaultNearCallback(pair, d, info);
    return;
  }
  auto found = std::find_if(self.resting.begin(), self.resting.end(),
                            [&](const RestingPair& r) { return r.manifold == m; });
  const bool still = found != self.resting.end() && SamePose(found->pose0, a->getWorldTransform()) &&
                     SamePose(found->pose1, b->getWorldTransform());
  if (still && found->kept && SameKey(found->shape0, KeyOf(a)) && SameKey(found->shape1, KeyOf(b)) &&
      Matches(*m, *found)) {
    for (int i = 0; i < found->points; ++i) m->getContactPoint(i).m_lifeTime += found->ageStep[i];
    ++self.testsLeftOut;
    return;
  }
  if (!still) {
    // Moved since the last test (or met for the first time): its points
    // move with it, so there is nothing to keep; only the poses are noted,
    // and a test at the same poses next step may be kept.
    defaultNearCallback(pair, d, info);
    if (found == self.resting.end()) {
      // Few trigger boxes meet boxes at once; a manifold gone leaves its
      // entry behind, so the list is started again once it has grown.
      if (self.resting.size() >= 64) self.resting.clear();
      found = self.resting.emplace(self.resting.end());
    }
    found->manifold = m;
    found->pose0 = a->getWorldTransform();
    found->pose1 = b->getWorldTransform();
    found->kept = false;
    return;
  }
  RestingPair before;
  Snapshot(*m, before);
  defaultNearCallback(pair, d, info);
  // Kept only when the test gave back the manifold it was handed.
  if (OwnManifold(self, pair.m_algorithm) == m && Matches(*m, before)) {
    before.pose0 = a->getWorldTransform();
    before.pose1 = b->getWorldTransform();
    before.shape0 = KeyOf(a);
    before.shape1 = KeyOf(b);
    for (int i = 0; i < before.points; ++i)
      before.ageStep[i] = m->getContactPoint(i).m_lifeTime - before.point[i].m_lifeTime;
    before.kept = true;
    *found = before;
  } else {
    found->kept = false;
  }
}

void PhysicsWorld::Impl::CreateWorld() {
  config = std::make_unique<btDefaultCollisionConfiguration>();
  auto d = std::make_unique<Dispatcher>(config.get());
  d->setNearCallback(&Dispatcher::NearCallback);
  dispatcher = std::move(d);
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world = std::make_unique<Dynamics>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
  world->setGravity(ToBt(owner.gravity_));
  filter = std::make_unique<Filter>(this);
  world->getPairCache()->setOverlapFilterCallback(filter.get());
  // One solver order for every run.
  world->getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
}

void PhysicsWorld::Impl::Dynamics::updateAabbs() {
  // Only the few dynamic bodies, not every collider: they come from the
  // non-static list and are put back in the world list's order, since the
  // broadphase tree (and so the pair order) depends on the order of updates.
  dynamicBodies_.clear();
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* b = m_nonStaticRigidBodies[i];
    if (b->isStaticOrKinematicObject() || Hollow(b)) continue;
    const int at = b->getWorldArrayIndex();
    if (at < 0 || at >= m_collisionObjects.size() || m_collisionObjects[at] != b) {
      // The world's index is off: walk the whole list as Bullet would.
      for (int k = 0; k < m_collisionObjects.size(); ++k) {
        btCollisionObject* o = m_collisionObjects[k];
        if (o->getInternalType() == btCollisionObject::CO_RIGID_BODY && !o->isStaticOrKinematicObject() && !Hollow(o))
          updateSingleAabb(o);
      }
      return;
    }
    dynamicBodies_.push_back(b);
  }
  std::sort(dynamicBodies_.begin(), dynamicBodies_.end(), [](const btRigidBody* a, const btRigidBody* b) {
    return a->getWorldArrayIndex() < b->getWorldArrayIndex();
  });
  for (btRigidBody* b : dynamicBodies_) updateSingleAabb(b);
}

void PhysicsWorld::Impl::Dynamics::saveKinematicState(btScalar timeStep) {
  // Bullet walks every object for the kinematic bodies, since old code may
  // turn a body kinematic after adding it; ours are re-added on any change
  // (RebuildBody), so they are all in the non-static list. Each body's save
  // reads only itself, so the order does not matter.
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* b = m_nonStaticRigidBodies[i];
    if (b->getActivationState() != ISLAND_SLEEPING && b->isKinematicObject()) b->saveKinematicState(timeStep);
  }
}

bool PhysicsWorld::Impl::Dynamics::OnlyStillAndKinematic() const {
  if (m_constraints.size() || m_actions.size() || m_internalPreTickCallback || m_internalTickCallback) return false;
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
    if (!m_nonStaticRigidBodies[i]->isStaticOrKinematicObject()) return false;
  return true;
}

void PhysicsWorld::Impl::Dynamics::internalSingleStepSimulation(btScalar timeStep) {
  if (!Physics::skipSolverWithoutDynamicBodies || !OnlyStillAndKinematic()) {
    btDiscreteDynamicsWorld::internalSingleStepSimulation(timeStep);
    return;
  }
  // Bullet's step without its dynamic parts: with every object static or
  // kinematic, motion prediction, islands, the solver, integration and
  // actions change nothing (kinematic bodies never deactivate and static
  // objects cannot be woken), so only the collision detection is left, for
  // the trigger pairs, and the bodies' activation pass.
  btDispatcherInfo& info = getDispatchInfo();
  info.m_timeStep = timeStep;
  info.m_stepCount = 0;
  info.m_debugDraw = getDebugDrawer();
  createPredictiveContacts(timeStep);
  performDiscreteCollisionDetection();
  getSolverInfo().m_timeStep = timeStep;
  updateActivationState(timeStep);
  ++solverStepsLeftOut;
}

void PhysicsWorld::Impl::Dynamics::createPredictiveContacts(btScalar timeStep) {
  // Predictive contacts come only from bodies with a swept-motion threshold;
  // with none, Bullet's pass would predict every body's motion for nothing
  // and leave no more than the hit fractions reset.
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
    if (m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != 0) {
      btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
      return;
    }
  releasePredictiveContacts();
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) m_nonStaticRigidBodies[i]->setHitFraction(1.f);
}

void PhysicsWorld::Impl::DestroyWorld() {
  for (auto& b : bodies)
    if (b.rb && b.inWorld && !b.alone) world->removeRigidBody(b.rb.get());
  for (auto& c : colliders)
    if (c.object && c.inWorld) world->removeCollisionObject(c.object.get());
  colliders.clear();
  bodies.clear();
  freeColliders.clear();
  freeBodies.clear();
  pairs.clear();
  ++pairRemovals;
  bodyObjects.clear();
  bodiesChanged = true;
  bodiesAdded.clear();
  worldBodies.clear();
  worldBodiesStale = true;
  liveColliders.clear();
  liveCollidersStale = true;
  world.reset();
  filter.reset();
  solver.reset();
  broadphase.reset();
  dispatcher.reset();
  config.reset();
  colliderLive = bodyLive = 0;
}

// ---- records -----------------------------------------------------------------------
int32_t PhysicsWorld::Impl::AllocCollider() {
  if (!freeColliders.empty()) {
    int32_t i = freeColliders.back();
    freeColliders.pop_back();
    return i;
  }
  colliders.emplace_back();
  return int32_t(colliders.size() - 1);
}

int32_t PhysicsWorld::Impl::AllocBody() {
  if (!freeBodies.empty()) {
    int32_t i = freeBodies.back();
    freeBodies.pop_back();
    return i;
  }
  bodies.emplace_back();
  return int32_t(bodies.size() - 1);
}

// -------------------------------------------------------------------------------------------

PhysicsWorld& PhysicsWorld::Get() {
  // Never destroyed: components may still unregister while the process ends.
  static PhysicsWorld* world = [] {
    auto* w = new PhysicsWorld();
    Engine::AddSystem(FramePhase::FixedStep, "physics", [](float dt) { PhysicsWorld::Get().Step(dt); });
    Engine::AddResetHook([] { PhysicsWorld::Get().Clear(); });
    return w;
  }();
  return *world;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}

void PhysicsWorld::Add(Collider& c) {
  if (c.slot_ >= 0) return;
  int32_t slot = impl_->AllocCollider();
  auto& r = impl_->colliders[slot];
  r = Impl::ColliderRec{};
  r.used = true;
  r.c = &c;
  r.t = &c.transform();
  r.o = &c.object();
  if (c.serial_ == 0) c.serial_ = NextSerial();
  r.serial = c.serial_;
  c.slot_ = slot;
  impl_->colliderLive++;
  impl_->liveCollidersStale = true;
  impl_->structureDirty = true;
}

void PhysicsWorld::Remove(Collider& c) {
  if (c.slot_ < 0) return;
  int32_t slot = c.slot_;
  impl_->Detach(slot);
  auto& r = impl_->colliders[slot];
  uint32_t serial = r.serial;
  r = Impl::ColliderRec{};
  impl_->freeColliders.push_back(slot);
  c.slot_ = -1;
  impl_->colliderLive--;
  impl_->liveCollidersStale = true;
  impl_->structureDirty = true;
  impl_->EndPairsOf(serial);
}

void PhysicsWorld::Add(Body& b) {
  if (b.slot_ >= 0) return;
  int32_t slot = impl_->AllocBody();
  auto& r = impl_->bodies[slot];
  r = Impl::BodyRec{};
  r.used = true;
  r.b = &b;
  r.serial = NextSerial();
  b.slot_ = slot;
  impl_->bodyLive++;
  impl_->structureDirty = true;
  impl_->bodiesAdded.emplace_back(slot, r.serial);
  impl_->worldBodiesStale = true;
  impl_->bodyObjects[&b.object()]++;
}

void PhysicsWorld::Remove(Body& b) {
  if (b.slot_ < 0) return;
  int32_t slot = b.slot_;
  auto& r = impl_->bodies[slot];
  if (r.rb && r.inWorld && !r.alone) impl_->world->removeRigidBody(r.rb.get());
  // Its colliders become static until they find another body; those that
  // found it look again.
  for (auto& c : impl_->colliders) {
    if (c.used && c.foundBody == slot) c.foundBody = -2;
    if (c.used && c.body == slot) {
      c.body = -1;
      c.childIndex = -1;
      c.builtVersion = ~0u;
      if (c.object && c.inWorld) impl_->RemoveOwnObject(int32_t(&c - impl_->colliders.data()));
    }
  }
  r = Impl::BodyRec{};
  impl_->freeBodies.push_back(slot);
  b.slot_ = -1;
  impl_->bodyLive--;
  impl_->structureDirty = true;
  impl_->worldBodiesStale = true;
  if (auto it = impl_->bodyObjects.find(&b.object()); it != impl_->bodyObjects.end() && --it->second <= 0)
    impl_->bodyObjects.erase(it);
}

Body* PhysicsWorld::BodyOf(const Collider& c) const {
  if (c.slot_ < 0) return nullptr;
  if (impl_->structureDirty) impl_->SyncStructure();
  int32_t b = impl_->colliders[c.slot_].body;
  return b >= 0 && impl_->bodies[b].used ? impl_->bodies[b].b : nullptr;
}

void PhysicsWorld::Step(float dt) { impl_->Step(dt); }

void PhysicsWorld::SyncPoses() { impl_->SyncPoses(false); }

void PhysicsWorld::Clear() {
  impl_->DestroyWorld();
  gravity_ = {0, -9.81f, 0};
  for (auto& m : ignore_) m = 0;
  for (auto& n : layerNames_) n.clear();
  steps_ = 0;
  impl_->CreateWorld();
  impl_->structureDirty = true;
}

std::optional<RayHit> PhysicsWorld::RayCast(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter) {
  if (Physics::autoSyncTransforms) SyncPoses();
  impl_->Ray(origin, direction, maxDistance, filter, true, impl_->rayOut);
  if (impl_->rayOut.empty()) return std::nullopt;
  return impl_->rayOut.front();
}

std::vector<RayHit> PhysicsWorld::RayCastAll(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter) {
  if (Physics::autoSyncTransforms) SyncPoses();
  std::vector<RayHit> out;
  impl_->Ray(origin, direction, maxDistance, filter, false, out);
  return out;
}

std::optional<RayHit> PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                               QueryFilter filter) {
  if (Physics::autoSyncTransforms) SyncPoses();
  return impl_->Sweep(origin, radius, direction, maxDistance, filter);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
  if (Physics::autoSyncTransforms) SyncPoses();
  if (!(radius > 0) || !std::isfinite(radius) || !Finite(center)) return {};
  btSphereShape sphere(radius);
  return impl_->Overlap(sphere, Pose(center, Quat::identity()), filter);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, QueryFilter filter) {
  if (Physics::autoSyncTransforms) SyncPoses();
  Vec3 h = Abs(halfExtents);
  if (!Finite(center) || !Finite(h) || !(h.x > 0 && h.y > 0 && h.z > 0)) return {};
  btBoxShape box(ToBt(h));
  box.setMargin(std::min({h.x, h.y, h.z, 0.04f}));
  return impl_->Overlap(box, Pose(center, orientation.normalized()), filter);
}

void PhysicsWorld::SetGravity(Vec3 g) {
  gravity_ = g;
  impl_->world->setGravity(ToBt(g));
  for (auto& b : impl_->bodies)
    if (b.used && b.rb && b.b->useGravity()) {
      b.rb->setGravity(ToBt(g));
      b.rb->activate(true);
    }
}

void PhysicsWorld::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= Physics::kLayerCount) {
    Log::Errorf("Physics: layer {} is out of range 0..{}", layer, Physics::kLayerCount - 1);
    return;
  }
  layerNames_[layer] = std::move(name);
}

std::string PhysicsWorld::LayerToName(int layer) const {
  if (layer < 0 || layer >= Physics::kLayerCount) return {};
  return layerNames_[layer];
}

int PhysicsWorld::NameToLayer(std::string_view name) const {
  if (name.empty()) return -1;
  for (int i = 0; i < Physics::kLayerCount; ++i)
    if (layerNames_[i] == name) return i;
  return -1;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || b < 0 || a >= Physics::kLayerCount || b >= Physics::kLayerCount) {
    Log::Errorf("Physics: layer pair ({}, {}) is out of range", a, b);
    return;
  }
  if (ignore) {
    ignore_[a] |= 1u << b;
    ignore_[b] |= 1u << a;
  } else {
    ignore_[a] &= ~(1u << b);
    ignore_[b] &= ~(1u << a);
  }
  // Pairs already found are tested again: re-add everything to the broadphase.
  if (impl_->structureDirty) impl_->SyncStructure();
  for (auto& r : impl_->colliders)
    if (r.used && r.object && r.inWorld) {
      impl_->world->removeCollisionObject(r.object.get());
      impl_->world->addCollisionObject(r.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
  for (auto& br : impl_->bodies)
    if (br.used && br.rb && br.inWorld && !br.alone) {
      impl_->world->removeRigidBody(br.rb.get());
      impl_->world->addRigidBody(br.rb.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  if (a < 0 || b < 0 || a >= Physics::kLayerCount || b >= Physics::kLayerCount) return true;
  return !((ignore_[a] >> b) & 1u);
}

int PhysicsWorld::colliderCount() const { return impl_->colliderLive; }
int PhysicsWorld::bodyCount() const { return impl_->bodyLive; }
int64_t PhysicsWorld::structureSyncCount() const { return impl_->structureSyncs; }
int64_t PhysicsWorld::solverStepsLeftOut() const {
  return static_cast<const Impl::Dynamics&>(*impl_->world).solverStepsLeftOut;
}
int64_t PhysicsWorld::restingBoxTestsLeftOut() const {
  return static_cast<const Impl::Dispatcher&>(*impl_->dispatcher).testsLeftOut;
}

}  // namespace platform
