// The base room's side trips on the runner's shooter scene: the header's
// buttons into the coin and fuel shop, the stage player's trips there for its
// videos, its look at a stage's side panel, the popups whose prices it reads,
// and the smoke and flash bombs it makes when the coins are well beyond them.
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "ShooterPagesFixture.h"
#include "ShooterPlayer.h"
#include "platform/core/Time.h"
#include "platform/ui/UiRect.h"
#include "profile/UserShop.h"
#include "profile/UserWeapon.h"
#include "rules/VelkFormula.h"
#include "shooter/base/IAPShopScript.h"
#include "shooter/base/ShopConfirmScript.h"
#include "shooter/base/ShopJobQueue.h"
#include "shooter/base/ShopUpgradeScript.h"
#include "shooter/base/TheBaseScript.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/worldmap/WorldMapScript.h"

namespace {

using platform::SceneObject;
using shooter_pages::Figure;

constexpr double kVideoCooldown = 300;  // the shop's videos' shown cool-down
constexpr int64_t kOptionsEvery = 20;   // base visits between the player's looks at the options
constexpr double kPriceRefresh = 1.0;   // a confirm popup's price refreshes this often

class ShooterBaseSceneTour : public shooter_pages::ShooterPagesScene {
 protected:
  static SceneObject* HeaderButton(const char* name) { return Child(&Room()->object(), std::string("Header/") + name); }
  static game::IAPShopScript* ResShop() {
    auto* shop = game::IAPShopScript::GetInstance().get();
    return shop && shop->object().activeInHierarchy() ? shop : nullptr;
  }
  // The scripted player's frames; each stage it starts is won for it once
  // it has fought a moment (the fuel kept up), until `until` holds or
  // `seconds` of game time have gone. `each` looks at every frame.
  static void Play(content::ScriptedPlayer& driver, double seconds, const std::function<bool()>& until,
                   const std::function<void()>& each = {}) {
    double fought = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && !until(); ++frame) {
      game::StaticHelper::SetPlayerFuel(100);
      driver.BeforeFrame();
      platform::Engine::Step(1.0f / 60);
      driver.AfterFrame();
      if (each) each();
      auto* run = game::FPSGameCanter::GetInstance().get();
      fought = run && run->IsGameStarted() ? fought + 1.0 / 60 : 0;
      if (fought > 2 && run) run->AddProgress(run->CurrentTarget - run->CurrentProgress);
    }
  }
  static std::shared_ptr<game::UserWeapon> Weapon(int32_t id) { return Profile()->getUserWeaponMap()->at(id); }
};

// Each of the header's buttons beside the coins, gems and fuel opens the coin
// and fuel shop on that page, again after the shop's exit.
TEST_F(ShooterBaseSceneTour, TheHeadersButtonsOpenTheCoinAndFuelShopOnTheirPages) {
  ASSERT_TRUE(OpenBase());
  struct Case {
    const char* button;
    platform::Ref<platform::UiRect> game::IAPShopScript::*page;
  };
  const Case cases[] = {{"AddCoinBtn", &game::IAPShopScript::Coin_UI},
                        {"AddGemBtn", &game::IAPShopScript::Gem_UI},
                        {"AddFuelBtn", &game::IAPShopScript::Pack_UI},
                        {"AddCoinBtn", &game::IAPShopScript::Coin_UI}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(Tap(HeaderButton(c.button)));
    game::IAPShopScript* shop = ResShop();
    ASSERT_NE(shop, nullptr) << "no shop opened";
    ASSERT_NE(shop->Scaler.get(), nullptr);
    EXPECT_NEAR(shop->Scaler->anchoredPosition().y, 0.0f, 1.0f) << "the shop did not slide in";
    for (auto page : {&game::IAPShopScript::Coin_UI, &game::IAPShopScript::Gem_UI, &game::IAPShopScript::Pack_UI})
      EXPECT_EQ((shop->*page)->object().activeInHierarchy(), page == c.page);
    ASSERT_TRUE(Tap(Child(&shop->Scaler->object(), "TheExit")));
    EXPECT_TRUE(!ResShop() || std::abs(shop->Scaler->anchoredPosition().y) > 900.0f) << "the exit left the shop";
  }
  EXPECT_EQ(Errors(), 0);
}

