// The tower's panels and casino games show their state by the HUD's sprites.
#include "BuildingsFixture.h"
#include "city/CharacterContent.h"
#include "city/buildings/casino/SicBoGameHandler.h"
#include "city/buildings/casino/SlotMachineHandler.h"
#include "city/buildings/casino/SpinDrawHandler.h"
#include "city/buildings/tower/TowerViewCharacterInfoHandler.h"
#include "city/buildings/tower/TowerViewCreateRoomHandler.h"
#include "city/fx/CityFxContent.h"
#include "city/screens/ScreensContent.h"
#include "city/world/HumanBodyNode.h"
#include "platform/core/Transform.h"
#include "city/screens/InterfaceManager.h"
#include "data/ResourcePaths.h"
#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "profile/UserItemEquipment.h"
#include "rules/EquipmentGeneratorManager.h"
#include "rules/UnitValue.h"

namespace game::testing {
namespace {

// Checks that the tower's panels and casino games pick the right sprite, text or mesh for their
// state. Each test drives a handler through the methods its buttons use, then reads what ended up
// on the images, labels or figures. Pictures are compared by sprite name, so a renamed asset fails
// here as surely as a wrong choice does. The sprites are registered in the set-up, before a test
// body first asks for the view.
class HudSprites : public Buildings {
 protected:
  void SetUp() override {
    Buildings::SetUp();
    content::RegisterCityFxContent();
    content::RegisterCityScreenSprites();
  }
  static std::string Name(const platform::Ref<platform::Image>& image) {
    return image && image->sprite() ? image->sprite()->name : "<none>";
  }
};

TEST_F(HudSprites, RoomTabsShowWhichIsOpen) {
  BuyFloors(1);
  auto& rooms = *View().createRoomHandler;
  rooms.StartButton(0);
  rooms.SwitchButton(1);
  ASSERT_GE(rooms.switchButtons.size(), 2u);
  EXPECT_EQ(Name(rooms.switchButtons[1]), "frame_a");
  EXPECT_EQ(Name(rooms.switchButtonIcons[1]), "TowerBuildingIcon_1");
  EXPECT_EQ(Name(rooms.switchButtons[0]), "frame_gray");
  // The closed tab differs in two ways: a grey frame and an icon with the "_Off" ending. The open
  // tab's icon has the plain name.
  EXPECT_EQ(Name(rooms.switchButtonIcons[0]), "TowerBuildingIcon_0_Off");
}

TEST_F(HudSprites, ChipButtonsAndChipsOfSicBo) {
  Money(5000);
  auto& sicBo = *View().sicBoGameHandler;
  sicBo.OpenButton();
  sicBo.SwitchSelectedCoinButton(1);
  EXPECT_EQ(Name(sicBo.selectCoinButtons[1]), "Button_yellow");
  EXPECT_EQ(Name(sicBo.selectCoinButtons[0]), "Button_gray");
  EXPECT_EQ(Name(sicBo.selectCoinButtons[2]), "Button_gray");
  sicBo.SelectInvestBox(0);
  // back() on an empty vector is undefined, so the test has to stop here if the bet made no chip.
  ASSERT_FALSE(sicBo.chips.empty());
  platform::SceneObject& chip = *sicBo.chips.back();
  ASSERT_NE(chip.Get<platform::Image>(), nullptr);
  ASSERT_NE(chip.Get<platform::Image>()->sprite(), nullptr);
  EXPECT_EQ(chip.Get<platform::Image>()->sprite()->name, "chip_500");
}

// Each chip flies from the start point onto its box, landing a little off its
// centre; a clear hides the chips and the next bets take them up again.
TEST_F(HudSprites, SicBoChipsFlyOntoTheirBoxAndComeFromAPool) {
  // The bets below are 500, 100 and 1000, at most 1600 together, so money never decides the
  // outcome.
  Money(5000);
  auto& sicBo = *View().sicBoGameHandler;
  sicBo.OpenButton();
  sicBo.SwitchSelectedCoinButton(1);
  sicBo.SelectInvestBox(2);
  ASSERT_EQ(sicBo.chips.size(), 1u);
  platform::SceneObject& first = *sicBo.chips[0];
  EXPECT_TRUE(first.activeSelf());
  EXPECT_EQ(first.transform().parent(), &sicBo.chipGroup->transform());
  ASSERT_NE(first.Get<platform::Image>()->sprite(), nullptr);
  EXPECT_EQ(first.Get<platform::Image>()->sprite()->name, "chip_500");
  // No time has passed since the bet, so the chip must still lie on the start point.
  platform::Vec3 start = first.transform().position() - sicBo.chipStartPoint->transform().position();
  EXPECT_NEAR(start.x, 0.0f, 1e-3f);
  EXPECT_NEAR(start.y, 0.0f, 1e-3f);
  // After 0.6 seconds the flight has to be over, and the chip rests within the scatter around box
  // 2.
  Step(0.6f);
  platform::Vec3 off = first.transform().position() - sicBo.investButtons[2]->transform().position();
  EXPECT_GE(off.y, -0.2f - 1e-3f);  // up by -0.2 to 0.3
  EXPECT_LE(off.y, 0.3f + 1e-3f);
  // The horizontal scatter is mirrored: off.x itself runs from -0.3 to 0.2, which is why it is
  // negated before the same limits are used. The extra 1e-3 is room for float rounding.
  EXPECT_GE(-off.x, -0.2f - 1e-3f);  // left by -0.2 to 0.3
  EXPECT_LE(-off.x, 0.3f + 1e-3f);

  sicBo.SwitchSelectedCoinButton(0);
  sicBo.SelectInvestBox(0);  // the only chip is in use: a second one is made
  ASSERT_EQ(sicBo.chips.size(), 2u);
  EXPECT_EQ(sicBo.chips[1]->Get<platform::Image>()->sprite()->name, "chip_100");
  sicBo.CleanButton();
  for (auto& c : sicBo.chips) EXPECT_FALSE(c->activeSelf());
  sicBo.SwitchSelectedCoinButton(2);
  sicBo.SelectInvestBox(1);
  ASSERT_EQ(sicBo.chips.size(), 2u);  // the first hidden chip is taken up again
  EXPECT_TRUE(sicBo.chips[0]->activeSelf());
  EXPECT_FALSE(sicBo.chips[1]->activeSelf());
  // A reused chip must get a new picture: chip 0 was a 500 and now stands for the 1000 coin.
  EXPECT_EQ(sicBo.chips[0]->Get<platform::Image>()->sprite()->name, "chip_1000");
}

TEST_F(HudSprites, SlotBetButtons) {
  auto& slot = *View().slotMachineHandler;
  slot.SwitchSelectedCoinButton(2);
  ASSERT_GE(slot.selectCoinButtons.size(), 3u);
  EXPECT_EQ(Name(slot.selectCoinButtons[2]), "Button_yellow");
  EXPECT_EQ(Name(slot.selectCoinButtons[0]), "Button_gray");
  // A running reel's stop button is lit; pressed, it greys.
  Money(1000);
  slot.OpenButton();
  slot.StartButton();
  // The stop buttons below mean something only while the reels run, so a start that was refused
  // ends the test.
  ASSERT_FALSE(slot._isDone);
  EXPECT_EQ(Name(slot.machineBoxes[0]->stopButton), "Button_yellow");
  slot.machineBoxes[0]->StopAnimation();
  EXPECT_EQ(Name(slot.machineBoxes[0]->stopButton), "Button_gray");
  // Stopping one reel must leave its neighbour's button lit.
  EXPECT_EQ(Name(slot.machineBoxes[1]->stopButton), "Button_yellow");
}

TEST_F(HudSprites, TheWheelsJackpotPictureFollowsTheWeekday) {
  auto& wheel = content::BuildSpinWheel(platform::SceneObject::Create("hud"));
  struct Case {
    int day;  // of January 2026: the 4th is a Sunday
    const char* picture;
    const char* stars;
  };
  // The days are Sunday, Monday, Tuesday, Thursday and Saturday. Sunday is the odd one, with coins
  // and no stars; the other four show equipment with six stars.
  for (Case c : {Case{4, "Coin", "0stars"}, Case{5, "gun_0", "6stars"}, Case{6, "Mask", "6stars"},
                 Case{8, "Bag", "6stars"}, Case{10, "gun_3", "6stars"}}) {
    // The clock is moved before the redraw, because Refresh chooses the picture from the current
    // day. One wheel serves all cases, so each redraw must also replace the previous day's
    // picture.
    clock->Set(platform::DateTime(2026, 1, c.day, 12, 0, 0));
    wheel.Refresh();
    EXPECT_EQ(Name(wheel.jackpotItemIcon), c.picture) << c.day;
    EXPECT_EQ(Name(wheel.jackpotStars), c.stars) << c.day;
  }
}

// Every quality the item generator makes (up to 8 on the late floors) has
// its stars icon and its treasure box model.
TEST_F(HudSprites, EveryItemQualityHasItsStarsAndItsTreasureBox) {
  // The count is taken as a baseline and compared at the end, so earlier errors do not matter but
  // a lookup that logs one fails the test.
  const int64_t errors = platform::Log::Count(platform::LogLevel::Error);
  int32_t best = 0;
  for (int32_t floor : {1, 63, 100, 300}) {
    const auto weights = EquipmentGeneratorManager::QualityWeights(floor);
    // The index in the weights is the quality, so nine weights mean a best quality of 8. The cast
    // comes before the subtraction: an empty list then gives -1, not a huge unsigned number.
    best = std::max(best, static_cast<int32_t>(weights.size()) - 1);
  }
  // This pins the range the loop covers. If the generator's best quality changes, the test stops
  // here, and the icons and boxes must be matched to the new range.
  ASSERT_EQ(best, 8);
  for (int32_t q = 1; q <= best; ++q) {
    auto stars = InterfaceManager::getStarsIcon(q);
    ASSERT_TRUE(stars) << q;
    EXPECT_EQ(stars->name, std::to_string(q) + "stars");
    EXPECT_TRUE(platform::Assets::Load<platform::SceneObject>(ResourcePaths::kTreasureItemBox + std::to_string(q))) << q;
  }
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), errors);
}

