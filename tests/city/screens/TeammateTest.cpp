/*
 * Plays the teammate screen through its button handlers and reads back labels, pictures, tips and
 * coins. The fixture wires a bare screen by hand, with a detail panel and a selector of twenty
 * boxes, while the last test uses the screen that the content builder makes. Seats, owned buddies,
 * car and coins are static state, so a test sets what it needs before it opens the screen. Picking
 * a box fills the viewed seat and brings up the detail panel; removing the buddy brings the
 * selector back.
 */
#include "ScreensFixture.h"
#include "city/CharacterContent.h"
#include "city/screens/ScreensContent.h"
#include "platform/physics/Physics.h"
#include "city/screens/TeammateViewHandler.h"
#include "data/UserSetting.h"
#include "profile/UserBuddy.h"
#include "rules/Formula.h"
#include "rules/UnitValue.h"

namespace game::testing {
namespace {

class Teammates : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    GameLanguageManager::languageMap[1052] = "Level up";
    GameLanguageManager::languageMap[5012] = "No seat";
    for (int32_t g = 0; g < 4; ++g) GameLanguageManager::languageMap[100001 + g] = "gun";
    screen = &Make<TeammateViewHandler>("teammates");
    screen->group = &platform::SceneObject::Create("teamGroup");
    screen->group->SetActive(false);
    screen->maxBuddyCountText = Make<platform::Label>("count");
    screen->noneInfo = &platform::SceneObject::Create("none");
    screen->notEnoughInfo = &platform::SceneObject::Create("notEnough");
    auto& detail = Make<TeammateViewDetailData>("detail");
    detail.buddyLevel = Make<platform::Label>("level");
    detail.levelupCostText = Make<platform::Label>("cost");
    detail.attackText = Make<platform::Label>("attack");
    detail.levelUpButton = Make<platform::Image>("levelUp");
    detail.baseBar = Make<platform::UiRect>("baseBar");
    detail.extraBar = Make<platform::UiRect>("extraBar");
    screen->detailInfo = detail;
    auto& selector = Make<TeammateViewSelectBuddyHandler>("selector");
    selector.group = &platform::SceneObject::Create("selectorGroup");
    selector.selectBuddyText = Make<platform::Label>("pick");
    selector.noAnyBuddyText = Make<platform::Label>("none");
    for (int i = 0; i < 20; ++i) {
      auto& parent = platform::SceneObject::Create("boxParent");
      auto& box = platform::SceneObject::Create("box", &parent).Add<TeammateViewBoxData>();
      box.level = Make<platform::Label>("boxLevel");
      selector.boxes.emplace_back(box);
    }
    screen->selectBuddyHandler = selector;
    for (auto& tip : screen->viewLevelUpTips) {
      tip = &platform::SceneObject::Create("tip");
      tip->SetActive(false);
    }
    GameLanguageManager::languageMap[2] = "x";
  }
  // Takes the first car row with exactly this many seats. FAIL ends only this helper, so after a
  // miss the test runs on with the car it had.
  static void Car(int32_t seats) {
    for (const auto& [id, row] : GameDatabase::carMap)
      if (row->getSeatSize() == seats) {
        GameData::setLocalCurrentCar(id);
        return;
      }
    FAIL() << "no car with " << seats << " seats";
  }
  static void Own(int32_t id, int32_t level = 1) {
    GameData::localBuddyMap->at(id)->setHasUnlocked(true);
    GameData::localBuddyMap->at(id)->setLevel(level);
  }
  // Sets the balance to c, whatever it was, by adding the difference: with 4 coins held, Coins(5)
  // adds 1 and Coins(0) adds -4.
  static void Coins(int64_t c) {
    GameData::displayCoin = c;  // AddCoin rechecks the tips against both
    GameData::AddCoin(c - GameData::coin());
  }
  static int32_t Level(int32_t id) { return GameData::localBuddyMap->at(id)->getLevel(); }
  // Ids of the boxes switched on, in box order. Hidden boxes are passed over before data is read,
  // so a box without a buddy is not dereferenced.
  std::vector<int32_t> Listed() const {
    std::vector<int32_t> ids;
    for (auto& box : screen->selectBuddyHandler->boxes)
      if (box->object().activeSelf()) ids.push_back(box->data->getId());
    return ids;
  }
  TeammateViewHandler* screen = nullptr;
};

