/*
 * Both change methods enable the image first, so they also undo an earlier CloseSprite.
 * CloseSprite keeps the sprite and only disables the image, while CleanSprite drops the sprite and
 * leaves the enabled state alone.
 */
#include "fx/SpriteSwitcher.h"

#include "fx/SpriteChooser.h"
#include "platform/core/SceneObject.h"

namespace game {

platform::Image* SpriteSwitcher::GetImage() {
  if (!theImage) theImage = object().Get<platform::Image>();
  return theImage.get();
}

void SpriteSwitcher::ChangeSprite(const std::shared_ptr<platform::Sprite>& s) {
  if (platform::Image* image = GetImage()) {
    image->SetEnabled(true);
    image->SetSprite(s);
  }
}

void SpriteSwitcher::ChangeSpriteWithSize(const std::shared_ptr<platform::Sprite>& s) {
  if (platform::Image* image = GetImage()) {
    image->SetEnabled(true);
    // Scaling needs the old sprite's size, so after CleanSprite the new sprite appears in the
    // unchanged rect.
    SpriteChooser::ChangeWithSize2D(*image, s);
  }
}

void SpriteSwitcher::CloseSprite() {
  if (platform::Image* image = GetImage()) image->SetEnabled(false);
}

void SpriteSwitcher::CleanSprite() {
  if (platform::Image* image = GetImage()) image->SetSprite(nullptr);
}

}  // namespace game
