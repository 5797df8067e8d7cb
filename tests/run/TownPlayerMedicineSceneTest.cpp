// The runner's town scene: the town shop page's tabs open its medicine and
// bomb pages (the garage shows its car tab alone); the scripted town player
// wears the medicine it holds through that page, uses it in a map boss fight
// once hurt, and after a lost boss buys more there (the page's first kit,
// through the first column's upper box).
#include <gtest/gtest.h>

#include <memory>

#include "PlayerInput.h"
#include "TownPlayer.h"
#include "TownSceneFixture.h"
#include "data/UserSetting.h"
#include "fx/SpriteChooser.h"
#include "platform/base/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/base/AllItemController.h"
#include "shooter/base/NewShopUIScript.h"
#include "shooter/base/OneShopScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/CityMissionScript.h"

namespace {

class TownPlayerMedicine : public testrun::TownSceneFixture {
 protected:
  void Watch() override {
    auto* p = game::PlayerController::GetInstance().get();
    if (!p || !p->IsAlive) return;
    const int32_t held = Medkits();
    // A kit used: what the health did over the next second or so.
    if (held < held_ && health_ > 0) {
      ++used_;
      lowest_ = std::min(lowest_, health_ / p->MaxHealth);
      usedAt_ = health_;
    }
    if (usedAt_ > 0 && p->Health > usedAt_) healed_ = true;
    held_ = held;
    health_ = p->Health;
    // Where the kits stand on the shop's medicine page: an even place of
    // the list is a column's upper box, whose buy button is "Buy1".
    if (auto* shop = OpenShop(); shop && shop->allItemController && shop->allItemController->pageId == 1) {
      const auto& list = shop->allItemController->theList;
      for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->getId() == 1001) kitPlace_ = static_cast<int32_t>(i);
    }
  }
  // The tab shows its second sprite: the open page's.
  static bool Marked(const game::SpriteChooser& tab) {
    auto* image = tab.object().Get<platform::Image>();
    return image && tab.item.size() > 1 && image->sprite() == tab.item[1];
  }
  static int32_t Medkits() { return game::StaticHelper::GetUserProfile()->getUserWeaponMap()->at(1001)->getAmount(); }
  int32_t held_ = 0, used_ = 0, kitPlace_ = -1;
  float health_ = 0, usedAt_ = 0, lowest_ = 1;
  bool healed_ = false;
};