TEST_F(Teammates, ALevelCostsTheFormulaAndTheHandlerKeepsTheCap) {
  Car(3);
  Own(3);
  TeammateViewHandler::Seat(0, 3);
  screen->OpenMenuButton();
  auto& detail = *screen->detailInfo;
  EXPECT_EQ(detail.buddyLevel->text(), "Lv.1 / 100");
  EXPECT_EQ(detail.levelupCostText->text(), UnitValue(int64_t{5}).value());

  Coins(4);  // one short
  detail.LevelUpBuddyButton();
  EXPECT_EQ(Level(3), 1);
  EXPECT_EQ(GameData::coin(), 4);
  Coins(5);  // exactly the price
  detail.LevelUpBuddyButton();
  EXPECT_EQ(Level(3), 2);
  EXPECT_EQ(GameData::coin(), 0);
  EXPECT_EQ(GameData::displayCoin, 0);
  EXPECT_EQ(detail.buddyLevel->text(), "Lv.2 / 100");
  EXPECT_EQ(detail.levelupCostText->text(), UnitValue(int64_t{15}).value());

  // The price belongs to the level being left: 15 leads from 2 to 3, and 100000 from 99 to 100,
  // the sum handed out below.
  const std::pair<int32_t, int64_t> prices[] = {{1, 5}, {2, 15}, {3, 32}, {9, 316}, {99, 100000}};
  for (auto [level, price] : prices) EXPECT_EQ(Formula::getUpBuddyLevelCoinCount(level), price) << level;

  Own(3, 99);
  Coins(100000);
  detail.LevelUpBuddyButton();
  EXPECT_EQ(Level(3), 100);
  EXPECT_FALSE(detail.levelUpButton->object().activeSelf());
  Coins(1000000);
  // The button is hidden by now; the handler is called directly to show that it checks the cap
  // itself.
  detail.LevelUpBuddyButton();  // past the cap: refused, nothing paid
  EXPECT_EQ(Level(3), 100);
  EXPECT_EQ(GameData::coin(), 1000000);
}

TEST_F(Teammates, AOneSeatCarKeepsTheViewAndCountsOneSeat) {
  Car(1);
  Own(3);
  Own(4);
  TeammateViewHandler::Seat(0, 3);
  TeammateViewHandler::Seat(2, 4);  // left from a bigger car
  screen->OpenMenuButton();
  // Seat 2 holds a buddy, but a one-seat car has no such seat, so only seat 0 is counted: 1/1 and
  // not 2/1.
  EXPECT_EQ(screen->maxBuddyCountText->text(), "1/1");
  screen->SwitchViewButton(1);
  EXPECT_EQ(screen->currentView, 0);
  // The buddy in seat 2 still counts as seated: not listed.
  TeammateViewHandler::Seat(0, -1);
  // Selecting the view already open redraws it. Buddies 3 and 4 are owned, but 4 is still held by
  // seat 2, which leaves 3 as the sole offer.
  screen->SwitchViewButton(0);
  EXPECT_TRUE(screen->noneInfo->activeSelf());
  EXPECT_TRUE(screen->selectBuddyHandler->object().activeSelf());
  EXPECT_EQ(Listed(), std::vector<int32_t>{3});
}

