// The stage player and a base shop's own upgrade on the runner's scene: an
// upgrading shop holds its jobs, so an upgrade holding a worn item's job is
// cancelled through the room's cancel and its confirm popup, and a shop's
// upgrade is never started over a queue that holds work.
#include <memory>
#include <string>

#include "ShooterPagesFixture.h"
#include "ShooterPlayer.h"
#include "profile/UserShop.h"
#include "profile/UserWeapon.h"
#include "shooter/base/ShopConfirmScript.h"
#include "shooter/base/ShopJobQueue.h"

namespace {

using shooter_pages::Figure;
using Item = game::UserKey::ItemType;

class ShooterPlayerShopLevels : public shooter_pages::ShooterPagesScene {
 protected:
  static game::UserShop& Shop(int32_t id) { return *Profile()->getUserShopMap()->at(id); }
  static std::shared_ptr<game::UserWeapon> Slot(int32_t slot) {
    auto& slots = *Profile()->getUserEquiped();
    auto it = slots.find(slot);
    return it == slots.end() ? nullptr : it->second;
  }
  // A gun the profile holds and does not wear, owned from now on.
  static std::shared_ptr<game::UserWeapon> SpareGun() {
    for (const auto& [id, w] : *Profile()->getUserWeaponMap())
      if (w && w->getType() == Item::Gun && w != Slot(1) && w != Slot(2) && w->getUnlockLevel() <= 999) {
        w->setLevel(1);
        return w;
      }
    return nullptr;
  }
  // The player's base visit, up to the stage it starts.
  static void PlayVisit(content::ScriptedPlayer& driver) {
    for (int frame = 0; frame < 60 * 150 && Figure(driver, "mapStarts") < 1; ++frame) {
      driver.BeforeFrame();
      platform::Engine::Step(1.0f / 60);
      driver.AfterFrame();
    }
  }
};

// The weapon shop's upgrade (ten minutes) runs with a job in its queue and
// no coins or gems to spend: the job of the worn gun is freed by the cancel;
// the job of a gun not worn, or no job at all, leaves the upgrade running.
TEST_F(ShooterPlayerShopLevels, AnUpgradeHoldingAWornGunsJobIsCancelledThroughItsPopup) {
  enum class Held { WornGun, SpareGun, Nothing };
  for (const Held held : {Held::WornGun, Held::SpareGun, Held::Nothing}) {
    SCOPED_TRACE(static_cast<int>(held));
    ASSERT_TRUE(OpenBase());
    game::UserShop& weapons = Shop(game::UserKey::Shop::Weapon);
    weapons.setLevel(10);
    Profile()->setUserCoins(5000);
    Profile()->setUserDiamond(0);
    std::shared_ptr<game::UserWeapon> gun = held == Held::WornGun ? Slot(1) : held == Held::SpareGun ? SpareGun() : nullptr;
    if (held != Held::Nothing) {
      ASSERT_NE(gun, nullptr);
      ASSERT_TRUE(game::ShopJobQueue::QueueUpgrade(weapons, *gun));
    }
    ASSERT_TRUE(game::ShopJobQueue::StartShopUpgrade(weapons));
    const size_t jobs = weapons.getProduceQueue()->size();
    // Nothing left to buy with: the queue stays as set.
    Profile()->setUserCoins(0);

    content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
    PlayVisit(driver);
    ASSERT_EQ(Figure(driver, "mapStarts"), 1) << "the stage never started";
    const bool cancelled = held == Held::WornGun;
    EXPECT_EQ(game::ShopJobQueue::IsUpgrading(weapons), !cancelled);
    EXPECT_EQ(weapons.getLevel(), 10);
    EXPECT_EQ(Figure(driver, "upgradesCancelled"), cancelled ? 1 : 0);
    EXPECT_EQ(weapons.getProduceQueue()->size(), jobs) << "the held job went";
    EXPECT_EQ(game::ShopConfirmScript::GetInstance().get(), nullptr) << "the confirm popup stayed open";
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
    TearDown();
  }
}

// With coins for every shop's level, the weapon shop's queue holds the worn
// gun's level: the player raises the idle shops' levels and leaves the
// weapon shop's for when its queue is empty.
TEST_F(ShooterPlayerShopLevels, NoShopUpgradeIsStartedOverAQueueThatHoldsWork) {
  ASSERT_TRUE(OpenBase());
  Profile()->setUserLevel(10);
  Profile()->setUserCoins(20000);
  game::UserShop& weapons = Shop(game::UserKey::Shop::Weapon);
  ASSERT_TRUE(game::ShopJobQueue::QueueUpgrade(weapons, *Slot(1)));
  for (auto& [id, shop] : *Profile()->getUserShopMap()) ASSERT_FALSE(game::ShopJobQueue::IsUpgrading(*shop)) << id;
  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  PlayVisit(driver);
  ASSERT_EQ(Figure(driver, "mapStarts"), 1) << "the stage never started";
  EXPECT_GE(Figure(driver, "shopLevelsQueued"), 1) << "no shop's level was raised";
  EXPECT_FALSE(weapons.getProduceQueue()->empty());
  for (auto& [id, shop] : *Profile()->getUserShopMap())
    EXPECT_FALSE(game::ShopJobQueue::IsUpgrading(*shop) && !shop->getProduceQueue()->empty())
        << "shop " << id << " upgrades over its jobs";
  EXPECT_EQ(Figure(driver, "upgradesCancelled"), 0) << "an upgrade was started and then cancelled";
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

}  // namespace