TEST_F(TownPlayerMedicine, TheShopPagesTabsOpenItsPages) {
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setIntValue(30);
  auto profile = game::StaticHelper::GetUserProfile();
  (*profile->getUserEquiped())[1] = profile->getUserWeaponMap()->at(1);
  platform::Scenes::LoadNow(content::kGameScene);
  Frames(60);
  auto* hub = game::NewShopUIScript::GetInstance().get();
  ASSERT_NE(hub, nullptr);
  hub->OpenOneShop();
  Frames(90);  // the page slides in
  game::OneShopScript* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  game::AllItemController* grid = shop->allItemController.get();
  ASSERT_NE(grid, nullptr);
  platform::Log::Clear();
  ASSERT_TRUE(shop->Top_Gun && shop->Top_Medic && shop->Top_Bomb && shop->Top_Coffee) << "the page has no tab bar";
  EXPECT_TRUE(Marked(*shop->Top_Gun));
  struct Case {
    platform::Ref<game::SpriteChooser> tab;
    int32_t page;
    int32_t entry;  // an entry the page lists (0: none)
  };
  const Case cases[] = {{shop->Top_Medic, 1, 1001}, {shop->Top_Bomb, 2, 2001}, {shop->Top_Coffee, 3, 0}, {shop->Top_Gun, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    platform::SceneObject& tab = c.tab->object();
    ASSERT_TRUE(content::PlayerInput::IsOnTop(tab)) << "a tab a finger cannot reach";
    ASSERT_TRUE(content::PlayerInput::PressButton(tab));
    Frames(10);
    EXPECT_EQ(grid->pageId, c.page);
    EXPECT_TRUE(Marked(*c.tab)) << "the open tab is not marked";
    bool listed = c.entry == 0 && grid->theList.empty();
    for (const auto& w : grid->theList) listed = listed || (w && w->getId() == c.entry);
    EXPECT_TRUE(listed);
    for (const auto* other : {&shop->Top_Gun, &shop->Top_Medic, &shop->Top_Bomb, &shop->Top_Coffee})
      if (other->get() != c.tab.get()) {
        EXPECT_FALSE(Marked(**other));
      }
  }
  // The car tab belongs to the garage's header, not the weapon shop's bar.
  ASSERT_TRUE(shop->Top_Car);
  EXPECT_FALSE(shop->Top_Car->object().activeInHierarchy());
  shop->Setup_Garge();
  Frames(10);
  EXPECT_TRUE(shop->Top_Car->object().activeInHierarchy());
  EXPECT_FALSE(shop->Top_Medic->object().activeInHierarchy());
  EXPECT_EQ(grid->pageId, 5);
  EXPECT_TRUE(Marked(*shop->Top_Car));
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(TownPlayerMedicine, TheMedicineHeldIsWornAtTheWeaponShop) {
  // Story done, the first town's buildings owned, one mission far away; a
  // new profile's five kits held but not worn, and coins for a gun level.
  auto profile = game::StaticHelper::GetUserProfile();
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setIntValue(30);
  for (auto& [slot, shop] : *profile->getUserCityMap()->at(1)->getBuildingMap())
    if (shop) shop->setLevel(1);
  for (auto& [key, city] : *profile->getUserCityMap())
    if (city)
      for (auto& [slot, row] : *city->getMissionMap())
        if (row) row->setIntValue(-1);
  profile->getUserCityMap()->at(10)->getMissionMap()->at(0)->setIntValue(1);
  auto gun = profile->getUserWeaponMap()->at(1);
  (*profile->getUserEquiped())[1] = gun;
  auto spare = profile->getUserWeaponMap()->at(101);
  spare->setLevel(gun->getLevel());
  (*profile->getUserEquiped())[2] = spare;
  profile->getUserEquiped()->erase(4);
  ASSERT_EQ(Medkits(), 5);
  const int32_t level = gun->getLevel();
  profile->setUserCoins(static_cast<int64_t>(game::VelkFormula::GetWeaponUpgradeCost(*gun)) + 1);
  platform::Scenes::LoadNow(content::kGameScene);
  Frames(60);
  platform::Log::Clear();

  for (int i = 0; i < 120 && Line("weaponShopVisits") < 1; ++i) Played(0.5);
  ASSERT_EQ(Line("weaponShopVisits"), 1);
  for (int i = 0; i < 60 && OpenShop(); ++i) Played(0.5);
  ASSERT_FALSE(OpenShop());
  ASSERT_TRUE(Worn(4));
  EXPECT_EQ(Worn(4)->getId(), 1001);
  EXPECT_EQ(Line("medkitsWorn"), 1);
  // Nothing bought while no boss has beaten the player; the gun page again
  // for the level.
  EXPECT_EQ(Medkits(), 5);
  EXPECT_EQ(Line("medkitsBought"), 0);
  EXPECT_EQ(gun->getLevel(), level + 1);
  // The HUD's medicine button shows the kits.
  auto* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->SupItem_UI[1]);
  EXPECT_TRUE(hud->SupItem_UI[1]->activeInHierarchy());
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

TEST_F(TownPlayerMedicine, InABossFightTheKitsAreUsedOnceHurtAndMoreBoughtAfterALoss) {
  // The first town's third boss, the only mission anywhere, the hand gun
  // at the level runs lose it with and the five kits in their slot.
  ASSERT_GT(MissionAtFirstGiver(5, 4), 0);
  auto profile = game::StaticHelper::GetUserProfile();
  (*profile->getUserEquiped())[4] = profile->getUserWeaponMap()->at(1001);
  profile->getUserWeaponMap()->at(1)->setLevel(5);
  // The buildings already owned: after the fight the coins go to the shop.
  for (auto& [slot, shop] : *profile->getUserCityMap()->at(1)->getBuildingMap())
    if (shop && shop->getLevel() >= 0) shop->setLevel(1);
  profile->setUserCoins(0);
  game::CityMissionScript* missions = nullptr;
  ASSERT_NO_FATAL_FAILURE(StartBossFight(missions));
  held_ = Medkits();
  for (int i = 0; i < 200 && missions->IsPlayingMission(); ++i) Played(1);
  ASSERT_FALSE(missions->IsPlayingMission()) << "the fight did not end";
  ASSERT_GE(used_, 1) << "no kit used in the fight";
  EXPECT_EQ(Line("medkitsUsed"), used_);
  // Used when hurt, never at full health, and it healed.
  EXPECT_LT(lowest_, content::TownPlayer::kMedkitHealth + 0.01f);
  EXPECT_TRUE(healed_);
  ASSERT_EQ(Line("bossesBeaten"), 0) << "the fight was won: no loss to buy after";

  // Lost: with coins for a few kits the next shop visit restocks them.
  const int32_t before = Medkits();
  ASSERT_LT(before, content::TownPlayer::kMedkitsForBoss);
  const auto price = static_cast<int64_t>(game::VelkFormula::GetWeaponProduceCost(*profile->getUserWeaponMap()->at(1001)));
  profile->setUserCoins(price * 10);
  const int64_t visits = Line("weaponShopVisits");
  for (int i = 0; i < 600 && Line("weaponShopVisits") <= visits; ++i) Played(0.5);
  ASSERT_GT(Line("weaponShopVisits"), visits);
  for (int i = 0; i < 60 && OpenShop(); ++i) Played(0.5);
  EXPECT_EQ(Medkits(), content::TownPlayer::kMedkitsForBoss);
  EXPECT_EQ(Line("medkitsBought"), content::TownPlayer::kMedkitsForBoss - before);
  // The first kit of the page, bought through the first column's upper box.
  EXPECT_EQ(kitPlace_, 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