TEST_F(Teammates, PickRemoveAndAnEmptySelector) {
  Car(3);
  Own(3);
  screen->OpenMenuButton();  // seat 0 empty: the selector opens
  EXPECT_EQ(Listed(), std::vector<int32_t>{3});
  EXPECT_TRUE(screen->selectBuddyHandler->selectBuddyText->object().activeSelf());
  // Box 0 holds buddy 3, the one entry listed. Picking it fills the viewed seat, closes the
  // selector and opens the detail panel in one call.
  screen->selectBuddyHandler->boxes[0]->SelectButton();
  EXPECT_EQ(TeammateViewHandler::Seated(0), 3);
  EXPECT_FALSE(screen->selectBuddyHandler->object().activeSelf());
  EXPECT_TRUE(screen->detailInfo->object().activeSelf());
  EXPECT_EQ(screen->maxBuddyCountText->text(), "1/3");

  screen->SwitchViewButton(1);  // nobody left to pick
  EXPECT_TRUE(Listed().empty());
  EXPECT_TRUE(screen->selectBuddyHandler->noAnyBuddyText->object().activeSelf());
  EXPECT_FALSE(screen->selectBuddyHandler->selectBuddyText->object().activeSelf());

  // RemoveButton works on the viewed seat, so the view goes back to seat 0 first. An emptied seat
  // reads -1, and its buddy can be picked again.
  screen->SwitchViewButton(0);
  screen->detailInfo->RemoveButton();
  EXPECT_EQ(TeammateViewHandler::Seated(0), -1);
  EXPECT_EQ(Listed(), std::vector<int32_t>{3});
}

TEST_F(Teammates, AttackCountsFromTheLastShownBuddyAndBarsGrow) {
  Car(3);
  Own(3);
  Own(4, 11);
  TeammateViewHandler::Seat(0, 3);
  TeammateViewHandler::Seat(1, 4);
  screen->OpenMenuButton();
  // Lets the count from the opening finish, so _attack rests on buddy 3's base value before the
  // switch.
  Frames(30);
  auto& detail = *screen->detailInfo;
  const auto base3 = static_cast<int32_t>(Formula::getBuddyClass(3).baseAttack);
  const auto base4 = static_cast<int32_t>(Formula::getBuddyClass(4).baseAttack);
  EXPECT_EQ(detail._attack, base3);
  screen->SwitchViewButton(1);
  Frames(1);
  // One frame after the switch the number must lie between both bases, as it runs from the value
  // last shown and not from zero. min and max keep the check valid whichever buddy is stronger.
  EXPECT_GE(detail._attack, std::min(base3, base4));
  EXPECT_LE(detail._attack, std::max(base3, base4));
  Frames(30);
  // Level 11 shows an extra of 10. The bars have separate scales: base attack fills 164 units at
  // 450, the extra fills 36 at 100, so 10 gives 3.6.
  EXPECT_EQ(detail.attackText->text(), std::to_string(base4) + " + 10");
  EXPECT_NEAR(detail.baseBar->sizeDelta().x, 164.0f * static_cast<float>(GameDatabase::buddyMap.at(4)->getBaseAttack()) / 450.0f,
              0.01f);
  EXPECT_NEAR(detail.extraBar->sizeDelta().x, 36.0f * 10.0f / 100.0f, 0.01f);
}

TEST_F(Teammates, TipsSkipTheViewedSeatUntilTheScreenCloses) {
  Car(3);
  Own(3);
  Own(4);
  TeammateViewHandler::Seat(0, 3);
  TeammateViewHandler::Seat(1, 4);
  auto& hudTip = platform::SceneObject::Create("hudTip");
  hudTip.SetActive(false);
  screen->levelUpTip = &hudTip;
  GameData::setLocalTutorialIndex(15);
  Coins(5);
  EXPECT_FALSE(screen->viewLevelUpTips[0]->activeSelf());  // seat 0 is the viewed one
  EXPECT_TRUE(screen->viewLevelUpTips[1]->activeSelf());
  EXPECT_TRUE(hudTip.activeSelf());
  screen->OpenMenuButton();
  screen->SwitchViewButton(1);
  EXPECT_FALSE(screen->viewLevelUpTips[1]->activeSelf());
  Coins(6);
  EXPECT_FALSE(screen->viewLevelUpTips[1]->activeSelf());  // suppressed while open
  EXPECT_FALSE(screen->viewLevelUpTips[0]->activeSelf());  // viewed before: suppressed too
  screen->CloseMenuButton();
  Frames(10);
  EXPECT_FALSE(screen->group->activeSelf());
  Coins(7);
  EXPECT_TRUE(screen->viewLevelUpTips[0]->activeSelf());
}

