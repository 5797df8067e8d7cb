// The talent screen: which talent goes into which slot, the lock covers and
// "new" badges of the list, and its opening and closing.
#include <gtest/gtest.h>

#include <vector>

#include "ScreensFixture.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/TalentViewContent.h"
#include "city/screens/TalentViewHandler.h"
#include "city/screens/TopUIViewType.h"
#include "city/world/TalentButtonData.h"
#include "data/UserSetting.h"
#include "profile/UserUnlockItem.h"

namespace game::testing {
namespace {

// Works on the view built from its template, with the HUD beside it. Slot and IsNew read the
// profile, while Box and Flash read the screen, so a test can compare what is stored with what is
// shown.
class TalentScreen : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    GameLanguageManager::languageMap[2010] = "CD";
    // The shared set-up names the talents but not their descriptions, so those are added before
    // the view is built.
    for (const auto& [id, row] : GameDatabase::talentMap) Name(row->getDescription());
    Hud();
    screen = &content::BuildTalentView(platform::SceneObject::Create("canvas"));
  }
  static int32_t Slot(int32_t s) { return GameData::localCurrentTalentIndexMap->at(s)->getIntValue(); }
  static bool IsNew(int32_t id) { return GameData::localTalentMap->at(id)->getIsNew(); }
  // Adds the difference to the present level, so Level(6) at level 5 adds one.
  static void Level(int32_t level) { GameData::TestAddLevel(level - GameData::level()); }
  // The list is indexed by talent id, which relies on ids that start at 0 and boxes in the same
  // order.
  TalentViewBoxData& Box(int32_t id) { return *screen->boxes[static_cast<size_t>(id)]; }
  // Reads the slot that currentView names at the moment of the call, so the result follows a
  // change of the edited slot.
  float Flash() const { return screen->talents[static_cast<size_t>(screen->currentView)]->baseImage_2->color().a; }

  TalentViewHandler* screen = nullptr;
};

TEST_F(TalentScreen, ANewProfileOpensWithTalentsZeroOneTwo) {
  screen->OpenMenuButton();
  for (int32_t s = 0; s < 3; ++s) {
    EXPECT_EQ(Slot(s), s);
    // Talent names start at id 500001, so talent 1 is expected as "name500002".
    EXPECT_EQ(screen->talents[static_cast<size_t>(s)]->baseText->text(), "name" + std::to_string(500001 + s));
  }
  // The slot puts the "CD" text in front of the cooldown, while the list box below shows the bare
  // number.
  EXPECT_EQ(screen->talents[1]->baseText_2->text(), "CD: 8");
  EXPECT_EQ(screen->nameText->text(), "name500001");  // slot 0's own talent
  EXPECT_EQ(Box(0).coldDownText->text(), "5");
  // Talents held by another slot than the edited one carry the mark.
  EXPECT_FALSE(Box(0).SelectedGroup->activeSelf());
  EXPECT_TRUE(Box(1).SelectedGroup->activeSelf());
  EXPECT_TRUE(Box(2).SelectedGroup->activeSelf());
}

TEST_F(TalentScreen, ATalentOfAnotherSlotIsShownAndFlashedButNeverMoves) {
  screen->OpenMenuButton();
  Frames(10);
  Box(2).SelectButton();
  EXPECT_EQ(screen->nameText->text(), "name500003");
  // Neither slot changes: a talent already in use is not moved, swapped or held twice.
  EXPECT_EQ(Slot(0), 0);
  EXPECT_EQ(Slot(2), 2);
  Frames(2);
  // Two frames after the tap the flash is still strong; about half a second later it must be gone
  // completely.
  EXPECT_GT(Flash(), 0.5f);
  Frames(30);
  EXPECT_FLOAT_EQ(Flash(), 0);
}

TEST_F(TalentScreen, TappingTheSlotsOwnTalentChangesNothingButItsNewFlag) {
  GameData::localTalentMap->at(1)->setIsNew(true);
  screen->OpenMenuButton();
  // Slot 1 holds talent 1 in a new profile, so the tap below hits the edited slot's own talent.
  screen->SelectTalentButton(1);
  Frames(5);
  Box(1).SelectButton();
  Frames(2);
  // Checked as soon after the tap as in the test above, where the flash is over 0.5 at this point.
  EXPECT_FLOAT_EQ(Flash(), 0);
  EXPECT_EQ(Slot(1), 1);
  EXPECT_FALSE(IsNew(1));
}

