/*
 * Rebuilds the label list on each press, so later additions are caught, then writes the font name.
 */
#include "city/screens/ChangeTextFontManager.h"

#include "platform/core/SceneObject.h"

namespace game {

void ChangeTextFontManager::ChangeFontButton() {
  texts = object().GetAllInChildren<platform::Label>(true);
  if (font.empty()) return;
  for (auto* text : texts) text->fontName = font;
}

}  // namespace game