// The screen as the city scene holds it, with its pictures and models.
TEST_F(Teammates, TheSceneScreenShowsSeatIconsStarsGunAndTheTurningModel) {
  content::RegisterCityFxContent();
  content::RegisterCharacterTemplates();
  Hud();
  TeammateViewHandler& real = content::BuildTeammateView(platform::SceneObject::Create("canvas"));
  // A missing picture or sprite yields an empty string, so it fails as a name mismatch and not as
  // a null access.
  const auto name = [](const platform::Ref<platform::Image>& i) { return i && i->sprite() ? i->sprite()->name : ""; };
  Car(2);
  Own(3);
  Own(5);
  // Gives the three icons three cases in a two-seat car: seat 0 taken, seat 1 free, seat 2 not
  // there.
  TeammateViewHandler::Seat(0, 3);
  Coins(0);
  real.OpenMenuButton();
  EXPECT_EQ(name(real.supBottonteammateIcon[0]), "buddy_3");
  EXPECT_EQ(name(real.supBottonteammateIcon[1]), "Teammate_addbuddy");
  EXPECT_EQ(name(real.supBottonteammateIcon[2]), "Teammate_noSeat");
  auto& detail = *real.detailInfo;
  const BuddyDatabase& row3 = *GameDatabase::buddyMap.at(3);
  EXPECT_EQ(name(detail.starIcon), std::to_string(row3.getQuality()) + "stars");
  EXPECT_EQ(name(detail.gunTypeIcon), "gun_" + std::to_string(row3.getGunType()));
  EXPECT_EQ(name(detail.levelUpButton), "Button_gray");
  Coins(5);
  real.RefreshCurrentViewButton();
  EXPECT_EQ(name(detail.levelUpButton), "Button_yellow");
  ASSERT_TRUE(detail.model);
  // Kept as a Ref and not a raw pointer: it turns false once the object is destroyed, which is
  // read at the end.
  const platform::Ref<platform::SceneObject> first = detail.model;
  EXPECT_EQ(first->transform().parent(), &detail.rotatePoint->transform());
  EXPECT_EQ(first->layer(), platform::Physics::NameToLayer(TeammateViewDetailData::kModelLayer));
  EXPECT_NEAR(first->transform().localEulerAngles().y, 180.0f, 1e-3f);
  real.SwitchViewButton(0);  // the same buddy keeps its model
  EXPECT_EQ(detail.model.get(), first.get());

  // The empty seat opens the selector with the owned buddy's icon and stars.
  real.SwitchViewButton(1);
  auto& pick = *real.selectBuddyHandler->boxes[0];
  ASSERT_TRUE(pick.object().activeSelf());
  ASSERT_EQ(pick.data->getId(), 5);
  EXPECT_EQ(name(pick.teammateIcon), "buddy_5");
  EXPECT_EQ(name(pick.starIcon), std::to_string(GameDatabase::buddyMap.at(5)->getQuality()) + "stars");
  // Seats buddy 5 in seat 1 and shows it, which replaces the model. The frame that follows lets
  // the old model's destruction take effect before first is read.
  pick.SelectButton();
  EXPECT_EQ(name(real.supBottonteammateIcon[1]), "buddy_5");
  EXPECT_EQ(detail._tempModelId, 5);
  Frames(1);
  EXPECT_FALSE(first);  // the other buddy's model is gone
  ASSERT_TRUE(detail.model);
}

}  // namespace
}  // namespace game::testing
