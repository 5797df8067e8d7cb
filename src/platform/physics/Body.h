#pragma once
// A rigid body. Its object's colliders (and those of children without a body
// of their own) move with it. Dynamic bodies are moved by the solver at each
// fixed step and write their pose back to the transform; a transform moved
// by game code between steps teleports the body. Kinematic bodies follow
// their transform (or MovePosition/MoveRotation) and push dynamic ones; their
// velocity is measured from the pose change over the step.
//
// Units: metres, seconds, kilograms; angular velocity in radians per second.
#include <cstdint>

#include "platform/base/Quat.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"

namespace platform {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes frozen in world space.
struct BodyConstraints {
  static constexpr uint32_t None = 0;
  static constexpr uint32_t FreezePositionX = 1u << 1;
  static constexpr uint32_t FreezePositionY = 1u << 2;
  static constexpr uint32_t FreezePositionZ = 1u << 3;
  static constexpr uint32_t FreezeRotationX = 1u << 4;
  static constexpr uint32_t FreezeRotationY = 1u << 5;
  static constexpr uint32_t FreezeRotationZ = 1u << 6;
  static constexpr uint32_t FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
  static constexpr uint32_t FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
  static constexpr uint32_t FreezeAll = FreezePosition | FreezeRotation;
};

class Body : public Component {
 public:
  struct Def {
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    uint32_t constraints = BodyConstraints::None;
    Vec3 velocity{};
  };

  Body() = default;
  // A copy keeps the settings and velocities, not its place in the world.
  Body(const Body& o);
  void Set(const Def& def);

  float mass() const { return mass_; }
  void SetMass(float m);
  bool isKinematic() const { return kinematic_; }
  void SetKinematic(bool k);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool g);
  // Linear drag: velocity shrinks by drag × dt of itself each step.
  float drag() const { return drag_; }
  void SetDrag(float d) { drag_ = d < 0 ? 0 : d; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d) { angularDrag_ = d < 0 ? 0 : d; }
  uint32_t constraints() const { return constraints_; }
  void SetConstraints(uint32_t c);

  Vec3 velocity() const { return velocity_; }
  void SetVelocity(Vec3 v);
  Vec3 angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(Vec3 w);

  // Forces and torques act during the next fixed step; impulses and velocity
  // changes apply at once.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
  // A push away from position that fades linearly to 0 at radius (0 means no
  // fade); upwardsModifier lowers the apparent centre to lift the body.
  void AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  // Kinematic moves: the body reaches the pose during the next fixed step.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  bool IsSleeping() const { return sleeping_; }
  void Sleep();
  void WakeUp();

  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

 private:
  friend class PhysicsWorld;

  float mass_ = 1.0f;
  bool kinematic_ = false;
  bool useGravity_ = true;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  uint32_t constraints_ = BodyConstraints::None;
  Vec3 velocity_{};
  Vec3 angularVelocity_{};
  // Pending for the next step.
  Vec3 force_{}, torque_{};
  bool hasMovePosition_ = false, hasMoveRotation_ = false;
  Vec3 movePosition_{};
  Quat moveRotation_{};
  bool sleeping_ = false;
  bool sleepRequest_ = false, wakeRequest_ = false;
  uint32_t settingsVersion_ = 0;
  int32_t slot_ = -1;
};

}  // namespace platform
