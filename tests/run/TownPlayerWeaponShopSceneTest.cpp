// The runner's town scene with the scripted town player, its story done and
// coins beyond what the town's buildings cost: it walks into the weapon
// shop's stand, taps its door, raises the worn gun (which the shop shows
// first) by the shop's upgrade button as the coins allow, and leaves by the
// shop's exit.
#include <gtest/gtest.h>

#include <string>

#include "TownPlayer.h"
#include "TownSceneFixture.h"
#include "data/UserSetting.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/base/NewShopUIScript.h"
#include "shooter/base/OneShopScript.h"
#include "shooter/run/PlayerController.h"

namespace {

class TownPlayerWeaponShop : public testrun::TownSceneFixture {};

TEST_F(TownPlayerWeaponShop, TheWornGunIsRaisedByTheShopsUpgradeButtonAsTheCoinsAllow) {
  auto profile = game::StaticHelper::GetUserProfile();
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setIntValue(30);
  profile->setUserLevel(1);
  auto gun = profile->getUserWeaponMap()->at(1);
  (*profile->getUserEquiped())[1] = gun;
  // Every building of the first town owned: nothing to buy there first.
  for (auto& [slot, shop] : *profile->getUserCityMap()->at(1)->getBuildingMap())
    if (shop) shop->setLevel(1);
  for (auto& [key, city] : *profile->getUserCityMap())
    if (city)
      for (auto& [slot, row] : *city->getMissionMap())
        if (row) row->setIntValue(-1);
  profile->getUserCityMap()->at(10)->getMissionMap()->at(0)->setIntValue(1);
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
  auto open = [] {
    auto* hub = game::NewShopUIScript::GetInstance().get();
    auto* shop = hub ? hub->oneShop.get() : nullptr;
    return shop && shop->object().activeInHierarchy();
  };
  for (int i = 0; i < 60 && open(); ++i) Played(0.5);
  EXPECT_FALSE(open());
  EXPECT_FALSE(game::PlayerController::GetInstance()->IsLockedStreetUI);
  EXPECT_EQ(gun->getLevel(), level + 2);
  EXPECT_EQ(Line("gunLevelsBought"), 2);
  EXPECT_EQ(Line("gunCoinsSpent"), coins - profile->getUserCoins());
  EXPECT_LT(static_cast<float>(profile->getUserCoins()), game::VelkFormula::GetWeaponUpgradeCost(*gun));
  // The worn gun is still the one in hand.
  EXPECT_EQ((*profile->getUserEquiped())[1], gun);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
