#pragma once
// A light: type, colour, intensity and range. Switched on and off through
// the component's enabled flag.
#include "platform/base/Color.h"
#include "platform/core/Component.h"

namespace platform {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::white();
  float intensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 30.0f;
};

}  // namespace platform
