/*
 * Drives the buddy menu the way a player would and reads the outcome from labels, bars and active
 * flags. The fixture wires a screen, a detail panel and a carousel with one box per row of the
 * buddy table, so a carousel index doubles as a buddy id. Tests put level, coins, ownership and
 * new flags into the static GameData first, then open the menu, move the carousel or press buy.
 * They check the panel and the profile together, because a purchase has to change both.
 */
#include "ScreensFixture.h"
#include "city/screens/BuddyViewHandler.h"
#include "city/screens/BuddyViewBoxData.h"
#include "platform/render/Material.h"
#include "profile/UserBuddy.h"
#include "rules/UnitValue.h"

namespace game::testing {
namespace {

class BuddyScreen : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    GameLanguageManager::languageMap[3001] = "Attack";
    screen = &Make<BuddyViewHandler>("buddies");
    screen->group = &platform::SceneObject::Create("buddyGroup");
    // Starts the group inactive, so that the screen is closed until a test calls OpenMenuButton.
    screen->group->SetActive(false);
    auto& d = Make<BuddyViewDetailData>("detail");
    d.newGroup = &platform::SceneObject::Create("new");
    d.buddyName = Make<platform::Label>("name");
    d.purchaseButton = &platform::SceneObject::Create("buy");
    d.unlockValue = Make<platform::Label>("price");
    d.lockGroup = &platform::SceneObject::Create("lock");
    d.unlockLevelText = Make<platform::Label>("unlockLevel");
    d.hasGroup = &platform::SceneObject::Create("has");
    d.attackBaseBar = Make<platform::UiRect>("baseBar");
    d.attackExtraBar = Make<platform::UiRect>("extraBar");
    d.attackText = Make<platform::Label>("attack");
    d.levelText = Make<platform::Label>("level");
    d.unlockImage = &platform::SceneObject::Create("unlockImage");
    screen->detailData = d;
    auto& carousel = Make<ScrollSnapRect>("carousel");
    carousel.scrollId = ScrollSnapRect::kBuddyScroll;
    // The box count must match the buddy table: tests pass buddy ids as carousel indexes and look
    // rows up by box index.
    for (int32_t i = 0; i < static_cast<int32_t>(GameDatabase::buddyMap.size()); ++i) {
      auto& box = Make<ScrollSnapBoxData>("box");
      box.rectTransform = box.object().Add<platform::UiRect>();
      box.rotatePoint = &platform::SceneObject::Create("turn", &box.object());
      // The model hangs under the "turn" node, so rotating that node turns the model while the box
      // itself keeps its own rotation.
      box.skinMesh = platform::SceneObject::Create("model", box.rotatePoint.get()).Add<platform::SkinnedMeshRenderer>();
      // A separate material per box keeps the darkening of one locked model from showing on
      // another.
      box.skinMesh->SetSharedMaterial(std::make_shared<platform::Material>());
      carousel.boxes.emplace_back(box);
    }
    screen->scrollSnapRect = carousel;
  }
  ScrollSnapRect& Carousel() const { return *screen->scrollSnapRect; }
  // A buddy of the table with the given cost type, not owned.
  static int32_t Buddy(int32_t costType) {
    // Rows with a cost of zero are passed over, since the purchase test needs a balance one below
    // the price. The first match in map order wins; -1 means none, which callers must assert
    // against before using the id.
    for (const auto& [id, row] : GameDatabase::buddyMap)
      if (row->getCostType() == costType && row->getCostValue() > 0 && !GameData::localBuddyMap->at(id)->getHasUnlocked())
        return id;
    return -1;
  }
  // AddLevel takes a difference, so the wanted level is turned into one: at level 3, Level(1) adds
  // -2.
  static void Level(int32_t l) { GameData::AddLevel(l - GameData::level()); }
  BuddyViewDetailData& D() const { return *screen->detailData; }
  // Set in SetUp and null before it; Carousel() and D() dereference it unchecked, so they work
  // only after SetUp has run.
  BuddyViewHandler* screen = nullptr;
};

