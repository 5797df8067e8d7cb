#pragma once
// The physics world's inside, shared by its parts: the world and records
// (PhysicsWorld.cpp), body sync (PhysicsWorldSync.cpp), pair tracking and
// notices (PhysicsWorldPairs.cpp) and queries (PhysicsWorldQueries.cpp).
// Bullet types live here and in those files only.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Contact.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace platform {

namespace physics_internal {
inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.x(), q.y(), q.z(), q.w()).normalized(); }
inline btTransform Pose(Vec3 p, Quat q) { return btTransform(ToBt(q), ToBt(p)); }
inline Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
inline bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// An object with nothing to collide (a body without solid colliders, a
// collider whose mesh is missing): it pairs with nothing, and its bounds
// are not kept up to date since no pair and no query can use them.
inline bool Hollow(const btCollisionObject* o) {
  return o->getCollisionShape() && o->getCollisionShape()->getShapeType() == EMPTY_SHAPE_PROXYTYPE;
}

// What a Bullet object stands for (its user index 2).
enum Kind : int { kNone = 0, kColliderObject = 1, kBodyObject = 2 };

constexpr float kPoseEpsilon = 1e-6f;
inline bool Near(Vec3 a, Vec3 b) { return (a - b).sqrMagnitude() <= kPoseEpsilon * kPoseEpsilon; }
inline bool Near(Quat a, Quat b) {
  return std::fabs(a.x - b.x) <= kPoseEpsilon && std::fabs(a.y - b.y) <= kPoseEpsilon &&
         std::fabs(a.z - b.z) <= kPoseEpsilon && std::fabs(a.w - b.w) <= kPoseEpsilon;
}

template <typename T>
inline bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

