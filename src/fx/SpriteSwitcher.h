#pragma once
// Shows a sprite handed to it on its object's UI image, optionally following
// the sprite's size, and hides or clears that image.
#include <memory>

#include "platform/base/Vec2.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/ui/Image.h"

namespace game {

class SpriteSwitcher : public platform::Component {
 public:
  platform::Vec2 casheSize_2D;  // declared, never set
  platform::Vec3 casheSize_3D;  // declared, never set
  platform::Ref<platform::Image> theImage;

  void ChangeSprite(const std::shared_ptr<platform::Sprite>& s);
  void ChangeSpriteWithSize(const std::shared_ptr<platform::Sprite>& s);
  void CloseSprite();
  void CleanSprite();
  // The own image, looked up again whenever the cached one is gone.
  platform::Image* GetImage();
};

}  // namespace game
