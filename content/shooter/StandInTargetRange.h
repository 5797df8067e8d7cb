#pragma once
// Stands in for the stage actors' side of a fight until they land: the
// player's bullets are resolved against the run's alive enemy NPCs (a
// bullet hits the nearest target whose body its line passes within reach
// of, spread can miss), a target whose life runs out falls and reports a
// kill to the run, and targets in range shoot back at the player.
#include <cstdint>
#include <map>

#include "platform/core/Component.h"

namespace content {

class StandInStage;

class StandInTargetRange : public platform::Component {
 public:
  static constexpr float kBodyRadius = 0.7f;
  static constexpr float kBodyHeight = 1.0f;  // the body's centre above its feet
  static constexpr float kShotRange = 35.0f;
  static constexpr float kShotEvery = 1.5f;
  static constexpr float kBulletReach = 150.0f;

  StandInStage* stage = nullptr;

  void OnUpdate() override;
  // A target's life left (its NPC index in the run); full before its first hit.
  float LifeOf(int32_t npc) const;
  int64_t hits() const { return hits_; }
  int64_t misses() const { return misses_; }

 private:
  void ResolveBullets();
  void ShootBack();
  std::map<int32_t, float> life_;
  std::map<int32_t, float> shotTimer_;
  int64_t hits_ = 0, misses_ = 0;
};

}  // namespace content
