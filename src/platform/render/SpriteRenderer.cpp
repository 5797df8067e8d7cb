/*
 * Turns a sprite's pixels into scene units, 250 pixels giving 2.5, and tints the base renderer's
 * colour.
 */
#include "platform/render/SpriteRenderer.h"

namespace platform {

Bounds SpriteRenderer::localBounds() const {
  if (!sprite_) return Bounds{};
  return Bounds(Vec3{}, Vec3{sprite_->size.x / kPixelsPerUnit, sprite_->size.y / kPixelsPerUnit, 0.0f});
}

Color SpriteRenderer::drawColor() const { return Renderer::drawColor() * color_; }

}  // namespace platform
