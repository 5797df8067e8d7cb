#pragma once
// Post-processing of one camera, switched on and off as a whole through the
// component's enabled flag. The effect stack itself is content (a profile
// name and named strengths); headless nothing is applied to pictures.
#include <map>
#include <string>

#include "platform/core/Component.h"

namespace platform {

class Camera;

class PostEffects : public Component {
 public:
  std::string profile;
  std::map<std::string, float> settings;  // e.g. "Bloom" -> 0.5

  // On when enabled on an active object.
  bool isOn() const { return isActiveAndEnabled(); }
  // The post-processing on the camera's object, or null.
  static PostEffects* Of(const Camera& camera);
};

}  // namespace platform
