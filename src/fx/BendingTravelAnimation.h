#pragma once
// Flies a count-up box from a start point to a target node along a bent
// line, shrinking it on the way, and hides it 0.2 s of frame time after it
// arrives. The target's position is read every frame, so a moving target is
// followed.
#include <cstdint>

#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace game {

class BendingTravelAnimation : public platform::Component {
 public:
  platform::Vec3 _startPoint{0, 0, 0};
  platform::Ref<platform::Transform> _endPoint;
  bool _isDone = true;
  int32_t _value = 0;  // used by no operation
  float _disableCount = 0.0f;
  float _timeStamp = 0.0f;
  float _timeToTravel = 0.5f;
  platform::Vec3 _bending{-1, 0, 0};

  void StartAnimation(platform::Vec3 start, platform::Transform& target, float timeToTravel);
  void StartAnimation(platform::Vec3 start, platform::Transform& target) { StartAnimation(start, target, 0.5f); }
  // Ends everything at once: done, scale 1, disabled, object hidden.
  void Reset();

  void OnUpdate() override;
  void OnDeactivate() override;

 private:
  bool resetting_ = false;
};

}  // namespace game
