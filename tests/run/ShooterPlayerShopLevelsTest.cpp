// The stage player and a base shop's own upgrade on the runner's scene: an
// upgrading shop holds its jobs, so at a wall (a map stage lost) an upgrade
// holding a worn item's job is cancelled through the room's cancel and its
// confirm popup, and no shop's upgrade is started over such a job.
#include <memory>
#include <string>

#include "ShooterPagesFixture.h"
#include "ShooterPlayer.h"
#include "profile/UserShop.h"
#include "profile/UserWeapon.h"
#include "shooter/base/ShopConfirmScript.h"
#include "shooter/base/ShopJobQueue.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"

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
  static void Frame(content::ScriptedPlayer& driver) {
    driver.BeforeFrame();
    platform::Engine::Step(1.0f / 60);
    driver.AfterFrame();
  }
  // The player's base visits, up to the n-th stage they start.
  static void PlayTo(content::ScriptedPlayer& driver, int64_t starts) {
    for (int frame = 0; frame < 60 * 150 && Figure(driver, "mapStarts") < starts; ++frame) Frame(driver);
  }
  // The stage it started is lost (the player falls): a wall; false when
  // the stage never started or never ended.
  static bool LoseStage(content::ScriptedPlayer& driver) {
    auto* run = game::FPSGameCanter::GetInstance().get();
    for (int i = 0; i < 60 * 10 && run && !run->IsGameStarted(); ++i) Frame(driver);
    if (!run || !run->IsGameStarted()) return false;
    game::PlayerController::GetInstance()->Die();
    for (int i = 0; i < 60 * 20 && run->IsGameStarted(); ++i) Frame(driver);
    return !run->IsGameStarted() && Figure(driver, "stagesLost") == 1;
  }
};

// Back from a lost stage, the weapon shop's upgrade (ten minutes) runs with
// a job in its queue and no coins or gems to spend: the job of the worn gun
// is freed by the cancel; the job of a gun not worn, or no job at all, leaves
// the upgrade running. Before any loss the same upgrade is left running.
TEST_F(ShooterPlayerShopLevels, AtAWallAnUpgradeHoldingAWornGunsJobIsCancelledThroughItsPopup) {
  enum class Held { WornGun, SpareGun, Nothing, WornGunNoWall };
  for (const Held held : {Held::WornGun, Held::SpareGun, Held::Nothing, Held::WornGunNoWall}) {
    SCOPED_TRACE(static_cast<int>(held));
    ASSERT_TRUE(OpenBase());
    content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
    const bool wall = held != Held::WornGunNoWall;
    if (wall) {
      PlayTo(driver, 1);
      ASSERT_EQ(Figure(driver, "mapStarts"), 1) << "the stage never started";
      ASSERT_TRUE(LoseStage(driver));
    }
    game::UserShop& weapons = Shop(game::UserKey::Shop::Weapon);
    weapons.setLevel(10);
    Profile()->setUserCoins(5000);
    Profile()->setUserDiamond(0);
    const bool worn = held == Held::WornGun || held == Held::WornGunNoWall;
    std::shared_ptr<game::UserWeapon> gun = worn ? Slot(1) : held == Held::SpareGun ? SpareGun() : nullptr;
    if (held != Held::Nothing) {
      ASSERT_NE(gun, nullptr);
      ASSERT_TRUE(game::ShopJobQueue::QueueUpgrade(weapons, *gun));
    }
    ASSERT_TRUE(game::ShopJobQueue::StartShopUpgrade(weapons));
    const size_t jobs = weapons.getProduceQueue()->size();
    // Nothing left to buy with: the queue stays as set.
    Profile()->setUserCoins(0);

    const int64_t starts = wall ? 2 : 1;
    PlayTo(driver, starts);
    ASSERT_EQ(Figure(driver, "mapStarts"), starts) << "the next stage never started";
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

// With coins for every shop's level the weapon shop's queue holds the worn
// gun's level: back from a lost stage the player leaves the weapon shop's
// own upgrade for later; before any loss it starts it as usual.
TEST_F(ShooterPlayerShopLevels, AtAWallNoShopUpgradeIsStartedOverAWornItemsJob) {
  for (const bool wall : {true, false}) {
    SCOPED_TRACE(wall);
    ASSERT_TRUE(OpenBase());
    content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
    if (wall) {
      PlayTo(driver, 1);
      ASSERT_EQ(Figure(driver, "mapStarts"), 1) << "the stage never started";
      ASSERT_TRUE(LoseStage(driver));
    }
    Profile()->setUserLevel(10);
    Profile()->setUserCoins(20000);
    game::UserShop& weapons = Shop(game::UserKey::Shop::Weapon);
    ASSERT_TRUE(game::ShopJobQueue::QueueUpgrade(weapons, *Slot(1)));
    ASSERT_FALSE(game::ShopJobQueue::IsUpgrading(weapons));
    const int64_t starts = wall ? 2 : 1;
    PlayTo(driver, starts);
    ASSERT_EQ(Figure(driver, "mapStarts"), starts) << "the next stage never started";
    EXPECT_FALSE(weapons.getProduceQueue()->empty());
    EXPECT_EQ(game::ShopJobQueue::IsUpgrading(weapons), !wall);
    EXPECT_EQ(Figure(driver, "upgradesCancelled"), 0) << "an upgrade was started and then cancelled";
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
    TearDown();
  }
}

}  // namespace