TEST_F(BuddyScreen, TextsAndBarsOfAnOwnedBuddy) {
  const int32_t id = GameDatabase::buddyMap.begin()->first;
  auto& u = *GameData::localBuddyMap->at(id);
  u.setHasUnlocked(true);
  u.setLevel(11);
  const int32_t base = GameDatabase::buddyMap.at(id)->getBaseAttack();
  screen->SetDetailInfo(id);
  // Lets half a second of frames pass before the bar widths are read.
  Frames(30);
  // Level 11 gives an extra attack of 10, one point for each level above the first.
  EXPECT_EQ(D().attackText->text(), "Attack: " + std::to_string(base) + " + 10");
  EXPECT_EQ(D().levelText->text(), "11 / 100");
  EXPECT_NEAR(D().attackBaseBar->sizeDelta().x, 164.0f * static_cast<float>(base) / 450.0f, 0.01f);
  // The extra bar has its own scale: 10 points on the base bar's scale would be 164 * 10 / 450,
  // about 3.64, which lies outside the tolerance of 0.01.
  EXPECT_NEAR(D().attackExtraBar->sizeDelta().x, 3.6f, 0.01f);
  EXPECT_TRUE(D().hasGroup->activeSelf());
  EXPECT_FALSE(D().purchaseButton->activeSelf());
}

TEST_F(BuddyScreen, LockedByLevelAndTheNewMarkSnapshot) {
  int32_t locked = -1;
  for (const auto& [id, row] : GameDatabase::buddyMap)
    if (row->getUnlockLevel() > GameData::level() + 1 && !GameData::localBuddyMap->at(id)->getHasUnlocked()) {
      locked = id;
      break;
    }
  ASSERT_GE(locked, 0);
  const int32_t unlock = GameDatabase::buddyMap.at(locked)->getUnlockLevel();
  GameData::localBuddyMap->at(locked)->setIsNew(true);
  // The index is set directly, and OpenMenuButton then draws the panel for it; setting it after
  // opening would leave another buddy on show.
  Carousel().currentIndex = locked;
  screen->OpenMenuButton();
  EXPECT_EQ(D().buddyName->text(), "???");
  EXPECT_EQ(D().unlockLevelText->text(), "Lv." + std::to_string(unlock));
  EXPECT_TRUE(D().lockGroup->activeSelf());
  EXPECT_FALSE(D().newGroup->activeSelf());
  EXPECT_TRUE(GameData::localBuddyMap->at(locked)->getIsNew());  // a locked buddy keeps its flag
  const int64_t coins = GameData::coin();
  // Both the displayed and the real balance are raised, so a lack of coins cannot be the reason
  // for the refusal below.
  GameData::displayCoin = 100000000;
  GameData::AddCoin(100000000);
  screen->PurchaseButton();  // below its unlock level: refused, no charge
  EXPECT_FALSE(GameData::localBuddyMap->at(locked)->getHasUnlocked());
  EXPECT_EQ(GameData::coin(), coins + 100000000);

  // An owned buddy marked new shows the mark once.
  const int32_t owned = GameDatabase::buddyMap.begin()->first;
  GameData::localBuddyMap->at(owned)->setHasUnlocked(true);
  GameData::localBuddyMap->at(owned)->setIsNew(true);
  // The menu has to be closed and opened again, because the mark is decided on opening.
  screen->CloseMenuButton();
  Frames(10);
  Carousel().currentIndex = owned;
  screen->OpenMenuButton();
  EXPECT_TRUE(D().newGroup->activeSelf());
  screen->CloseMenuButton();
  Frames(10);
  // The same buddy is opened a second time with nothing else changed, so only the earlier viewing
  // can have removed the mark.
  screen->OpenMenuButton();
  EXPECT_FALSE(D().newGroup->activeSelf());
}

TEST_F(BuddyScreen, BuyingForCoinsPaysExactlyOnce) {
  const int32_t id = Buddy(0);
  ASSERT_GE(id, 0);
  const auto& row = *GameDatabase::buddyMap.at(id);
  // Reaching the unlock level exactly is enough: the buy button must show at this level, not one
  // above it.
  Level(row.getUnlockLevel());
  const int64_t price = row.getCostValue();
  screen->SetDetailInfo(id);
  EXPECT_TRUE(D().purchaseButton->activeSelf());
  EXPECT_EQ(D().unlockValue->text(), UnitValue(price).value());
  GameData::displayCoin = price - 1;
  // Adds the difference to the current balance. With a price of 500 and 120 coins it adds 379,
  // leaving 499, one short.
  GameData::AddCoin(price - 1 - GameData::coin());
  screen->PurchaseButton();
  EXPECT_FALSE(GameData::localBuddyMap->at(id)->getHasUnlocked());
  EXPECT_EQ(GameData::coin(), price - 1);
  GameData::displayCoin = price;
  // One more coin brings the balance to the exact price, so the purchase must succeed and leave
  // zero.
  GameData::AddCoin(1);
  screen->PurchaseButton();
  EXPECT_TRUE(GameData::localBuddyMap->at(id)->getHasUnlocked());
  EXPECT_EQ(GameData::coin(), 0);
  EXPECT_TRUE(D().hasGroup->activeSelf());
  GameData::displayCoin = price;
  GameData::AddCoin(price);
  screen->PurchaseButton();  // owned already: no charge
  EXPECT_EQ(GameData::coin(), price);
}

