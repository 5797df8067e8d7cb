#pragma once
// The physics facade over the engine's physics world (Bullet underneath).
//
// Stepping: the world steps once per fixed step (Time::fixedStep) in
// FramePhase::FixedStep, after the components' OnPhysicsStep. Collider and
// body poses are read from their transforms before the step, dynamic bodies
// write theirs back after it, and then the step's notices are delivered:
// OnOverlapBegin/Stay/End for pairs with a trigger, OnContactBegin/Stay/End
// for solid pairs. Notices go to the components of the collider's object and
// of its body's object (when another), checked by handle before each call.
// A pair needs a body on at least one side (kinematic ones count); a begin
// comes once per overlap, an end when the overlap ends or a side leaves the
// world (disabled, deactivated, destroyed: those ends are delivered at once).
//
// Queries see every collider in the world, posed from its transform at the
// moment of the query (see autoSyncTransforms); a changed scale or shape
// setting takes effect at the next fixed step. Triggers are included unless
// the filter says otherwise.
//
// Notices reach the components of active objects, disabled components
// included. Solid pairs need a dynamic body on one side (kinematic against
// static or kinematic reports nothing); the solid colliders of one body
// collide by the layer of the body's object.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Quat.h"
#include "platform/base/Ray.h"
#include "platform/base/Vec3.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RayHit.h"
#include "platform/physics/SphereCollider.h"

namespace platform {

class SceneObject;

struct QueryFilter {
  uint32_t layerMask = 0xffffffffu;  // bit n selects layer n
  bool includeTriggers = true;
};

struct Physics {
  static constexpr int kLayerCount = 32;
  static constexpr uint32_t kAllLayers = 0xffffffffu;
  // Ray lengths are capped here (an infinite ray reaches this far).
  static constexpr float kMaxRayDistance = 100000.0f;

  // Poses are refreshed from the transforms before each query when set
  // (a query right after a move sees the new pose). Turned off, only fixed
  // steps and SyncTransforms refresh them.
  inline static bool autoSyncTransforms = true;
  static void SyncTransforms();

  static Vec3 gravity();
  static void SetGravity(Vec3 g);

  // Layers and the layer-collision matrix (every pair collides by default).
  static void SetLayerName(int layer, std::string name);
  static std::string LayerToName(int layer);
  static int NameToLayer(std::string_view name);  // -1 when unknown
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  // Nearest hit along the ray within maxDistance; direction need not be unit.
  static std::optional<RayHit> RayCast(Vec3 origin, Vec3 direction, float maxDistance = kMaxRayDistance,
                                       QueryFilter filter = {});
  // Every collider the ray hits, one hit per collider (its nearest), ordered
  // by distance and, at equal distance, by collider id (creation order).
  static std::vector<RayHit> RayCastAll(Vec3 origin, Vec3 direction, float maxDistance = kMaxRayDistance,
                                        QueryFilter filter = {});
  // A sphere swept along the ray: the first collider it touches. Colliders
  // already overlapping the sphere at the start are not reported.
  static std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                          float maxDistance = kMaxRayDistance, QueryFilter filter = {});
  // The same casts along a Ray (a camera's, for instance).
  static std::optional<RayHit> RayCast(const Ray& ray, float maxDistance = kMaxRayDistance, QueryFilter filter = {}) {
    return RayCast(ray.origin, ray.direction, maxDistance, filter);
  }
  static std::vector<RayHit> RayCastAll(const Ray& ray, float maxDistance = kMaxRayDistance,
                                        QueryFilter filter = {}) {
    return RayCastAll(ray.origin, ray.direction, maxDistance, filter);
  }
  static std::optional<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance = kMaxRayDistance,
                                          QueryFilter filter = {}) {
    return SphereCast(ray.origin, radius, ray.direction, maxDistance, filter);
  }
  // Colliders touching the volume, ordered by collider id.
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});
  static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation = Quat::identity(),
                                           QueryFilter filter = {});

  // Adding shapes and bodies from definition structs.
  static BoxCollider& AddBox(SceneObject& object, const BoxCollider::Def& def = {});
  static SphereCollider& AddSphere(SceneObject& object, const SphereCollider::Def& def = {});
  static CapsuleCollider& AddCapsule(SceneObject& object, const CapsuleCollider::Def& def = {});
  static MeshCollider& AddMesh(SceneObject& object, const MeshCollider::Def& def);
  static Body& AddBody(SceneObject& object, const Body::Def& def = {});

  // Counters for tests and benchmarks.
  static int colliderCount();
  static int bodyCount();
  static int64_t stepCount();
  // Times the step brought attachments, shapes and body settings up to date.
  static int64_t structureSyncCount();
  // A trigger box resting against another box keeps the contact points of its
  // last box-box test while neither pose nor shape changes (the test would
  // give them again); the tests left out so. Turned off, every step tests.
  inline static bool keepRestingBoxContacts = true;
  static int64_t restingBoxTestsLeftOut();
  // A step of a world holding no dynamic body (only static and kinematic
  // objects: a city's cars and their triggers) runs the collision tests and
  // leaves out the solver, whose work would change nothing; the steps so.
  // Turned off, every step runs all of Bullet's.
  inline static bool skipSolverWithoutDynamicBodies = true;
  static int64_t solverStepsLeftOut();
};

}  // namespace platform
