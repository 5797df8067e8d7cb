// The town's banners and cut-ins: the start banner's button, the result
// panel's lines and timings with the tutorial steps it takes, and the boss
// cut-in's card.
#include "shooter/town/CutSceneScript.h"

#include <gtest/gtest.h>

#include "fx/texts/GameText.h"
#include "fx/texts/SpriteDataBase.h"
#include "shooter/run/KavoCenter.h"
#include "shooter/town/TownMissionFixture.h"
#include "shooter/worldmap/NewTutorScript.h"

namespace game::testing {
namespace {

// Drives the cut-scene script by calling its open and press methods directly, letting simulated
// time pass, then reading back positions, sizes, texts and flags. Each wait ends just before or
// just after a movement should finish, so the waits add up to a panel's timetable. The script also
// reaches outside itself: the start button begins the run and its clock, the result's exit ends
// the scenario, and the result moves the tutorial on. Tests that follow the tutorial call
// MakeTutor first and then overwrite the tutorial status it has set. The static helpers read a
// rect through its reference, so they need the panel to be wired by the base fixture.
class CutScenes : public TownMissionTest {
 protected:
  static bool Shown(const platform::Ref<platform::UiRect>& r) { return r.get()->object().activeSelf(); }
  static float Y(const platform::Ref<platform::UiRect>& r) { return r.get()->anchoredPosition().y; }
  static float X(const platform::Ref<platform::UiRect>& r) { return r.get()->anchoredPosition().x; }
  static UserSetting& Tutor() { return *StaticHelper::GetUserSetting(UserKey::TutorStatus); }
  // The shooter's start object and the opening story's controller, past
  // their first run.
  NewTutorScript& MakeTutor() {
    // The status is stored before either script exists, so it is in place for their first frames.
    // Tests that need another status, 20 or 30, write it after this method returns.
    Tutor().setIntValue(15);
    auto& t = platform::SceneObject::Create("NewTutor").Add<NewTutorScript>();
    auto& k = platform::SceneObject::Create("KavoCenter").Add<KavoCenter>();
    // The link is set before the two frames run, so the controller has its tutorial from its first
    // frame.
    k.NewTutor = t;
    Frames(2);
    return t;
  }
};

// The gate is canStartMission: a press does nothing while it is false, and the press that succeeds
// clears it again, which makes the button work once.
TEST_F(CutScenes, TheStartButtonWorksOnceAfterTheMovie) {
  cut->OpenMissionStarter("Shops on foot");
  EXPECT_TRUE(Shown(cut->MissionStarter_UI));
  EXPECT_EQ(cut->MissionStarter_Text.get()->text(), "Shops on foot");
  EXPECT_EQ(X(cut->MissionStarter_Upper), -2000);
  // The parts slide in from the side, starting at -2000 for the upper one. Exact zeros can be
  // expected only once the slide is over.
  Seconds(0.61f);
  for (auto* r : {&cut->MissionStarter_Upper, &cut->MissionStarter_Lower, &cut->MissionStarter_Icon,
                  &cut->MissionStarter_Text_Pos})
    EXPECT_EQ(X(*r), 0);
  cut->PressStartMission();  // the movie has not ended
  EXPECT_FALSE(run->IsGameStarted());
  EXPECT_TRUE(Shown(cut->MissionStarter_UI));
  cut->SetCanStartMission(true);
  cut->PressStartMission();
  EXPECT_TRUE(run->IsGameStarted());
  EXPECT_FALSE(cut->canStartMission);
  EXPECT_EQ(director->_misisonTime, 1);  // the clock started
  // No time passes between the two presses, so a clock still at 1 shows that the second press did
  // not touch it.
  cut->PressStartMission();
  EXPECT_EQ(director->_misisonTime, 1);
  Seconds(0.61f);
  EXPECT_EQ(Y(cut->MissionStarter_Upper), 500);
  EXPECT_EQ(Y(cut->MissionStarter_Lower), -500);
  // The panel has to stay active while its halves leave for 500 and -500. It is expected to be
  // hidden 0.81 s after the press.
  Seconds(0.2f);
  EXPECT_FALSE(Shown(cut->MissionStarter_UI));
}

TEST_F(CutScenes, TheResultPanelShowsItsLinesThenSlidesOpen) {
  // The three numbers are the time, the shots per kill and the coins, in that order.
  cut->OpenMissionEnder("Shops on foot", {37, 2, 120});
  EXPECT_EQ(cut->MissionEnder_MissionName.get()->text(), "Shops on foot");
  EXPECT_EQ(cut->MissionEnder_MissionTime.get()->text(), "Time:37");
  EXPECT_EQ(cut->MissionEnder_MissionArruacy.get()->text(), "Shots per kill:2");
  EXPECT_EQ(cut->MissionEnder_MissionReward.get()->text(), "Coins:120");
  EXPECT_FALSE(Shown(cut->MissionEnder_Lower));
  EXPECT_FALSE(Shown(cut->MissionEnder_Exit));
  EXPECT_EQ(cut->MissionEnder_Black.get()->size().y, 189);
  // Counted from the opening, the title rests at 0 at 2.0 s and has risen to 234 at 2.62 s. The
  // black band is still 189 high at 3.52 s and is fully open at 394 by 4.24 s. Other tests wait 5
  // s to be past all of it.
  Seconds(2.0f);
  EXPECT_EQ(Y(cut->MissionEnder_Upper), 0);
  Seconds(0.62f);
  EXPECT_EQ(Y(cut->MissionEnder_Upper), 234);
  Seconds(0.9f);
  EXPECT_EQ(cut->MissionEnder_Black.get()->size().y, 189);
  Seconds(0.72f);
  EXPECT_NEAR(cut->MissionEnder_Black.get()->size().y, 394, 0.01f);
  EXPECT_EQ(Y(cut->MissionEnder_Black), -103);
  EXPECT_TRUE(Shown(cut->MissionEnder_Lower));
  EXPECT_TRUE(Shown(cut->MissionEnder_Exit));
  // The exit closes it and ends the run.
  cut->PressEndMission();
  EXPECT_FALSE(Shown(cut->MissionEnder_Lower));
  // Closing runs backwards: the band shrinks to 189 first, and only then does the title leave. The
  // whole panel is hidden 1.54 s after the press.
  Seconds(0.62f);
  EXPECT_NEAR(cut->MissionEnder_Black.get()->size().y, 189, 0.01f);
  Seconds(0.3f + 0.62f);
  EXPECT_EQ(Y(cut->MissionEnder_Upper), 500);
  EXPECT_FALSE(Shown(cut->MissionEnder_UI));
}

// The exit stays shown while the panel closes; a second press then ends
// nothing more and starts no second later tutorial.
TEST_F(CutScenes, TheResultsExitWorksOncePerPanel) {
  auto& tutor = MakeTutor();
  // With the car setting at 1, the business setting at 0 and 500 coins, the business tutorial is
  // the one that applies when the panel closes.
  Tutor().setIntValue(30);
  StaticHelper::GetUserSetting(UserKey::Tutor_CarLincese)->setIntValue(1);
  StaticHelper::GetUserSetting(UserKey::Tutor_Business)->setIntValue(0);
  profile->setUserCoins(500);
  cut->OpenMissionEnder("x", {1, 1, 100});
  Seconds(5);
  cut->PressEndMission();
  Seconds(0.2f);
  // The second press proves something only if the exit can still be pressed, so the test stops
  // here if it is already hidden.
  ASSERT_TRUE(Shown(cut->MissionEnder_Exit));
  cut->PressEndMission();
  EXPECT_EQ(scenario->ends, 1);
  Seconds(1.5f);
  EXPECT_FALSE(Shown(cut->MissionEnder_UI));
  // The business tutorial started once: its first press stands.
  ASSERT_EQ(tutor.stageNo, 4010);
  NPCScript* ally = tutor.GetTobrin();
  // A press blocks the next one for a moment, so the test lets some time go by before it presses
  // on from step 4010 to 4020.
  Seconds(0.35f);
  tutor.PressNext();
  Seconds(1);
  EXPECT_EQ(tutor.stageNo, 4020);
  EXPECT_EQ(tutor.GetTobrin(), ally);
  // The next panel's exit works again.
  cut->OpenMissionEnder("y", {1, 1, 100});
  Seconds(5);
  cut->PressEndMission();
  EXPECT_EQ(scenario->ends, 2);
}

// The value is cut to 1.23 here, while a whole 2 is shown as "2" in the panel test, so no zeros
// are padded on.
TEST_F(CutScenes, TheShotsPerKillShowTwoDecimalsAtMost) {
  cut->OpenMissionEnder("x", {5, 1.23456f, 100});
  EXPECT_EQ(cut->MissionEnder_MissionArruacy.get()->text(), "Shots per kill:1.23");
}

TEST_F(CutScenes, TheMissionTutorialAdvancesTwoSecondsAfterTheResult) {
  auto& tutor = MakeTutor();
  Tutor().setIntValue(20);
  // With a step that has no effect of its own, the automatic press can be seen only in the status
  // and in canPress.
  tutor.stageNo = 99999;  // a step that does nothing
  tutor.canPress = true;
  cut->OpenMissionEnder("x", {1, 1, 100});
  // The checks at 1.9 s and 2.1 s enclose the two-second delay.
  Seconds(1.9f);
  EXPECT_EQ(Tutor().getIntValue(), 20);
  EXPECT_TRUE(tutor.canPress);
  Seconds(0.2f);
  EXPECT_EQ(Tutor().getIntValue(), 30);
  EXPECT_FALSE(tutor.canPress);  // the press went through and blocks the next one a moment
}

TEST_F(CutScenes, ClosingTheResultStartsTheFirstLaterTutorialThatApplies) {
  auto& tutor = MakeTutor();
  // The later tutorials start at steps 4000 (business), 5000 (car) and 6000 (next town).
  struct Case {
    int32_t car, business, city, floor;
    int64_t coins;
    int32_t level;
    // The expected thousands digit of the step: 4010 / 1000 gives 4 by integer division, and 0
    // means that no tutorial started.
    int32_t played;
  } cases[] = {
      {0, 0, 0, 4, 500, 1, 5},
      {0, 0, 1, 3, 500, 1, 4},
      {1, 0, 0, 9, 100, 99, 6},
      {1, 1, 1, 9, 900, 99, 0},
  };
  // Row one has coins for the business tutorial, yet the car one wins. In row two, with floor 3,
  // business starts. Row three has the car done and only 100 coins, so the next town's starts. In
  // row four all three are done and nothing starts.
  for (const auto& c : cases) {
    // The rows share one tutorial object, so a step left over from the row before would otherwise
    // pass for this row's result.
    tutor.stageNo = 0;
    Tutor().setIntValue(30);
    StaticHelper::GetUserSetting(UserKey::Tutor_CarLincese)->setIntValue(c.car);
    StaticHelper::GetUserSetting(UserKey::Tutor_Business)->setIntValue(c.business);
    StaticHelper::GetUserSetting(UserKey::Tutor_City)->setIntValue(c.city);
    profile->setUserCurrentFloor(c.floor);
    profile->setUserCoins(c.coins);
    profile->setUserLevel(c.level);
    cut->OpenMissionEnder("x", {1, 1, 100});
    Seconds(5);
    cut->PressEndMission();
    Seconds(1.5f);
    EXPECT_EQ(tutor.stageNo / 1000, c.played) << c.floor << " " << tutor.stageNo;
  }
}

TEST_F(CutScenes, TheBossCardTakesItsColourAndTheButtonWaits) {
  auto& sprites = platform::SceneObject::Create("Sprites").Add<SpriteDataBase>();
  // Each entry has its own shade of red, so a matching colour identifies the index that was used.
  for (int i = 0; i < 30; ++i) sprites.BossBgColor.push_back({static_cast<float>(i) / 30.0f, 0, 0, 1});
  GameLanguageManager::languageMap[GameText::bossName_prefix + 4] = "Rook";
  GameLanguageManager::languageMap[GameText::bossJob_prefix + 4] = "Dock boss";
  GameLanguageManager::languageMap[GameText::bossDes_prefix + 4] = "Owns the docks";
  // The checked values fit (tens - 1) * 3 + (ones - 1): 21 gives 3, and 103 gives 9 * 3 + 2 = 29.
  // Boss 22 below therefore takes colour 4, and its texts are the ones stored at offset 4.
  EXPECT_EQ(CutSceneScript::BossColorIndex(11), 0);
  EXPECT_EQ(CutSceneScript::BossColorIndex(13), 2);
  EXPECT_EQ(CutSceneScript::BossColorIndex(21), 3);
  EXPECT_EQ(CutSceneScript::BossColorIndex(103), 29);
  cut->OpenBossHead(22);
  EXPECT_TRUE(Shown(cut->BossHead_UI));
  EXPECT_EQ(cut->BossHead_bg.get()->color(), sprites.BossBgColor[4]);
  EXPECT_EQ(cut->BossHead_Name.get()->text(), "Rook");
  EXPECT_EQ(cut->BossHead_Job.get()->text(), "Dock boss");
  EXPECT_EQ(cut->BossHead_Des.get()->text(), "Owns the docks");
  EXPECT_FALSE(cut->BossHead_btn.get()->interactable);
  cut->PressBossCutIn();  // not yet
  EXPECT_TRUE(Shown(cut->BossHead_UI));
  Seconds(0.41f);
  EXPECT_EQ(cut->BossHead_Name.get()->object().Get<platform::UiRect>()->anchoredPosition().x, -51);
  EXPECT_EQ(cut->BossHead_Job.get()->object().Get<platform::UiRect>()->anchoredPosition().x, -101);
  EXPECT_FALSE(cut->BossHead_btn.get()->interactable);
  // The name and job are in place after 0.41 s, but the button is still closed then. It is open at
  // 1.41 s.
  Seconds(1.0f);
  EXPECT_TRUE(cut->BossHead_btn.get()->interactable);
  cut->PressBossCutIn();
  EXPECT_FALSE(Shown(cut->BossHead_UI));
  EXPECT_FALSE(cut->canStartMission);
  // Closing the card does not allow the start at once. The permission comes later, within 3.1 s,
  // and by then the player's street controls are unlocked too.
  Seconds(3.1f);
  EXPECT_TRUE(cut->canStartMission);
  EXPECT_FALSE(player->IsLockedStreetUI);
}

TEST_F(CutScenes, TheMapRunnerSlidesInAndOutButStaysShown) {
  cut->OpenMapRunner("Town 3");
  EXPECT_EQ(cut->MapRunner_CityName.get()->text(), "Town 3");
  EXPECT_EQ(Y(cut->MapRunner_Upper), 1000);
  Seconds(0.61f);
  EXPECT_EQ(Y(cut->MapRunner_Upper), 0);
  EXPECT_EQ(Y(cut->MapRunner_Lower), 0);
  // Closing only moves the halves back out to 1000 and -1000. Unlike the start banner, the object
  // is not switched off afterwards.
  cut->CloseMapRunner();
  Seconds(0.61f);
  EXPECT_EQ(Y(cut->MapRunner_Upper), 1000);
  EXPECT_EQ(Y(cut->MapRunner_Lower), -1000);
  EXPECT_TRUE(Shown(cut->MapRunner_UI));
}

}  // namespace
}  // namespace game::testing
