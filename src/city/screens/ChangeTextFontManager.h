#pragma once
// A tool: sets one font on every text below this object.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Label.h"

namespace game {

class ChangeTextFontManager : public platform::Component {
 public:
  // Collects every text below, inactive ones too; sets the font when one is set.
  void ChangeFontButton();
  void ClearButton() { texts.clear(); }

  std::string font;
  std::vector<platform::Label*> texts;
};

}  // namespace game
