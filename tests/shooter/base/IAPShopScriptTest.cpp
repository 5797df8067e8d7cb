#include "shooter/base/IAPShopScript.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/AdsManager.h"
#include "platform/core/Engine.h"
#include "platform/device/Ads.h"
#include "platform/device/Settings.h"
#include "platform/device/StandInAds.h"
#include "rules/VelkFormula.h"
#include "shooter/base/BaseFixture.h"

namespace game {
namespace {

class CoinShop : public testing::BaseState {
 protected:
  void SetUp() override {
    BaseState::SetUp();
    // Gives the caption for "no cool-down" a known text, which the timer checks compare with.
    GameLanguageManager::languageMap[IAPShopScript::kNoCooldownText] = "t10000031";
    ads = std::make_shared<platform::StandInAds>();
    platform::Ads::Use(ads);
    // The ad settings are in place before AdsManager is created, and one frame runs before the
    // shop is built, so a test starts with a video ready to play.
    platform::Settings::Set(platform::Settings::kAdsGameId, "1234567");
    platform::Settings::Set(platform::Settings::kAdsVideoReady, "true");
    platform::Settings::Set(platform::Settings::kAdsResult, "finished");
    platform::SceneObject::Create("Ads").Add<AdsManager>();
    platform::Engine::Step(1.0f / 60.0f);
    auto& obj = platform::SceneObject::Create("IAPShop");
    shop = &obj.Add<IAPShopScript>();
    auto label = [&obj] { return platform::Ref<platform::Label>(platform::SceneObject::Create("t", &obj).Add<platform::Label>()); };
    shop->Coin_FilmTimer = label();
    shop->Gem_FilmTimer = label();
    shop->Pack_FilmTimer = label();
    shop->Coin_Amount = label();
    shop->Gem_Amount = label();
    for (auto& l : shop->Coin_CoinGain) l = label();
    for (auto& l : shop->Coin_GemCost) l = label();
    shop->Coin_UI = platform::SceneObject::Create("Coin", &obj).Add<platform::UiRect>();
    shop->Gem_UI = platform::SceneObject::Create("Gem", &obj).Add<platform::UiRect>();
    shop->Pack_UI = platform::SceneObject::Create("Pack", &obj).Add<platform::UiRect>();
  }
  // Runs frames so that a video's result can reach the shop. This does not move the clock, which
  // is why a fresh cool-down still reads its full "5m" afterwards.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::Engine::Step(1.0f / 60.0f);
  }
  std::shared_ptr<platform::StandInAds> ads;
  IAPShopScript* shop = nullptr;
};

TEST_F(CoinShop, SetupFillsTheOffersAndOpensThePage) {
  shop->Setup(2);
  EXPECT_EQ(shop->Coin_CoinGain[0]->text(), "500");
  EXPECT_EQ(shop->Coin_CoinGain[4]->text(), "8000");
  // Entry 5 is the video offer, not a pack: its 250 is the sum that PressCoin(-1) pays.
  EXPECT_EQ(shop->Coin_CoinGain[5]->text(), "250");
  EXPECT_EQ(shop->Coin_GemCost[2]->text(), "40");
  EXPECT_FALSE(shop->Coin_UI->object().activeSelf());
  EXPECT_TRUE(shop->Pack_UI->object().activeSelf());
  EXPECT_EQ(shop->Coin_FilmTimer->text(), "t10000031");
}

TEST_F(CoinShop, CoinPacksNeedTheirWholeGemPrice) {
  shop->Setup(0);
  SetCoins(0);
  // One gem short of the first pack's price of 10, so neither balance may change.
  SetGems(9);
  shop->PressCoin(0);
  EXPECT_EQ(up->getUserCoins(), 0);
  EXPECT_EQ(up->getUserDiamond(), 9);
  SetGems(10);
  shop->PressCoin(0);
  EXPECT_EQ(up->getUserCoins(), 500);
  EXPECT_EQ(up->getUserDiamond(), 0);
  EXPECT_EQ(shop->Coin_Amount->text(), "500");
  SetGems(160);
  shop->PressCoin(4);
  EXPECT_EQ(up->getUserCoins(), 8500);
  shop->PressCoin(7);  // outside the offers: only the amounts are shown again
  EXPECT_EQ(up->getUserCoins(), 8500);
  EXPECT_EQ(shop->Gem_Amount->text(), "0");
}

TEST_F(CoinShop, TheFuelRefillAddsAFullTankEvenAboveTheMaximum) {
  int32_t max = VelkFormula::GetPlayerMaxFuel();
  StaticHelper::SetPlayerFuel(max);
  SetGems(4);
  shop->PressPack(0);
  EXPECT_EQ(StaticHelper::GetPlayerFuel(), max);
  SetGems(5);
  shop->PressPack(0);
  // The refill adds to what is there and is not capped: a full tank plus a full tank gives twice
  // the maximum.
  EXPECT_EQ(StaticHelper::GetPlayerFuel(), 2 * max);
  EXPECT_EQ(up->getUserDiamond(), 0);
}

TEST_F(CoinShop, VideosPayWhenWatchedAndShowTheirCooldown) {
  shop->Setup(0);
  int32_t max = VelkFormula::GetPlayerMaxFuel();
  StaticHelper::SetPlayerFuel(0);
  shop->PressPack(1);
  Frames(3);
  // The video pays half a tank, rounded down by the integer division. Starting from 0 keeps the
  // gain clear of any maximum.
  EXPECT_EQ(StaticHelper::GetPlayerFuel(), max / 2);
  EXPECT_EQ(shop->Pack_FilmTimer->text(), "5m");
  clock->AdvanceSeconds(1);
  StepSeconds(1.05f);
  EXPECT_EQ(shop->Pack_FilmTimer->text(), "4m59s");

  SetCoins(0);
  shop->PressCoin(-1);
  Frames(3);
  EXPECT_EQ(up->getUserCoins(), 250);
  // The cool-down is shown, not enforced: a second video pays again.
  shop->PressCoin(-1);
  Frames(3);
  EXPECT_EQ(up->getUserCoins(), 500);

  // A skipped video must pay nothing, so the gems stay at 0.
  platform::Settings::Set(platform::Settings::kAdsResult, "skipped");
  SetGems(0);
  shop->PressGem(-1);
  Frames(3);
  EXPECT_EQ(up->getUserDiamond(), 0);

  // The fuel video's 300 seconds began before the first clock step and the coin videos' one second
  // later, so 301 more seconds end both. With no cool-down left the timer stops itself; its name
  // has to match the spelling used when it was scheduled.
  clock->AdvanceSeconds(301);
  StepSeconds(1.05f);
  EXPECT_EQ(shop->Pack_FilmTimer->text(), "t10000031");
  EXPECT_EQ(shop->Coin_FilmTimer->text(), "t10000031");
  EXPECT_FALSE(shop->IsScheduled("setTImer"));
}

}  // namespace
}  // namespace game
