// The scripted city player follows the tutorial as a player would: a tap on
// the next button once the message or the frame has grown in, one a step,
// and a single warning when a running tutorial offers nothing to press.
#include <gtest/gtest.h>

#include <string>

#include "CityPlayer.h"
#include "city/screens/ScreensFixture.h"
#include "city/CharacterContent.h"
#include "city/screens/TutorialContent.h"
#include "city/screens/TutorialManager.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiCanvas.h"

namespace {

using game::TutorialManager;

class CityPlayerTutorial : public game::testing::ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    content::RegisterCharacterTemplates();
    auto& canvas = platform::UiCanvas::Create("CityCanvas");
    tutorial = &content::BuildTutorial(canvas.object());
    platform::Log::Clear();
    // A running tutorial whose steps do nothing but count.
    tutorial->status = game::TutorialType::Done;
    tutorial->_currentStep = 0;
    tutorial->group->SetActive(true);
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) {
      player.BeforeFrame();
      platform::Engine::Step(1.0f / 60.0f);
      player.AfterFrame();
    }
  }
  int64_t Presses() const {
    for (const auto& line : player.SummaryLines())
      if (line.key == "tutorialPresses") return std::get<int64_t>(line.value);
    return -1;
  }

  TutorialManager* tutorial = nullptr;
  content::CityPlayer player;
};

TEST_F(CityPlayerTutorial, TapsOnceAStepOnceTheMessageOrFrameHasGrownIn) {
  tutorial->TutorMessage("hello", game::RectPoint::Middle);
  Seconds(0.9f);  // still growing
  EXPECT_EQ(tutorial->_currentStep, 0);
  EXPECT_EQ(Presses(), 0);
  for (int step = 1; step <= 3; ++step) {
    while (tutorial->_currentStep < step && Presses() < 10) Seconds(1.0f / 60.0f);
    EXPECT_EQ(tutorial->_currentStep, step);
    EXPECT_EQ(Presses(), step);
    // The next message grows again: no tap meanwhile.
    tutorial->TutorMessage("next", game::RectPoint::Top);
    Seconds(0.9f);
    EXPECT_EQ(tutorial->_currentStep, step);
    EXPECT_EQ(Presses(), step);
  }
  while (tutorial->_currentStep < 4 && Presses() < 10) Seconds(1.0f / 60.0f);
  ASSERT_EQ(tutorial->_currentStep, 4);
  // A held focus with its message hides the message box's button: the
  // frame's takes the tap once both have grown.
  tutorial->TutorMessage("focus", game::RectPoint::Top);
  tutorial->EnableTutorFocus(true, TutorialManager::HudPosition(*tutorial->bottomPoint), 2.0f);
  Seconds(0.9f);
  EXPECT_EQ(tutorial->_currentStep, 4);
  while (tutorial->_currentStep < 5 && Presses() < 10) Seconds(1.0f / 60.0f);
  EXPECT_EQ(tutorial->_currentStep, 5);
  EXPECT_EQ(Presses(), 5);
  EXPECT_FALSE(tutorial->msgBoxNextButton->object().activeSelf());
  // Steps that grow nothing new follow one another, still one tap each.
  Seconds(0.5f);
  EXPECT_GT(tutorial->_currentStep, 5);
  EXPECT_EQ(Presses(), tutorial->_currentStep);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

TEST_F(CityPlayerTutorial, WaitsWhileBothButtonsAreHiddenAndWarnsOnceAfterAMinute) {
  tutorial->focusNextButton->object().SetActive(false);
  tutorial->msgBoxNextButton->object().SetActive(false);
  Seconds(59.0f);
  EXPECT_EQ(Presses(), 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
  Seconds(2.0f);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 1);
  Seconds(90.0f);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 1);
  EXPECT_EQ(tutorial->_currentStep, 0);
  // The button comes back (a delayed step shows it): the player goes on.
  tutorial->focusNextButton->object().SetActive(true);
  tutorial->uiFocusFrame->SetActive(true);
  while (tutorial->_currentStep < 1 && Presses() < 10) Seconds(1.0f / 60.0f);
  EXPECT_EQ(tutorial->_currentStep, 1);
  EXPECT_EQ(Presses(), 1);
}

}  // namespace
