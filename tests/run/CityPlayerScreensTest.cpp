// The runner's city scene with the scripted city player: a screen left open
// between errands (here the talent screen, opened by a tap on its HUD button,
// as a stray press during a fight would) is closed by the player through its
// own close button, so nothing stays over the HUD's challenge button.
#include <gtest/gtest.h>

#include "CityPlayer.h"
#include "GameSceneFixture.h"
#include "PlayerInput.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/TalentViewHandler.h"
#include "platform/core/Engine.h"
#include "profile/GameData.h"

namespace {

class CityPlayerScreens : public testrun::GameSceneFixture {
 protected:
  void Played(int frames) {
    for (int i = 0; i < frames; ++i) {
      player.BeforeFrame();
      platform::Engine::Step(1.0f / 60);
      player.AfterFrame();
    }
  }
  content::CityPlayer player;
};

TEST_F(CityPlayerScreens, ATalentScreenLeftOpenIsClosedByItsOwnButton) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::TalentViewHandler* talents = game::TalentViewHandler::instance.get();
  ASSERT_TRUE(hud && talents && hud->talentButton);
  game::GameData::setLocalTutorialIndex(18);
  ASSERT_TRUE(content::PlayerInput::PressButton(hud->talentButton->object()));
  for (int i = 0; i < 60 && !talents->isOpen(); ++i) Frames(1);
  ASSERT_TRUE(talents->isOpen());
  Frames(60);
  ASSERT_TRUE(talents->closeButton);
  EXPECT_TRUE(content::PlayerInput::IsOnTop(talents->closeButton->object()));
  // The player finds it open with no errand of its own running.
  for (int i = 0; i < 20 && talents->isOpen(); ++i) Played(30);
  EXPECT_FALSE(talents->isOpen());
}

}  // namespace
