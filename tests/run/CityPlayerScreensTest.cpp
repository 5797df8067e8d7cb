// The runner's city scene with the scripted city player: a screen left open
// between errands (the talent screen or the underground, opened by a tap on
// its HUD button, as a stray press or a failed errand would leave it) is
// closed by the player through its own close button, so nothing stays over
// the HUD's challenge button and the city is not held.
#include <gtest/gtest.h>

#include "CityPlayerFixture.h"
#include "PlayerInput.h"
#include "bot/BotView.h"
#include "city/screens/InterfaceManager.h"
#include "city/CityTapTargets.h"
#include "city/buildings/underground/UndergroundViewHandler.h"
#include "city/screens/TalentViewHandler.h"
#include "city/screens/TreasureBoxRewardHandler.h"
#include "city/pvp/SettingViewHandler.h"
#include "city/pvp/SettingViewRankHandler.h"
#include "platform/core/Transform.h"
#include "platform/core/Engine.h"
#include "profile/GameData.h"
#include "platform/base/Log.h"
#include "platform/ui/Label.h"
#include "city/buildings/BuildingUi.h"
#include "city/screens/PopupMessageHandler.h"

namespace {

class CityPlayerScreens : public testrun::CityPlayerFixture {};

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

// The underground's close stands on its frame, not on the screen's root.
TEST_F(CityPlayerScreens, AnUndergroundLeftOpenIsClosedByTheCloseOnItsFrame) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::UndergroundViewHandler* underground = game::UndergroundViewHandler::instance.get();
  ASSERT_TRUE(hud && underground && underground->group && underground->frame);
  game::GameData::setLocalTutorialIndex(18);
  platform::Transform* open = hud->object().transform().Find(content::CityTapTargets::kUndergroundOpen);
  ASSERT_NE(open, nullptr);
  ASSERT_TRUE(content::PlayerInput::PressButton(open->object()));
  for (int i = 0; i < 60 && !underground->group->activeInHierarchy(); ++i) Frames(1);
  ASSERT_TRUE(underground->group->activeInHierarchy());
  Frames(60);
  for (int i = 0; i < 20 && underground->group->activeInHierarchy(); ++i) Played(30);
  EXPECT_FALSE(underground->group->activeInHierarchy());
}

// A ranking errand cut short leaves the settings screen and its leaderboards
// over a notice's reward popup: the popup's Get takes no tap until the player
// has closed both, then it takes the reward.
TEST_F(CityPlayerScreens, SettingsLeftOpenOverARewardPopupAreClosedAndThePopupAnswered) {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::SettingViewHandler* settings = game::SettingViewHandler::instance.get();
  game::TreasureBoxRewardHandler* popup = game::TreasureBoxRewardHandler::instance.get();
  ASSERT_TRUE(hud && settings && settings->group && settings->rankHandler && popup && popup->group);
  game::GameData::setLocalTutorialIndex(18);
  popup->StartButton();
  platform::Transform* open = hud->object().transform().Find(content::CityTapTargets::kSettingsOpen);
  ASSERT_NE(open, nullptr);
  ASSERT_TRUE(content::PlayerInput::PressButton(open->object()));
  Frames(60);
  ASSERT_TRUE(settings->group->activeInHierarchy());
  platform::SceneObject* boards = content::BotView::ButtonNamed(settings->group.get(), "OpenLeaderboards");
  ASSERT_NE(boards, nullptr);
  ASSERT_TRUE(content::PlayerInput::PressButton(*boards));
  Frames(60);
  ASSERT_TRUE(settings->rankHandler->object().activeInHierarchy());
  ASSERT_TRUE(popup->group->activeInHierarchy());
  platform::SceneObject* get = content::BotView::ButtonNamed(popup->group.get(), "Get");
  ASSERT_NE(get, nullptr);
  EXPECT_FALSE(content::PlayerInput::IsOnTop(*get));
  for (int i = 0; i < 40 && (popup->group->activeInHierarchy() || settings->group->activeInHierarchy()); ++i)
    Played(30);
  EXPECT_FALSE(settings->group->activeInHierarchy());
  EXPECT_FALSE(popup->group->activeInHierarchy());
}

// Past the tutorials, before the capture map opens, the player taps the
// HUD's locked capture button once: its note tells when capture battles open.
TEST_F(CityPlayerScreens, TheLockedCaptureButtonsNoteIsReadOnceBeforeTheCaptureMapOpens) {
  game::PopupMessageHandler* popup = game::PopupMessageHandler::instance.get();
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_TRUE(popup && hud && popup->miniGroup && popup->messageText);
  ASSERT_NE(content::BotView::ButtonNamed(&hud->object(), "unlockedPvpButton"), nullptr);
  const std::string note = game::BuildingUi::Text(5038);
  ASSERT_FALSE(note.empty());
  PastTheTutorials();
  int shown = 0;
  bool was = false;
  for (int i = 0; i < 300 * 60; ++i) {
    Played(1);
    const bool now = popup->miniGroup->activeInHierarchy() && popup->messageText->text() == note;
    if (now && !was) ++shown;
    was = now;
  }
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
