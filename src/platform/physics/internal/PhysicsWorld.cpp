#include "platform/physics/internal/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/internal/World.h"
#include "platform/physics/Contact.h"

namespace platform {

namespace {

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat FromBt(const btQuaternion& q) { return Quat(q.x(), q.y(), q.z(), q.w()).normalized(); }
btTransform Pose(Vec3 p, Quat q) { return btTransform(ToBt(q), ToBt(p)); }
Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// What a Bullet object stands for (its user index 2).
enum Kind : int { kNone = 0, kColliderObject = 1, kBodyObject = 2 };

constexpr float kPoseEpsilon = 1e-6f;
bool Near(Vec3 a, Vec3 b) { return (a - b).sqrMagnitude() <= kPoseEpsilon * kPoseEpsilon; }
bool Near(Quat a, Quat b) {
  return std::fabs(a.x - b.x) <= kPoseEpsilon && std::fabs(a.y - b.y) <= kPoseEpsilon &&
         std::fabs(a.z - b.z) <= kPoseEpsilon && std::fabs(a.w - b.w) <= kPoseEpsilon;
}

uint64_t PairKey(uint32_t a, uint32_t b) {
  if (a > b) std::swap(a, b);
  return (uint64_t(a) << 32) | b;
}

}  // namespace

struct PhysicsWorld::Impl {
  struct ColliderRec {
    bool used = false;
    Collider* c = nullptr;  // valid while registered: removal runs before the component dies
    const Transform* t = nullptr;  // c's transform and object, cached for the per-query sync
    const SceneObject* o = nullptr;
    uint32_t serial = 0;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<btScalar> meshVerts;
    std::vector<int> meshIndices;
    std::unique_ptr<btCollisionObject> object;  // null while a solid child of a body's compound
    int32_t body = -1;
    int32_t childIndex = -1;
    bool inWorld = false;
    bool builtTrigger = false;
    uint32_t builtVersion = ~0u;
    Vec3 pos{}, scale{1, 1, 1};
    Quat rot{};
    Vec3 builtScale{1, 1, 1};
    int layer = 0;
  };
  struct BodyRec {
    bool used = false;
    Body* b = nullptr;
    uint32_t serial = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::unique_ptr<btRigidBody> rb;
    std::vector<int32_t> children;  // collider slots, in compound order
    bool inWorld = false;
    bool compoundDirty = true;
    uint32_t builtSettings = ~0u;
    int layer = 0;
    bool hasWritten = false;
    Vec3 writtenPos{};
    Quat writtenRot{};
    Vec3 stepStartPos{};
    Quat stepStartRot{};
    Vec3 lastReadVel{}, lastReadAng{};
    Vec3 preStepVel{};
  };
  struct Pair {
    Ref<Collider> a, b;  // a has the smaller serial
    Ref<Body> bodyA, bodyB;
    uint32_t serialA = 0, serialB = 0;
    bool trigger = false;
    bool beginDelivered = false;
    uint64_t generation = 0;
    // Seen from a.
    std::vector<ContactPoint> points;
    Vec3 relativeVelocity{};
    Vec3 impulse{};
  };
  enum class EventKind { Begin, Stay, End };
  struct Event {
    EventKind kind;
    uint64_t key;
    uint64_t generation;
    Pair data;
  };

  PhysicsWorld& owner;
  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  std::unique_ptr<btOverlapFilterCallback> filter;
  std::vector<ColliderRec> colliders;
  std::vector<int32_t> freeColliders;
  std::vector<BodyRec> bodies;
  std::vector<int32_t> freeBodies;
  std::map<uint64_t, Pair> pairs;
  uint64_t pairGeneration = 0;
  bool structureDirty = true;
  int colliderLive = 0, bodyLive = 0;

  explicit Impl(PhysicsWorld& o) : owner(o) { CreateWorld(); }
  ~Impl() { DestroyWorld(); }

  struct Filter : btOverlapFilterCallback {
    Impl* impl;
    explicit Filter(Impl* i) : impl(i) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      return impl->MayPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                           static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
  };

  void CreateWorld() {
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
    world->setGravity(ToBt(owner.gravity_));
    filter = std::make_unique<Filter>(this);
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    // One solver order for every run.
    world->getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
  }

  void DestroyWorld() {
    for (auto& b : bodies)
      if (b.rb && b.inWorld) world->removeRigidBody(b.rb.get());
    for (auto& c : colliders)
      if (c.object && c.inWorld) world->removeCollisionObject(c.object.get());
    colliders.clear();
    bodies.clear();
    freeColliders.clear();
    freeBodies.clear();
    pairs.clear();
    world.reset();
    filter.reset();
    solver.reset();
    broadphase.reset();
    dispatcher.reset();
    config.reset();
    colliderLive = bodyLive = 0;
  }

  // ---- identity of Bullet objects -------------------------------------------------

  struct Side {
    int32_t collider = -1;  // for a collider object
    int32_t body = -1;      // body slot (own or attached)
    bool trigger = false;
    bool dynamicBody = false;
    int layer = 0;
  };

