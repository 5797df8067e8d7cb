// The runner's city scene: the HUD's magazine row is its reload button. With
// manual aim a tap there refills a magazine that still holds shots once the
// reload time has run; a second tap during the reload changes nothing.
#include <gtest/gtest.h>

#include "CitySceneFixture.h"
#include "PlayerInput.h"
#include "city/screens/InterfaceManager.h"
#include "city/world/BattleManager.h"
#include "city/world/HumanController.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"

namespace {

class CityReloadButton : public testrun::CitySceneFixture {};

TEST_F(CityReloadButton, ATapOnTheMagazineRowReloadsTheManualGun) {
  LoadCity();
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::BattleManager* battle = game::BattleManager::instance.get();
  ASSERT_TRUE(hud && hud->uiBattle && battle && battle->player);
  platform::SceneObject* button = NamedButton(*hud->uiBattle, "reloadButton");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(content::PlayerInput::IsOnTop(*button));

  game::HumanController& me = *battle->player;
  // A fight on, the player aiming by hand with a full magazine less three.
  Frames(30);
  me.RefreshWeapon();
  const int32_t full = me._bulletCount;
  ASSERT_GT(full, 3);
  me.isManualShot = true;
  me.isAutoFire = false;
  me._bulletCount = full - 3;
  me.isReloading = false;
  me.status = game::HumanController::Status::Idle;
  me.actionType = game::HumanController::ActionType::Idle;
  battle->status = game::BattleManager::Status::StartBattle;
  platform::Log::Clear();

  ASSERT_TRUE(content::PlayerInput::PressButton(*button));
  Frames(3);
  EXPECT_TRUE(me.isReloading);
  EXPECT_EQ(me._bulletCount, full - 3);  // not before the reload time
  const float left = me._reloadingCDTime;
  EXPECT_GT(left, 0.0f);
  ASSERT_TRUE(content::PlayerInput::PressButton(*button));
  Frames(3);
  EXPECT_LT(me._reloadingCDTime, left);  // the running reload goes on
  const int frames = static_cast<int>(me.getReloadingTime() * 60) + 30;
  for (int i = 0; i < frames && me.isReloading; ++i) Frames(1);
  EXPECT_FALSE(me.isReloading);
  EXPECT_EQ(me._bulletCount, full);
  battle->status = game::BattleManager::Status::NonBattle;
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
