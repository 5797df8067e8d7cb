/*
 * Drives ComboHandler through simulated time and checks when its banner appears, how it looks and
 * when it goes. A test adds kills with chosen gaps, steps the engine and reads the group, frame,
 * label and scale. A kill restarts a short window, and the banner comes once that window has run
 * out with at least three kills counted. Time moves only through Engine::Step, so the results do
 * not depend on the speed of the machine.
 */
#include <algorithm>

#include "ScreensFixture.h"
#include "city/screens/ComboHandler.h"
#include "platform/core/Time.h"

namespace game::testing {
namespace {

class Combo : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    GameLanguageManager::languageMap[2056] = "Combo";
    combo = &Make<ComboHandler>("combo");
    combo->group = &platform::SceneObject::Create("banner");
    combo->group->SetActive(false);
    for (auto& t : combo->texts) t = Make<platform::Label>("style");
    combo->comboFrame = Make<platform::Image>("frame");
    // The frames come from the HUD's atlas, as content registers it.
    content::RegisterCityFxContent();
  }
  // Kills `n` enemies `gap` seconds apart.
  void Kills(int n, float gap) {
    for (int i = 0; i < n; ++i) {
      if (i > 0) Seconds(gap);
      combo->AddCombo();
    }
  }
  // Steps in hundredths of a second. The added 0.5 rounds to the nearest step, so 0.35 gives 35
  // steps even if the float product falls slightly below 35.
  static void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 100.0f + 0.5f); ++i) platform::Engine::Step(0.01f);
  }
  // Index of the first active style label, or -1 when all four are hidden.
  int Style() const {
    for (int i = 0; i < 4; ++i)
      if (combo->texts[static_cast<size_t>(i)]->object().activeSelf()) return i;
    return -1;
  }
  std::string Frame() const { return combo->comboFrame->sprite() ? combo->comboFrame->sprite()->name : ""; }
  ComboHandler* combo = nullptr;
};

TEST_F(Combo, KillsFarApartNeverShowABanner) {
  // A gap of 0.35 s is longer than the window, so the count starts again each time and stands at 1
  // after four kills.
  Kills(4, 0.35f);
  EXPECT_EQ(combo->comboKillCount, 1);
  Seconds(1.0f);
  EXPECT_FALSE(combo->group->activeSelf());
}

TEST_F(Combo, ThreeQuickKillsShowTheBannerAfterTheWindow) {
  Kills(3, 0.1f);
  Seconds(0.25f);
  // The window is still open 0.25 s after the last kill and has closed by 0.35 s. The count
  // returns to 0 as the banner shows.
  EXPECT_FALSE(combo->group->activeSelf());
  Seconds(0.1f);
  ASSERT_TRUE(combo->group->activeSelf());
  EXPECT_EQ(combo->comboKillCount, 0);
  EXPECT_EQ(Frame(), "ComboFrame_0");
  EXPECT_EQ(Style(), 0);
  EXPECT_EQ(combo->comboKillText->text(), "");  // empty during the punch
  Seconds(0.35f);
  EXPECT_EQ(combo->comboKillText->text(), "Combo x 3");
  Seconds(1.05f);
  EXPECT_FALSE(combo->group->activeSelf());
  EXPECT_EQ(combo->texts[0]->text(), "");
  combo->AddCombo();
  EXPECT_EQ(combo->comboKillCount, 1);
}

TEST_F(Combo, AFourthKillPostponesTheBannerAndLongRunsPickTheirStyle) {
  Kills(3, 0.1f);
  Seconds(0.2f);
  combo->AddCombo();
  Seconds(0.2f);
  // Now 0.4 s have passed since the third kill but just 0.2 s since the fourth. A window that was
  // not restarted would already have shown the banner.
  EXPECT_FALSE(combo->group->activeSelf());
  Seconds(0.15f);
  ASSERT_TRUE(combo->group->activeSelf());
  EXPECT_EQ(Frame(), "ComboFrame_1");
  EXPECT_EQ(Style(), 1);
  Seconds(0.4f);
  EXPECT_EQ(combo->comboKillText->text(), "Combo x 4");

  // Lets the current banner finish, so the next run starts from a hidden one.
  Seconds(2.0f);
  // Pairs of kills and style: five kills pick style 2 and seven pick style 3, while both share
  // frame 2.
  const std::pair<int, int> cases[] = {{5, 2}, {7, 3}};
  for (auto [kills, style] : cases) {
    Kills(kills, 0.05f);
    Seconds(0.35f);
    EXPECT_EQ(Frame(), "ComboFrame_2") << kills;
    EXPECT_EQ(Style(), style) << kills;
    Seconds(2.0f);
  }
}

TEST_F(Combo, TheFrameAndTheTextPunchByTheirAmplitudes) {
  Kills(3, 0.1f);
  Seconds(0.3f);
  ASSERT_TRUE(combo->group->activeSelf());
  float frameTop = 1, textTop = 1;
  // Samples the scale at each step and keeps the peak, because the exact moment of the top is not
  // fixed by the test.
  for (int i = 0; i < 30; ++i) {
    Seconds(0.01f);
    frameTop = std::max(frameTop, combo->comboFrame->object().transform().localScale().x);
    textTop = std::max(textTop, combo->comboKillText->object().transform().localScale().x);
  }
  // A swing of about 0.2 and 0.5 times the unit scale, settling back to 1.
  EXPECT_GT(frameTop, 1.15f);
  EXPECT_LT(frameTop, 1.25f);
  EXPECT_GT(textTop, 1.4f);
  EXPECT_LT(textTop, 1.6f);
  Seconds(0.3f);
  EXPECT_NEAR(combo->comboFrame->object().transform().localScale().x, 1.0f, 1e-3f);
  EXPECT_NEAR(combo->comboKillText->object().transform().localScale().x, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace game::testing
