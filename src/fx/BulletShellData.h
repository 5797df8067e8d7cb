#pragma once
// An ejected shell casing: thrown by physics, it rests at ground height
// (y = 0.1) and hides itself 1.5 s later, which frees it for the pool.
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Body.h"

namespace game {

class BulletShellData : public platform::Component {
 public:
  static constexpr float kGroundY = 0.1f;

  platform::Ref<platform::Body> rBody;
  bool _isDone = false;

  // Activates and throws the casing; angles are Euler degrees.
  void StartBulletShell(platform::Vec3 direction, platform::Vec3 angles);
  void DisableShell();
  void OnUpdate() override;
};

}  // namespace game
