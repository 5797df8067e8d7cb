#pragma once
// Spins its object about the vertical at 100 degrees a second, holding the
// x and z angles it started with.
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"

namespace game {

class Rotate : public platform::Component {
 public:
  platform::Vec3 angle;
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace game
