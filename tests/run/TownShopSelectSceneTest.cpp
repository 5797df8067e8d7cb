// The runner's town scene: on the town shop page a tap on an entry's picture
// shows that entry in the detail pane, its buy button still at hand; a
// locked entry's picture takes no tap.
#include <gtest/gtest.h>

#include <memory>

#include "GameSceneFixture.h"
#include "PlayerInput.h"
#include "data/UserSetting.h"
#include "platform/base/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"
#include "platform/ui/Button.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "shooter/base/AllItemCell.h"
#include "shooter/base/AllItemController.h"
#include "shooter/base/NewShopUIScript.h"
#include "shooter/base/OneShopScript.h"

namespace {

class TownShopSelect : public testrun::GameSceneFixture {
 protected:
  void Configure() override {
    platform::Settings::Set(platform::Settings::kWorld, "shooter");
    platform::Settings::Set("town", "true");
    platform::Clock::UseManual();
  }
  static bool Shown(const platform::Ref<platform::SceneObject>& o) { return o && o->activeInHierarchy(); }
};

TEST_F(TownShopSelect, ATapOnAnEntrysPictureShowsItInTheDetailPane) {
  // Past the story; at level 8 the gun tab holds bought, buyable and locked guns.
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setIntValue(30);
  auto profile = game::StaticHelper::GetUserProfile();
  profile->setUserLevel(8);
  (*profile->getUserEquiped())[1] = profile->getUserWeaponMap()->at(1);
  platform::Scenes::LoadNow(content::kGameScene);
  Frames(60);
  auto* hub = game::NewShopUIScript::GetInstance().get();
  ASSERT_NE(hub, nullptr);
  hub->OpenOneShop();
  Frames(90);  // the page slides in
  game::OneShopScript* shop = hub->oneShop.get();
  ASSERT_NE(shop, nullptr);
  game::AllItemController* grid = shop->allItemController.get();
  ASSERT_NE(grid, nullptr);
  platform::Log::Clear();

  // A buyable gun in a lower box and a locked one anywhere.
  game::AllItemCell* buyable = nullptr;
  platform::SceneObject* locked = nullptr;
  for (auto& ref : grid->cellList) {
    game::AllItemCell* c = ref.get();
    if (!c || !c->object().activeInHierarchy()) continue;
    for (int box : {1, 2}) {
      const auto& w = box == 1 ? c->weapon1 : c->weapon2;
      const auto& btn = box == 1 ? c->Down_Btn_1st : c->Down_Btn_2nd;
      if (!w || !btn || !btn->object().activeInHierarchy()) continue;
      if (w->getUnlockLevel() > 8) {
        if (!locked) locked = &btn->object();
      } else if (box == 2 && w->getLevel() <= 0 && !buyable && w != shop->displayWeapon) {
        buyable = c;
      }
    }
  }
  ASSERT_NE(buyable, nullptr) << "no buyable gun in a lower box";
  ASSERT_NE(locked, nullptr) << "no locked gun on the tab";

  // Its buy button shows, and stays shown once chosen.
  ASSERT_TRUE(Shown(buyable->Down_Buy_2nd));
  ASSERT_TRUE(content::PlayerInput::IsOnTop(buyable->Down_Btn_2nd->object()));
  ASSERT_TRUE(content::PlayerInput::PressButton(buyable->Down_Btn_2nd->object()));
  Frames(10);
  EXPECT_EQ(shop->displayWeapon, buyable->weapon2);
  EXPECT_TRUE(Shown(buyable->Down_Buy_2nd));

  // Another entry's picture takes the pane over.
  game::AllItemCell* first = grid->cellList.empty() ? nullptr : grid->cellList.front().get();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->weapon1);
  ASSERT_TRUE(content::PlayerInput::PressButton(first->Down_Btn_1st->object()));
  Frames(10);
  EXPECT_EQ(shop->displayWeapon, first->weapon1);

  // A locked entry's picture is not a button a finger can use.
  const auto before = shop->displayWeapon;
  EXPECT_FALSE(content::PlayerInput::PressButton(*locked));
  Frames(10);
  EXPECT_EQ(shop->displayWeapon, before);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
