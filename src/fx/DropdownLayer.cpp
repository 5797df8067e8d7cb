/*
 * Only sortingOrder reaches the canvas; layerName is just recorded in appliedLayer, and only when
 * a canvas exists.
 */
#include "fx/DropdownLayer.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiCanvas.h"

namespace game {

void DropdownLayer::OnCreate() {
  auto* canvas = object().Get<platform::UiCanvas>();
  if (!canvas) return;
  appliedLayer = layerName;
  canvas->SetSortOrder(sortingOrder);
}

}  // namespace game
