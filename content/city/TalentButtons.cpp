/*
 * Builds the three talent buttons under the HUD root and stores each in the HUD's slot of the same
 * number.
 */
#include "city/TalentButtons.h"

#include <string>

#include "UiBuild.h"
#include "city/screens/InterfaceManager.h"
#include "city/world/TalentButtonData.h"

namespace content {

void AddTalentButtons(platform::SceneObject& hudRoot, game::InterfaceManager& hud) {
  for (int32_t i = 0; i < 3; ++i) {
    // Slots 0, 1 and 2 stand at x -120, 0 and 120, 20 apart at this width.
    auto& o = UiObject("TalentButton" + std::to_string(i), hudRoot, {-120.0f + 120.0f * static_cast<float>(i), -500},
                       {100, 100});
    auto& b = o.Add<game::TalentButtonData>();
    b.index = i;
    b.talentFrame = o.Add<platform::Image>();
    b.talentIcon = Picture("Icon", o);
    b.blockImage = Picture("Block", o);
    b.blockImage->SetFillAmount(0);
    b.frameEffect = Picture("Flash", o);
    b.frameEffect->SetColor({1, 1, 1, 0});
    b.timeText = Text("Time", o);
    b.nameText = Text("Name", o);
    // The click holds a Ref, tested on each tap, rather than a bare reference.
    platform::Ref<game::TalentButtonData> ref(b);
    auto& button = o.Add<platform::Button>();
    button.onClick.Subscribe(o, [ref] {
      if (ref) ref->SelectButton();
    });
    b.talentButton = button;
    hud.talentButtons[static_cast<size_t>(i)] = b;
  }
}

}  // namespace content
