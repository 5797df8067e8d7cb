// The runner's town scene with the scripted town player, its story done and
// coins beyond what the town's buildings cost: it walks into the weapon
// shop's stand, taps its door, raises the worn gun (which the shop shows
// first) by the shop's upgrade button as the coins allow, and leaves by the
// shop's exit, also when its thumb first went down on a panel that lay over
// the stick. A stronger gun for sale is bought at its entry's buy button
// and worn through the equip button and the worn guns' badges. The
// garage's panel on the way is walked past.
#include <gtest/gtest.h>

#include <string>

#include "PlayerInput.h"
#include "TownPlayer.h"
#include "TownSceneFixture.h"
#include "data/UserSetting.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/base/NewShopUIScript.h"
#include "shooter/base/OneShopScript.h"
#include "shooter/base/UpperInfoScript.h"
#include "fx/UIClickEffectIII.h"
#include "platform/ui/Button.h"
#include "shooter/actors/NPCStandScript.h"
#include "shooter/base/AllItemController.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/CityObjectScript.h"

namespace {

class TownPlayerWeaponShop : public testrun::TownSceneFixture {
 protected:
  // Story done, every building of the first town owned (nothing to buy
  // there first) and one mission far away in town 10.
  std::shared_ptr<game::UserProfile> Profile(int32_t level) {
    auto profile = PastTheStory(level);
    for (auto& [slot, shop] : *profile->getUserCityMap()->at(1)->getBuildingMap())
      if (shop) shop->setLevel(1);
    return profile;
  }
  // The hand gun worn in slot 1 and a spare at its level in slot 2: with
  // nothing to buy, the coins go to the worn gun's levels. The hand gun.
  static std::shared_ptr<game::UserWeapon> WearHandGunAndSpare(game::UserProfile& profile) {
    auto gun = profile.getUserWeaponMap()->at(1);
    (*profile.getUserEquiped())[1] = gun;
    auto spare = profile.getUserWeaponMap()->at(101);
    spare->setLevel(gun->getLevel());
    (*profile.getUserEquiped())[2] = spare;
    return gun;
  }
  static bool ShopOpen() {
    auto* hub = game::NewShopUIScript::GetInstance().get();
    auto* shop = hub ? hub->oneShop.get() : nullptr;
    return shop && shop->object().activeInHierarchy();
  }
  void Watch() override {
    auto* shop = OpenShop();
    const bool garage = shop && shop->allItemController && shop->allItemController->pageId == 5;
    if (garage && !inGarage) ++garageVisits;
    inGarage = garage;
  }
  int64_t garageVisits = 0;
  bool inGarage = false;
};

TEST_F(TownPlayerWeaponShop, TheWornGunIsRaisedByTheShopsUpgradeButtonAsTheCoinsAllow) {
  auto profile = Profile(1);
  auto gun = WearHandGunAndSpare(*profile);
  const int32_t level = gun->getLevel();
  // Two levels' worth, and less than a third.
  float two = game::VelkFormula::GetWeaponUpgradeCost(*gun);
  gun->setLevel(level + 1);
  two += game::VelkFormula::GetWeaponUpgradeCost(*gun);
  gun->setLevel(level);
  profile->setUserCoins(static_cast<int64_t>(two) + 1);
  platform::Scenes::LoadNow(content::kGameScene);
  Frames(60);
  platform::Log::Clear();
  const int64_t coins = profile->getUserCoins();

  for (int i = 0; i < 120 && Line("weaponShopVisits") < 1; ++i) Played(0.5);
  ASSERT_EQ(Line("weaponShopVisits"), 1);
  for (int i = 0; i < 60 && ShopOpen(); ++i) Played(0.5);
  EXPECT_FALSE(ShopOpen());
  EXPECT_FALSE(game::PlayerController::GetInstance()->IsLockedStreetUI);
  EXPECT_EQ(gun->getLevel(), level + 2);
  EXPECT_EQ(Line("gunLevelsBought"), 2);
  EXPECT_EQ(Line("gunCoinsSpent"), coins - profile->getUserCoins());
  EXPECT_LT(static_cast<float>(profile->getUserCoins()), game::VelkFormula::GetWeaponUpgradeCost(*gun));
  // The worn gun is still the one in hand.
  EXPECT_EQ((*profile->getUserEquiped())[1], gun);
  EXPECT_EQ(Line("gunsBought"), 0);
  EXPECT_EQ(Line("gunsWorn"), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(TownPlayerWeaponShop, OnItsWayToTheWeaponShopItWalksPastTheGaragesPanel) {
  // Standing in the garage's stand as the visit starts: the garage's panel
  // shows, and its button opens the car page, which has no gun to raise.
  // The car licence opens the garage (and the arrival's car shop errand).
  auto profile = Profile(1);
  game::StaticHelper::GetUserSetting(game::UserKey::Tutor_CarLincese)->setIntValue(1);
  auto gun = WearHandGunAndSpare(*profile);
  const int32_t level = gun->getLevel();
  profile->setUserCoins(static_cast<int64_t>(game::VelkFormula::GetWeaponUpgradeCost(*gun)) + 1);
  platform::Scenes::LoadNow(content::kGameScene);
  Frames(60);
  platform::Log::Clear();
  auto* stands = game::CityObjectScript::GetInstance().get();
  auto* p = game::PlayerController::GetInstance().get();
  auto* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_TRUE(stands && stands->Car_Stand && stands->Weapon_Stand && p && hud);
  const platform::Vec3 garage = stands->Car_Stand->object().transform().position();
  platform::Transform& body = p->MoveBody.get() ? p->MoveBody->transform() : p->object().transform();
  bool panel = false;
  for (int i = 0; i < 60; ++i) {
    body.SetPosition(garage);
    if (auto* agent = p->nma.get()) agent->Warp(garage);
    platform::Engine::Step(1.0f / 60);
    panel = panel || (hud->NPCInter_UI && hud->NPCInter_UI->activeInHierarchy());
  }
  ASSERT_TRUE(panel) << "the garage's panel never showed";
  ASSERT_TRUE(stands->Car_Stand->isPlayerNear);

  for (int i = 0; i < 120 && Line("weaponShopVisits") < 1; ++i) Played(0.5);
  ASSERT_EQ(Line("weaponShopVisits"), 1);
  for (int i = 0; i < 60 && ShopOpen(); ++i) Played(0.5);
  EXPECT_FALSE(ShopOpen());
  EXPECT_EQ(garageVisits, Line("carShopVisits")) << "the garage's button was tapped for the weapon shop";
  EXPECT_EQ(gun->getLevel(), level + 1);
  EXPECT_EQ(Line("gunLevelsBought"), 1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(TownPlayerWeaponShop, AStrongerGunForSaleIsBoughtAndWornInTheFirstSlot) {
  // At level 8 the shop sells sub-machine gun 103 for 900 coins; the worn
  // hand gun and the second slot's sub-machine gun 101 are at level 1.
  auto profile = Profile(8);
  auto& weapons = *profile->getUserWeaponMap();
  auto hand = weapons.at(1), second = weapons.at(101), bought = weapons.at(103);
  hand->setLevel(1);
  second->setLevel(1);
  ASSERT_EQ(bought->getLevel(), 0);
  (*profile->getUserEquiped())[1] = hand;
  (*profile->getUserEquiped())[2] = second;
  const float price = game::VelkFormula::GetWeaponUnlockCost(*bought);
  // The gun and less than its next level.
  bought->setLevel(1);
  const float next = game::VelkFormula::GetWeaponUpgradeCost(*bought);
  bought->setLevel(0);
  profile->setUserCoins(static_cast<int64_t>(price + next) - 1);
  platform::Scenes::LoadNow(content::kGameScene);
  Frames(60);
  platform::Log::Clear();

  for (int i = 0; i < 120 && Line("weaponShopVisits") < 1; ++i) Played(0.5);
  ASSERT_EQ(Line("weaponShopVisits"), 1);
  for (int i = 0; i < 120 && ShopOpen(); ++i) Played(0.5);
  EXPECT_FALSE(ShopOpen());
  Played(2);
  EXPECT_EQ(bought->getLevel(), 1);
  EXPECT_EQ(profile->getUserCoins(), static_cast<int64_t>(next) - 1);
  // Slot 2's gun out, the new one in through it, then slot 1's badge moved
  // it into the first slot; the freed second slot takes the stronger of the
  // two old guns as the spare.
  const auto& worn = *profile->getUserEquiped();
  ASSERT_TRUE(worn.count(1));
  EXPECT_EQ(worn.at(1), bought);
  ASSERT_TRUE(worn.count(2));
  EXPECT_EQ(worn.at(2), second);
  EXPECT_EQ(Line("gunsBought"), 1);
  EXPECT_EQ(Line("gunsWorn"), 1);
  EXPECT_EQ(Line("secondGunsWorn"), 0);  // the same spare as before the visit
  EXPECT_EQ(Line("gunLevelsBought"), 0);
  EXPECT_EQ(Line("gunCoinsSpent"), static_cast<int64_t>(price));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(TownPlayerWeaponShop, WithOneGunASpareIsBoughtAndWornInTheSecondSlot) {
  // The story's hand gun alone; sub-machine gun 101 is for sale at level 1.
  auto profile = Profile(1);
  auto& weapons = *profile->getUserWeaponMap();
  auto hand = weapons.at(1), spare = weapons.at(101);
  hand->setLevel(1);
  ASSERT_EQ(spare->getLevel(), 0);
  auto& slots = *profile->getUserEquiped();
  slots.erase(2);
  slots[1] = hand;
  const float price = game::VelkFormula::GetWeaponUnlockCost(*spare);
  // The spare and less than the hand gun's next level after it.
  profile->setUserCoins(static_cast<int64_t>(price + game::VelkFormula::GetWeaponUpgradeCost(*hand)) - 1);
  platform::Scenes::LoadNow(content::kGameScene);
  Frames(60);
  platform::Log::Clear();

  for (int i = 0; i < 120 && Line("weaponShopVisits") < 1; ++i) Played(0.5);
  ASSERT_EQ(Line("weaponShopVisits"), 1);
  for (int i = 0; i < 120 && ShopOpen(); ++i) Played(0.5);
  EXPECT_FALSE(ShopOpen());
  Played(2);
  EXPECT_EQ(spare->getLevel(), 1);
  ASSERT_TRUE(slots.count(1) && slots.count(2));
  EXPECT_EQ(slots.at(1), hand);
  EXPECT_EQ(slots.at(2), spare);
  EXPECT_EQ(Line("gunsBought"), 1);
  EXPECT_EQ(Line("gunsWorn"), 0);
  EXPECT_EQ(Line("secondGunsWorn"), 1);
  EXPECT_EQ(Line("gunLevelsBought"), 0);
  EXPECT_EQ(Line("gunCoinsSpent"), static_cast<int64_t>(price));
  // Worn, the switch button reaches it: the first gun, then the spare.
  auto* p = game::PlayerController::GetInstance().get();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->theWeapon2, spare);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(TownPlayerWeaponShop, TheSpareIsShownByItsBoxAndRaisedFromWhatTheFirstGunLeaves) {
  // The first gun at level 6 and the spare at 1: a visit's five levels go to
  // the first, then the coins beyond the first's next level raise the spare
  // once, through its box's select button and the upgrade button.
  auto profile = Profile(1);
  auto& weapons = *profile->getUserWeaponMap();
  auto first = weapons.at(1), spare = weapons.at(101);
  first->setLevel(6);
  spare->setLevel(1);
  auto& slots = *profile->getUserEquiped();
  slots[1] = first;
  slots[2] = spare;
  float five = 0;
  for (int32_t l = 6; l < 11; ++l) {
    first->setLevel(l);
    five += game::VelkFormula::GetWeaponUpgradeCost(*first);
  }
  first->setLevel(11);
  const float next = game::VelkFormula::GetWeaponUpgradeCost(*first);
  first->setLevel(6);
  const float spareLevel = game::VelkFormula::GetWeaponUpgradeCost(*spare);
  profile->setUserCoins(static_cast<int64_t>(five + next + spareLevel) + 1);
  platform::Scenes::LoadNow(content::kGameScene);
  Frames(60);
  platform::Log::Clear();

  // Which gun the detail pane shows while the shop is open.
  bool spareShown = false;
  for (int i = 0; i < 120 && Line("weaponShopVisits") < 1; ++i) Played(0.5);
  ASSERT_EQ(Line("weaponShopVisits"), 1);
  for (int i = 0; i < 240 && ShopOpen(); ++i) {
    Played(0.25);
    auto* shop = game::NewShopUIScript::GetInstance()->oneShop.get();
    if (shop && shop->displayWeapon == spare) spareShown = true;
  }
  EXPECT_FALSE(ShopOpen());
  Played(2);
  EXPECT_TRUE(spareShown);
  EXPECT_EQ(first->getLevel(), 11);
  EXPECT_EQ(spare->getLevel(), 2);
  EXPECT_EQ(slots.at(1), first);
  EXPECT_EQ(slots.at(2), spare);
  EXPECT_EQ(Line("gunLevelsBought"), 5);
  EXPECT_EQ(Line("secondGunLevelsBought"), 1);
  // What is left pays the first gun's next level, not that and the spare's.
  const float left = static_cast<float>(profile->getUserCoins());
  EXPECT_GE(left, next);
  EXPECT_LT(left, next + game::VelkFormula::GetWeaponUpgradeCost(*spare));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace

namespace {

TEST_F(TownPlayerWeaponShop, AThumbThatWentDownOnAPanelOverTheStickIsPutDownAgain) {
  auto profile = Profile(1);
  auto gun = profile->getUserWeaponMap()->at(1);
  (*profile->getUserEquiped())[1] = gun;
  profile->setUserCoins(static_cast<int64_t>(game::VelkFormula::GetWeaponUpgradeCost(*gun)));
  platform::Scenes::LoadNow(content::kGameScene);
  Frames(60);
  platform::Log::Clear();
  // Until the town's opening lets the street go, then a picture over the
  // whole HUD, the stick's too, for the first seconds of the walk.
  for (int i = 0; i < 600 && game::PlayerController::GetInstance()->IsLockedStreetUI; ++i) Played(0.1);
  platform::SceneObject* stick = content::PlayerInput::FindByPath(content::TownPlayer::kStickPath);
  ASSERT_NE(stick, nullptr);
  auto& cover = platform::SceneObject::Create("Cover", &stick->transform().parent()->object());
  cover.Add<platform::UiRect>().SetStretch();
  cover.Add<platform::Image>();
  cover.transform().SetAsLastSibling();
  ASSERT_FALSE(content::PlayerInput::IsOnTop(*stick));
  Played(5);
  cover.SetActive(false);
  for (int i = 0; i < 120 && Line("weaponShopVisits") < 1; ++i) Played(0.5);
  EXPECT_EQ(Line("weaponShopVisits"), 1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace

namespace {

// The shop's page has its own header bar: made with the page when the
// player walks in, it shows his level and coins, follows each upgrade the
// page's button buys, and is gone with the page when he walks out.
TEST_F(TownPlayerWeaponShop, TheShopPagesHeaderBarShowsTheCoinsAndFollowsEachUpgrade) {
  auto profile = Profile(1);
  auto gun = profile->getUserWeaponMap()->at(1);
  (*profile->getUserEquiped())[1] = gun;
  float two = game::VelkFormula::GetWeaponUpgradeCost(*gun);
  gun->setLevel(gun->getLevel() + 1);
  two += game::VelkFormula::GetWeaponUpgradeCost(*gun);
  gun->setLevel(gun->getLevel() - 1);
  profile->setUserCoins(static_cast<int64_t>(two) + 1);
  platform::Scenes::LoadNow(content::kGameScene);
  Frames(60);
  platform::Log::Clear();
  EXPECT_FALSE(game::UpperInfoScript::GetInstance()) << "a header bar before any page";
  for (int i = 0; i < 240 && !ShopOpen(); ++i) Played(0.25);
  ASSERT_TRUE(ShopOpen());
  Frames(2);
  game::UpperInfoScript* header = game::UpperInfoScript::GetInstance().get();
  ASSERT_NE(header, nullptr) << "the shop's page has no header bar";
  EXPECT_TRUE(header->object().transform().IsChildOf(game::NewShopUIScript::GetInstance()->oneShop->object().transform()));
  ASSERT_TRUE(header->Header_Coin && header->Header_Lv && header->Header_Name && header->Header_Fuel);
  EXPECT_EQ(header->Header_Lv->text(), "Lv.1");
  // The upgrade button's whole box (button and price) pops at each buy.
  game::OneShopScript& page = *game::NewShopUIScript::GetInstance()->oneShop;
  ASSERT_TRUE(page.Info_Upgrade);
  platform::Transform& box = page.Info_Upgrade->transform();
  bool popped = false;
  for (platform::Button* b : page.Info_Upgrade->GetAllInChildren<platform::Button>(true))
    EXPECT_NE(b->object().Get<game::UIClickEffectIII>(), nullptr) << b->object().name();
  const int64_t before = profile->getUserCoins();
  bool lowered = false;
  for (int i = 0; i < 800 && ShopOpen(); ++i) {
    if (game::UpperInfoScript* h = game::UpperInfoScript::GetInstance().get(); h && h->Header_Coin) {
      EXPECT_EQ(h->Header_Coin->text(), std::to_string(profile->getUserCoins())) << "after " << i << " steps";
      lowered = lowered || profile->getUserCoins() < before;
    }
    if (ShopOpen()) popped = popped || box.localScale().x > 1.05f;
    Played(0.05);
  }
  EXPECT_FALSE(ShopOpen());
  EXPECT_TRUE(lowered) << "no upgrade was bought while the header showed";
  EXPECT_TRUE(popped) << "the upgrade box never popped";
  EXPECT_FALSE(game::UpperInfoScript::GetInstance()) << "the header outlived its page";
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