  Side SideOf(const btCollisionObject* o) const {
    Side s;
    int kind = o->getUserIndex2();
    int idx = o->getUserIndex();
    if (kind == kColliderObject && idx >= 0 && idx < int(colliders.size())) {
      const ColliderRec& r = colliders[idx];
      s.collider = idx;
      s.body = r.body;
      s.trigger = r.builtTrigger;
      s.layer = r.layer;
    } else if (kind == kBodyObject && idx >= 0 && idx < int(bodies.size())) {
      s.body = idx;
      s.layer = bodies[idx].layer;
    }
    if (s.body >= 0 && bodies[s.body].b) s.dynamicBody = !bodies[s.body].b->isKinematic();
    return s;
  }

  bool MayPair(const btCollisionObject* a, const btCollisionObject* b) const {
    if (a->getUserIndex2() == kNone || b->getUserIndex2() == kNone) return true;  // query objects
    Side sa = SideOf(a), sb = SideOf(b);
    if (sa.body >= 0 && sa.body == sb.body) return false;  // parts of one body
    if (sa.body < 0 && sb.body < 0) return false;          // nothing moves
    if (!owner.LayersCollide(sa.layer, sb.layer)) return false;
    // Solid pairs need a dynamic body; trigger pairs any body.
    if (!sa.trigger && !sb.trigger && !sa.dynamicBody && !sb.dynamicBody) return false;
    return true;
  }

  // ---- records -----------------------------------------------------------------------

  int32_t AllocCollider() {
    if (!freeColliders.empty()) {
      int32_t i = freeColliders.back();
      freeColliders.pop_back();
      return i;
    }
    colliders.emplace_back();
    return int32_t(colliders.size() - 1);
  }
  int32_t AllocBody() {
    if (!freeBodies.empty()) {
      int32_t i = freeBodies.back();
      freeBodies.pop_back();
      return i;
    }
    bodies.emplace_back();
    return int32_t(bodies.size() - 1);
  }

  void ReadPose(const Collider& c, Vec3& pos, Quat& rot, Vec3& scale) const {
    const Transform& t = c.transform();
    pos = t.position();
    rot = t.rotation();
    scale = t.lossyScale();
  }

  void BuildShape(int32_t slot) {
    ColliderRec& r = colliders[slot];
    Collider& c = *r.c;
    Vec3 s = Abs(r.scale);
    r.meshArray.reset();
    r.meshVerts.clear();
    r.meshIndices.clear();
    switch (c.shape()) {
      case ColliderShape::Box: {
        Vec3 half = Vec3::Scale(static_cast<BoxCollider&>(c).size(), s) * 0.5f;
        half = {std::max(half.x, 1e-4f), std::max(half.y, 1e-4f), std::max(half.z, 1e-4f)};
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        // Thin boxes (ground slabs) need a margin smaller than themselves.
        float m = std::min({half.x, half.y, half.z, 0.04f});
        box->setMargin(m);
        r.shape = std::move(box);
        break;
      }
      case ColliderShape::Sphere: {
        float k = std::max({s.x, s.y, s.z});
        r.shape = std::make_unique<btSphereShape>(std::max(static_cast<SphereCollider&>(c).radius() * k, 1e-4f));
        break;
      }
      case ColliderShape::Capsule: {
        auto& cap = static_cast<CapsuleCollider&>(c);
        int axis = std::clamp(cap.direction(), 0, 2);
        float ra = 0, ha = s[axis];
        for (int i = 0; i < 3; ++i)
          if (i != axis) ra = std::max(ra, s[i]);
        float radius = std::max(cap.radius() * ra, 1e-4f);
        float cyl = std::max(cap.height() * ha - 2 * radius, 0.0f);
        if (axis == 0)
          r.shape = std::make_unique<btCapsuleShapeX>(radius, cyl);
        else if (axis == 2)
          r.shape = std::make_unique<btCapsuleShapeZ>(radius, cyl);
        else
          r.shape = std::make_unique<btCapsuleShape>(radius, cyl);
        break;
      }
      case ColliderShape::Mesh: {
        auto& mc = static_cast<MeshCollider&>(c);
        const auto& mesh = mc.mesh();
        if (!mesh || !mesh->valid()) {
          Log::Errorf("MeshCollider on '{}': {}; it collides with nothing", c.object().name(),
                      mesh ? "indices out of range or not whole triangles" : "no mesh");
          r.shape = std::make_unique<btEmptyShape>();
          break;
        }
        bool convex = mc.convex() || (r.body >= 0 && !r.builtTrigger);
        if (convex) {
          auto hull = std::make_unique<btConvexHullShape>();
          for (Vec3 v : mesh->vertices) hull->addPoint(ToBt(Vec3::Scale(v, r.scale)), false);
          hull->recalcLocalAabb();
          hull->setMargin(0.0f);
          r.shape = std::move(hull);
        } else {
          r.meshVerts.reserve(mesh->vertices.size() * 3);
          for (Vec3 v : mesh->vertices) {
            Vec3 w = Vec3::Scale(v, r.scale);
            r.meshVerts.insert(r.meshVerts.end(), {w.x, w.y, w.z});
          }
          r.meshIndices.assign(mesh->indices.begin(), mesh->indices.end());
          r.meshArray = std::make_unique<btTriangleIndexVertexArray>(
              mesh->triangleCount(), r.meshIndices.data(), int(3 * sizeof(int)), int(mesh->vertices.size()),
              r.meshVerts.data(), int(3 * sizeof(btScalar)));
          r.shape = std::make_unique<btBvhTriangleMeshShape>(r.meshArray.get(), true);
        }
        break;
      }
    }
    r.builtVersion = c.shapeVersion_;
    r.builtScale = r.scale;
  }