TEST_F(TalentScreen, ATalentUnlocksAtItsLevel) {
  // Talent 3 unlocks at level 6.
  Level(5);
  screen->OpenMenuButton();
  ASSERT_TRUE(Box(3).blockGroup->activeSelf());
  EXPECT_EQ(Box(3).unlockLevel->text(), "Lv.6");
  EXPECT_FALSE(Box(3).newAnimator->object().activeSelf());  // a locked talent never shows its badge
  Box(3).SelectButton();
  EXPECT_EQ(screen->nameText->text(), "name500004");  // shown,
  EXPECT_EQ(Slot(0), 0);                               // but not taken,
  EXPECT_TRUE(IsNew(3));                               // and still new
  // The level rises while the screen is closed, and the lock cover is expected to be gone at the
  // next opening.
  screen->CloseMenuButton();
  Frames(10);
  Level(6);
  screen->OpenMenuButton();
  EXPECT_FALSE(Box(3).blockGroup->activeSelf());
  Box(3).SelectButton();
  // Level 6 itself is enough, so the limit is inclusive. The same tap that only showed the talent
  // before now stores it in slot 0.
  EXPECT_EQ(Slot(0), 3);
  EXPECT_FALSE(IsNew(3));
  EXPECT_TRUE(Box(3).newAnimator->object().activeSelf());  // the badge stays until the next opening
  EXPECT_TRUE(Box(3).newAnimator->IsPlaying("newIcon"));
  // Talent 0 has lost its slot to talent 3, and no other slot holds it, so it carries no mark.
  EXPECT_FALSE(Box(0).SelectedGroup->activeSelf());
  // The selection frame is a single object that moves by changing its parent to the tapped box.
  EXPECT_EQ(screen->selectedBoxImageBottom->transform().parent(), &Box(3).selectedPosition->transform());
  screen->CloseMenuButton();
  Frames(10);
  screen->OpenMenuButton();
  EXPECT_FALSE(Box(3).newAnimator->object().activeSelf());
  EXPECT_FALSE(Box(4).newAnimator->object().activeSelf());  // locked at level 6
}

TEST_F(TalentScreen, TheBattleButtonsRedrawFromTheSlots) {
  // A second HUD next to the one from set-up; the local name hides the fixture's field. The redraw
  // has to reach the button held by this later one.
  auto& hud = platform::SceneObject::Create("hud").Add<InterfaceManager>();
  auto& o = platform::SceneObject::Create("talent0");
  auto& button = o.Add<TalentButtonData>();
  button.nameText = platform::SceneObject::Create("name", &o).Add<platform::Label>();
  hud.talentButtons[0] = button;
  // High enough for talent 4, which is still locked at level 6.
  Level(9);
  screen->OpenMenuButton();
  Box(4).SelectButton();
  // No frame is stepped after the tap, so picking a talent redraws the battle button within the
  // same call.
  EXPECT_EQ(button.nameText->text(), "name500005");
  EXPECT_EQ(button.talentIndex(), 4);
}

TEST_F(TalentScreen, TheHudHandsOutItsTalentButtonsBySlot) {
  auto& o = platform::SceneObject::Create("talent1");
  auto& button = o.Add<TalentButtonData>();
  Hud().talentButtons[1] = button;
  EXPECT_EQ(Hud().TalentButton(1), &button);
  EXPECT_EQ(Hud().TalentButton(2), nullptr);  // a slot the scene left empty
  // Indexes below and above the range give null, just like an empty slot, so callers have one case
  // to test for.
  EXPECT_EQ(Hud().TalentButton(-1), nullptr);
  EXPECT_EQ(Hud().TalentButton(7), nullptr);
}

TEST_F(TalentScreen, OpeningSlidesInOrTakesAnOpenScreensPlace) {
  screen->OpenMenuButton();
  EXPECT_TRUE(screen->isOpen());
  EXPECT_TRUE(Hud().emptyScreenButton->activeSelf());
  Frames(10);
  EXPECT_FLOAT_EQ(CameraEdge(), 0.5f);
  EXPECT_FLOAT_EQ(screen->frame->sizeDelta().y, TalentViewHandler::kFrameHeight);
  // Again while open: only the other top screens close; it stays open.
  SettingsGroup().SetActive(true);
  screen->OpenMenuButton();
  EXPECT_FALSE(SettingsGroup().activeSelf());
  // A full second, long enough for a closing slide to finish if the second opening had started
  // one.
  Frames(60);
  EXPECT_TRUE(screen->isOpen());
  screen->CloseMenuButton();
  EXPECT_TRUE(screen->isOpen());  // until the slide ends
  Frames(10);
  EXPECT_FALSE(screen->isOpen());
  EXPECT_FLOAT_EQ(CameraEdge(), 0);
  EXPECT_FALSE(Hud().emptyScreenButton->activeSelf());
  // With another top screen open it shows at full height at once.
  SettingsGroup().SetActive(true);
  screen->OpenMenuButton();
  EXPECT_TRUE(screen->isOpen());
  EXPECT_FLOAT_EQ(screen->frame->sizeDelta().y, TalentViewHandler::kFrameHeight);
  Frames(10);
  // Still 0 after ten frames, where sliding in had raised the edge to 0.5: taking over an open
  // screen leaves the camera alone.
  EXPECT_FLOAT_EQ(CameraEdge(), 0);
}

TEST_F(TalentScreen, TheEditedSlotIsKeptAcrossOpenings) {
  screen->OpenMenuButton();
  screen->SelectTalentButton(2);
  screen->SelectTalentButton(7);  // no such slot: ignored
  screen->CloseMenuButton();
  Frames(10);
  screen->OpenMenuButton();
  EXPECT_EQ(screen->currentView, 2);
  // The marker hangs on slot 2 as well, so the reopened view is drawn for that slot and does not
  // merely remember its number.
  EXPECT_EQ(screen->selectedBoxImageTop->transform().parent(), &screen->talents[2]->baseImage->transform());
}

}  // namespace
}  // namespace game::testing
