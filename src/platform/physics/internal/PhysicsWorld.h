#pragma once
// The engine's physics world behind the Physics facade: the Bullet world, the
// records of colliders and bodies, pair tracking and notice delivery. Bullet
// types stay inside its Impl (PhysicsWorldImpl.h and the PhysicsWorld*.cpp
// files). Engine-internal; game code uses Physics, Collider and Body.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/physics/Physics.h"

namespace platform {

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();

  void Add(Collider& c);
  void Remove(Collider& c);
  void Add(Body& b);
  void Remove(Body& b);
  Body* BodyOf(const Collider& c) const;
  uint32_t NextSerial() { return ++serial_; }
  // Count changes of collider shapes and of body settings, read by the step
  // to skip the structure sync when nothing changed; a body's own settings
  // need only the bodies rebuilt, not the walk over every collider.
  static void SettingsChanged() { ++settingsChanges_; }
  static uint64_t settingsChanges() { return settingsChanges_; }
  static void BodySettingsChanged() { ++bodySettingsChanges_; }
  static uint64_t bodySettingsChanges() { return bodySettingsChanges_; }

  void Step(float dt);
  void SyncPoses();
  void Clear();

  std::optional<RayHit> RayCast(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter);
  std::vector<RayHit> RayCastAll(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter);
  std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                   QueryFilter filter);
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, QueryFilter filter);
  std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, QueryFilter filter);

  Vec3 gravity() const { return gravity_; }
  void SetGravity(Vec3 g);
  void SetLayerName(int layer, std::string name);
  std::string LayerToName(int layer) const;
  int NameToLayer(std::string_view name) const;
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool LayersCollide(int a, int b) const;

  int colliderCount() const;
  int bodyCount() const;
  int64_t stepCount() const { return steps_; }
  int64_t structureSyncCount() const;
  int64_t restingBoxTestsLeftOut() const;
  int64_t solverStepsLeftOut() const;

  struct Impl;

 private:
  PhysicsWorld();
  std::unique_ptr<Impl> impl_;
  Vec3 gravity_{0, -9.81f, 0};
  uint32_t ignore_[Physics::kLayerCount] = {};
  std::string layerNames_[Physics::kLayerCount];
  uint32_t serial_ = 0;
  int64_t steps_ = 0;
  inline static uint64_t settingsChanges_ = 0;
  inline static uint64_t bodySettingsChanges_ = 0;
};

}  // namespace platform