  // Where the shape sits in the world: the object's pose with the centre offset.
  btTransform ShapePose(const ColliderRec& r) const {
    Vec3 offset = r.rot * Vec3::Scale(r.c->center(), r.scale);
    return Pose(r.pos + offset, r.rot);
  }

  int ObjectFlags(const ColliderRec& r) const {
    if (r.builtTrigger)
      return btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT;
    return r.body >= 0 ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  }

  void AddOwnObject(int32_t slot) {
    ColliderRec& r = colliders[slot];
    if (!r.object) r.object = std::make_unique<btCollisionObject>();
    r.object->setCollisionShape(r.shape.get());
    r.object->setUserIndex(slot);
    r.object->setUserIndex2(kColliderObject);
    r.object->setCollisionFlags(ObjectFlags(r));
    r.object->setFriction(r.c->friction());
    r.object->setRestitution(r.c->bounciness());
    r.object->setWorldTransform(ShapePose(r));
    r.object->setInterpolationWorldTransform(ShapePose(r));
    r.object->forceActivationState(r.builtTrigger || r.body >= 0 ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    world->addCollisionObject(r.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    r.inWorld = true;
  }

  void RemoveOwnObject(int32_t slot) {
    ColliderRec& r = colliders[slot];
    if (r.object && r.inWorld) world->removeCollisionObject(r.object.get());
    r.inWorld = false;
  }

  // Detaches a collider from wherever it is in the Bullet world.
  void Detach(int32_t slot) {
    ColliderRec& r = colliders[slot];
    if (r.object && r.inWorld) RemoveOwnObject(slot);
    if (r.childIndex >= 0 && r.body >= 0 && r.body < int(bodies.size()) && bodies[r.body].used) {
      bodies[r.body].compoundDirty = true;
      auto& ch = bodies[r.body].children;
      ch.erase(std::remove(ch.begin(), ch.end(), slot), ch.end());
    }
    r.childIndex = -1;
  }

  int32_t FindBody(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
      const SceneObject& o = t->object();
      for (size_t i = 0; i < o.componentCount(); ++i)
        if (auto* b = dynamic_cast<Body*>(&o.ComponentAt(i)); b && b->slot_ >= 0) return b->slot_;
    }
    return -1;
  }

  // Attachments, shapes, trigger flags and body settings.
  void SyncStructure() {
    for (int32_t i = 0; i < int32_t(colliders.size()); ++i) {
      ColliderRec& r = colliders[i];
      if (!r.used) continue;
      Collider& c = *r.c;
      int32_t body = FindBody(c);
      bool trigger = c.isTrigger();
      bool scaleChanged = !Near(c.transform().lossyScale(), r.builtScale);
      bool rebuild = r.builtVersion != c.shapeVersion_ || scaleChanged || trigger != r.builtTrigger ||
                     body != r.body || !r.shape;
      if (!rebuild) continue;
      Detach(i);
      ReadPose(c, r.pos, r.rot, r.scale);
      r.body = body;
      r.builtTrigger = trigger;
      r.layer = c.object().layer();
      BuildShape(i);
      if (body >= 0 && !trigger) {
        bodies[body].children.push_back(i);
        bodies[body].compoundDirty = true;
      } else {
        AddOwnObject(i);
      }
    }
    for (int32_t i = 0; i < int32_t(bodies.size()); ++i) {
      BodyRec& br = bodies[i];
      if (!br.used) continue;
      if (br.compoundDirty || br.builtSettings != br.b->settingsVersion_) RebuildBody(i);
    }
    structureDirty = false;
  }

  void RebuildBody(int32_t slot) {
    BodyRec& br = bodies[slot];
    Body& b = *br.b;
    if (br.rb && br.inWorld) world->removeRigidBody(br.rb.get());
    br.inWorld = false;
    std::sort(br.children.begin(), br.children.end(),
              [&](int32_t x, int32_t y) { return colliders[x].serial < colliders[y].serial; });
    const Transform& bt = b.transform();
    Vec3 bp = bt.position();
    Quat bq = bt.rotation();
    btTransform bodyPose = Pose(bp, bq);
    btTransform inv = bodyPose.inverse();
    br.compound = std::make_unique<btCompoundShape>(true, int(br.children.size()));
    int idx = 0;
    for (int32_t cs : br.children) {
      ColliderRec& r = colliders[cs];
      r.childIndex = idx++;
      br.compound->addChildShape(inv * ShapePose(r), r.shape.get());
    }
    bool kinematic = b.isKinematic();
    float mass = kinematic ? 0.0f : std::max(b.mass(), 1e-6f);
    btCollisionShape* shape = br.compound.get();
    if (br.children.empty()) {
      if (!br.empty) br.empty = std::make_unique<btEmptyShape>();
      shape = br.empty.get();
    }
    btVector3 inertia(0, 0, 0);
    if (!kinematic && !br.children.empty()) br.compound->calculateLocalInertia(mass, inertia);
    if (!kinematic && (inertia.x() <= 0 || inertia.y() <= 0 || inertia.z() <= 0)) inertia = btVector3(1, 1, 1) * mass;
    if (!br.rb) {
      btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
      br.rb = std::make_unique<btRigidBody>(info);
    } else {
      br.rb->setCollisionShape(shape);
      br.rb->setMassProps(mass, inertia);
    }
    btRigidBody& rb = *br.rb;
    rb.setUserIndex(slot);
    rb.setUserIndex2(kBodyObject);
    rb.setDamping(0, 0);
    rb.setSleepingThresholds(0.1f, 0.1f);
    int flags = rb.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setCollisionFlags(flags);
    rb.setFlags(b.useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
    uint32_t k = b.constraints();
    rb.setLinearFactor(btVector3((k & BodyConstraints::FreezePositionX) ? 0 : 1,
                                 (k & BodyConstraints::FreezePositionY) ? 0 : 1,
                                 (k & BodyConstraints::FreezePositionZ) ? 0 : 1));
    rb.setAngularFactor(btVector3((k & BodyConstraints::FreezeRotationX) ? 0 : 1,
                                  (k & BodyConstraints::FreezeRotationY) ? 0 : 1,
                                  (k & BodyConstraints::FreezeRotationZ) ? 0 : 1));
    float friction = 0.6f, restitution = 0.0f;
    if (!br.children.empty()) {
      friction = colliders[br.children.front()].c->friction();
      restitution = colliders[br.children.front()].c->bounciness();
    }
    rb.setFriction(friction);
    rb.setRestitution(restitution);
    rb.setWorldTransform(bodyPose);
    rb.setInterpolationWorldTransform(bodyPose);
    br.layer = b.object().layer();
    world->addRigidBody(&rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    rb.setGravity(b.useGravity() ? ToBt(owner.gravity_) : btVector3(0, 0, 0));
    if (kinematic) {
      rb.forceActivationState(DISABLE_DEACTIVATION);
      rb.setLinearVelocity(btVector3(0, 0, 0));
      rb.setAngularVelocity(btVector3(0, 0, 0));
    } else {
      rb.forceActivationState(b.sleeping_ ? ISLAND_SLEEPING : ACTIVE_TAG);
      rb.setDeactivationTime(0);
      rb.setLinearVelocity(ToBt(b.velocity_));
      rb.setAngularVelocity(ToBt(b.angularVelocity_));
    }
    br.lastReadVel = b.velocity_;
    br.lastReadAng = b.angularVelocity_;
    br.inWorld = true;
    br.compoundDirty = false;
    br.builtSettings = b.settingsVersion_;
    br.hasWritten = true;
    br.writtenPos = bp;
    br.writtenRot = bq;
    br.stepStartPos = bp;
    br.stepStartRot = bq;
  }

  // Poses of bodies and colliders from their transforms.
  void SyncPoses(bool forStep) {
    if (structureDirty) SyncStructure();
    for (int32_t i = 0; i < int32_t(bodies.size()); ++i) {
      BodyRec& br = bodies[i];
      if (!br.used || !br.inWorld) continue;
      Body& b = *br.b;
      const Transform& t = b.transform();
      Vec3 p = t.position();
      Quat q = t.rotation();
      if (b.isKinematic() && forStep) {
        if (b.hasMovePosition_) p = b.movePosition_;
        if (b.hasMoveRotation_) q = b.moveRotation_;
      }
      if (!Near(p, br.writtenPos) || !Near(q, br.writtenRot)) {
        btTransform pose = Pose(p, q);
        br.rb->setWorldTransform(pose);
        if (!b.isKinematic()) {
          // Moved by game code: a teleport, not a sweep.
          br.rb->setInterpolationWorldTransform(pose);
          br.rb->activate(true);
        }
        world->updateSingleAabb(br.rb.get());
        br.writtenPos = p;
        br.writtenRot = q;
      }
      int layer = b.object().layer();
      if (layer != br.layer) {
        br.layer = layer;
        world->removeRigidBody(br.rb.get());
        world->addRigidBody(br.rb.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
      }
    }
    // Scale changes rebuild shapes at the next step (SyncStructure), not per query.
    std::vector<int32_t> compoundsChanged;
    for (int32_t i = 0; i < int32_t(colliders.size()); ++i) {
      ColliderRec& r = colliders[i];
      if (!r.used) continue;
      Vec3 p = r.t->position();
      Quat q = r.t->rotation();
      int layer = r.o->layer();
      bool moved = !Near(p, r.pos) || !Near(q, r.rot);
      r.pos = p;
      r.rot = q;
      if (r.object && r.inWorld) {
        if (layer != r.layer) {
          r.layer = layer;
          world->removeCollisionObject(r.object.get());
          world->addCollisionObject(r.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        }
        if (moved) {
          r.object->setWorldTransform(ShapePose(r));
          world->updateSingleAabb(r.object.get());
        }
      } else if (r.childIndex >= 0 && r.body >= 0) {
        r.layer = layer;
        if (moved) {
          BodyRec& br = bodies[r.body];
          btTransform local = Pose(br.writtenPos, br.writtenRot).inverse() * ShapePose(r);
          const btTransform& old = br.compound->getChildTransform(r.childIndex);
          if (!(old.getOrigin() - local.getOrigin()).fuzzyZero() ||
              std::fabs(std::fabs(old.getRotation().dot(local.getRotation())) - 1) > 1e-7f) {
            br.compound->updateChildTransform(r.childIndex, local, false);
            compoundsChanged.push_back(r.body);
          }
        }
      }
    }
    for (int32_t b : compoundsChanged) {
      bodies[b].compound->recalculateLocalAabb();
      world->updateSingleAabb(bodies[b].rb.get());
    }
    if (structureDirty && forStep) SyncStructure();
  }

  // ---- stepping ----------------------------------------------------------------------

  void Step(float dt) {
    if (dt <= 0) return;
    structureDirty = true;  // parents and bodies may have changed since the last step
    SyncPoses(true);
    for (auto& br : bodies) {
      if (!br.used || !br.inWorld) continue;
      Body& b = *br.b;
      btRigidBody& rb = *br.rb;
      if (b.isKinematic()) {
        br.preStepVel = (br.writtenPos - br.stepStartPos) / dt;
      } else {
        if (b.sleepRequest_) {
          rb.setLinearVelocity(btVector3(0, 0, 0));
          rb.setAngularVelocity(btVector3(0, 0, 0));
          rb.forceActivationState(ISLAND_SLEEPING);
          b.velocity_ = b.angularVelocity_ = Vec3{};
        }
        if (b.wakeRequest_) rb.activate(true);
        uint32_t k = b.constraints();
        if (k & BodyConstraints::FreezePositionX) b.velocity_.x = 0;
        if (k & BodyConstraints::FreezePositionY) b.velocity_.y = 0;
        if (k & BodyConstraints::FreezePositionZ) b.velocity_.z = 0;
        if (k & BodyConstraints::FreezeRotationX) b.angularVelocity_.x = 0;
        if (k & BodyConstraints::FreezeRotationY) b.angularVelocity_.y = 0;
        if (k & BodyConstraints::FreezeRotationZ) b.angularVelocity_.z = 0;
        if (!Near(b.velocity_, br.lastReadVel) || !Near(b.angularVelocity_, br.lastReadAng)) {
          rb.setLinearVelocity(ToBt(b.velocity_));
          rb.setAngularVelocity(ToBt(b.angularVelocity_));
          rb.activate(true);
        }
        if (b.force_.sqrMagnitude() > 0 || b.torque_.sqrMagnitude() > 0) {
          rb.applyCentralForce(ToBt(b.force_));
          rb.applyTorque(ToBt(b.torque_));
          rb.activate(true);
        }
        br.preStepVel = b.velocity_;
      }
      b.force_ = b.torque_ = Vec3{};
      b.sleepRequest_ = b.wakeRequest_ = false;
    }
    world->stepSimulation(dt, 0, dt);
    owner.steps_++;
    for (auto& br : bodies) {
      if (!br.used || !br.inWorld) continue;
      Body& b = *br.b;
      btRigidBody& rb = *br.rb;
      if (b.isKinematic()) {
        b.velocity_ = (br.writtenPos - br.stepStartPos) / dt;
        b.angularVelocity_ = FromBt(rb.getAngularVelocity());
        Transform& t = b.transform();
        if (b.hasMovePosition_) t.SetPosition(b.movePosition_);
        if (b.hasMoveRotation_) t.SetRotation(b.moveRotation_);
        if (b.hasMovePosition_ || b.hasMoveRotation_) {
          br.writtenPos = t.position();
          br.writtenRot = t.rotation();
        }
        b.hasMovePosition_ = b.hasMoveRotation_ = false;
        b.sleeping_ = false;
      } else {
        const btTransform& pose = rb.getWorldTransform();
        Vec3 p = FromBt(pose.getOrigin());
        Quat q = FromBt(pose.getRotation());
        Transform& t = b.transform();
        t.SetPosition(p);
        t.SetRotation(q);
        // Store what the transform reads back, so rounding is not taken for a move.
        br.writtenPos = t.position();
        br.writtenRot = t.rotation();
        float keep = std::max(0.0f, 1.0f - b.drag() * dt);
        float keepAng = std::max(0.0f, 1.0f - b.angularDrag() * dt);
        Vec3 v = FromBt(rb.getLinearVelocity()) * keep;
        Vec3 w = FromBt(rb.getAngularVelocity()) * keepAng;
        rb.setLinearVelocity(ToBt(v));
        rb.setAngularVelocity(ToBt(w));
        b.velocity_ = br.lastReadVel = v;
        b.angularVelocity_ = br.lastReadAng = w;
        b.sleeping_ = rb.getActivationState() == ISLAND_SLEEPING;
        b.hasMovePosition_ = b.hasMoveRotation_ = false;
      }
      br.stepStartPos = br.writtenPos;
      br.stepStartRot = br.writtenRot;
    }
    std::vector<Event> events = Gather();
    Deliver(events);
  }

  Vec3 BodyVelocity(int32_t body) const {
    if (body < 0 || !bodies[body].used) return {};
    return bodies[body].preStepVel;
  }

  int32_t ColliderOf(const btCollisionObject* o, int childIndex) const {
    int kind = o->getUserIndex2();
    int idx = o->getUserIndex();
    if (kind == kColliderObject) return idx;
    if (kind == kBodyObject && idx >= 0 && idx < int(bodies.size())) {
      const auto& ch = bodies[idx].children;
      if (ch.empty()) return -1;
      if (childIndex < 0 || childIndex >= int(ch.size())) childIndex = 0;
      return ch[childIndex];
    }
    return -1;
  }

  std::vector<Event> Gather() {
    std::map<uint64_t, Pair> current;
    int n = dispatcher->getNumManifolds();
    for (int m = 0; m < n; ++m) {
      btPersistentManifold* man = dispatcher->getManifoldByIndexInternal(m);
      int np = man->getNumContacts();
      if (np == 0) continue;
      const btCollisionObject* o0 = man->getBody0();
      const btCollisionObject* o1 = man->getBody1();
      for (int k = 0; k < np; ++k) {
        const btManifoldPoint& pt = man->getContactPoint(k);
        int32_t c0 = ColliderOf(o0, pt.m_index0);
        int32_t c1 = ColliderOf(o1, pt.m_index1);
        if (c0 < 0 || c1 < 0 || c0 == c1) continue;
        const ColliderRec& r0 = colliders[c0];
        const ColliderRec& r1 = colliders[c1];
        if (!r0.used || !r1.used) continue;
        bool trigger = r0.builtTrigger || r1.builtTrigger;
        if (trigger && pt.getDistance() > 0) continue;
        if (!owner.LayersCollide(r0.layer, r1.layer)) continue;
        uint64_t key = PairKey(r0.serial, r1.serial);
        bool zeroIsA = r0.serial < r1.serial;
        auto [it, inserted] = current.try_emplace(key);
        Pair& p = it->second;
        if (inserted) {
          p.a = Ref<Collider>(zeroIsA ? r0.c : r1.c);
          p.b = Ref<Collider>(zeroIsA ? r1.c : r0.c);
          p.serialA = zeroIsA ? r0.serial : r1.serial;
          p.serialB = zeroIsA ? r1.serial : r0.serial;
          p.trigger = trigger;
          Ref<Body> b0 = r0.body >= 0 ? Ref<Body>(bodies[r0.body].b) : Ref<Body>();
          Ref<Body> b1 = r1.body >= 0 ? Ref<Body>(bodies[r1.body].b) : Ref<Body>();
          p.bodyA = zeroIsA ? b0 : b1;
          p.bodyB = zeroIsA ? b1 : b0;
          Vec3 v0 = BodyVelocity(r0.body), v1 = BodyVelocity(r1.body);
          // Velocity of b minus a's.
          p.relativeVelocity = zeroIsA ? v1 - v0 : v0 - v1;
        }
        if (trigger) continue;
        // Bullet's normal points from body1 towards body0.
        Vec3 normal = FromBt(pt.m_normalWorldOnB);
        if (!zeroIsA) normal = -normal;
        Vec3 point = (FromBt(pt.getPositionWorldOnA()) + FromBt(pt.getPositionWorldOnB())) * 0.5f;
        p.points.push_back({point, normal, pt.getDistance()});
        p.impulse += normal * pt.getAppliedImpulse();
      }
    }
    std::vector<Event> ends, begins, stays;
    for (auto it = pairs.begin(); it != pairs.end();) {
      if (!current.count(it->first)) {
        Pair old = std::move(it->second);
        old.points.clear();
        if (old.beginDelivered) ends.push_back({EventKind::End, it->first, old.generation, std::move(old)});
        it = pairs.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& [key, p] : current) {
      auto it = pairs.find(key);
      if (it == pairs.end()) {
        p.generation = ++pairGeneration;
        Pair& stored = pairs[key] = p;
        begins.push_back({EventKind::Begin, key, stored.generation, stored});
      } else {
        p.generation = it->second.generation;
        p.beginDelivered = it->second.beginDelivered;
        it->second = p;
        stays.push_back({EventKind::Stay, key, p.generation, p});
      }
    }
    std::vector<Event> all;
    all.reserve(ends.size() + begins.size() + stays.size());
    for (auto* list : {&ends, &begins, &stays})
      for (auto& e : *list) all.push_back(std::move(e));
    return all;
  }

  // ---- delivery ------------------------------------------------------------------------

  static void Receivers(Collider& c, Body* b, std::vector<Ref<Component>>& out) {
    out.clear();
    auto addObject = [&](SceneObject& o) {
      if (o.destroying() || !o.activeInHierarchy()) return;
      for (size_t i = 0; i < o.componentCount(); ++i) out.emplace_back(&o.ComponentAt(i));
    };
    addObject(c.object());
    if (b && &b->object() != &c.object()) addObject(b->object());
  }

  static Contact ViewFrom(const Pair& p, bool fromA) {
    Contact ct;
    ct.collider = fromA ? p.b : p.a;
    ct.thisCollider = fromA ? p.a : p.b;
    ct.body = fromA ? p.bodyB : p.bodyA;
    ct.points = p.points;
    if (!fromA)
      for (auto& pt : ct.points) pt.normal = -pt.normal;
    ct.relativeVelocity = fromA ? p.relativeVelocity : -p.relativeVelocity;
    ct.impulse = fromA ? p.impulse : -p.impulse;
    return ct;
  }

  // One side's components hear about the other collider.
  static void Notify(EventKind kind, const Pair& p, bool toA, const std::function<bool()>& stillValid) {
    Collider* self = (toA ? p.a : p.b).get();
    Collider* other = (toA ? p.b : p.a).get();
    if (!self || !other) return;
    std::vector<Ref<Component>> receivers;
    Receivers(*self, (toA ? p.bodyA : p.bodyB).get(), receivers);
    Ref<Collider> otherRef = toA ? p.b : p.a;
    std::optional<Contact> contact;
    if (!p.trigger) contact = ViewFrom(p, toA);
    for (auto& r : receivers) {
      if (!stillValid()) return;
      Component* c = r.get();
      Collider* o = otherRef.get();
      if (!c || !o) continue;
      const char* hook = "physics notice";
      World::Safe(*c, hook, [&] {
        if (p.trigger) {
          if (kind == EventKind::Begin) c->OnOverlapBegin(*o);
          else if (kind == EventKind::Stay) c->OnOverlapStay(*o);
          else c->OnOverlapEnd(*o);
        } else {
          if (kind == EventKind::Begin) c->OnContactBegin(*contact);
          else if (kind == EventKind::Stay) c->OnContactStay(*contact);
          else c->OnContactEnd(*contact);
        }
      });
    }
  }

  void Deliver(std::vector<Event>& events) {
    for (Event& e : events) {
      if (e.kind == EventKind::End) {
        auto always = [] { return true; };
        Notify(e.kind, e.data, true, always);
        Notify(e.kind, e.data, false, always);
        continue;
      }
      uint64_t key = e.key, gen = e.generation;
      // A notice may end the pair (a side disabled or destroyed): stop then.
      auto live = [this, key, gen] {
        auto it = pairs.find(key);
        return it != pairs.end() && it->second.generation == gen;
      };
      if (!live()) continue;
      if (e.kind == EventKind::Begin) pairs[key].beginDelivered = true;
      Notify(e.kind, e.data, true, live);
      if (!live()) continue;
      Notify(e.kind, e.data, false, live);
    }
  }

  // Ends every pair of a collider leaving the world, at once.
  void EndPairsOf(uint32_t serial) {
    std::vector<Pair> ended;
    for (auto it = pairs.begin(); it != pairs.end();) {
      if (it->second.serialA == serial || it->second.serialB == serial) {
        if (it->second.beginDelivered) {
          ended.push_back(std::move(it->second));
          ended.back().points.clear();
        }
        it = pairs.erase(it);
      } else {
        ++it;
      }
    }
    auto always = [] { return true; };
    for (auto& p : ended) {
      Notify(EventKind::End, p, true, always);
      Notify(EventKind::End, p, false, always);
    }
  }

  // ---- queries -------------------------------------------------------------------------

  bool Passes(int32_t slot, const QueryFilter& f) const {
    if (slot < 0 || slot >= int(colliders.size()) || !colliders[slot].used) return false;
    const ColliderRec& r = colliders[slot];
    if (!f.includeTriggers && r.builtTrigger) return false;
    if (r.layer < 0 || r.layer >= Physics::kLayerCount) return false;
    return (f.layerMask >> r.layer) & 1u;
  }

  // Cheap pre-test on the Bullet object; children of compounds are tested per hit.
  bool MayPass(const btCollisionObject* o, const QueryFilter& f) const {
    if (o->getUserIndex2() == kColliderObject) return Passes(o->getUserIndex(), f);
    return o->getUserIndex2() == kBodyObject;
  }

  RayHit MakeHit(int32_t slot, Vec3 point, Vec3 normal, float distance) const {
    RayHit h;
    const ColliderRec& r = colliders[slot];
    h.collider = Ref<Collider>(r.c);
    if (r.body >= 0 && bodies[r.body].used) h.body = Ref<Body>(bodies[r.body].b);
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    return h;
  }

  struct RayCollector : btCollisionWorld::RayResultCallback {
    const Impl* impl;
    QueryFilter filter;
    bool closestOnly;
    btVector3 from, to;
    std::map<int32_t, std::pair<btScalar, btVector3>> hits;  // slot -> fraction, normal
    RayCollector(const Impl* i, QueryFilter f, bool closest, btVector3 a, btVector3 b)
        : impl(i), filter(f), closestOnly(closest), from(a), to(b) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return impl->MayPass(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      if (r.m_collisionObject->getUserIndex2() != kBodyObject) child = -1;
      int32_t slot = impl->ColliderOf(r.m_collisionObject, child);
      if (!impl->Passes(slot, filter)) return m_closestHitFraction;
      btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                       : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      auto it = hits.find(slot);
      if (it == hits.end() || r.m_hitFraction < it->second.first) hits[slot] = {r.m_hitFraction, n};
      m_collisionObject = r.m_collisionObject;
      if (closestOnly) m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
      return m_closestHitFraction;
    }
  };

  std::vector<RayHit> Ray(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter, bool closest) {
    std::vector<RayHit> out;
    if (!Finite(origin) || !Finite(direction)) return out;
    Vec3 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0 || !(maxDistance > 0)) return out;
    maxDistance = std::min(maxDistance, Physics::kMaxRayDistance);
    Vec3 end = origin + dir * maxDistance;
    RayCollector cb(this, filter, closest, ToBt(origin), ToBt(end));
    world->rayTest(cb.from, cb.to, cb);
    for (auto& [slot, h] : cb.hits) {
      float d = float(h.first) * maxDistance;
      Vec3 n = FromBt(h.second).normalized();
      out.push_back(MakeHit(slot, origin + dir * d, n, d));
    }
    std::sort(out.begin(), out.end(), [](const RayHit& a, const RayHit& b) {
      if (a.distance != b.distance) return a.distance < b.distance;
      return a.collider->colliderId() < b.collider->colliderId();
    });
    if (closest && out.size() > 1) out.resize(1);
    return out;
  }

  struct SweepCollector : btCollisionWorld::ConvexResultCallback {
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
        point = r.m_hitPointLocal;
      }
      m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
      return m_closestHitFraction;
    }
  };

  std::optional<RayHit> Sweep(Vec3 origin, float radius, Vec3 direction, float maxDistance, QueryFilter filter) {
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
    float d = float(cb.bestFraction) * maxDistance;
    return MakeHit(cb.best, FromBt(cb.point), FromBt(cb.normal).normalized(), d);
  }

  struct OverlapCollector : btCollisionWorld::ContactResultCallback {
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
      if (cp.getDistance() > 0) return 0;
      bool zeroIsProbe = w0->getCollisionObject() == probe;
      const btCollisionObject* other = zeroIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
      int child = zeroIsProbe ? index1 : index0;
      if (other->getUserIndex2() != kBodyObject) child = -1;
      int32_t slot = impl->ColliderOf(other, child);
      if (impl->Passes(slot, filter)) found.push_back(slot);
      return 0;
    }
  };

  std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, QueryFilter filter) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    probe.setUserIndex(-1);
    probe.setUserIndex2(kNone);
    OverlapCollector cb(this, filter, &probe);
    world->contactTest(&probe, cb);
    std::sort(cb.found.begin(), cb.found.end(),
              [&](int32_t a, int32_t b) { return colliders[a].serial < colliders[b].serial; });
    cb.found.erase(std::unique(cb.found.begin(), cb.found.end()), cb.found.end());
    std::vector<Collider*> out;
    out.reserve(cb.found.size());
    for (int32_t s : cb.found) out.push_back(colliders[s].c);
    return out;
  }
};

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
}

void PhysicsWorld::Remove(Body& b) {
  if (b.slot_ < 0) return;
  int32_t slot = b.slot_;
  auto& r = impl_->bodies[slot];
  if (r.rb && r.inWorld) impl_->world->removeRigidBody(r.rb.get());
  // Its colliders become static until they find another body.
  for (auto& c : impl_->colliders)
    if (c.used && c.body == slot) {
      c.body = -1;
      c.childIndex = -1;
      c.builtVersion = ~0u;
      if (c.object && c.inWorld) impl_->RemoveOwnObject(int32_t(&c - impl_->colliders.data()));
    }
  r = Impl::BodyRec{};
  impl_->freeBodies.push_back(slot);
  b.slot_ = -1;
  impl_->bodyLive--;
  impl_->structureDirty = true;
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
  auto hits = impl_->Ray(origin, direction, maxDistance, filter, true);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RayHit> PhysicsWorld::RayCastAll(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter) {
  if (Physics::autoSyncTransforms) SyncPoses();
  return impl_->Ray(origin, direction, maxDistance, filter, false);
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
    if (br.used && br.rb && br.inWorld) {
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

}  // namespace platform
