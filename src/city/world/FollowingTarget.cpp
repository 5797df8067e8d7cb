/*
 * Each frame closes a share of the remaining gap while the camera follows: at 0.25, a gap of 8
 * becomes 6, then 4.5.
 */
#include "city/world/FollowingTarget.h"

#include "city/world/SmoothCamera.h"

namespace game {

void FollowingTarget::OnUpdate() {
  SmoothCamera* camera = SmoothCamera::instance.get();
  platform::SceneObject* goal = target.get();
  if (!camera || !camera->isFollow || !goal) return;
  platform::Transform& t = object().transform();
  const platform::Vec3 to = goal->transform().position();
  t.SetPosition(t.position() + (to - t.position()) * speed);
}

}  // namespace game
