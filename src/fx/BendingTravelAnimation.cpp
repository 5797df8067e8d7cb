/*
 * Moves the box by recomputing its position each frame from start, target and elapsed game time,
 * not by adding steps. StartAnimation stores the start and enables updates; OnUpdate flies until
 * the box is within 0.1 of the target or the target is gone, then counts frame time up to 0.2 s
 * and calls Reset.
 */
#include "fx/BendingTravelAnimation.h"

#include <cmath>
#include <numbers>

#include "platform/base/Math.h"
#include "platform/base/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace game {

void BendingTravelAnimation::StartAnimation(platform::Vec3 start, platform::Transform& target, float timeToTravel) {
  _timeToTravel = timeToTravel;
  _disableCount = 0.0f;
  transform().SetPosition(start);
  object().SetActive(true);
  _isDone = false;
  _startPoint = start;
  _endPoint = target;
  _timeStamp = platform::Time::now;
  // The bend is along world x only, between -1 and 2, so successive boxes take different paths.
  _bending = {platform::Random::FloatRange(-1.0f, 2.0f), 0.0f, 0.0f};
  SetEnabled(true);
}

void BendingTravelAnimation::Reset() {
  // Hiding the object can bring on OnDeactivate, which calls Reset again; the flag ends that inner
  // call.
  if (resetting_) return;
  resetting_ = true;
  _isDone = true;
  transform().SetLocalScale({1, 1, 1});
  SetEnabled(false);
  object().SetActive(false);
  resetting_ = false;
}

void BendingTravelAnimation::OnDeactivate() {
  _isDone = true;
  Reset();
}

void BendingTravelAnimation::OnUpdate() {
  if (_isDone) {
    _disableCount += platform::Time::delta;
    if (_disableCount >= 0.2f) Reset();
    return;
  }
  platform::Transform* target = _endPoint.get();
  if (!target) {
    // The target went with its scene: nothing left to fly to.
    _isDone = true;
    return;
  }
  const platform::Vec3 end = target->position();
  if (platform::Vec3::Distance(transform().position(), end) <= 0.1f) {
    _isDone = true;
    return;
  }
  const float t = (platform::Time::now - _timeStamp) / _timeToTravel;
  const float c = platform::Math::Clamp01(t);
  // The sine is 0 at both ends and 1 halfway, so the path still meets start and target: with
  // _bending.x = 2, the box is 2 units aside at c = 0.5.
  const float bend = std::sin(std::numbers::pi_v<float> * c);
  transform().SetPosition(platform::Vec3::Lerp(_startPoint, end, c) + _bending * bend);
  const float s = 1.0f - 0.5f * t;
  transform().SetLocalScale({s, s, s});
}

}  // namespace game
