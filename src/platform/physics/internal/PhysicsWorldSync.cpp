/*
 * Carries the scene into the Bullet world, runs the simulation step and carries the results back.
 * SyncStructure finds each collider's body, builds its shape and puts it into the body's compound
 * or an object of its own; RebuildBody then builds the rigid bodies. SyncPoses copies transforms
 * into Bullet, skipping those whose pose stamp shows no change. Step uses both, feeds in
 * velocities and forces, simulates, writes poses back, and ends with Gather and Deliver. Change
 * counters and the last written poses tell the game's moves from the simulation's own.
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

void PhysicsWorld::Impl::ReadPose(const Collider& c, Vec3& pos, Quat& rot, Vec3& scale) const {
  const Transform& t = c.transform();
  pos = t.position();
  rot = t.rotation();
  scale = t.lossyScale();
}

// Reads r.scale, r.body and r.builtTrigger, so these must be current before the call. The last two
// decide whether a mesh may keep its triangles.
void PhysicsWorld::Impl::BuildShape(int32_t slot) {
  ColliderRec& r = colliders[slot];
  Collider& c = *r.c;
  // Primitives look the same mirrored, so the sign of the scale is dropped for them; meshes below
  // use the signed scale.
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
      // Half extents of 0.5, 0.01 and 0.5 give a margin of 0.01, while 0.5 each way keeps 0.04.
      // Bullet takes the margin out of the stored dimensions, so the box's size stays the same.
      box->setMargin(m);
      r.shape = std::move(box);
      break;
    }
    case ColliderShape::Sphere: {
      // A sphere cannot be stretched, so the largest axis decides: radius 0.5 under scale (1, 2,
      // 1) becomes 1.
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
      // Bullet's capsule height covers only the part between the cap centres. Height 2 and radius
      // 0.5 at scale 1 leave 1; a height below the diameter leaves 0, a sphere.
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
      // Bullet's triangle mesh shape is meant for geometry that does not move, so a solid collider
      // on a body becomes a hull even when convex() is false. A trigger keeps its triangles.
      bool convex = mc.convex() || (r.body >= 0 && !r.builtTrigger);
      if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds, which are then computed once after the last point
        // instead of at each one.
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
        // Bullet keeps pointers into these two arrays and copies nothing, so they live in the
        // record and must not be resized while the shape is in use.
        r.meshArray = std::make_unique<btTriangleIndexVertexArray>(
            mesh->triangleCount(), r.meshIndices.data(), int(3 * sizeof(int)), int(mesh->vertices.size()),
            r.meshVerts.data(), int(3 * sizeof(btScalar)));
        r.shape = std::make_unique<btBvhTriangleMeshShape>(r.meshArray.get(), true);
      }
      break;
    }
  }
  // SyncStructure compares against these values. They are set for a rejected mesh as well, so its
  // error is logged once per change and not at each sync.
  r.builtVersion = c.shapeVersion_;
  r.builtScale = r.scale;
}

// Where the shape sits in the world: the object's pose with the centre offset.
btTransform PhysicsWorld::Impl::ShapePose(const ColliderRec& r) const {
  // The signed scale mirrors the centre along with the object.
  Vec3 offset = r.rot * Vec3::Scale(r.c->center(), r.scale);
  return Pose(r.pos + offset, r.rot);
}

int PhysicsWorld::Impl::ObjectFlags(const ColliderRec& r) const {
  // Without contact response the solver pushes nothing apart, yet Bullet still makes the contact
  // points from which Gather reads overlaps.
  if (r.builtTrigger)
    return btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT;
  return r.body >= 0 ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
}

// Expects the slot to be out of the world, as Detach leaves it. The indices and flags are set
// before the object is added, because MayPair judges a pair by them.
void PhysicsWorld::Impl::AddOwnObject(int32_t slot) {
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

void PhysicsWorld::Impl::RemoveOwnObject(int32_t slot) {
  ColliderRec& r = colliders[slot];
  if (r.object && r.inWorld) world->removeCollisionObject(r.object.get());
  r.inWorld = false;
}

// Detaches a collider from wherever it is in the Bullet world.
void PhysicsWorld::Impl::Detach(int32_t slot) {
  ColliderRec& r = colliders[slot];
  if (r.object && r.inWorld) RemoveOwnObject(slot);
  if (r.childIndex >= 0 && r.body >= 0 && r.body < int(bodies.size()) && bodies[r.body].used) {
    // Erasing shifts the later children, so their childIndex values fit the old compound until
    // RebuildBody numbers them again.
    bodies[r.body].compoundDirty = true;
    auto& ch = bodies[r.body].children;
    ch.erase(std::remove(ch.begin(), ch.end(), slot), ch.end());
  }
  r.childIndex = -1;
}

// Climbs from the collider's own object towards the root, so the nearest body with a slot wins; -1
// means there is none.
int32_t PhysicsWorld::Impl::FindBody(const Collider& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent()) {
    const SceneObject& o = t->object();
    // The set lookup spares most ancestors the scan with dynamic_cast.
    if (!bodyObjects.count(&o)) continue;
    for (size_t i = 0; i < o.componentCount(); ++i)
      if (auto* b = dynamic_cast<Body*>(&o.ComponentAt(i)); b && b->slot_ >= 0) return b->slot_;
  }
  return -1;
}

// Sets foundBody to -2 on the colliders below a transform, which makes SyncStructure search again
// for just those. False means the budget ran out partway, and the caller must relink everything.
bool PhysicsWorld::Impl::MarkUnlinked(const Transform& t, int& budget) {
  if (--budget < 0) return false;
  const SceneObject& o = t.object();
  for (size_t i = 0; i < o.componentCount(); ++i)
    if (auto* c = dynamic_cast<const Collider*>(&o.ComponentAt(i)); c && c->slot_ >= 0)
      colliders[c->slot_].foundBody = -2;
  for (const Transform* child : t.children())
    if (!MarkUnlinked(*child, budget)) return false;
  return true;
}

// Attachments, shapes, trigger flags and body settings.
void PhysicsWorld::Impl::SyncStructure() {
  // A collider's body changes only with parents or the bodies in the world.
  bool relink = bodiesChanged || linkedParents != Transform::parentChanges();
  // Shared by the added bodies. With three of 100 transforms each, the third runs out at its 57th
  // and a full relink follows.
  int budget = 256;
  for (size_t k = 0; k < bodiesAdded.size() && !relink; ++k) {
    const auto [slot, serial] = bodiesAdded[k];
    // A body gone again before this look changed nothing.
    if (slot < int32_t(bodies.size()) && bodies[slot].used && bodies[slot].serial == serial)
      relink = !MarkUnlinked(bodies[slot].b->transform(), budget);
  }
  bodiesAdded.clear();
  bodiesChanged = false;
  linkedParents = Transform::parentChanges();
  for (int32_t i : LiveColliders()) {
    ColliderRec& r = colliders[i];
    if (!r.used) continue;
    Collider& c = *r.c;
    // FindBody returns -1 or a slot, so the -2 mark is gone after one search.
    if (relink || r.foundBody == -2) r.foundBody = FindBody(c);
    int32_t body = r.foundBody;
    bool trigger = c.isTrigger();
    // A transform whose pose did not go stale since the last look has the
    // scale it had then, which matched the built one.
    bool scaleChanged = false;
    if (r.readScale == ColliderRec::kUnread || r.t->poseStamp() > r.readScale) {
      scaleChanged = !Near(c.transform().lossyScale(), r.builtScale);
      r.readScale = Transform::poseChanges();
    }
    // A new record has no shape yet and is caught by the last test.
    bool rebuild = r.builtVersion != c.shapeVersion_ || scaleChanged || trigger != r.builtTrigger ||
                   body != r.body || !r.shape;
    if (!rebuild) continue;
    // Must run while r.body still names the old body, or the slot would stay in that body's list
    // of children.
    Detach(i);
    ReadPose(c, r.pos, r.rot, r.scale);
    r.body = body;
    r.builtTrigger = trigger;
    r.layer = c.object().layer();
    BuildShape(i);
    // Response flags belong to a whole Bullet object, so a trigger cannot share the compound with
    // solid colliders and gets its own object even on a body.
    if (body >= 0 && !trigger) {
      bodies[body].children.push_back(i);
      bodies[body].compoundDirty = true;
    } else {
      AddOwnObject(i);
    }
  }
  // Comes after the loop so that a body gaining five colliders is built once, not five times.
  RebuildChangedBodies();
  structureDirty = false;
}

void PhysicsWorld::Impl::RebuildChangedBodies() {
  for (int32_t i = 0; i < int32_t(bodies.size()); ++i) {
    BodyRec& br = bodies[i];
    if (!br.used) continue;
    if (br.compoundDirty || br.builtSettings != br.b->settingsVersion_) RebuildBody(i);
  }
  ++structureSyncs;
}

// A cheaper look that decides whether SyncStructure is needed when transforms changed but parents
// and settings did not. Colliders found unchanged are stamped and skipped next time.
bool PhysicsWorld::Impl::ColliderScaleChanged() {
  for (ColliderRec& r : colliders) {
    if (!r.used) continue;
    if (r.readScale != ColliderRec::kUnread && r.t->poseStamp() <= r.readScale) continue;
    // Left unread: the sync that follows reads it again.
    if (!Near(r.t->lossyScale(), r.builtScale)) return true;
    r.readScale = Transform::poseChanges();
  }
  return false;
}

// Builds the compound anew and applies the body's settings, reusing the btRigidBody if there is
// one. The body leaves the world first, so no cached contact refers to the old children.
void PhysicsWorld::Impl::RebuildBody(int32_t slot) {
  BodyRec& br = bodies[slot];
  Body& b = *br.b;
  // br.alone still tells how the last build ended: a body marked so was never added to Bullet's
  // world.
  if (br.rb && br.inWorld && !br.alone) world->removeRigidBody(br.rb.get());
  br.inWorld = false;
  worldBodiesStale = true;
  // A fixed order makes the child numbering, and the child that lends its friction, independent of
  // the order of attachment.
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
    // Brings the world pose into the body's frame: an unrotated body at x = 5 and a shape at x = 7
    // give a child at x = 2.
    br.compound->addChildShape(inv * ShapePose(r), r.shape.get());
  }
  bool kinematic = b.isKinematic();
  // Bullet takes zero mass as immovable, so a dynamic body gets at least a tiny one.
  float mass = kinematic ? 0.0f : std::max(b.mass(), 1e-6f);
  btCollisionShape* shape = br.compound.get();
  if (br.children.empty()) {
    if (!br.empty) br.empty = std::make_unique<btEmptyShape>();
    shape = br.empty.get();
  }
  btVector3 inertia(0, 0, 0);
  if (!kinematic && !br.children.empty()) br.compound->calculateLocalInertia(mass, inertia);
  // A zero inertia has a zero inverse in Bullet, and torque would never turn the body. An empty
  // body of mass 2 gets (2, 2, 2).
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
  // Step applies drag itself after the simulation; damping here would slow the body twice.
  rb.setDamping(0, 0);
  rb.setSleepingThresholds(0.1f, 0.1f);
  // Setting a mass of zero marks the body static in Bullet, so that flag is cleared before the
  // kinematic one is chosen.
  int flags = rb.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  rb.setCollisionFlags(flags);
  rb.setFlags(b.useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
  uint32_t k = b.constraints();
  // A factor of 0 keeps forces and impulses off a frozen axis; Step clears the velocity the game
  // may have set there.
  rb.setLinearFactor(btVector3((k & BodyConstraints::FreezePositionX) ? 0 : 1,
                               (k & BodyConstraints::FreezePositionY) ? 0 : 1,
                               (k & BodyConstraints::FreezePositionZ) ? 0 : 1));
  rb.setAngularFactor(btVector3((k & BodyConstraints::FreezeRotationX) ? 0 : 1,
                                (k & BodyConstraints::FreezeRotationY) ? 0 : 1,
                                (k & BodyConstraints::FreezeRotationZ) ? 0 : 1));
  // A rigid body has one friction and one restitution, so the child with the lowest serial sets
  // them for the whole compound.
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
  // Nothing to collide: Bullet would only integrate it (see StepAlone).
  br.alone = br.children.empty();
  if (!br.alone) world->addRigidBody(&rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  // Has to follow addRigidBody, which can assign the world's gravity, and the mass, from which
  // Bullet works out the gravity force. A body left out of the world gets its gravity only here.
  rb.setGravity(b.useGravity() ? ToBt(owner.gravity_) : btVector3(0, 0, 0));
  if (kinematic) {
    rb.forceActivationState(DISABLE_DEACTIVATION);
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
  } else {
    // The plain setter would not leave DISABLE_DEACTIVATION, which a formerly kinematic body still
    // has.
    rb.forceActivationState(b.sleeping_ ? ISLAND_SLEEPING : ACTIVE_TAG);
    rb.setDeactivationTime(0);
    rb.setLinearVelocity(ToBt(b.velocity_));
    rb.setAngularVelocity(ToBt(b.angularVelocity_));
  }
  // Matches the velocities just handed over, so the next step does not take them for a change by
  // the game and wake the body.
  br.lastReadVel = b.velocity_;
  br.lastReadAng = b.angularVelocity_;
  br.inWorld = true;
  br.compoundDirty = false;
  br.builtSettings = b.settingsVersion_;
  // The current pose counts as already written, and a kinematic body's next velocity is measured
  // from here, so the rebuild itself does not look like a move.
  br.hasWritten = true;
  br.writtenPos = bp;
  br.writtenRot = bq;
  br.stepStartPos = bp;
  br.stepStartRot = bq;
  br.readPoses = ColliderRec::kUnread;
}

// Used slots in ascending order, gathered again only when marked stale. Code that takes or frees a
// slot must set the mark.
const std::vector<int32_t>& PhysicsWorld::Impl::LiveColliders() {
  if (liveCollidersStale) {
    liveColliders.clear();
    for (int32_t i = 0; i < int32_t(colliders.size()); ++i)
      if (colliders[i].used) liveColliders.push_back(i);
    liveCollidersStale = false;
  }
  return liveColliders;
}

// Includes bodies marked alone, which count as in the world here though Bullet does not hold them.
// A rebuild sets the stale mark, so a held reference may change at the next call.
const std::vector<int32_t>& PhysicsWorld::Impl::WorldBodies() {
  if (worldBodiesStale) {
    worldBodies.clear();
    for (int32_t i = 0; i < int32_t(bodies.size()); ++i)
      if (bodies[i].used && bodies[i].inWorld) worldBodies.push_back(i);
    worldBodiesStale = false;
  }
  return worldBodies;
}

// Poses of bodies and colliders from their transforms.
void PhysicsWorld::Impl::SyncPoses(bool forStep) {
  if (!forStep && !structureDirty && syncedPoses == Transform::poseChanges()) return;
  // Comes first because a rebuild can change which bodies and objects the loops below visit.
  if (structureDirty) SyncStructure();
  const bool layersKept = syncedLayers == World::layerChanges();
  for (int32_t i : WorldBodies()) {
    BodyRec& br = bodies[i];
    if (!br.used || !br.inWorld) continue;
    Body& b = *br.b;
    const Transform& t = b.transform();
    // Requested moves count only for a step; a query sees the transform where it is now.
    const bool moveAsked = b.isKinematic() && forStep && (b.hasMovePosition_ || b.hasMoveRotation_);
    // Unmoved since the last read and no move asked for: it would read and
    // compare the same numbers again (the layers are kept as for colliders).
    if (!moveAsked && layersKept && br.readPoses != ColliderRec::kUnread && t.poseStamp() <= br.readPoses)
      continue;
    Vec3 p = t.position();
    Quat q = t.rotation();
    if (moveAsked) {
      if (b.hasMovePosition_) p = b.movePosition_;
      if (b.hasMoveRotation_) q = b.moveRotation_;
      // Bullet now holds the target while the transform has yet to move, so the next look must
      // compare again.
      br.readPoses = ColliderRec::kUnread;
    } else {
      br.readPoses = Transform::poseChanges();
    }
    if (!Near(p, br.writtenPos) || !Near(q, br.writtenRot)) {
      btTransform pose = Pose(p, q);
      br.rb->setWorldTransform(pose);
      // A kinematic body keeps its old interpolation pose, from which Bullet measures its velocity
      // over the step.
      if (!b.isKinematic()) {
        // Moved by game code: a teleport, not a sweep.
        br.rb->setInterpolationWorldTransform(pose);
        br.rb->activate(true);
      }
      if (!Hollow(br.rb.get())) world->updateSingleAabb(br.rb.get());
      br.writtenPos = p;
      br.writtenRot = q;
    }
    int layer = b.object().layer();
    if (layer != br.layer) {
      br.layer = layer;
      // Taking the body out and adding it again makes Bullet form its pairs afresh under the new
      // layer, stored just above.
      if (!br.alone) {
        world->removeRigidBody(br.rb.get());
        world->addRigidBody(br.rb.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
      }
    }
  }
  // Scale changes rebuild shapes at the next step (SyncStructure), not per query.
  std::vector<int32_t> compoundsChanged;
  for (int32_t i : LiveColliders()) {
    ColliderRec& r = colliders[i];
    // A transform whose pose did not go stale since the last read reads the
    // same numbers: nothing moved, nothing to write.
    const bool still = r.readPoses != ColliderRec::kUnread && r.t->poseStamp() <= r.readPoses;
    if (still && layersKept) continue;
    int layer = r.o->layer();
    if (still && layer == r.layer) continue;
    Vec3 p = r.t->position();
    Quat q = r.t->rotation();
    r.readPoses = Transform::poseChanges();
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
      // No new pairs are needed: MayPair goes by the body's layer, and Gather reads this one at
      // each contact point.
      r.layer = layer;
      if (moved) {
        BodyRec& br = bodies[r.body];
        // Needs the body pose settled by the loop above. A collider carried along by its body
        // comes out at the same local pose and writes nothing.
        btTransform local = Pose(br.writtenPos, br.writtenRot).inverse() * ShapePose(r);
        const btTransform& old = br.compound->getChildTransform(r.childIndex);
        // A quaternion and its negative are the same rotation, so a dot product of -1 counts as
        // unchanged like 1.
        if (!(old.getOrigin() - local.getOrigin()).fuzzyZero() ||
            std::fabs(std::fabs(old.getRotation().dot(local.getRotation())) - 1) > 1e-7f) {
          // The bounds are left for the loop below, once the children are in place.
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
  // A step moves bodies: the next query walks again.
  syncedPoses = forStep ? ~0ull : Transform::poseChanges();
  syncedLayers = World::layerChanges();
}

// ---- stepping ----------------------------------------------------------------------
void PhysicsWorld::Impl::Step(float dt) {
  // Velocities below are divided by dt.
  if (dt <= 0) return;
  // Parents, scales and settings may have changed since the last step.
  if (stepParents != Transform::parentChanges() || stepSettings != PhysicsWorld::settingsChanges()) {
    structureDirty = true;
  } else if (stepStructure != Transform::structureChanges() && !structureDirty) {
    // With parents and settings unchanged, a different scale is the one thing left that calls for
    // new shapes.
    structureDirty = ColliderScaleChanged();
  }
  // Only a body's own settings changed: no collider needs a look.
  if (stepBodySettings != PhysicsWorld::bodySettingsChanges() && !structureDirty) RebuildChangedBodies();
  // Noted before the simulation and the notices, so whatever a notice changes is seen by the next
  // step.
  stepParents = Transform::parentChanges();
  stepStructure = Transform::structureChanges();
  stepSettings = PhysicsWorld::settingsChanges();
  stepBodySettings = PhysicsWorld::bodySettingsChanges();
  syncedPoses = ~0ull;
  SyncPoses(true);
  // No body joins or leaves the world from here to the notices.
  const std::vector<int32_t>& inWorld = WorldBodies();
  for (int32_t i : inWorld) {
    BodyRec& br = bodies[i];
    if (!br.used || !br.inWorld) continue;
    Body& b = *br.b;
    btRigidBody& rb = *br.rb;
    if (b.isKinematic()) {
      // From x = 1.0 to 1.1 in 0.02 s is a velocity of 5.
      br.preStepVel = (br.writtenPos - br.stepStartPos) / dt;
    } else {
      if (b.sleepRequest_) {
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        rb.forceActivationState(ISLAND_SLEEPING);
        b.velocity_ = b.angularVelocity_ = Vec3{};
      }
      // Comes after the sleep request, so a body asked for both ends up awake with its velocity
      // cleared.
      if (b.wakeRequest_) rb.activate(true);
      uint32_t k = b.constraints();
      if (k & BodyConstraints::FreezePositionX) b.velocity_.x = 0;
      if (k & BodyConstraints::FreezePositionY) b.velocity_.y = 0;
      if (k & BodyConstraints::FreezePositionZ) b.velocity_.z = 0;
      if (k & BodyConstraints::FreezeRotationX) b.angularVelocity_.x = 0;
      if (k & BodyConstraints::FreezeRotationY) b.angularVelocity_.y = 0;
      if (k & BodyConstraints::FreezeRotationZ) b.angularVelocity_.z = 0;
      // Handing a velocity over wakes the body, so it is done only when the game changed what the
      // last step read.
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
      // Taken before the solver removes the approach speed, because Gather derives a contact's
      // relative velocity from it.
      br.preStepVel = b.velocity_;
    }
    // Forces gathered since the last step act for one step only.
    b.force_ = b.torque_ = Vec3{};
    b.sleepRequest_ = b.wakeRequest_ = false;
  }
  // Zero sub-steps makes Bullet run exactly one step of length dt, with no time carried over.
  world->stepSimulation(dt, 0, dt);
  // Bullet's world does not hold these bodies, so the call above did not move them.
  for (int32_t i : inWorld)
    if (BodyRec& br = bodies[i]; br.used && br.inWorld && br.alone) StepAlone(br, dt);
  owner.steps_++;
  for (int32_t i : inWorld) {
    BodyRec& br = bodies[i];
    if (!br.used || !br.inWorld) continue;
    Body& b = *br.b;
    btRigidBody& rb = *br.rb;
    if (b.isKinematic()) {
      b.velocity_ = (br.writtenPos - br.stepStartPos) / dt;
      b.angularVelocity_ = FromBt(rb.getAngularVelocity());
      Transform& t = b.transform();
      // Bullet has had the target since SyncPoses; the transform follows after the simulation.
      if (b.hasMovePosition_) t.SetPosition(b.movePosition_);
      if (b.hasMoveRotation_) t.SetRotation(b.moveRotation_);
      if (b.hasMovePosition_ || b.hasMoveRotation_) {
        br.writtenPos = t.position();
        br.writtenRot = t.rotation();
        br.readPoses = Transform::poseChanges();
      }
      b.hasMovePosition_ = b.hasMoveRotation_ = false;
      b.sleeping_ = false;
    } else {
      const btTransform& pose = rb.getWorldTransform();
      Vec3 p = FromBt(pose.getOrigin());
      // The same basis reads as the same rotation.
      if (!br.readKept || !SameBytes(pose.getBasis(), br.readBasis)) {
        br.readBasis = pose.getBasis();
        br.readRot = FromBt(pose.getRotation());
        br.readKept = true;
      }
      const Quat q = br.readRot;
      Transform& t = b.transform();
      // The same rotation as last step into a transform nothing touched since
      // gives the same local rotation: left as it is (a flying casing's turn
      // rarely changes).
      const bool sameTurn =
          br.wroteAt != ~0ull && std::memcmp(&q, &br.setRot, sizeof q) == 0 && t.poseStamp() <= br.wroteAt;
      // sameTurn had to be settled first, since moving the transform may renew its pose stamp.
      t.SetPosition(p);
      if (!sameTurn) t.SetRotation(q);
      // Keeps the rotation handed over, not the one read back, for the bytewise comparison with
      // Bullet's next result.
      br.setRot = q;
      // Store what the transform reads back, so rounding is not taken for a move.
      br.writtenPos = t.position();
      br.writtenRot = t.rotation();
      br.wroteAt = br.readPoses = Transform::poseChanges();
      // Drag 0.5 over 0.02 s keeps 0.99 of the speed. Drag 60 would give -0.2, and the clamp stops
      // the body instead of reversing it.
      float keep = std::max(0.0f, 1.0f - b.drag() * dt);
      float keepAng = std::max(0.0f, 1.0f - b.angularDrag() * dt);
      Vec3 v = FromBt(rb.getLinearVelocity()) * keep;
      Vec3 w = FromBt(rb.getAngularVelocity()) * keepAng;
      // The damped velocities go to Bullet, the body and the last-read copy alike, so any
      // difference at the next step comes from the game.
      rb.setLinearVelocity(ToBt(v));
      rb.setAngularVelocity(ToBt(w));
      b.velocity_ = br.lastReadVel = v;
      b.angularVelocity_ = br.lastReadAng = w;
      b.sleeping_ = rb.getActivationState() == ISLAND_SLEEPING;
      // Requested moves apply to kinematic bodies; on a dynamic one they are dropped.
      b.hasMovePosition_ = b.hasMoveRotation_ = false;
    }
    br.stepStartPos = br.writtenPos;
    br.stepStartRot = br.writtenRot;
  }
  // Taken out for the delivery, so a notice that steps again has its own.
  std::vector<Event> delivering;
  delivering.swap(events);
  Gather(delivering);
  Deliver(delivering);
  // Must precede the clear, which would free the point lists that Gather could use again.
  KeepPointRoom(delivering);
  delivering.clear();
  // A nested step may have left its own buffer in events; the roomier one is kept.
  if (events.capacity() < delivering.capacity()) events.swap(delivering);
}

// What btDiscreteDynamicsWorld::stepSimulation does to a body with nothing
// to collide, alone in its island, call for call: the same numbers, without
// the world's walks over every object. Damping is never set (RebuildBody),
// so its factor is exactly 1 and left out, as is the interpolation pose only
// Bullet's own motion states read.
void PhysicsWorld::Impl::StepAlone(BodyRec& br, float dt) {
  btRigidBody& rb = *br.rb;
  if (rb.isKinematicObject()) {
    // Its velocity from the pose change, as the world's saveKinematicState;
    // unmoved since the last measure over the same step, the same numbers.
    if (rb.getActivationState() == ISLAND_SLEEPING) return;
    const btTransform& pose = rb.getWorldTransform();
    // The stored velocities hold only for the same step length and a pose that has not moved since
    // the last measure.
    if (br.measured && br.measuredStep == dt && SameBytes(pose, rb.getInterpolationWorldTransform()) &&
        SameBytes(pose, br.measuredPose)) {
      rb.setLinearVelocity(br.measuredLinear);
      rb.setAngularVelocity(br.measuredAngular);
      rb.setInterpolationLinearVelocity(br.measuredLinear);
      rb.setInterpolationAngularVelocity(br.measuredAngular);
      return;
    }
    // Has to be read before saveKinematicState, which makes the two poses equal. A measure taken
    // while moving is thus never reused.
    const bool still = SameBytes(pose, rb.getInterpolationWorldTransform());
    rb.saveKinematicState(dt);
    br.measured = still;
    br.measuredPose = pose;
    br.measuredStep = dt;
    br.measuredLinear = rb.getLinearVelocity();
    br.measuredAngular = rb.getAngularVelocity();
    return;
  }
  if (rb.isActive()) rb.applyGravity();
  // The island: a body alone sleeps once it wants to.
  if (const int s = rb.getActivationState(); s != ACTIVE_TAG && s != DISABLE_DEACTIVATION)
    rb.setActivationState(ISLAND_SLEEPING);
  if (rb.isActive()) {
    // The solver without constraints: external impulses on the velocities,
    // written back onto unchanged solver deltas.
    const btVector3 zero(0, 0, 0);
    // Force 10 with inverse mass 0.5 over 0.02 s adds 0.1 to the velocity.
    const btVector3 force = rb.getTotalForce() * rb.getInvMass() * dt;
    const btVector3 torque = rb.getTotalTorque() * rb.getInvInertiaTensorWorld() * dt;
    // Adding zero turns -0 into +0, which the bytewise comparisons below would tell apart.
    rb.setLinearVelocity((rb.getLinearVelocity() + zero) + force);
    rb.setAngularVelocity((rb.getAngularVelocity() + zero) + torque);
    btTransform predicted;
    const btTransform& pose = rb.getWorldTransform();
    // The new basis depends on the old one, the angular velocity and dt alone, so equal inputs
    // allow the stored result.
    if (br.turnKept && br.turnStep == dt && SameBytes(pose.getBasis(), br.turnFrom) &&
        SameBytes(rb.getAngularVelocity(), br.turnAngular)) {
      // predictIntegratedTransform's own sum for the origin.
      predicted.setOrigin(pose.getOrigin() + rb.getLinearVelocity() * dt);
      predicted.setBasis(br.turnTo);
    } else {
      br.turnFrom = pose.getBasis();
      br.turnAngular = rb.getAngularVelocity();
      br.turnStep = dt;
      rb.predictIntegratedTransform(dt, predicted);
      br.turnTo = predicted.getBasis();
      br.turnKept = true;
    }
    // The last test checks that the body still holds the stored tensor, which a rebuild with
    // another mass may have replaced.
    if (br.tensorKept && SameBytes(predicted.getBasis(), br.tensorBasis) &&
        SameBytes(rb.getInvInertiaDiagLocal(), br.tensorLocal) &&
        SameBytes(rb.getInvInertiaTensorWorld(), br.tensor)) {
      // proceedToTransform without the tensor refresh, which would give the
      // tensor the body holds.
      rb.setInterpolationWorldTransform(predicted);
      rb.setInterpolationLinearVelocity(rb.getLinearVelocity());
      rb.setInterpolationAngularVelocity(rb.getAngularVelocity());
      rb.setWorldTransform(predicted);
    } else {
      rb.proceedToTransform(predicted);
      br.tensorBasis = predicted.getBasis();
      br.tensorLocal = rb.getInvInertiaDiagLocal();
      br.tensor = rb.getInvInertiaTensorWorld();
      br.tensorKept = true;
    }
  }
  rb.updateDeactivation(dt);
  if (rb.wantsSleeping()) {
    // Falling asleep takes two calls: this one asks for it, and the island check above grants it
    // in the next.
    if (rb.getActivationState() == ACTIVE_TAG) rb.setActivationState(WANTS_DEACTIVATION);
    if (rb.getActivationState() == ISLAND_SLEEPING) {
      rb.setAngularVelocity(btVector3(0, 0, 0));
      rb.setLinearVelocity(btVector3(0, 0, 0));
    }
  } else if (rb.getActivationState() != DISABLE_DEACTIVATION) {
    rb.setActivationState(ACTIVE_TAG);
  }
  // Gravity was added as a force above; left in place, it would count twice in the next step.
  rb.clearForces();
}

// A collider without a body, given as -1, counts as standing still.
Vec3 PhysicsWorld::Impl::BodyVelocity(int32_t body) const {
  if (body < 0 || !bodies[body].used) return {};
  return bodies[body].preStepVel;
}

}  // namespace platform