inline uint64_t PairKey(uint32_t a, uint32_t b) {
  if (a > b) std::swap(a, b);
  return (uint64_t(a) << 32) | b;
}
}  // namespace physics_internal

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
    // The body FindBody gave, kept until parents or bodies change (-2: not looked up).
    int32_t foundBody = -2;
    int32_t childIndex = -1;
    bool inWorld = false;
    bool builtTrigger = false;
    uint32_t builtVersion = ~0u;
    Vec3 pos{}, scale{1, 1, 1};
    Quat rot{};
    Vec3 builtScale{1, 1, 1};
    int layer = 0;
    // Transform::poseChanges() when pos and rot were last read in a sync.
    static constexpr uint64_t kUnread = ~0ull;
    uint64_t readPoses = kUnread;
    // The same when the structure sync last looked at its scale.
    uint64_t readScale = kUnread;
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
    // A body without solid colliders collides with nothing: it stays out of
    // Bullet's world and the step moves it itself (StepAlone), as Bullet's
    // step would move a body alone in its island.
    bool alone = false;
    // An alone kinematic body's last measured velocities and the pose and
    // step they came from: a body standing still measures the same again.
    bool measured = false;
    btTransform measuredPose = btTransform::getIdentity();
    btScalar measuredStep = 0;
    btVector3 measuredLinear{0, 0, 0}, measuredAngular{0, 0, 0};
    // An alone dynamic body's last turn: Bullet's integration turns the basis
    // by the angular velocity over the step, so the same three give the same
    // basis again (a thrown casing keeps its turn from step to step).
    bool turnKept = false;
    btMatrix3x3 turnFrom = btMatrix3x3::getIdentity(), turnTo = btMatrix3x3::getIdentity();
    btVector3 turnAngular{0, 0, 0};
    btScalar turnStep = 0;
    // The world inertia tensor its last refresh gave, with the basis and
    // local inverse inertia it came from.
    bool tensorKept = false;
    btMatrix3x3 tensorBasis = btMatrix3x3::getIdentity(), tensor = btMatrix3x3::getIdentity();
    btVector3 tensorLocal{0, 0, 0};
    // The rotation the step last read off a dynamic body's basis.
    bool readKept = false;
    btMatrix3x3 readBasis = btMatrix3x3::getIdentity();
    Quat readRot{};
    bool compoundDirty = true;
    uint32_t builtSettings = ~0u;
    int layer = 0;
    bool hasWritten = false;
    // A dynamic body's last write-back: the rotation it set and
    // Transform::poseChanges() once the transform was read back (~0: none).
    Quat setRot{};
    uint64_t wroteAt = ~0ull;
    Vec3 writtenPos{};
    Quat writtenRot{};
    Vec3 stepStartPos{};
    Quat stepStartRot{};
    Vec3 lastReadVel{}, lastReadAng{};
    Vec3 preStepVel{};
    // Transform::poseChanges() when the pose sync last read the transform
    // (or the step wrote it back and read it again): while its pose stamp
    // stays at or below, the transform reads what writtenPos/Rot were
    // compared with then (ColliderRec::readPoses for bodies).
    uint64_t readPoses = ColliderRec::kUnread;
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
    // Built in place in the step's list, the pair moved in once.
    Event(EventKind k, uint64_t ky, uint64_t g, Pair&& d) : kind(k), key(ky), generation(g), data(std::move(d)) {}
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
  std::unique_ptr<btDiscreteDynamicsWorld> world;  // a Dynamics
  std::unique_ptr<btOverlapFilterCallback> filter;
  std::vector<ColliderRec> colliders;
  std::vector<int32_t> freeColliders;
  std::vector<BodyRec> bodies;
  std::vector<int32_t> freeBodies;
  // Slots of the bodies in the world, in slot order: the step's walks pass
  // these only (most slots of a pooled scene are free or out of the world,
  // and each record passed is a cache line read).
  std::vector<int32_t> worldBodies;
  bool worldBodiesStale = true;
  const std::vector<int32_t>& WorldBodies();
  // Slots of the registered colliders, in slot order, for the walks of
  // every step (a pooled scene leaves many slots free).
  std::vector<int32_t> liveColliders;
  bool liveCollidersStale = true;
  const std::vector<int32_t>& LiveColliders();
  std::map<uint64_t, Pair> pairs;
  uint64_t pairGeneration = 0;
  // Bumped by every removal of pairs, so a notice's check of its pair is a
  // look-up only after one.
  uint64_t pairRemovals = 0;
  bool structureDirty = true;
  // What can change the structure without an Add or Remove: parent changes
  // (Transform::parentChanges), shape settings (PhysicsWorld::settingsChanges),
  // body settings (PhysicsWorld::bodySettingsChanges) and scale changes
  // (Transform::structureChanges). A step syncs the structure when a parent
  // or a shape setting changed since the last step, and after scale changes
  // only when a collider's own scale is no longer the one its shape was built
  // for (the UI's scale tweens change scales on nearly every frame); after
  // body settings alone (a casing turned kinematic as it lands) it rebuilds
  // just the bodies that changed.
  uint64_t stepStructure = ~0ull, stepSettings = ~0ull, stepParents = ~0ull, stepBodySettings = ~0ull;
  int64_t structureSyncs = 0;
  // Transform::parentChanges() when the colliders' bodies were last looked up;
  // bodiesChanged: every collider looks again. A body joining changes only
  // the colliders under its object (bodiesAdded: slot and serial), one
  // leaving only those that had found it (Remove marks them).
  uint64_t linkedParents = ~0ull;
  bool bodiesChanged = true;
  std::vector<std::pair<int32_t, uint32_t>> bodiesAdded;
  // Marks the registered colliders under `t` for a new look-up; false once
  // more than `budget` objects were passed (a look for all is cheaper then).
  bool MarkUnlinked(const Transform& t, int& budget);
  // Objects carrying a body in the world, with how many: FindBody looks at
  // the components of these only.
  std::unordered_map<const SceneObject*, int> bodyObjects;
  // Transform::poseChanges() when the last query sync ended: a query after
  // no movement skips the walk over every collider.
  uint64_t syncedPoses = ~0ull;
  // World::layerChanges() when the last pose sync ended: while it
  // stays, a collider that did not move is passed without reading its layer.
  uint64_t syncedLayers = ~0ull;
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

  // A trigger box resting against another box (a standing car's trigger on a
  // road's box) gets the same contact points from Bullet's box-box test step
  // after step. Each pair's last test is kept when it changed nothing of its
  // manifold but the points' ages; met again with the same two poses, shapes
  // and points, the test is left out and only the ages move on, as the test
  // would have moved them: the same points, so the same overlap frames.
  struct Dispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    struct BoxShapeKey {
      const btCollisionShape* shape = nullptr;
      btVector3 dimensions, scaling;
      btScalar margin = 0;
    };
    struct RestingPair {
      const btPersistentManifold* manifold = nullptr;
      // The two poses last met; the rest holds only while `kept`.
      btTransform pose0, pose1;
      bool kept = false;
      BoxShapeKey shape0, shape1;
      btScalar breaking = 0, processing = 0;
      int points = 0;
      btManifoldPoint point[MANIFOLD_CACHE_SIZE];
      int ageStep[MANIFOLD_CACHE_SIZE] = {};
    };
    std::vector<RestingPair> resting;
    btManifoldArray manifolds;
    int64_t testsLeftOut = 0;
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info);
  };

  // Bullet refreshes every object's bounds on every step by default. Colliders
  // and kinematic bodies move only through SyncPoses, which refreshes the
  // bounds of what it moves, so a step refreshes the dynamic bodies only:
  // unmoved static proxies then settle in the broadphase's fixed tree.
  struct Dynamics : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override;
    void createPredictiveContacts(btScalar timeStep) override;
    void saveKinematicState(btScalar timeStep) override;
    void internalSingleStepSimulation(btScalar timeStep) override;
    // No dynamic body, constraint or action in the world: nothing to solve.
    bool OnlyStillAndKinematic() const;
    int64_t solverStepsLeftOut = 0;
    std::vector<btRigidBody*> dynamicBodies_;  // kept to save an allocation a step
  };

  void CreateWorld();

  void DestroyWorld();

  // ---- identity of Bullet objects -------------------------------------------------
  struct Side {
    int32_t collider = -1;  // for a collider object
    int32_t body = -1;      // body slot (own or attached)
    bool trigger = false;
    bool dynamicBody = false;
    int layer = 0;
  };

  Side SideOf(const btCollisionObject* o) const;

  bool MayPair(const btCollisionObject* a, const btCollisionObject* b) const;

  // ---- records -----------------------------------------------------------------------
  int32_t AllocCollider();
  int32_t AllocBody();

  void ReadPose(const Collider& c, Vec3& pos, Quat& rot, Vec3& scale) const;

  void BuildShape(int32_t slot);

  // Where the shape sits in the world: the object's pose with the centre offset.
  btTransform ShapePose(const ColliderRec& r) const;

  int ObjectFlags(const ColliderRec& r) const;

  void AddOwnObject(int32_t slot);

  void RemoveOwnObject(int32_t slot);

  // Detaches a collider from wherever it is in the Bullet world.
  void Detach(int32_t slot);

  int32_t FindBody(const Collider& c) const;

  // Attachments, shapes, trigger flags and body settings.
  void SyncStructure();
  // Body settings alone: the bodies whose settings changed are rebuilt.
  void RebuildChangedBodies();

  // Whether a collider's scale moved off its built shape's; remembers the
  // look for the others, as SyncStructure would.
  bool ColliderScaleChanged();

  void RebuildBody(int32_t slot);

  // Poses of bodies and colliders from their transforms.
  void SyncPoses(bool forStep);

  // ---- stepping ----------------------------------------------------------------------
  void Step(float dt);

  // One step of a body kept out of Bullet's world (BodyRec::alone).
  static void StepAlone(BodyRec& br, float dt);

  Vec3 BodyVelocity(int32_t body) const;

  int32_t ColliderOf(const btCollisionObject* o, int childIndex) const;

  // The step's notices, ends first, then begins, then stays, each by pair key.
  void Gather(std::vector<Event>& out);
  // Gather's buffers, kept between steps: this step's pairs in the order
  // first met (their keys alongside), that order sorted by key, and for each
  // the kept pair it continues (pairs.end(): a new one).
  std::vector<Pair> stepPairs;
  std::vector<uint64_t> stepKeys;
  std::vector<uint32_t> stepOrder;
  std::vector<std::map<uint64_t, Pair>::iterator> stepKept;
  std::vector<Event> events;
  // Point lists handed back by delivered notices, for the next step's pairs.
  std::vector<std::vector<ContactPoint>> pointRoom;
  void KeepPointRoom(std::vector<Event>& delivered);

  // ---- delivery ------------------------------------------------------------------------
  static void Receivers(Collider& c, Body* b, std::vector<Ref<Component>>& out);

  // Fills `ct` (its point list keeps its room between notices).
  static void ViewFrom(const Pair& p, bool fromA, Contact& ct);

  // Whether the pair a notice is about is still the same pair (a notice may
  // end it); with no world, always.
  struct PairCheck {
    const Impl* impl = nullptr;
    uint64_t key = 0, generation = 0;
    mutable uint64_t removalsSeen = ~0ull;  // pairRemovals when last found live
    bool operator()() const {
      if (!impl) return true;
      if (impl->pairRemovals == removalsSeen) return true;
      auto it = impl->pairs.find(key);
      if (it == impl->pairs.end() || it->second.generation != generation) return false;
      removalsSeen = impl->pairRemovals;
      return true;
    }
  };

  // One side's components hear about the other collider.
  static void Notify(EventKind kind, const Pair& p, bool toA, const PairCheck& stillValid);

  void Deliver(std::vector<Event>& events);

  // Ends every pair of a collider leaving the world, at once.
  void EndPairsOf(uint32_t serial);

  // ---- queries -------------------------------------------------------------------------
  bool Passes(int32_t slot, const QueryFilter& f) const;

  // Cheap pre-test on the Bullet object; children of compounds are tested per hit.
  bool MayPass(const btCollisionObject* o, const QueryFilter& f) const;

  RayHit MakeHit(int32_t slot, Vec3 point, Vec3 normal, float distance) const;

  // The nearest hit per collider of one ray; kept on the world so a query
  // allocates nothing once it has grown.
  struct RayHitOf {
    int32_t slot;
    btScalar fraction;
    btVector3 normal;
  };
  std::vector<RayHitOf> rayHits;
  std::vector<RayHit> rayOut;

  struct RayCollector;

  // Every hit of the ray into `out` (cleared), nearest first, ties by collider id.
  void Ray(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter, bool closest,
           std::vector<RayHit>& out);

  struct SweepCollector;

  std::optional<RayHit> Sweep(Vec3 origin, float radius, Vec3 direction, float maxDistance, QueryFilter filter);

  struct OverlapCollector;

  std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, QueryFilter filter);
};

}  // namespace platform
