/*
 * Builds the talent screen's tree of objects in code and hands each part to the handler on its
 * root through that handler's fields. The registered template is a small lambda that calls the
 * builder with the parent it is given. The builder goes from the closed group through the slot
 * buttons and the grid of list boxes to the markers and the detail panel. Taps travel the other
 * way: the buttons' callbacks call back into the screen or, for a list box, into that box's own
 * data component.
 */
#include "TalentViewContent.h"

#include <string>

#include "UiBuild.h"
#include "city/screens/TalentResetHandler.h"
#include "city/screens/TalentViewHandler.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Assets.h"
#include "platform/ui/UiRect.h"

namespace content {
namespace {

using platform::Ref;
using platform::SceneObject;

// The list holds a box for every row the table can have.
constexpr int32_t kListBoxes = 16;

}  // namespace

game::TalentViewHandler& BuildTalentView(SceneObject& parent) {
  SceneObject& root = UiObject("TalentView", parent, {0, 0}, kScreenPanel);
  auto& screen = root.Add<game::TalentViewHandler>();
  SceneObject& group = UiObject("Group", root, {0, 0}, kScreenPanel);
  // The handler sits on the root and not on this group, so closing the screen leaves the handler's
  // own object active.
  group.SetActive(false);
  screen.group = Ref<SceneObject>(group);
  screen.frame = Ref<platform::UiRect>(UiObject("Frame", group, {0, 0}, {720, 0}).Get<platform::UiRect>());
  for (int32_t i = 0; i < game::TalentViewHandler::kSlots; ++i) {
    SceneObject& slot =
        ButtonOf("Slot" + std::to_string(i), group, screen, [i](auto& s) { s.SelectTalentButton(i); });
    // The slots stand in a row: indices 0, 1 and 2 land at x = -200, 0 and 200.
    slot.Get<platform::UiRect>()->SetAnchoredPosition({-200.0f + 200.0f * static_cast<float>(i), 450});
    auto& box = slot.Add<game::BaseBoxData>();
    box.baseIndex = i;
    box.baseImage = Picture("Icon", slot);
    SceneObject& flash = UiObject("Flash", slot, {0, 0}, {120, 120});
    flash.Add<game::TalentResetHandler>();
    box.baseImage_2 = Ref<platform::Image>(flash.Add<platform::Image>());
    // Hidden by alpha and not by switching the object off, so the reset handler on the same object
    // stays active.
    box.baseImage_2->SetAlpha(0);
    box.baseImage_3 = Picture("Frame", slot);
    box.baseImage_4 = Picture("Box", slot);
    box.baseText = Text("Name", slot);
    box.baseText_2 = Text("Cooldown", slot);
    screen.talents[static_cast<size_t>(i)] = Ref<game::BaseBoxData>(box);
  }
  SceneObject& list = UiObject("List", group, {0, -100}, {680, 700});
  // Four boxes a row, 170 apart, which leaves gaps of 20 between boxes of 150. Box 5 has column 1
  // and row 1, so it lands at (-85, 80); the last, box 15, lands at (255, -260).
  for (int32_t i = 0; i < kListBoxes; ++i) {
    const float x = -255.0f + 170.0f * static_cast<float>(i % 4);
    const float y = 250.0f - 170.0f * static_cast<float>(i / 4);
    SceneObject& holder = UiObject("BoxHolder" + std::to_string(i), list, {x, y}, {150, 150});
    SceneObject& o = UiObject("Box", holder, {0, 0}, {150, 150});
    auto& box = o.Add<game::TalentViewBoxData>();
    // The click callback keeps a reference and tests it before the call, so a tap does nothing
    // once the box data is gone.
    Ref<game::TalentViewBoxData> ref(box);
    o.Add<platform::Button>().onClick.Subscribe(o, [ref] {
      if (ref) ref->SelectButton();
    });
    box.talentFrame = Ref<platform::Image>(o.Add<platform::Image>());
    box.talentIcon = Picture("Icon", o);
    box.coldDownText = Text("Cooldown", o);
    box.selectedPosition = Ref<SceneObject>(UiObject("SelectedPosition", o, {0, 0}, {1, 1}));
    SceneObject& lock = UiObject("Lock", o, {0, 0}, {150, 150});
    box.blockGroup = Ref<SceneObject>(lock);
    box.unlockLevel = Text("UnlockLevel", lock);
    SceneObject& badge = UiObject("New", o, {50, 50}, {40, 40});
    auto& clips = badge.Add<platform::ClipPlayer>();
    clips.playOnCreate = false;
    clips.AddClip("newIcon", 1.0f, true);
    box.newAnimator = Ref<platform::ClipPlayer>(clips);
    box.SelectedGroup = Ref<SceneObject>(UiObject("InSlot", o, {0, 0}, {150, 150}));
    // Appended in loop order, so a box's index in the list is also its place in the grid.
    screen.boxes.emplace_back(box);
    // The holder is switched off, not the box, so the box's own active flag stays as built and
    // showing the holder is enough to bring it back.
    holder.SetActive(false);
  }
  screen.selectedBoxImageTop = Ref<SceneObject>(UiObject("SelectedTop", group, {0, 0}, {130, 130}));
  screen.selectedBoxImageBottom = Ref<SceneObject>(UiObject("SelectedBottom", group, {0, 0}, {160, 160}));
  SceneObject& detail = UiObject("Detail", group, {0, -520}, {680, 160});
  screen.nameText = Text("Name", detail);
  screen.description = Text("Description", detail);
  screen.talentIcon = Picture("TypeIcon", detail);
  // In the top corner, clear of the talent list, which grows over the middle.
  SceneObject& close = TappableButton("Close", group, screen, [](auto& s) { s.CloseMenuButton(); }, {300, 520});
  screen.closeButton = Ref<platform::Button>(*close.Get<platform::Button>());
  return screen;
}

void RegisterTalentViewContent() {
  RegisterScreenTemplate(std::string(kTalentViewTemplate), [](SceneObject& r) { BuildTalentView(r); });
}

}  // namespace content
