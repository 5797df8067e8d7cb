/*
 * Puts a pooled box back to its starting look before use, skipping whichever of its references is
 * unset.
 */
#include "fx/TextEffectBoxData.h"

#include "platform/core/SceneObject.h"

namespace game {

void TextEffectBoxData::Reset() {
  if (platform::Image* icon = image.get()) {
    icon->object().SetActive(true);
    icon->SetEnabled(true);
  }
  if (platform::UiRect* r = rect.get()) r->SetLocalScale({1, 1, 1});
  if (platform::Label* t = text.get()) t->fontSize = kFontSize;
}

}  // namespace game