// A cool-down after the tutorial, not before, the player opens the shop by
// the header's gem button between stages and watches the coin and the gem
// video that are ready: the gem video pays its gems. On the second visit of
// looks (the options' cadence) it reads the chosen stage's side panel,
// leaves it by its exit and taps the point again before the play.
TEST_F(ShooterBaseSceneTour, ThePlayerWatchesTheShopsVideosEveryCoolDownAndLooksAtASidePanel) {
  ASSERT_TRUE(OpenBase());
  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  const double start = platform::Time::unscaledNowPrecise;
  Play(driver, 120, [&driver] { return Figure(driver, "mapStarts") >= 1; });
  ASSERT_EQ(Figure(driver, "mapStarts"), 1);
  EXPECT_EQ(Figure(driver, "resShopVisits"), 0) << "a trip before the cool-down";

  double openedAt = -1;
  int64_t gemsAtOpen = -1, gemsAtClose = -1;
  bool sideOutSeen = false;
  const auto watch = [&] {
    const bool open = ResShop() && std::abs(ResShop()->Scaler->anchoredPosition().y) < 900.0f;
    if (open && openedAt < 0) {
      openedAt = platform::Time::unscaledNowPrecise;
      gemsAtOpen = Profile()->getUserDiamond();
    }
    if (!open && openedAt >= 0 && gemsAtClose < 0) gemsAtClose = Profile()->getUserDiamond();
    // The side panel out again after it showed, while the map stays open.
    auto* map = game::WorldMapScript::GetInstance().get();
    if (Figure(driver, "sidePanelsLooked") > 0 && map && map->Side_UI && map->page->activeInHierarchy() &&
        map->Side_UI->anchoredPosition().x >= 399.5f)
      sideOutSeen = true;
  };
  const int64_t startsBefore = Figure(driver, "mapStarts");
  Play(driver, 900,
       [&] {
         // The first trip over: the shop left.
         return gemsAtClose >= 0 && Figure(driver, "sidePanelsLooked") >= 1 &&
                Figure(driver, "baseVisits") > kOptionsEvery + 1;
       },
       watch);
  // One trip a cool-down at most.
  EXPECT_GE(Figure(driver, "resShopVisits"), 1);
  EXPECT_LE(Figure(driver, "resShopVisits"),
            static_cast<int64_t>((platform::Time::unscaledNowPrecise - start) / kVideoCooldown));
  EXPECT_GE(openedAt - start, kVideoCooldown);
  EXPECT_GE(Figure(driver, "coinVideos"), 1);
  EXPECT_GE(Figure(driver, "gemVideos"), 1);
  EXPECT_EQ(Figure(driver, "fuelShopVisits"), 0) << "the fuel was kept up: no trip came from the play";
  EXPECT_EQ(gemsAtClose - gemsAtOpen, game::IAPShopScript::kGemVideoGain);
  EXPECT_EQ(Figure(driver, "sidePanelsLooked"), 1);
  EXPECT_TRUE(sideOutSeen) << "the side panel never left before the point was tapped again";
  EXPECT_GT(Figure(driver, "mapStarts"), startsBefore + kOptionsEvery);
  EXPECT_EQ(Figure(driver, "optionVisits"), 2);
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// A shop at the player's level is not raised, but on a visit of looks its
// level popup is read and left by its exit; a running shop upgrade's confirm
// popup stays while its live price is read (its once-a-second refresh runs),
// and so does the popup of its cancel while its live refund is read: the
// upgrade runs on.
TEST_F(ShooterBaseSceneTour, OnAVisitOfLooksThePlayerReadsTheLivePricesBeforeItLeavesThePopups) {
  ASSERT_TRUE(OpenBase());
  Profile()->setUserLevel(1);
  Profile()->setUserCoins(100000);
  auto& shops = *Profile()->getUserShopMap();
  game::UserShop& weapons = *shops.at(game::UserKey::Shop::Weapon);
  ASSERT_TRUE(game::ShopJobQueue::StartShopUpgrade(weapons));
  const int64_t gems = Profile()->getUserDiamond();
  content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
  int confirmFrames = 0, refundFrames = 0, levelPopupFrames = 0;
  std::string refundShown;
  Play(driver, 120, [&driver] { return Figure(driver, "mapStarts") >= 1; },
       [&] {
         auto* popup = game::ShopConfirmScript::GetInstance().get();
         confirmFrames += popup && popup->mode == 0 ? 1 : 0;
         if (popup && popup->mode == 1) {
           ++refundFrames;
           refundShown = popup->ReturnCoin->text();
         }
         levelPopupFrames += Room()->shopUpgradeScript ? 1 : 0;
       });
  ASSERT_EQ(Figure(driver, "mapStarts"), 1);
  EXPECT_GE(confirmFrames, static_cast<int>(kPriceRefresh * 60) + 1);
  EXPECT_GE(refundFrames, static_cast<int>(kPriceRefresh * 60) + 1);
  EXPECT_EQ(Figure(driver, "refundsLooked"), 1);
  EXPECT_EQ(refundShown, std::to_string(static_cast<int64_t>(game::VelkFormula::GetShopCoinToReturn(weapons))));
  EXPECT_TRUE(game::ShopJobQueue::IsUpgrading(weapons)) << "the look cancelled the upgrade";
  EXPECT_GT(levelPopupFrames, 0);
  EXPECT_EQ(Figure(driver, "finishPricesLooked"), 1);
  EXPECT_EQ(Figure(driver, "levelPricesLooked"), 1);
  EXPECT_EQ(Figure(driver, "shopLevelsQueued"), 0) << "a shop at the player's level was raised";
  EXPECT_EQ(Profile()->getUserDiamond(), gems);
  EXPECT_FALSE(game::ShopConfirmScript::GetInstance());
  EXPECT_FALSE(Room()->shopUpgradeScript);
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

// With coins well beyond its price the player makes, beside what it buys in
// the bomb shop, the smoke or flash bomb (not worn) with the smaller stock;
// with coins that only just pay it, none.
TEST_F(ShooterBaseSceneTour, ASmokeOrFlashBombIsMadeOnlyWhenTheCoinsAreWellBeyondItsPrice) {
  constexpr int32_t kSmoke = 2002, kFlash = 2003;
  for (bool rich : {true, false}) {
    SCOPED_TRACE(rich ? "rich" : "just enough");
    ASSERT_TRUE(OpenBase());
    Profile()->setUserLevel(12);
    game::TheBaseScript::GetInstance()->OpenShopLight(game::UserKey::Shop::Bomb);
    for (int32_t id : {kSmoke, kFlash})
      if (Weapon(id)->getLevel() < 1) Weapon(id)->setLevel(1);
    Weapon(kSmoke)->setAmount(5);
    Weapon(kFlash)->setAmount(0);
    const float price = game::VelkFormula::GetWeaponProduceCost(*Weapon(kFlash));
    ASSERT_GT(price, 0.0f);
    Profile()->setUserCoins(static_cast<int64_t>(rich ? 1000000 : std::ceil(price)));
    content::ScriptedPlayer driver(0, std::make_unique<content::ShooterPlayer>());
    Play(driver, 120, [&driver] { return Figure(driver, "mapStarts") >= 1; });
    ASSERT_EQ(Figure(driver, "mapStarts"), 1);
    int made[2] = {0, 0};
    for (const auto& [slot, job] : *Profile()->getUserShopMap()->at(game::UserKey::Shop::Bomb)->getProduceQueue())
      if (job && job->getStringValue() == game::UserKey::ShopFactory_Produce)
        for (int k = 0; k < 2; ++k) made[k] += job->getId() == (k == 0 ? kSmoke : kFlash) ? 1 : 0;
    EXPECT_EQ(made[0], 0) << "the smoke bomb had its stock";
    EXPECT_EQ(made[1], rich ? 1 : 0);
    // Counted once the shop was left with the job in its queue.
    EXPECT_EQ(Figure(driver, "spareBombsQueued"), rich ? 1 : 0);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
    TearDown();
  }
}

}  // namespace
