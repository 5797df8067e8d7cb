/*
 * Checks the car menu: what its panel shows for a car, which car is in use, and how purchases in
 * coins or diamonds are accepted or refused. Tests mostly draw the panel directly through
 * SetDetailInfo, which also moves the screen's current index, and then press the screen's buttons,
 * which act on that car. Refusals for lack of money are read from a popup toast, while successes
 * are read from the profile and the redrawn panel. Level and balances have to be set before the
 * press they are meant to influence.
 */
#include "ScreensFixture.h"
#include "city/screens/CarViewHandler.h"
#include "city/screens/PopupMessageHandler.h"
#include "profile/UserUnlockItem.h"
#include "rules/UnitValue.h"

namespace game::testing {
namespace {

class CarScreen : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    GameLanguageManager::languageMap[1008] = "Seats";
    GameLanguageManager::languageMap[1032] = "Speed";
    // The popup must exist before a purchase is refused for lack of money, since its label is
    // where Toasted() reads the message.
    popup = &Make<PopupMessageHandler>("popup");
    popup->messageText = Make<platform::Label>("toast");
    popup->frame = Make<platform::UiRect>("toastFrame");
    screen = &Make<CarViewHandler>("cars");
    screen->group = &platform::SceneObject::Create("carGroup");
    screen->group->SetActive(false);
    auto& d = Make<CarViewDetailData>("detail");
    d.newGroup = &platform::SceneObject::Create("new");
    d.carName = Make<platform::Label>("name");
    d.carBonusValue = Make<platform::Label>("bonus");
    d.seatText = Make<platform::Label>("seats");
    d.purchaseButton = &platform::SceneObject::Create("buy");
    d.costValueText = Make<platform::Label>("price");
    d.lockGroup = &platform::SceneObject::Create("lock");
    d.unlockLevelText = Make<platform::Label>("unlockLevel");
    d.speedText = Make<platform::Label>("speed");
    d.speedBar = Make<platform::Image>("speedBar");
    // Three seat icons, so a car with two seats can prove that the third one is hidden.
    for (int i = 0; i < 3; ++i) d.buddyIcon.emplace_back(Make<platform::Image>("seat"));
    d.selectedGroup = &platform::SceneObject::Create("inUse");
    d.useButton = &platform::SceneObject::Create("use");
    screen->detailData = d;
    auto& carousel = Make<ScrollSnapRect>("carousel");
    // Bare boxes are enough here, as these tests look at the index and the panel, not at models or
    // box positions.
    for (size_t i = 0; i < GameDatabase::carMap.size(); ++i) carousel.boxes.emplace_back(Make<ScrollSnapBoxData>("box"));
    screen->scrollSnapRect = carousel;
  }
  CarViewDetailData& D() const { return *screen->detailData; }
  // Returns the profile entry whether or not the car is owned; getHasUnlocked tells which. It is a
  // reference, so setters change the profile directly.
  static UserUnlockItem& Owned(int32_t id) { return *GameData::localCarMap->at(id); }
  static void Level(int32_t l) { GameData::AddLevel(l - GameData::level()); }
  // Sets an absolute balance through AddCoin, which takes a difference: going from 500 to 499 adds
  // -1. The displayed amount is set along with it so the two agree before a press.
  static void Coins(int64_t c) {
    GameData::displayCoin = c;
    GameData::AddCoin(c - GameData::coin());
  }
  static void Diamonds(int32_t d) {
    GameData::displayDiamond = d;
    GameData::AddDiamond(d - GameData::diamond());
  }
  // A car of the table that is not owned, priced in the given currency.
  static int32_t Car(int32_t costType, int32_t minUnlockLevel = 0) {
    // Takes the first match in map order, or -1 if there is none. Free cars are skipped, as a
    // price of zero leaves no balance that is one short.
    for (const auto& [id, row] : GameDatabase::carMap)
      if (row->getCostType() == costType && row->getCostValue() > 0 && !Owned(id).getHasUnlocked() &&
          row->getUnlockLevel() >= minUnlockLevel)
        return id;
    return -1;
  }
  // The toast's text, which shows once its frame has grown.
  std::string Toasted() const {
    // The frames must run before the text is read. It is copied and then cleared, so a later call
    // cannot mistake an old toast for a new one.
    Frames(15);
    std::string t = popup->messageText->text();
    popup->messageText->SetText("");
    return t;
  }
  PopupMessageHandler* popup = nullptr;
  CarViewHandler* screen = nullptr;
};

