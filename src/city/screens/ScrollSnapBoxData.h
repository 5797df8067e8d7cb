#pragma once
// One box of a snapping carousel: its rectangle, the turning point of its
// model and the model's renderers (skinned for buddies, plain for cars).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/UiRect.h"

namespace game {

class ScrollSnapBoxData : public platform::Component {
 public:
  platform::Ref<platform::SkinnedMeshRenderer> skinMesh;
  platform::Ref<platform::MeshRenderer> mesh;
  platform::Ref<platform::UiRect> rectTransform;
  platform::Ref<platform::SceneObject> rotatePoint;
};

}  // namespace game
