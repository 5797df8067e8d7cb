/*
 * Puts a sprite from item, or one handed in, on the object's renderer; where both kinds are
 * present, the plain changes and Clear prefer the SpriteRenderer to the Image. The sized variants
 * also adjust the rect or the scale from the old and new sprite sizes, so they read the old sprite
 * before replacing it. The loop is a named call that schedules itself again after each step, with
 * its position kept in count.
 */
#include "fx/SpriteChooser.h"

#include <string>

#include "data/Debug.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace game {

using platform::Image;
using platform::SpriteRenderer;

namespace {
constexpr const char* kLoopCall = "loopSprite";

// The sign is tested first, since a negative id cast to size_t would become a huge number.
bool InRange(int32_t id, size_t n) { return id >= 0 && static_cast<size_t>(id) < n; }
}  // namespace

void SpriteChooser::OnCreate() {
  if (object().Get<SpriteRenderer>()) {
    casheSize_3D = transform().localScale();
  } else if (object().Get<Image>()) {
    if (auto* rect = object().Get<platform::UiRect>()) casheSize_2D = rect->size();
  }
}

Image* SpriteChooser::CachedImage() {
  if (!theImage) theImage = object().Get<Image>();
  return theImage.get();
}

SpriteRenderer* SpriteChooser::GetSpriteRenderer() const { return object().Get<SpriteRenderer>(); }

void SpriteChooser::LogIdError(int32_t id) const {
  Debug::LogError("The ID is not available! Item length = " + std::to_string(item.size()) +
                  " ,you are calling : " + std::to_string(id) + " ,object name : " + object().name());
}

void SpriteChooser::ChangeSprite(int32_t id) {
  if (!InRange(id, item.size())) {
    LogIdError(id);
    return;
  }
  if (SpriteRenderer* r = GetSpriteRenderer()) {
    r->SetSprite(item[static_cast<size_t>(id)]);
  } else if (Image* image = object().Get<Image>()) {
    image->SetSprite(item[static_cast<size_t>(id)]);
  } else {
    Debug::LogError(object().name() + " has neither an Image nor a SpriteRenderer");
  }
}

// The range check is on the ID field, not on the sprite: an empty item list refuses the change at
// the default ID 0. An Image also takes the sprite's native size, which the overload by index does
// not do.
void SpriteChooser::ChangeSprite(const SpritePtr& sprite) {
  if (!(ID < getLength())) {
    LogIdError(ID);
    return;
  }
  if (SpriteRenderer* r = GetSpriteRenderer()) {
    r->SetSprite(sprite);
  } else if (Image* image = object().Get<Image>()) {
    image->SetSprite(sprite);
    image->SetNativeSize();
  } else {
    Debug::LogError(object().name() + " has neither an Image nor a SpriteRenderer");
  }
}

void SpriteChooser::ChangeWithSize2D(Image& image, const SpritePtr& sprite) {
  SpritePtr old = image.sprite();
  image.SetSprite(sprite);
  // Without an old or a new size there is nothing to scale by.
  if (!old || !sprite || old->size.x <= 0 || old->size.y <= 0) return;
  auto* rect = image.object().Get<platform::UiRect>();
  if (!rect) return;
  platform::Vec2 size = rect->size();
  // The rect grows with the sprite: a 200 by 100 rect going from a 100 by 50 sprite to a 50 by 50
  // one becomes 100 by 100.
  rect->SetSize({size.x * (sprite->size.x / old->size.x), size.y * (sprite->size.y / old->size.y)});
}

void SpriteChooser::ChangeSpriteWithSize_2D(int32_t id) {
  if (!InRange(id, item.size())) {
    Debug::LogError("No This Image");
    return;
  }
  ChangeSpriteWithSize_2D(item[static_cast<size_t>(id)]);
}

void SpriteChooser::ChangeSpriteWithSize_2D(const SpritePtr& sprite) {
  if (Image* image = CachedImage()) ChangeWithSize2D(*image, sprite);
}

void SpriteChooser::ChangeSpriteWithSize_3D(int32_t id) {
  if (!InRange(id, item.size())) {
    LogIdError(id);
    return;
  }
  ChangeSpriteWithSize_3D(item[static_cast<size_t>(id)]);
}

void SpriteChooser::ChangeSpriteWithSize_3D(const SpritePtr& sprite) { ChangeSpriteWithSize_3D(sprite, object()); }

// Works the opposite way to the 2D variant: the scale changes inversely to the sprite size, so the
// shown size stays the same. Scale 2 with an old width of 100 and a new one of 50 becomes 4. The z
// scale is always set to 1.
void SpriteChooser::ChangeSpriteWithSize_3D(const SpritePtr& sprite, platform::SceneObject& target) {
  SpriteRenderer* r = target.Get<SpriteRenderer>();
  if (!r) return;
  SpritePtr old = r->sprite();
  r->SetSprite(sprite);
  if (!old || !sprite || sprite->size.x <= 0 || sprite->size.y <= 0) return;
  platform::Vec3 s = target.transform().localScale();
  target.transform().SetLocalScale(
      {s.x * old->size.x / sprite->size.x, s.y * old->size.y / sprite->size.y, 1.0f});
}

void SpriteChooser::Clear() {
  if (SpriteRenderer* r = GetSpriteRenderer()) {
    r->SetSprite(nullptr);
  } else if (Image* image = object().Get<Image>()) {
    image->SetSprite(nullptr);
  }
}

SpriteChooser::SpritePtr SpriteChooser::GetSprite(int32_t id) const {
  return InRange(id, item.size()) ? item[static_cast<size_t>(id)] : nullptr;
}

// The first change comes after p seconds, not at once. Cancelling the pending call first keeps a
// restart from running two loops, and count is not reset, so the cycle goes on where it stopped.
void SpriteChooser::LoopSprite(float p) {
  CachedImage();
  if (!SPR) SPR = GetSpriteRenderer();
  period = p;
  Unschedule(kLoopCall);
  Schedule(kLoopCall, period, [this] { LoopStep(); });
}

void SpriteChooser::LoopStep() {
  if (item.empty()) {
    Debug::LogError("SpriteChooser on " + object().name() + " has no sprite to loop");
    // Returning without scheduling ends the loop; LoopSprite has to be called again once there are
    // sprites.
    return;
  }
  // Both count and item are public and may have changed since the last step, so the index is
  // checked again before use.
  if (count < 0 || count >= getLength()) count = 0;
  const SpritePtr& s = item[static_cast<size_t>(count)];
  if (Image* image = theImage.get()) image->SetSprite(s);
  if (SpriteRenderer* r = SPR.get()) r->SetSprite(s);
  ++count;
  if (count >= getLength()) count = 0;
  Schedule(kLoopCall, period, [this] { LoopStep(); });
}

void SpriteChooser::CancelLoop() { Unschedule(kLoopCall); }

}  // namespace game