TEST_F(CarScreen, SpeedBarSeatsAndBonusTexts) {
  // The table's fastest car and one with a speed of half of it.
  const CarDatabase* full = nullptr;
  const CarDatabase* seated = nullptr;
  const CarDatabase* seatless = nullptr;
  for (const auto& [id, row] : GameDatabase::carMap) {
    // The strict comparison keeps the first of several equally fast cars. The raw pointers stay
    // valid because the table keeps its rows throughout the test.
    if (!full || row->getSpeed() > full->getSpeed()) full = row.get();
    if (row->getSeatSize() == 2 && !seated) seated = row.get();
    if (row->getSeatSize() == 0 && !seatless) seatless = row.get();
  }
  ASSERT_TRUE(full && seated);
  for (auto& [id, u] : *GameData::localCarMap) u->setHasUnlocked(true);
  D().SetDetailInfo(full->getId());
  Frames(30);
  // The bar is measured against a fixed 42, not against the table's fastest car: a speed of 21
  // would fill half of it.
  EXPECT_NEAR(D().speedBar->fillAmount(), static_cast<float>(full->getSpeed()) / 42.0f, 1e-4f);
  EXPECT_EQ(D().speedText->text(), "Speed: " + std::to_string(full->getSpeed()));
  EXPECT_EQ(D().carBonusValue->text(), "+ " + std::to_string(full->getRewardValue()) + " %");
  D().SetDetailInfo(seated->getId());
  // The call went to the panel, yet the screen's index must follow, because the use and buy
  // buttons rely on it.
  EXPECT_EQ(screen->currentIndex(), seated->getId());
  // The text stops after the colon, since the icons stand in for the number of seats.
  EXPECT_EQ(D().seatText->text(), "Seats: ");
  EXPECT_TRUE(D().buddyIcon[0]->object().activeSelf());
  EXPECT_TRUE(D().buddyIcon[1]->object().activeSelf());
  EXPECT_FALSE(D().buddyIcon[2]->object().activeSelf());
  // The table need not hold a car without seats; if it does, the label must be empty, not "Seats:
  // " with nothing after it.
  if (seatless) {
    D().SetDetailInfo(seatless->getId());
    EXPECT_EQ(D().seatText->text(), "");
    EXPECT_FALSE(D().buddyIcon[0]->object().activeSelf());
  }
}

TEST_F(CarScreen, InUseMarkAndUseButton) {
  const int32_t current = GameData::localCurrentCar();
  ASSERT_TRUE(Owned(current).getHasUnlocked());
  D().SetDetailInfo(current);
  EXPECT_TRUE(D().selectedGroup->activeSelf());
  EXPECT_FALSE(D().useButton->activeSelf());
  // Picks whichever of cars 0 and 1 is not in use, so it differs from the current car whatever the
  // profile starts with.
  const int32_t other = current == 0 ? 1 : 0;
  Owned(other).setHasUnlocked(true);
  D().SetDetailInfo(other);
  EXPECT_FALSE(D().selectedGroup->activeSelf());
  EXPECT_TRUE(D().useButton->activeSelf());
  screen->UseButton();
  EXPECT_EQ(GameData::localCurrentCar(), other);
  // The panel is not drawn again by the test, so UseButton itself must refresh the mark.
  EXPECT_TRUE(D().selectedGroup->activeSelf());
  // A car not owned cannot be chosen.
  const int32_t notOwned = Car(0) >= 0 ? Car(0) : Car(1);
  ASSERT_GE(notOwned, 0);
  D().SetDetailInfo(notOwned);
  screen->UseButton();
  // The choice made above must survive the refused press.
  EXPECT_EQ(GameData::localCurrentCar(), other);
}

