#pragma once
// An agent that walks its object over the navigation mesh. Agents move in
// FramePhase::PostUpdate, in the order they were enabled, so the same scene
// and inputs give the same positions frame by frame.
//
// Each frame the agent: places itself on the mesh if it is not on it (a new
// mesh, a first frame); follows a transform that game code moved, sliding
// along the mesh so it never leaves it; then walks the corners of its path at
// up to `speed`, changing speed by at most `acceleration` per second (and
// braking towards the end when autoBraking is on), and turns its object
// towards where it walks at `angularSpeed` degrees per second. It stops at
// stoppingDistance from the end; at the end itself the path is done.
// updatePosition/updateRotation off: the agent still walks, but leaves the
// object's position or rotation alone.
#include <cstdint>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/nav/NavPath.h"
#include "platform/nav/NavQuery.h"

namespace platform {

// Kept for content and game code; agents do not steer around each other.
enum class ObstacleAvoidance { None, LowQuality, MedQuality, GoodQuality, HighQuality };

class NavAgent : public Component {
 public:
  struct Def {
    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;
    int32_t areaMask = -1;
    bool autoBraking = true;
    bool updatePosition = true;
    bool updateRotation = true;
  };

  NavAgent() = default;
  // A copy keeps the settings; it has no path and places itself anew.
  NavAgent(const NavAgent& o);
  void Set(const Def& def);

  // Plans a path from where the agent stands. False when the agent is not
  // enabled or there is no path; when the agent is not on a mesh yet, the
  // destination waits (pathPending) until it is.
  bool SetDestination(Vec3 target);
  // Where the agent is going: the path's end once planned, else the target asked.
  Vec3 destination() const { return destination_; }
  bool pathPending() const { return pending_; }
  bool hasPath() const { return !path_.corners.empty(); }
  // Along the remaining corners; 0 with no path.
  float remainingDistance() const;
  const NavPath& path() const { return path_; }
  // Follows the given corners (for instance from NavMesh::FindPath).
  bool SetPath(const NavPath& path);
  void ResetPath();

  bool isStopped() const { return stopped_; }
  void SetStopped(bool stopped) { stopped_ = stopped; }
  void Stop() { stopped_ = true; }
  void Resume() { stopped_ = false; }

  // Metres per second over the last frame; setting it sets the current speed.
  Vec3 velocity() const { return velocity_; }
  void SetVelocity(Vec3 v);
  // Where the agent wants to go at its speed: towards the next corner.
  Vec3 desiredVelocity() const;
  Vec3 steeringTarget() const;
  // The agent's own position on the mesh (the object sits baseOffset above).
  Vec3 nextPosition() const { return location_.point; }

  // Moves to the nearest mesh point at once, dropping the path.
  bool Warp(Vec3 position);
  bool isOnNavMesh() const { return static_cast<bool>(location_); }

  float speed() const { return def_.speed; }
  void SetSpeed(float s) { def_.speed = s < 0 ? 0 : s; }
  float acceleration() const { return def_.acceleration; }
  void SetAcceleration(float a) { def_.acceleration = a < 0 ? 0 : a; }
  float angularSpeed() const { return def_.angularSpeed; }
  void SetAngularSpeed(float a) { def_.angularSpeed = a < 0 ? 0 : a; }
  float stoppingDistance() const { return def_.stoppingDistance; }
  void SetStoppingDistance(float d) { def_.stoppingDistance = d < 0 ? 0 : d; }
  float radius() const { return def_.radius; }
  void SetRadius(float r) { def_.radius = r < 0 ? 0 : r; }
  float height() const { return def_.height; }
  void SetHeight(float h) { def_.height = h < 0 ? 0 : h; }
  float baseOffset() const { return def_.baseOffset; }
  void SetBaseOffset(float o) { def_.baseOffset = o; }
  int32_t areaMask() const { return def_.areaMask; }
  void SetAreaMask(int32_t m) { def_.areaMask = m; }
  bool autoBraking() const { return def_.autoBraking; }
  void SetAutoBraking(bool b) { def_.autoBraking = b; }
  bool updatePosition() const { return def_.updatePosition; }
  void SetUpdatePosition(bool u);
  bool updateRotation() const { return def_.updateRotation; }
  void SetUpdateRotation(bool u) { def_.updateRotation = u; }
  ObstacleAvoidance obstacleAvoidance() const { return avoidance_; }
  void SetObstacleAvoidance(ObstacleAvoidance a) { avoidance_ = a; }

  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroyed() override;

  // One frame of movement (the navigation system calls it).
  void Advance(float dt);

 private:
  bool Place(Vec3 near);
  bool Plan(Vec3 target);
  void Write();
  Vec3 SearchExtents() const;

  Def def_;
  ObstacleAvoidance avoidance_ = ObstacleAvoidance::HighQuality;
  NavLocation location_;
  uint32_t meshVersion_ = 0;
  NavPath path_;
  size_t next_ = 0;  // index of the next corner to reach
  Vec3 destination_{};
  bool pending_ = false;
  bool stopped_ = false;
  float currentSpeed_ = 0;
  Vec3 velocity_{};
  Vec3 written_{};
  bool hasWritten_ = false;
  bool registered_ = false;
};

}  // namespace platform