TEST_F(HudSprites, CharacterInfoShowsThePlayersCombatStats) {
  Battle();
  HumanController& player = *BattleManager::instance->player;
  // The player gets its values before the panel opens, since StartButton is what writes the texts.
  player.InitPlayer(500, 1500, 40, 30, 5, 50, 1, 7);
  auto& info = *View().characterInfoHandler;
  info.StartButton();
  // The first four expectations ask the player for its current values and so hold for whatever
  // those are; the last two are fixed figures.
  EXPECT_EQ(info.attackText->text(), "t3001: " + UnitValue(player.currentAttack()).value());
  EXPECT_EQ(info.defenseText->text(), "t3002: " + UnitValue(player.currentDefense()).value());
  EXPECT_EQ(info.talentDamageText->text(), "t3003: " + UnitValue(player.currentTalentDamage()).value());
  EXPECT_EQ(info.criticalRateText->text(), "t6005: " + std::to_string(player.currentCriticalRate()) + " %");
  EXPECT_EQ(info.criticalDamageText->text(), "t6006: 150 %");
  EXPECT_EQ(info.dodgeRateText->text(), "t6004: 7 %");
}

TEST_F(HudSprites, TheTowerAndTheCharacterPanelDressThePlayersFigure) {
  content::RegisterCharacterTemplates();
  GameData::localCurrentMask()->setIndex(4);
  GameData::localCurrentBag()->setIndex(2);
  auto mesh = [](const HumanBodyNode& rig, HumanEquipmentType t) {
    auto* slot = rig.slot(t);
    return slot && slot->sharedMesh() ? slot->sharedMesh()->name : std::string("<none>");
  };
  View().Refresh();
  ASSERT_TRUE(View().playerModel);
  EXPECT_EQ(mesh(*View().playerModel, HumanEquipmentType::Mask), "4");
  EXPECT_EQ(mesh(*View().playerModel, HumanEquipmentType::Bag), "2");
  // The mask changes after the tower was drawn and the tower is not refreshed. The panel has its
  // own figure, which must read the profile again when it opens.
  GameData::localCurrentMask()->setIndex(6);
  auto& info = *View().characterInfoHandler;
  info.StartButton();
  EXPECT_EQ(mesh(*info.humanBody, HumanEquipmentType::Mask), "6");
}

}  // namespace
}  // namespace game::testing
