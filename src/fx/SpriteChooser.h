#pragma once
// Shows one of a set of sprites on its object's UI image or sprite renderer,
// by index, optionally following or keeping the shown size, or cycles
// through them on a timer (the named call "loopSprite").
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Vec2.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace game {

class SpriteChooser : public platform::Component {
 public:
  using SpritePtr = std::shared_ptr<platform::Sprite>;

  std::vector<SpritePtr> item = std::vector<SpritePtr>(5);
  int32_t ID = 0;
  platform::Vec2 casheSize_2D;
  platform::Vec3 casheSize_3D;
  platform::Ref<platform::Image> theImage;
  platform::Ref<platform::SpriteRenderer> SPR;
  float period = 1.0f;
  int32_t count = 0;

  void OnCreate() override;

  void ChangeSprite(int32_t ID);
  void ChangeSprite(const SpritePtr& sprite);
  void ChangeSpriteWithSize_2D(int32_t ID);
  void ChangeSpriteWithSize_2D(const SpritePtr& sprite);
  void ChangeSpriteWithSize_3D(int32_t ID);
  void ChangeSpriteWithSize_3D(const SpritePtr& sprite);
  static void ChangeSpriteWithSize_3D(const SpritePtr& sprite, platform::SceneObject& target);
  void Clear();
  int32_t getLength() const { return static_cast<int32_t>(item.size()); }
  platform::SpriteRenderer* GetSpriteRenderer() const;
  SpritePtr GetSprite(int32_t ID) const;
  void LoopSprite(float period);
  void CancelLoop();

  // The size-following change on a UI image (shared with SpriteSwitcher):
  // the image keeps its proportion to the sprite's pixel size.
  static void ChangeWithSize2D(platform::Image& image, const SpritePtr& sprite);

 private:
  platform::Image* CachedImage();
  void LoopStep();
  void LogIdError(int32_t id) const;
};

}  // namespace game