TEST_F(CarScreen, PurchaseRules) {
  // An unlock level of at least 2 leaves room for a level below it that is still 1 or more.
  const int32_t id = Car(0, 2);
  ASSERT_GE(id, 0);
  const auto& row = *GameDatabase::carMap.at(id);
  const int32_t price = row.getCostValue();
  const int32_t chosen = GameData::localCurrentCar();
  // Below the unlock level: "???", the lock, and a press buys nothing.
  Level(row.getUnlockLevel() - 1);
  // The exact price is at hand, so only the level can cause the refusal.
  Coins(price);
  D().SetDetailInfo(id);
  EXPECT_EQ(D().carName->text(), "???");
  EXPECT_EQ(D().unlockLevelText->text(), "Lv." + std::to_string(row.getUnlockLevel()));
  EXPECT_TRUE(D().lockGroup->activeSelf());
  screen->PurchaseButton();
  EXPECT_FALSE(Owned(id).getHasUnlocked());
  EXPECT_EQ(GameData::coin(), price);
  Level(row.getUnlockLevel());
  // Draws the panel again after the level rises, so that the lock gives way to the price and the
  // buy button.
  D().SetDetailInfo(id);
  EXPECT_TRUE(D().purchaseButton->activeSelf());
  EXPECT_EQ(D().costValueText->text(), UnitValue(static_cast<int64_t>(price)).value());
  // One coin short: the toast, nothing bought.
  Coins(price - 1);
  screen->PurchaseButton();
  EXPECT_FALSE(Owned(id).getHasUnlocked());
  // This text stands for too few coins; the diamond test expects "t5002" in the same place.
  EXPECT_EQ(Toasted(), "t5001");
  EXPECT_EQ(GameData::coin(), price - 1);
  // Exactly enough: bought, not chosen; the panel offers the use button.
  Coins(price);
  screen->PurchaseButton();
  EXPECT_TRUE(Owned(id).getHasUnlocked());
  EXPECT_EQ(GameData::coin(), 0);
  // The displayed balance must drop together with the real one, or the player would see coins
  // already spent.
  EXPECT_EQ(GameData::displayCoin, 0);
  // Buying leaves the car in use unchanged; switching takes a separate press of the use button.
  EXPECT_EQ(GameData::localCurrentCar(), chosen);
  EXPECT_TRUE(D().useButton->activeSelf());
  // Owned already: no second charge.
  Coins(price);
  // The balance would cover a second purchase, so only the ownership check can keep it intact.
  screen->PurchaseButton();
  EXPECT_EQ(GameData::coin(), price);
}

TEST_F(CarScreen, DiamondCarsPayInDiamonds) {
  const int32_t id = Car(1);
  // Whether any car costs diamonds depends on the table, so the test is skipped, not failed, when
  // none is found.
  if (id < 0) GTEST_SKIP() << "the car table sells no car for diamonds";
  const auto& row = *GameDatabase::carMap.at(id);
  Level(row.getUnlockLevel());
  D().SetDetailInfo(id);
  Diamonds(row.getCostValue() - 1);
  // Remembered to show at the end that a diamond purchase leaves the coins alone.
  const int64_t coins = GameData::coin();
  screen->PurchaseButton();
  EXPECT_FALSE(Owned(id).getHasUnlocked());
  EXPECT_EQ(Toasted(), "t5002");
  Diamonds(row.getCostValue());
  screen->PurchaseButton();
  EXPECT_TRUE(Owned(id).getHasUnlocked());
  EXPECT_EQ(GameData::diamond(), 0);
  EXPECT_EQ(GameData::coin(), coins);
}

TEST_F(CarScreen, TheCarouselRedrawsThePanelOfTheCarItSettlesOn) {
  for (auto& [id, u] : *GameData::localCarMap) u->setHasUnlocked(true);
  auto name = [](int32_t id) { return "name" + std::to_string(GameDatabase::carMap.at(id)->getName()); };
  const int32_t n = static_cast<int32_t>(screen->scrollSnapRect->boxes.size());
  // Moves the carousel to the last car through the panel. Had it stayed at index 0, the next step
  // would end on 1 and not wrap to 0.
  D().SetDetailInfo(n - 1);
  screen->scrollSnapRect->NextScreen();  // wraps to the first car
  EXPECT_EQ(screen->currentIndex(), 0);
  EXPECT_EQ(D().carName->text(), name(0));
  // One spacing to the left moves one car on, from 0 to 1, and the panel must follow without a
  // further call.
  screen->scrollSnapRect->EndDrag(-screen->scrollSnapRect->boxSpacing);
  EXPECT_EQ(D().carName->text(), name(1));
}

TEST_F(CarScreen, NewMarkComesFromTheOpeningSnapshot) {
  const int32_t current = GameData::localCurrentCar();
  // The flag has to be set before opening, since that is when it is read and cleared.
  Owned(current).setIsNew(true);
  screen->scrollSnapRect->currentIndex = current;
  screen->OpenMenuButton();
  EXPECT_TRUE(D().newGroup->activeSelf());
  // The profile flag is already cleared while the mark still shows, so the panel cannot be reading
  // the live flag.
  EXPECT_FALSE(Owned(current).getIsNew());
  screen->CloseMenuButton();
  Frames(10);
  screen->OpenMenuButton();
  // The flag was cleared by the first opening, so the second one finds nothing new.
  EXPECT_FALSE(D().newGroup->activeSelf());
}

}  // namespace
}  // namespace game::testing