TEST_F(BuddyScreen, TheCarouselSettlesInOrderAndWraps) {
  const int32_t n = static_cast<int32_t>(Carousel().boxes.size());
  // Pins the table size, as the wrap checks and the loop over 20 boxes in the next test count on
  // ids 0 to 19.
  ASSERT_EQ(n, 20);
  for (auto& [id, u] : *GameData::localBuddyMap) u->setHasUnlocked(true);
  auto name = [](int32_t id) { return "name" + std::to_string(GameDatabase::buddyMap.at(id)->getName()); };
  auto scale = [this](int32_t i) { return Carousel().boxes[static_cast<size_t>(i)]->transform().localScale().x; };
  screen->OpenMenuButton();
  EXPECT_EQ(D().buddyName->text(), name(0));
  Carousel().NextScreen();
  EXPECT_EQ(screen->currentIndex(), 1);
  EXPECT_EQ(D().buddyName->text(), name(1));
  // Only the centred box is enlarged; the one just left must be back at 1.0 without waiting for a
  // frame.
  EXPECT_FLOAT_EQ(scale(1), 1.2f);
  EXPECT_FLOAT_EQ(scale(0), 1.0f);
  Carousel().PreviousScreen();
  Carousel().PreviousScreen();  // before the first comes the last
  EXPECT_EQ(screen->currentIndex(), n - 1);
  EXPECT_EQ(D().buddyName->text(), name(n - 1));
  Carousel().NextScreen();  // past the last comes the first
  EXPECT_EQ(screen->currentIndex(), 0);
  // A release two boxes to the left settles two on; a short drag stays.
  Carousel().EndDrag(-2 * Carousel().boxSpacing - 30);
  EXPECT_EQ(screen->currentIndex(), 2);
  // Less than half a spacing, so the carousel falls back to the box it was on.
  Carousel().EndDrag(Carousel().boxSpacing * 0.4f);
  EXPECT_EQ(screen->currentIndex(), 2);
  // Three boxes back from index 2 gives -1, which wraps to 19.
  Carousel().EndDrag(3 * Carousel().boxSpacing);
  EXPECT_EQ(screen->currentIndex(), n - 1);
  // A box tap centres its buddy.
  auto& tapped = Make<BuddyViewBoxData>("tapped");
  // The box is given nothing but its row, so the tap has to find the screen without a link from
  // the test.
  tapped.data = GameDatabase::buddyMap.at(5);
  tapped.SelectButton();
  EXPECT_EQ(screen->currentIndex(), 5);
  EXPECT_EQ(D().buddyName->text(), name(5));
  // The neighbours wrap round the centred box.
  Carousel().SnapTo(0);
  // The last box sits one spacing left of the first, not 19 spacings to its right, so the row has
  // no visible end at index 0.
  const float left = Carousel().boxes[static_cast<size_t>(n - 1)]->rectTransform->anchoredPosition().x;
  EXPECT_FLOAT_EQ(left, -Carousel().boxSpacing);
}

TEST_F(BuddyScreen, OpeningTurnsTheModelsAndDarkensLockedOnes) {
  // The lowest level leaves as many buddies as possible below their unlock level, so the dark case
  // is covered too.
  Level(1);
  screen->OpenMenuButton();
  for (int32_t i = 0; i < 20; ++i) {
    const auto colour = Carousel().boxes[static_cast<size_t>(i)]->skinMesh->material()->GetColor("_MainColor");
    // The expected colour depends on the level alone; red is enough to tell black from the
    // untinted colour.
    const bool locked = GameData::level() < GameDatabase::buddyMap.at(i)->getUnlockLevel();
    EXPECT_EQ(colour.r, locked ? 0.0f : 1.0f) << i;
  }
  Frames(240);  // 4 s of a 16 s turn
  auto& turn = Carousel().boxes[0]->rotatePoint->transform();
  // A quarter of the turn is 90 degrees. At 22.5 degrees a second, the tolerance of 2 allows for
  // about five frames of drift.
  EXPECT_NEAR(turn.localEulerAngles().y, 90.0f, 2.0f);
  screen->CloseMenuButton();
  // No frames run in between, so closing itself must put the model back to its starting angle.
  EXPECT_NEAR(turn.localEulerAngles().y, 0.0f, 0.01f);
}

}  // namespace
}  // namespace game::testing
