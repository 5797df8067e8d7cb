// The runner's town scene: the scripted town player's second gun and bombs.
// A stronger owned gun takes the second slot through the worn one's badge
// and its own equip button; a gun for sale that beats only the second is
// left for the first gun's levels. After a lost map boss the bomb page's
// grenades are bought from what the guns' levels leave and worn, the coffee
// page is looked into, and at the next boss the grenades are thrown by the
// HUD's item button. A bomb worn on the page is usable at once, before any
// new map. After a lost boss a level goes to the worn gun whose level adds
// most to a fight that spends both guns' rounds, per coin.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "PlayerInput.h"
#include "TownPlayer.h"
#include "TownSceneFixture.h"
#include "data/UserSetting.h"
#include "platform/base/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/actors/BossController.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/base/AllItemCell.h"
#include "shooter/base/AllItemController.h"
#include "shooter/base/NewShopUIScript.h"
#include "shooter/base/OneShopScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/CityMissionScript.h"

namespace {

class TownPlayerGuns : public testrun::TownSceneFixture {
 protected:
  void Watch() override {
    if (!Worn(2)) secondFreed_ = true;
    if (auto* shop = OpenShop(); shop && shop->allItemController) {
      const int32_t page = shop->allItemController->pageId;
      if (page == 2) bombPage_ = true;
      if (page == 3) coffeePage_ = true;
    }
    // The largest hit a boss took in one frame.
    auto* center = game::EnemyCenter::GetInstance().get();
    const game::BossController* boss = nullptr;
    if (center)
      for (auto& b : center->GetTheBossList())
        if (b.get() && b->isAlive) boss = b.get();
    if (boss && bossHp_ > 0) biggestHit_ = std::max(biggestHit_, bossHp_ - boss->HP);
    bossHp_ = boss ? boss->HP : 0;
  }
  // Story done, every building of the first town owned and one mission far
  // away in town 10: the weapon shop is what the coins go to.
  std::shared_ptr<game::UserProfile> Profile(int32_t level) {
    auto profile = PastTheStory(level);
    for (auto& [slot, shop] : *profile->getUserCityMap()->at(1)->getBuildingMap())
      if (shop) shop->setLevel(1);
    return profile;
  }
  static std::shared_ptr<game::UserWeapon> Weapon(int32_t id) {
    return game::StaticHelper::GetUserProfile()->getUserWeaponMap()->at(id);
  }
  // One visit of the weapon shop, from the walk to its stand to the street.
  void OneVisit() {
    const int64_t visits = Line("weaponShopVisits");
    for (int i = 0; i < 600 && Line("weaponShopVisits") <= visits; ++i) Played(0.5);
    ASSERT_GT(Line("weaponShopVisits"), visits) << "the shop was never entered";
    for (int i = 0; i < 120 && OpenShop(); ++i) Played(0.5);
    ASSERT_FALSE(OpenShop()) << "the shop was never left";
    Played(2);
  }
  // A visit after a lost boss: `lure` coins draw the player to the shop;
  // once it is in, `coins` are what it holds for the visit's buys. Back on
  // the street (the visit is counted then) at the end.
  void VisitAfterTheLoss(game::UserProfile& profile, int64_t lure, int64_t coins) {
    profile.setUserCoins(lure);
    const int64_t visits = Line("weaponShopVisits");
    for (int i = 0; i < 1600 && Line("weaponShopVisits") <= visits; ++i) Played(0.25);
    ASSERT_TRUE(OpenShop()) << "the weapon shop was never entered";
    profile.setUserCoins(coins);
    for (int i = 0; i < 120 && OpenShop(); ++i) Played(0.5);
    ASSERT_FALSE(OpenShop()) << "the shop was never left";
    for (int i = 0; i < 40 && game::PlayerController::GetInstance()->IsLockedStreetUI; ++i) Played(0.25);
    Played(0.25);
  }
  // The hand gun at level 9 in slot 1, the level-1 sub-machine gun in slot
  // 2, and the shotgun (stronger than the second, not than the first) for
  // sale; coins for it and the first gun's next level, plus `extra`.
  void ShotgunForSale(int extra) {
    auto profile = Profile(4);
    auto first = Weapon(1), second = Weapon(101), shotgun = Weapon(301);
    first->setLevel(9);
    second->setLevel(1);
    ASSERT_EQ(shotgun->getLevel(), 0);
    auto& slots = *profile->getUserEquiped();
    slots[1] = first;
    slots[2] = second;
    const float price = game::VelkFormula::GetWeaponUnlockCost(*shotgun);
    const float next = game::VelkFormula::GetWeaponUpgradeCost(*first);
    profile->setUserCoins(static_cast<int64_t>(price + next) + extra);
    Reload();
    platform::Log::Clear();
  }
  // The first town's third boss, the only mission anywhere, lost with the
  // hand gun at level 5 and the spare (worn from the shop's tutorial on) at
  // level 1, as the runs wear them, and no coins; `before` runs once the
  // scene is up, before the fight.
  void LoseTheThirdBoss(game::CityMissionScript*& missions, const std::function<void()>& before = {}) {
    ASSERT_GT(MissionAtFirstGiver(5, 4), 0);
    auto profile = game::StaticHelper::GetUserProfile();
    for (auto& [slot, shop] : *profile->getUserCityMap()->at(1)->getBuildingMap())
      if (shop) shop->setLevel(1);
    Weapon(1)->setLevel(5);
    auto spare = Weapon(101);
    spare->setLevel(1);
    (*profile->getUserEquiped())[2] = spare;
    if (before) before();
    profile->setUserCoins(0);
    ASSERT_NO_FATAL_FAILURE(StartBossFight(missions));
    for (int i = 0; i < 200 && missions->IsPlayingMission(); ++i) Played(1);
    ASSERT_FALSE(missions->IsPlayingMission()) << "the fight did not end";
    ASSERT_EQ(Line("bossesBeaten"), 0) << "the fight was won: no loss to buy after";
  }
  bool secondFreed_ = false, bombPage_ = false, coffeePage_ = false;
  float bossHp_ = 0, biggestHit_ = 0;
};

TEST_F(TownPlayerGuns, TheSecondSlotTakesAStrongerOwnedGunThroughTheWornOnesBadge) {
  // The hand gun raised well ahead in slot 1, the level-1 sub-machine gun in
  // slot 2, and an owned shotgun stronger than that one (not than the first).
  auto profile = Profile(4);
  auto first = Weapon(1), second = Weapon(101), shotgun = Weapon(301);
  first->setLevel(9);
  second->setLevel(1);
  shotgun->setLevel(1);
  auto& slots = *profile->getUserEquiped();
  slots[1] = first;
  slots[2] = second;
  profile->setUserCoins(0);
  platform::Scenes::LoadNow(content::kGameScene);
  Frames(60);
  platform::Log::Clear();
  secondFreed_ = false;

  ASSERT_NO_FATAL_FAILURE(OneVisit());
  EXPECT_TRUE(secondFreed_) << "slot 2 was never emptied by its badge";
  ASSERT_TRUE(Worn(1) && Worn(2));
  EXPECT_EQ(Worn(1), first);
  EXPECT_EQ(Worn(2), shotgun);
  EXPECT_EQ(Line("secondGunsWorn"), 1);
  EXPECT_EQ(Line("gunsWorn"), 0);
  EXPECT_EQ(Line("gunsBought"), 0);
  // The player's switch reaches the new second gun.
  auto* p = game::PlayerController::GetInstance().get();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->theWeapon2, shotgun);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

TEST_F(TownPlayerGuns, AGunForSaleThatBeatsOnlyTheSecondIsLeftTheCoinsRaiseTheFirst) {
  ASSERT_NO_FATAL_FAILURE(ShotgunForSale(1));
  auto first = Weapon(1), second = Weapon(101), shotgun = Weapon(301);
  ASSERT_NO_FATAL_FAILURE(OneVisit());
  EXPECT_EQ(shotgun->getLevel(), 0);
  EXPECT_EQ(Worn(1), first);
  EXPECT_EQ(Worn(2), second);
  EXPECT_EQ(Line("gunsBought"), 0);
  EXPECT_GT(Line("gunLevelsBought"), 1);
  EXPECT_EQ(first->getLevel(), 9 + Line("gunLevelsBought"));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

TEST_F(TownPlayerGuns, ABombWornOnTheShopPageIsThrownByTheHudButtonAtOnce) {
  // Grenades held, none worn; the page opened at the stand, its bomb tab,
  // the grenade's box and equip button, its exit, then the HUD's first item
  // button on the same map.
  auto profile = Profile(1);
  (*profile->getUserEquiped())[1] = Weapon(1);
  auto grenade = Weapon(2001);
  grenade->setAmount(3);
  profile->getUserEquiped()->erase(3);
  platform::Scenes::LoadNow(content::kGameScene);
  Frames(60);
  auto* hub = game::NewShopUIScript::GetInstance().get();
  ASSERT_NE(hub, nullptr);
  hub->OpenOneShop();
  Frames(90);
  game::OneShopScript* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  platform::Log::Clear();
  ASSERT_TRUE(content::PlayerInput::PressButton(shop->Top_Bomb->object()));
  Frames(10);
  game::AllItemCell* cell = nullptr;
  for (auto& ref : shop->allItemController->cellList)
    if (ref.get() && ref->object().activeInHierarchy() && ref->weapon1 == grenade) cell = ref.get();
  ASSERT_NE(cell, nullptr) << "the bomb page shows no grenade first";
  ASSERT_TRUE(content::PlayerInput::PressButton(cell->Down_Btn_1st->object()));
  Frames(10);
  ASSERT_TRUE(content::PlayerInput::PressButton(*cell->Down_Equip_1st));
  Frames(10);
  ASSERT_EQ(Worn(3), grenade);
  ASSERT_TRUE(content::PlayerInput::PressButton(*shop->TheExit));
  for (int i = 0; i < 300 && game::PlayerController::GetInstance()->IsLockedStreetUI; ++i) Frames(1);
  Frames(30);
  auto* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->SupItem_UI[0] && hud->SupItem_UI[0]->activeInHierarchy()) << "the HUD shows no bomb button";
  ASSERT_TRUE(content::PlayerInput::PressButton(*hud->SupItem_UI[0]));
  Frames(5);
  EXPECT_EQ(grenade->getAmount(), 2) << "the bomb button threw nothing";
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(TownPlayerGuns, AfterALostBossGrenadesAreBoughtWornAndThrownAtTheNextBoss) {
  // The third boss lost with no grenades held.
  game::CityMissionScript* missions = nullptr;
  ASSERT_NO_FATAL_FAILURE(LoseTheThirdBoss(missions, [] { Weapon(2001)->setAmount(0); }));
  auto profile = game::StaticHelper::GetUserProfile();
  auto gun = Weapon(1), grenade = Weapon(2001), spare = Weapon(101);
  EXPECT_EQ(Line("bombsThrown"), 0) << "bombs thrown while none were held";

  // As the player walks into the shop (the map screen's skills take what it
  // holds before), coins for the visit's levels of both guns, three grenades
  // and the first gun's level after: the visit raises the guns, buys the
  // grenades on the bomb page with what is left, wears them and looks into
  // the coffee page.
  const auto price = static_cast<int64_t>(game::VelkFormula::GetWeaponProduceCost(*grenade));
  const int32_t level = gun->getLevel(), spareLevel = spare->getLevel();
  auto levelsCost = [](game::UserWeapon& w, int32_t count) {
    const int32_t from = w.getLevel();
    int64_t sum = 0;
    for (int32_t l = from; l < from + count; ++l) {
      w.setLevel(l);
      sum += static_cast<int64_t>(game::VelkFormula::GetWeaponUpgradeCost(w));
    }
    w.setLevel(from);
    return sum;
  };
  const int32_t visitLevels = content::TownPlayer::kGunLevelsPerVisit;
  const int64_t coins = levelsCost(*gun, visitLevels + 1) + levelsCost(*spare, visitLevels) + 3 * price;
  ASSERT_NO_FATAL_FAILURE(VisitAfterTheLoss(*profile, 10 * price, coins));
  EXPECT_TRUE(bombPage_);
  EXPECT_TRUE(coffeePage_);
  EXPECT_EQ(grenade->getAmount(), content::TownPlayer::kBombsForBoss);
  EXPECT_EQ(Line("bombsBought"), content::TownPlayer::kBombsForBoss);
  EXPECT_EQ(Worn(3), grenade);
  EXPECT_EQ(Line("bombsWorn"), 1);
  EXPECT_EQ(Line("coffeePagesSeen"), 1);
  EXPECT_EQ(gun->getLevel(), level + visitLevels) << "the gun's levels gave way to the bombs";
  EXPECT_EQ(spare->getLevel(), spareLevel + visitLevels);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);

  // The boss again: the grenades go at it, each blast one hit of its damage.
  for (int i = 0; i < 600 && !missions->IsPlayingMission(); ++i) Played(0.5);
  ASSERT_TRUE(missions->IsPlayingMission()) << "the boss was not taken again";
  biggestHit_ = 0;
  for (int i = 0; i < 200 && missions->IsPlayingMission() && grenade->getAmount() > 0; ++i) Played(1);
  Played(4);
  EXPECT_GE(Line("bombsThrown"), content::TownPlayer::kBombsForBoss);
  EXPECT_EQ(grenade->getAmount(), 0);
  EXPECT_GE(biggestHit_, game::StaticHelper::GetGrenadeDamage()) << "no blast reached the boss";
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(TownPlayerGuns, AfterALostBossTheCoinsGoToTheGunWhoseLevelAddsMostToTheFight) {
  game::CityMissionScript* missions = nullptr;
  ASSERT_NO_FATAL_FAILURE(LoseTheThirdBoss(missions));
  auto profile = game::StaticHelper::GetUserProfile();
  auto gun = Weapon(1), spare = Weapon(101);

  // The spare's 120 rounds gain more from a cheap level than the hand gun's
  // 72 from a dear one. Coins for one level of the hand gun: before, they
  // went to it (the spare was raised only beyond the first's next level).
  // Set as the player walks into the shop (the map screen's skills take
  // what it holds before).
  ASSERT_GT(content::TownPlayer::FightGainPerCoin(*spare), content::TownPlayer::FightGainPerCoin(*gun));
  const auto coins = static_cast<int64_t>(game::VelkFormula::GetWeaponUpgradeCost(*gun)) + 1;
  ASSERT_NO_FATAL_FAILURE(VisitAfterTheLoss(*profile, 10 * coins, coins));
  EXPECT_EQ(gun->getLevel(), 5);
  EXPECT_GT(spare->getLevel(), 1);
  EXPECT_EQ(Line("secondGunLevelsBought"), spare->getLevel() - 1);
  EXPECT_LE(spare->getLevel(), 1 + content::TownPlayer::kGunLevelsPerVisit);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

}  // namespace
