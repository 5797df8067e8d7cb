/*
 * Checks the diamond shop and the police reward popup against the live profile: prices, goods,
 * offers, opening and closing, and the moment a reward is paid. Set-up loads a fresh profile and
 * then fills a shop handler with bare scene objects. The purchase and offer tests set the
 * handler's selected field and call the paying method, without going through a confirm box.
 * Diamonds and coins have a real and a shown balance, and a purchase has to move both. The police
 * tests leave the shop alone and count frames at 60 per second against the length of the popup's
 * clip.
 */
#include "ScreensFixture.h"
#include "city/screens/ScreensContent.h"
#include "city/screens/PoliceRewardHandler.h"
#include "city/screens/ShopViewHandler.h"
#include "profile/UserUnlockItem.h"
#include "rules/Formula.h"
#include "rules/UnitValue.h"

namespace game::testing {
namespace {

class Shop : public ScreensFixture {
 protected:
  void SetUp() override {
    // Has to come first: it resets the engine and loads the profile, and the shop's objects are
    // created on top of that.
    ScreensFixture::SetUp();
    // The text of an id is "t" plus the id, so the expected strings below can be read back to
    // their ids.
    for (int32_t id : {1002, 1014, 1015, 5014, 5041, 7001, 7002, 7003, 7004, 7005})
      GameLanguageManager::languageMap[id] = "t" + std::to_string(id);
    shop = &Make<ShopViewHandler>("shop");
    shop->group = &platform::SceneObject::Create("shopGroup");
    shop->group->SetActive(false);
    shop->frame = Make<platform::UiRect>("frame");
    for (auto& box : shop->adsItems) {
      box = Make<BaseBoxData>("offer");
      box->canavsGroup = Make<platform::UiGroup>("cg");
      box->baseImage = Make<platform::Image>("icon");
      box->baseText = Make<platform::Label>("amount");
      box->baseText_2 = Make<platform::Label>("name");
    }
  }
  // Brings both balances to exactly d. The real one only takes differences, so with 50 owned,
  // Diamonds(9) adds -41; the shown one is assigned.
  static void Diamonds(int32_t d) {
    GameData::AddDiamond(d - GameData::diamond());
    GameData::displayDiamond = d;
  }
  // Gives the live entry of the profile, so the setters change what the shop reads at its next
  // refresh.
  static UserUnlockItem& Offer(int32_t i) { return *GameData::localShopAdsItemMap->at(i); }
  ShopViewHandler* shop = nullptr;
};

TEST_F(Shop, PricesAndWhatEachItemGives) {
  struct Case {
    // Coins and chips are the expected gains. potionKind names the consumable that grows by one,
    // with -1 for no potion: type 0 costs 10 and adds one of kind 2, type 6 costs 30 and adds
    // 12000 coins.
    int32_t type, price, coins, chips, potionKind;
  };
  const Case cases[] = {{0, 10, 0, 0, 2},      {1, 10, 0, 0, 3},         {2, 10, 0, 0, 4},
                        {3, 25, 0, 75, -1},    {4, 150, 0, 450, -1},     {5, 300, 0, 900, -1},
                        {6, 30, 12000, 0, -1}, {7, 60, 24000, 0, -1},    {8, 120, 48000, 0, -1},
                        {9, 240, 115200, 0, -1}, {10, 500, 260000, 0, -1}, {11, 1000, 560000, 0, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(ShopViewHandler::getPurchaseItemDiamondValue(c.type), c.price) << c.type;
    // The number and the enum form of the price lookup must agree.
    EXPECT_EQ(ShopViewHandler::getPurchaseItemDiamondValue(static_cast<UserUseDiamondDataEventType>(c.type)), c.price);
    // One diamond above the price, so a balance of 1 afterwards proves that exactly the price was
    // taken.
    Diamonds(c.price + 1);
    const int64_t coins = GameData::coin();
    const int64_t shownCoins = GameData::displayCoin;
    const int32_t chips = GameData::specialPoint();
    const int32_t potions = c.potionKind >= 0 ? GameData::getConsumeItemValue(c.potionKind) : 0;
    shop->_selectedPurchaseItemType = static_cast<UserUseDiamondDataEventType>(c.type);
    shop->PurchaseItemReward();
    EXPECT_EQ(GameData::diamond(), 1) << c.type;
    EXPECT_EQ(GameData::displayDiamond, 1) << c.type;
    EXPECT_EQ(GameData::coin() - coins, c.coins) << c.type;
    // The shown coins rise within the same call; no frames are stepped before this check.
    EXPECT_EQ(GameData::displayCoin - shownCoins, c.coins) << c.type;
    EXPECT_EQ(GameData::specialPoint() - chips, c.chips) << c.type;
    if (c.potionKind >= 0) {
      EXPECT_EQ(GameData::getConsumeItemValue(c.potionKind), potions + 1) << c.type;
    }
  }
  // Types just outside 0 to 11, on either side, get the price 999 instead of failing.
  EXPECT_EQ(ShopViewHandler::getPurchaseItemDiamondValue(12), 999);
  EXPECT_EQ(ShopViewHandler::getPurchaseItemDiamondValue(-1), 999);
}

TEST_F(Shop, NotEnoughDiamondsChangesNothing) {
  // One short of the attack potion's price of 10.
  Diamonds(9);
  const int32_t potions = GameData::getConsumeItemValue(2);
  shop->_selectedPurchaseItemType = UserUseDiamondDataEventType::AttackPotion;
  shop->PurchaseItemReward();
  EXPECT_EQ(GameData::diamond(), 9);
  EXPECT_EQ(GameData::getConsumeItemValue(2), potions);
  // The shown balance must cover the price too.
  Diamonds(100);
  // Lowered after Diamonds(100), which sets both balances. The real 100 would cover the price of
  // 10, but the shown 5 does not, so nothing is bought.
  GameData::displayDiamond = 5;
  shop->PurchaseItemReward();
  EXPECT_EQ(GameData::diamond(), 100);
}

TEST_F(Shop, ConfirmTexts) {
  // Three forms of the question: a bare name for a potion, name and amount for chips, and for
  // coins a second line in red as well.
  EXPECT_EQ(ShopViewHandler::PurchaseContent(0), "t5014 <color=yellow>t7003</color> ?");
  EXPECT_EQ(ShopViewHandler::PurchaseContent(5), "t5014 <color=yellow>t1003 x 900</color> ?");
  EXPECT_EQ(ShopViewHandler::PurchaseContent(6),
            "t5014 <color=yellow>t1001 x 12000</color> ?\n<color=red> t5041</color>");
}

TEST_F(Shop, OfferBoxesShowAvailableOffersAndDimTakenOnes) {
  Offer(0).setItemId(0);
  Offer(0).setCount(1);
  // For a shop offer this flag means that it can still be taken; collecting the reward sets it to
  // false.
  Offer(0).setHasUnlocked(true);
  Offer(1).setItemId(4);
  Offer(1).setCount(1);
  Offer(1).setHasUnlocked(false);
  shop->Refresh();
  // The count was set to 1 above. Refresh writes the current coin amount into the profile, so the
  // label and the later payment use the same number.
  EXPECT_EQ(Offer(0).getCount(), Formula::getVideoOfferCoin());  // coins follow progress
  EXPECT_EQ(shop->adsItems[0]->baseText->text(), "x " + UnitValue(Formula::getVideoOfferCoin()).value());
  EXPECT_EQ(shop->adsItems[0]->baseText_2->text(), "t1001");
  EXPECT_FLOAT_EQ(shop->adsItems[0]->canavsGroup->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(shop->adsItems[1]->canavsGroup->alpha(), 0.4f);
  EXPECT_FALSE(shop->adsItems[1]->canavsGroup->interactable);
  EXPECT_FALSE(shop->adsItems[1]->baseImage->object().activeSelf());
  EXPECT_EQ(shop->adsItems[1]->baseText->text(), "");

  const int64_t coins = GameData::coin();
  // The index selects the offer, not the item: offer 0 holds item 0 here, while offer 1 holds item
  // 4.
  shop->_selectedAdsOfferIndex = 0;
  shop->getAdsOfferReward();
  EXPECT_EQ(GameData::coin() - coins, Formula::getVideoOfferCoin());
  EXPECT_FALSE(Offer(0).getHasUnlocked());
  EXPECT_FLOAT_EQ(shop->adsItems[0]->canavsGroup->alpha(), 0.4f);
  shop->getAdsOfferReward();  // taken: nothing more
  EXPECT_EQ(GameData::coin() - coins, Formula::getVideoOfferCoin());

  // Offer 1 becomes available without a call to Refresh, so the payment cannot depend on the box
  // still being drawn as taken.
  Offer(1).setHasUnlocked(true);
  const int32_t potions = GameData::getConsumeItemValue(2);
  shop->_selectedAdsOfferIndex = 1;
  shop->getAdsOfferReward();  // item 4: the attack potion
  EXPECT_EQ(GameData::getConsumeItemValue(2), potions + 1);
}

TEST_F(Shop, OfferBoxesShowTheHudIconOfTheirReward) {
  content::RegisterCityFxContent();
  // From id 2 on, the icons tested are numbered two lower than the item: 2 shows Item_0 and 6
  // shows Item_4.
  const std::pair<int32_t, const char*> cases[] = {{0, "Coin"}, {1, "Diamond"}, {2, "Item_0"}, {6, "Item_4"}};
  for (auto [id, icon] : cases) {
    Offer(0).setItemId(id);
    Offer(0).setCount(1);
    Offer(0).setHasUnlocked(true);
    shop->Refresh();
    const auto& sprite = shop->adsItems[0]->baseImage->sprite();
    // Ends the test when no icon was found, as the next line reads the sprite's name.
    ASSERT_TRUE(sprite) << id;
    EXPECT_EQ(sprite->name, icon) << id;
  }
}

TEST_F(Shop, OpensFullHeightOverAnotherScreenAndUnfoldsOtherwise) {
  // Must run before SettingsGroup or CameraEdge, which reach into the settings screen and camera
  // that Hud creates.
  InterfaceManager& hud = Hud();
  SettingsGroup().SetActive(true);  // another top screen is open
  shop->OpenMenuButton();
  EXPECT_TRUE(shop->group->activeSelf());
  // Full height without a single frame stepped, so taking another screen's place skips the
  // unfolding.
  EXPECT_FLOAT_EQ(shop->frame->sizeDelta().y, 750);
  // It took the other screen's place: that one is hidden, the catcher shows
  // and the camera stays.
  EXPECT_FALSE(SettingsGroup().activeSelf());
  EXPECT_TRUE(hud.emptyScreenButton->activeSelf());
  Frames(10);
  EXPECT_FLOAT_EQ(CameraEdge(), 0);
  EXPECT_TRUE(shop->group->activeSelf());  // it stays open
  shop->CloseMenuButton();
  Frames(10);
  EXPECT_FALSE(shop->group->activeSelf());
  EXPECT_FALSE(hud.emptyScreenButton->activeSelf());

  shop->OpenMenuButton();
  // With no other top screen open the frame starts near zero and needs frames to reach 750.
  EXPECT_LT(shop->frame->sizeDelta().y, 1.0f);
  Frames(10);
  EXPECT_FLOAT_EQ(shop->frame->sizeDelta().y, 750);
  EXPECT_FLOAT_EQ(CameraEdge(), 0.5f);  // unfolding raised the camera's edge
  // Two more seconds, to show that nothing closes the shop on its own.
  Frames(120);
  EXPECT_TRUE(shop->group->activeSelf());
  shop->CloseMenuButton();
  Frames(10);
  EXPECT_FLOAT_EQ(CameraEdge(), 0);
}

TEST_F(Shop, ThePoliceRewardsIconsHangUnderItsPointAndPayAfterAnEarlyClose) {
  auto& popup = content::BuildPoliceReward(platform::SceneObject::Create("canvas"));  // its clip lasts 1 s
  Effects();
  const int32_t exp = GameData::exp();
  const int32_t level = GameData::level();
  popup.StartAnimation();
  // 52 frames are 0.87 s, just past the 0.8 s made up of the 0.3 s bar and half of the 1 s clip.
  Frames(52);  // the bar, half the clip: the burst starts
  int32_t under = 0;
  // Counts active effect boxes only, so other or hidden children of the point do not matter.
  for (platform::Transform* t : popup.rewardPoint->transform().children())
    if (t->object().activeSelf() && t->object().Get<TextEffectBoxData>()) ++under;
  // The player's effect setting decides between the full burst of eight pieces and a single one.
  EXPECT_EQ(under, GameData::localOnEffect() ? 8 : 1);
  popup.CloseButton();  // before the icons land
  EXPECT_FALSE(popup.group->activeSelf());
  // Two seconds let all pieces land, so a payment per piece would show up as too much experience.
  Frames(120);
  // Paid once, as the first icon landed (a level-up takes the experience it needs).
  if (GameData::level() == level)
    EXPECT_EQ(GameData::exp(), exp + Formula::getKilledPoliceExp());
  else
    EXPECT_EQ(GameData::level(), level + 1);
}

TEST_F(Shop, PoliceRewardPaysThePoliceExperienceAndClosesItself) {
  auto& popup = Make<PoliceRewardHandler>("police");
  popup.group = &platform::SceneObject::Create("policeGroup");
  popup.valueText = Make<platform::Label>("value");
  popup.treasureBox = Make<platform::ClipPlayer>("box");
  // The popup takes its timing from this clip: at 1 s, the half after which the burst starts is
  // 0.5 s.
  popup.treasureBox->AddClip("open", 1.0f);
  // Needed before the burst, since ExpPiecesShown returns 0 as long as there is no effect manager.
  Effects();
  popup.StartAnimation();
  EXPECT_TRUE(popup.group->activeSelf());
  Frames(40);  // 0.3 s bar, then half the clip
  EXPECT_EQ(ExpPiecesShown(), 0);
  // Brackets the start of the burst at 0.8 s: 40 frames are 0.67 s, 52 are 0.87 s.
  Frames(12);
  EXPECT_EQ(ExpPiecesShown(), 8);  // the experience flies in as eight pieces
  EXPECT_EQ(popup.valueText->text(), std::to_string(Formula::getKilledPoliceExp()));
  EXPECT_TRUE(popup.group->activeSelf());
  // 117 frames in all, about 1.95 s. No close button is pressed, so the popup has to hide itself
  // by then.
  Frames(65);
  EXPECT_FALSE(popup.group->activeSelf());
}

}  // namespace
}  // namespace game::testing
