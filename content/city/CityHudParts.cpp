#include "city/CityHudParts.h"

#include <string>

#include "UiBuild.h"
#include "city/screens/InterfaceManager.h"
#include "city/world/PoliceEventHandler.h"
#include "city/world/TalentButtonData.h"
#include "platform/anim/ClipPlayer.h"

namespace content {

void AddTalentButtons(platform::SceneObject& hudRoot, game::InterfaceManager& hud) {
  for (int32_t i = 0; i < 3; ++i) {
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
    platform::Ref<game::TalentButtonData> ref(b);
    auto& button = o.Add<platform::Button>();
    button.onClick.Subscribe(o, [ref] {
      if (ref) ref->SelectButton();
    });
    b.talentButton = button;
    hud.talentButtons[static_cast<size_t>(i)] = b;
  }
}

void AddPoliceWarning(platform::SceneObject& hudRoot) {
  auto& o = UiObject("PoliceEvent", hudRoot, {0, 200}, {400, 80});
  auto& warning = o.Add<game::PoliceEventHandler>();
  auto& group = UiObject("buttonGroup", o, {0, 0}, {400, 80});
  group.SetActive(false);
  warning.buttonGroup = group;
  auto& clips = group.Add<platform::ClipPlayer>();
  clips.playOnCreate = false;
  clips.AddClip("ui_policeComing", 1.5f);
  warning.warningAniamtion = clips;
}

}  // namespace content
