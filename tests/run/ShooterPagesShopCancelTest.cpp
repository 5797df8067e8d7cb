// A base shop's own upgrade cancelled through the room's buttons: the cancel
// stands beneath the finish while the shop upgrades, opens the confirm popup
// in its cancel mode, and pays back the share of the price for the time
// already passed.
#include <cmath>
#include <cstdint>

#include "ShooterPagesFixture.h"
#include "profile/UserShop.h"
#include "rules/VelkFormula.h"
#include "shooter/base/ShopConfirmScript.h"
#include "shooter/base/ShopUpgradeScript.h"

namespace {

using platform::SceneObject;

class ShooterPagesShopCancel : public shooter_pages::ShooterPagesScene {
 protected:
  static game::ShopConfirmScript* Popup() { return game::ShopConfirmScript::GetInstance().get(); }
};

TEST_F(ShooterPagesShopCancel, TheCancelBeneathTheFinishPaysBackThePriceShareOfThePassedTime) {
  // Cancelled at once nothing comes back; half way, half the price.
  for (const double passed : {0.0, 0.5}) {
    SCOPED_TRACE(passed);
    ASSERT_TRUE(OpenBase(false));
    game::RealRoomScript& room = *Room();
    Profile()->setUserCoins(5000);
    const size_t medicine = game::UserKey::Shop::Medicine;
    SceneObject* levelButton = Child(room.ShopUI[medicine].get(), "ShopUI_LvBtn");
    SceneObject* cancel = Child(room.ShopUI_BuildBtn[medicine].get(), "ShopUI_CancelBtn");
    ASSERT_NE(cancel, nullptr) << "the room has no cancel button";
    // An idle shop offers its upgrade, and no cancel.
    ASSERT_TRUE(Tap(levelButton, 2));
    EXPECT_FALSE(cancel->activeInHierarchy());
    ASSERT_TRUE(Tap(room.ShopUI_NormalBtn[medicine].get()));
    ASSERT_TRUE(room.shopUpgradeScript);
    game::UserShop& shop = *Profile()->getUserShopMap()->at(game::UserKey::Shop::Medicine);
    const int32_t level = shop.getLevel();
    const double price = game::VelkFormula::GetShopUpgradeCost(shop);
    const double duration = std::trunc(game::VelkFormula::GetShopUpgradeTime(shop));
    ASSERT_GT(duration, 1.0);
    ASSERT_TRUE(Tap(Child(&room.shopUpgradeScript->object(), "Panel/UpgradeButton")));
    ASSERT_EQ(shop.getBuildStatus(), 1);
    const int64_t paid = Coins();
    clock->AdvanceSeconds(duration * passed);

    // The upgrade leaves the room in the shop; its exit is the way back.
    ASSERT_TRUE(room.ShopInnerUI[medicine]->activeInHierarchy());
    ASSERT_TRUE(Tap(Child(room.ShopInnerUI[medicine].get(), "Exit")));
    ASSERT_TRUE(Tap(levelButton, 2));
    ASSERT_TRUE(room.ShopUI_BuildBtn[medicine]->activeInHierarchy());
    ASSERT_TRUE(cancel->activeInHierarchy()) << "an upgrading shop shows no cancel";
    ASSERT_TRUE(Tap(cancel));
    game::ShopConfirmScript* popup = Popup();
    ASSERT_NE(popup, nullptr) << "the cancel opened no popup";
    EXPECT_EQ(popup->mode, 1);
    ASSERT_TRUE(popup->CancelBtn && popup->CancelBtn->activeInHierarchy());
    EXPECT_FALSE(popup->ConfirmBtn && popup->ConfirmBtn->activeInHierarchy());
    const auto refund = static_cast<int64_t>(std::trunc(price * passed));
    EXPECT_EQ(popup->ReturnCoin->text(), std::to_string(refund));
    ASSERT_TRUE(Tap(popup->CancelBtn.get()));
    EXPECT_EQ(Popup(), nullptr) << "the popup stayed";
    EXPECT_EQ(Coins(), paid + refund);
    EXPECT_EQ(shop.getBuildStatus(), 0);
    EXPECT_EQ(shop.getLevel(), level);
    EXPECT_EQ(Errors(), 0);
    TearDown();
  }
}

}  // namespace
