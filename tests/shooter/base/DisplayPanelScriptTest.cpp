/*
 * Drives the shop's display panel and the two shop popups with hand-built scene objects and
 * compares their labels and visible areas with the rule functions in VelkFormula and VelkUtils. A
 * test sets levels and money first, then calls Setup or a Press method, then reads the widgets
 * back. Presses change the same user data and job queues that the checks read, so the order of
 * steps inside a test matters. Where time counts, the test moves the clock and then steps the
 * engine, so that scheduled refreshes run against the new time.
 */
#include "shooter/base/DisplayPanelScript.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fx/texts/GameText.h"
#include "platform/base/TextFormat.h"
#include "rules/VelkUtils.h"
#include "rules/VelkFormula.h"
#include "shooter/base/BaseFixture.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/base/ShopConfirmScript.h"
#include "shooter/base/ShopJobQueue.h"
#include "shooter/base/ShopUpgradeScript.h"

namespace game {
namespace {

// Wires the widgets that the plain Setup paths draw into. The produce and combine widgets stay
// unset here, so a test that checks them has to create them itself before it calls Setup.
class Panel : public testing::BaseState {
 protected:
  void SetUp() override {
    BaseState::SetUp();
    auto& obj = platform::SceneObject::Create("Panel");
    panel = &obj.Add<DisplayPanelScript>();
    auto label = [&obj](const char* name) { return platform::Ref<platform::Label>(platform::SceneObject::Create(name, &obj).Add<platform::Label>()); };
    auto box = [&obj](const char* name) { return platform::Ref<platform::SceneObject>(platform::SceneObject::Create(name, &obj)); };
    panel->Name = label("Name");
    panel->weapon_UI = box("weapon_UI");
    panel->weapon_UI_nextLv = box("weapon_UI_nextLv");
    panel->weapon_Damage = label("weapon_Damage");
    panel->weapon_NextDamage = label("weapon_NextDamage");
    panel->upgrade_UI = box("upgrade_UI");
    panel->upgrade_Cost = label("upgrade_Cost");
    panel->purchase_UI = box("purchase_UI");
    panel->purchase_Cost = label("purchase_Cost");
    panel->upgradeAndProduce_UI = box("upgradeAndProduce_UI");
    panel->progress_UI = box("progress_UI");
    panel->progress_Skip = box("progress_Skip");
    panel->progress_SkipCost = label("progress_SkipCost");
    for (int32_t k = 0; k < 4; ++k) {
      // Each time label gets a holder of its own, because a slot is shown or hidden through the
      // label's parent. With a shared holder, hiding one slot would hide the other three.
      auto& holder = platform::SceneObject::Create("TimeBox", &obj);
      panel->progress_Time[k] = platform::SceneObject::Create("Time", &holder).Add<platform::Label>();
    }
  }
  bool Shown(const platform::Ref<platform::SceneObject>& o) { return o->activeSelf(); }
  // Asks the holder, not the label: the label's own active flag would not tell whether its slot is
  // hidden.
  bool TimeShown(int32_t k) { return panel->progress_Time[k]->object().transform().parent()->object().activeSelf(); }
  DisplayPanelScript* panel = nullptr;
};

TEST_F(Panel, AGunShowsItsDamageAndTheNextLevels) {
  auto gun = Item(0);
  gun->setLevel(5);
  gun->setDamageBase(10);
  gun->setDamageFactor(2);
  panel->Setup(0, gun);
  // The base counts for level 1 and the factor for each level above it: 10 + 4 * 2 = 18 at level
  // 5, and 10 + 5 * 2 = 20 for the next level.
  EXPECT_EQ(panel->weapon_Damage->text(), "18");
  EXPECT_TRUE(Shown(panel->weapon_UI_nextLv));
  EXPECT_EQ(panel->weapon_NextDamage->text(), "20");
  EXPECT_EQ(panel->Name->text(), "Lv.5 " + GameText::GetEquipName(*gun));

  gun->setLevel(UserKey::UserWeaponMaxLv);
  // This overload takes no shop id and redraws for the given item. The expected caption spells the
  // maximum level out as 29, so it has to change together with UserWeaponMaxLv.
  panel->Setup(gun);
  EXPECT_EQ(panel->Name->text(), "Lv.Max29 " + GameText::GetEquipName(*gun));

  // On the equipment page no next level and no buying area.
  gun->setLevel(5);
  panel->Setup(-1, gun);
  EXPECT_FALSE(Shown(panel->weapon_UI_nextLv));
  EXPECT_FALSE(Shown(panel->upgrade_UI));
  EXPECT_FALSE(Shown(panel->progress_UI));
}

TEST_F(Panel, BuyingAreasFollowTheUnlockLevelAndTheItemsLevel) {
  auto gun = Item(0);
  gun->setLevel(0);
  // Item level 0 means not yet unlocked. One user level short of the unlock level neither area
  // shows; exactly at that level the purchase area appears, so the comparison includes the limit.
  // Once the item has a level, the upgrade area takes its place.
  up->setUserLevel(VelkFormula::GetWeaponUnlockLv(*gun) - 1);
  panel->Setup(0, gun);
  EXPECT_FALSE(Shown(panel->purchase_UI));
  EXPECT_FALSE(Shown(panel->upgrade_UI));
  up->setUserLevel(VelkFormula::GetWeaponUnlockLv(*gun));
  panel->Setup(0, gun);
  EXPECT_TRUE(Shown(panel->purchase_UI));
  // The cost is a float, and std::to_string would print it with six decimals, so the expected text
  // goes through TextFormat instead.
  EXPECT_EQ(panel->purchase_Cost->text(), platform::TextFormat::Format("{0}", {VelkFormula::GetWeaponUnlockCost(*gun)}));
  gun->setLevel(3);
  panel->Setup(0, gun);
  EXPECT_FALSE(Shown(panel->purchase_UI));
  EXPECT_TRUE(Shown(panel->upgrade_UI));
  EXPECT_EQ(panel->upgrade_Cost->text(), platform::TextFormat::Format("{0}", {VelkFormula::GetWeaponUpgradeCost(*gun)}));
}

// The produce-only area draws the produce part of the upgrade-and-produce
// area with its upgrade part hidden; the combine area shows until the panel
// draws its item again.
TEST_F(Panel, TheProduceOnlyAndCombineAreasShowWhatTheyDraw) {
  auto& obj = panel->object();
  panel->upgradeAndProduce_Upgrade_UI = platform::SceneObject::Create("upgradeAndProduce_Upgrade_UI", &obj);
  panel->upgradeAndProduce_Produce_Cost = platform::SceneObject::Create("Produce_Cost", &obj).Add<platform::Label>();
  panel->upgradeAndProduce_Produce_Time = platform::SceneObject::Create("Produce_Time", &obj).Add<platform::Label>();
  panel->combine_UI = platform::SceneObject::Create("combine_UI", &obj);
  auto med = Item(1);
  med->setLevel(2);
  // The user level is raised to the unlock level, and to at least 1, so that Setup draws the
  // produce part for an item that is already owned.
  up->setUserLevel(std::max(VelkFormula::GetWeaponUnlockLv(*med), 1));
  panel->Setup(1, med);
  ASSERT_TRUE(Shown(panel->upgradeAndProduce_Upgrade_UI));
  const std::string cost = panel->upgradeAndProduce_Produce_Cost->text();
  ASSERT_FALSE(cost.empty());
  // The cost text is blanked and the area hidden after Setup has drawn them. The checks below can
  // then pass only if setProdOnlyUpUI fills the label and shows the area itself, not because of
  // what Setup left behind.
  panel->upgradeAndProduce_Produce_Cost->SetText("");
  panel->upgradeAndProduce_UI->SetActive(false);
  panel->setProdOnlyUpUI();
  EXPECT_TRUE(Shown(panel->upgradeAndProduce_UI));
  EXPECT_FALSE(Shown(panel->upgradeAndProduce_Upgrade_UI));
  EXPECT_EQ(panel->upgradeAndProduce_Produce_Cost->text(), cost);
  EXPECT_EQ(panel->upgradeAndProduce_Produce_Time->text(),
            VelkUtils::SecondToTime(VelkFormula::GetWeaponProduceTime(*med), 0));
  EXPECT_FALSE(Shown(panel->combine_UI));
  panel->setCombineUI();
  EXPECT_TRUE(Shown(panel->combine_UI));
  panel->Setup(1, med);
  EXPECT_FALSE(Shown(panel->combine_UI));
}

TEST_F(Panel, OnlyTheRunningJobCountsDownAndOffersASkip) {
  auto gun = Item(0);
  gun->setLevel(2);
  SetCoins(10000000);
  up->setUserLevel(50);
  panel->Setup(0, gun);
  EXPECT_TRUE(Shown(panel->progress_UI));
  // With an empty queue the progress area is already visible, but there is no job to skip.
  EXPECT_FALSE(Shown(panel->progress_Skip));
  std::string before = panel->upgrade_Cost->text();
  panel->PressUpgrade();
  panel->PressUpgrade();
  ASSERT_EQ(Shop(0).getProduceQueue()->size(), 2u);
  // The shown price rises with each queued upgrade.
  EXPECT_NE(panel->upgrade_Cost->text(), before);
  // The clock and the engine move separately: AdvanceSeconds changes the time that jobs are
  // measured against, and StepSeconds runs the frames in which the one-second refresh fires.
  // Without the second call the labels would keep their old text.
  clock->AdvanceSeconds(1.5);
  StepSeconds(1.05f);
  auto waiting = ShopJobQueue::Job(Shop(0), 1);
  // A waiting job has not started, so its slot shows the full duration held in its long value. The
  // job at index 0 is the running one; its double value is the finish date, and its slot shows the
  // seconds left until then.
  EXPECT_EQ(panel->progress_Time[1]->text(), VelkUtils::SecondToLeftTime(static_cast<float>(waiting->getLongValue())));
  auto running = ShopJobQueue::Job(Shop(0), 0);
  EXPECT_EQ(panel->progress_Time[0]->text(),
            VelkUtils::SecondToLeftTime(static_cast<float>(ShopJobQueue::SecondsUntil(running->getDoubleValue()))));
  // Guards against a slot that shows the right format but the full duration: 1.5 seconds have
  // passed, so the two texts must differ.
  EXPECT_NE(panel->progress_Time[0]->text(), VelkUtils::SecondToLeftTime(static_cast<float>(running->getLongValue())));
  EXPECT_TRUE(Shown(panel->progress_Skip));
  EXPECT_EQ(panel->progress_SkipCost->text(), std::to_string(ShopJobQueue::SkipCost(Shop(0))));
  EXPECT_TRUE(TimeShown(0));
  // Two jobs fill slots 0 and 1, so slot 2 is the first one that has to be hidden.
  EXPECT_FALSE(TimeShown(2));

  SetGems(1000);
  panel->PressSkipBuilding();
  // Skipping finishes only the running job: the gun goes from level 2 to 3, while the second
  // upgrade stays queued and moves up to slot 0, which leaves slot 1 empty.
  EXPECT_EQ(gun->getLevel(), 3);
  EXPECT_EQ(Shop(0).getProduceQueue()->size(), 1u);
  EXPECT_FALSE(TimeShown(1));
}

TEST_F(Panel, CoffeeStartsOrExtendsItsBoost) {
  auto coffee = Item(3);
  ASSERT_TRUE(coffee);
  UserSetting& health = *StaticHelper::GetUserSetting(UserKey::HealthBoost);
  coffee->setIndex(3);
  panel->Setup(3, coffee);
  EXPECT_FALSE(Shown(panel->progress_UI));
  EXPECT_TRUE(Shown(panel->purchase_UI));

  float price = VelkFormula::GetWeaponProduceCost(*coffee);
  // Enough gems for the three purchases below with 5 to spare, so none of them can fail for lack
  // of money.
  SetGems(static_cast<int32_t>(price) * 3 + 5);
  health.setDoubleValue(OleIn(2 * 3600));
  int32_t amount = coffee->getAmount();
  panel->PressPurchase();
  EXPECT_EQ(coffee->getAmount(), amount + 1);
  // A boost that still runs is extended from its own end: 2 hours left plus 24 bought make 26.
  EXPECT_NEAR(ShopJobQueue::SecondsUntil(health.getDoubleValue()), 26 * 3600, 0.01);

  // A boost that ended a day ago must count from now. Adding 24 hours to the old date would give
  // an end at this very moment, and the purchase would be worth nothing.
  health.setDoubleValue(OleIn(-24 * 3600));
  panel->PressPurchase();
  EXPECT_NEAR(ShopJobQueue::SecondsUntil(health.getDoubleValue()), 24 * 3600, 0.01);

  // An index past the table is paid for and counted but starts no boost.
  coffee->setIndex(8);
  double before = health.getDoubleValue();
  int32_t gems = up->getUserDiamond();
  panel->PressPurchase();
  EXPECT_EQ(coffee->getAmount(), amount + 3);
  EXPECT_EQ(up->getUserDiamond(), gems - static_cast<int32_t>(price));
  // Compared exactly, without a tolerance, because the stored date must not be written at all.
  EXPECT_EQ(health.getDoubleValue(), before);
}

TEST_F(Panel, UnlockingPaysInTheItemsCurrency) {
  auto gun = Item(0);
  gun->setLevel(0);
  up->setUserLevel(50);
  float price = VelkFormula::GetWeaponUnlockCost(*gun);
  // Type 0 makes the item cost coins. One coin short leaves it locked at level 0; the exact price
  // unlocks it to level 1 and leaves no coins, so the limit itself is enough.
  gun->setCurrenyType(0);
  SetCoins(static_cast<int32_t>(price) - 1);
  panel->Setup(0, gun);
  panel->PressPurchase();
  EXPECT_EQ(gun->getLevel(), 0);
  SetCoins(static_cast<int32_t>(price));
  panel->PressPurchase();
  EXPECT_EQ(gun->getLevel(), 1);
  EXPECT_EQ(up->getUserCoins(), 0);
}

class ShopPopups : public testing::BaseState {};

TEST_F(ShopPopups, TheUpgradePopupShowsTheNextLevelAndStartsTheUpgrade) {
  auto& obj = platform::SceneObject::Create("ShopUpgrade");
  auto& popup = obj.Add<ShopUpgradeScript>();
  popup.Header_txt = platform::SceneObject::Create("H", &obj).Add<platform::Label>();
  popup.Cost_Coin = platform::SceneObject::Create("C", &obj).Add<platform::Label>();
  popup.Cost_Time = platform::SceneObject::Create("T", &obj).Add<platform::Label>();
  auto shop = up->getUserShopMap()->at(2);
  shop->setLevel(3);
  popup.Setup(shop);
  EXPECT_EQ(popup.Header_txt->text(), "Lv.4");
  // For a shop at level 3 the popup describes the step to level 4: 4 coins and 180 seconds, the
  // time being shown as a bare number of seconds.
  EXPECT_EQ(popup.Cost_Coin->text(), "4");
  EXPECT_EQ(popup.Cost_Time->text(), "180");
  SetCoins(3);
  popup.Upgrade();
  // A refused upgrade leaves the build status at 0. Status 1 means that an upgrade is running,
  // with its end in the finish time.
  EXPECT_EQ(shop->getBuildStatus(), 0);
  SetCoins(4);
  popup.Upgrade();
  EXPECT_EQ(up->getUserCoins(), 0);
  EXPECT_EQ(shop->getBuildStatus(), 1);
  EXPECT_NEAR(ShopJobQueue::SecondsUntil(shop->getFinishTime()), 180, 0.01);
}

TEST_F(ShopPopups, TheConfirmPopupCountsDownAndSkipsOrCancels) {
  UserShop& shop = Shop(2);
  shop.setLevel(3);
  SetCoins(4);
  ASSERT_TRUE(ShopJobQueue::StartShopUpgrade(shop));
  clock->AdvanceSeconds(60);  // 120 s left

  auto& obj = platform::SceneObject::Create("Confirm");
  auto& popup = obj.Add<ShopConfirmScript>();
  // The gem price sits in a box of its own, since the popup switches the label's parent on, while
  // for the coin refund it switches the label's own object off.
  auto& gemBox = platform::SceneObject::Create("GemBox", &obj);
  popup.NeedGem = platform::SceneObject::Create("Gem", &gemBox).Add<platform::Label>();
  popup.ReturnCoin = platform::SceneObject::Create("Coin", &obj).Add<platform::Label>();
  popup.Setup_Upgrade(2);
  EXPECT_EQ(popup.mode, 0);
  EXPECT_TRUE(gemBox.activeSelf());
  EXPECT_FALSE(popup.ReturnCoin->object().activeSelf());
  EXPECT_EQ(popup.NeedGem->text(), "3");
  clock->AdvanceSeconds(30.5);  // 89.5 s left
  StepSeconds(1.05f);
  EXPECT_EQ(popup.NeedGem->text(), "2");
  // The price is now 2 gems, so 1 gem must leave the upgrade running and 2 must finish it at once.
  SetGems(1);
  popup.PressConfirm();
  EXPECT_EQ(shop.getBuildStatus(), 1);
  SetGems(2);
  popup.PressConfirm();
  EXPECT_EQ(shop.getLevel(), 4);
  EXPECT_EQ(up->getUserDiamond(), 0);
  // A confirmed popup closes itself; a short step passes before the check that no instance is
  // left.
  StepSeconds(0.05f);
  EXPECT_EQ(ShopConfirmScript::GetInstance().get(), nullptr);

  // Cancel mode: 60 s left of a 180 s upgrade refunds 2 of its 4 coins.
  shop.setLevel(3);
  SetCoins(4);
  ASSERT_TRUE(ShopJobQueue::StartShopUpgrade(shop));
  clock->AdvanceSeconds(120);
  auto& obj2 = platform::SceneObject::Create("Confirm");
  auto& cancel = obj2.Add<ShopConfirmScript>();
  // Only the refund label is wired here, so Setup_Cancel has to manage without NeedGem.
  cancel.ReturnCoin = platform::SceneObject::Create("Coin", &obj2).Add<platform::Label>();
  cancel.Setup_Cancel(2);
  // The plain share would be 4 * 60 / 180 = 1.33 coins, so the expected 2 shows that the refund is
  // not rounded down.
  EXPECT_EQ(cancel.ReturnCoin->text(), "2");
  cancel.PressCancel();
  EXPECT_EQ(up->getUserCoins(), 2);
  EXPECT_EQ(shop.getBuildStatus(), 0);
  EXPECT_EQ(shop.getLevel(), 3);
}

}  // namespace
}  // namespace game
