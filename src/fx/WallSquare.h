#pragma once
// A scene-authoring helper: sizes and places four particle walls around a
// square area whenever its values are validated. It does nothing while the
// game runs.
#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class WallSquare : public platform::Component {
 public:
  float height = 10.0f;
  float widthX = 10.0f;
  float widthY = 10.0f;
  // Stored as the channels 0, 55, 255, 60 on a 0-255 scale.
  platform::Color Color{0.0f, 55.0f / 255.0f, 1.0f, 60.0f / 255.0f};
  platform::Ref<platform::SceneObject> Wall_X1;
  platform::Ref<platform::SceneObject> Wall_X2;
  platform::Ref<platform::SceneObject> Wall_Y1;
  platform::Ref<platform::SceneObject> Wall_Y2;
  float height_base = 10.0f;
  float widthX_base = 10.0f;
  float widthY_base = 10.0f;

  // The editor's validation hook.
  void OnValidate();
};

}  // namespace game
