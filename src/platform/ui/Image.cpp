/*
 * Copies the sprite's size onto the object's UiRect, if it has one.
 */
#include "platform/ui/Image.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace platform {

void Image::SetNativeSize() {
  if (!sprite_) return;
  if (auto* r = object().Get<UiRect>()) r->SetSize(sprite_->size);
}

}  // namespace platform
