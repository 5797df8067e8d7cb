/*
 * Resizes the UiRect on the image's object to the sprite's size, if both exist.
 */
#include "platform/Image.h"

#include "platform/SceneObject.h"
#include "platform/UiRect.h"

namespace platform {

void Image::SetNativeSize() {
  if (!sprite_) return;
  if (auto* r = object().Get<UiRect>()) r->SetSize(sprite_->size);
}

}  // namespace platform
