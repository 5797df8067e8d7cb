// The base-room tutorial's step machine: presses and their 0.3 s block, the
// name, the black cover of the fight's start, the equip that needs a real
// purchase, phases that end in their last press, and the coin boost.
#include "shooter/base/TutorScript.h"

#include <gtest/gtest.h>

#include "BaseFixture.h"
#include "platform/core/Time.h"
#include "shooter/base/DisplayPanelScript.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/base/TheBaseScript.h"

namespace game {
namespace {

using platform::SceneObject;

class Tutor : public testing::BaseState {
 protected:
  void SetUp() override {
    BaseState::SetUp();
    auto& obj = SceneObject::Create("Tutor");
    tutor = &obj.Add<TutorScript>();
    auto& box = SceneObject::Create("SpeechBox", &obj);
    tutor->SpeechBox = box.Add<platform::UiRect>();
    auto& text = SceneObject::Create("Speech", &box);
    text.Add<platform::Label>();
    tutor->speech = text.Add<SpeechTyper>();
    tutor->timePerWord = 0;
    tutor->ScreenPress = SceneObject::Create("Press", &obj).Add<platform::Button>();
    tutor->Black = SceneObject::Create("Black", &obj).Add<platform::Image>();
    tutor->bg = SceneObject::Create("bg", &obj).Add<platform::Image>();
    tutor->NameInputter = SceneObject::Create("Name", &obj).Add<platform::UiRect>();
    tutor->name = SceneObject::Create("NameText", &obj).Add<platform::Label>();
  }
  // A press once the last one's block has passed.
  void Press() {
    StepSeconds(TutorScript::kPressBlock + 0.02f);
    tutor->PressNext();
  }
  double Status() { return StaticHelper::GetUserSetting(UserKey::TutorStatus)->getDoubleValue(); }
  TutorScript* tutor = nullptr;
};

TEST_F(Tutor, PressesWithinTheBlockAreIgnoredAndTheNameIsStoredAsTyped) {
  tutor->Setup();
  EXPECT_EQ(tutor->stageNo, 200);
  tutor->PressNext();
  EXPECT_EQ(tutor->stageNo, 200);
  Press();
  EXPECT_EQ(tutor->stageNo, 300);
  while (tutor->stageNo < 900) Press();
  // The name inputter is up: the press area is gone and only the confirm goes on.
  EXPECT_FALSE(tutor->ScreenPress->object().activeSelf());
  tutor->name->SetText("");
  tutor->InputName();
  EXPECT_EQ(up->getUserDisplayName(), "");
  EXPECT_EQ(tutor->stageNo, 1000);
  EXPECT_TRUE(tutor->ScreenPress->object().activeSelf());
}

TEST_F(Tutor, TheFightsBlackCoverMovesOnByItselfEvenAfterAPress) {
  tutor->stageNo = 2000;
  tutor->Next();
  EXPECT_EQ(tutor->stageNo, 2100);
  // A press 0.3 s later advances at once; the cover's end then moves on again.
  Press();
  EXPECT_EQ(tutor->stageNo, 2200);
  StepSeconds(2.5f);
  EXPECT_EQ(tutor->stageNo, 2300);
  EXPECT_FALSE(tutor->Black->object().activeSelf());
}

TEST_F(Tutor, TheMiddlePhaseEquipsTheFirstGunOnlyWhenItsPurchaseWent) {
  auto& panel = SceneObject::Create("Panel").Add<DisplayPanelScript>();
  const auto& gun = StaticHelper::GetUserWeapon(101);
  ASSERT_EQ(gun->getLevel(), 0);
  up->getUserEquiped()->erase(2);
  for (int32_t coins : {0, 1000000}) {
    SetCoins(coins);
    tutor->object().SetActive(true);
    tutor->stageNo = 5000;
    tutor->Next();
    EXPECT_EQ(panel.userWeapon, gun);
    Press();
    EXPECT_EQ(Status(), 120);
    auto& slots = *up->getUserEquiped();
    if (coins == 0) {
      EXPECT_EQ(slots.find(2), slots.end()) << "an unbought gun went into slot 2";
    } else {
      ASSERT_NE(slots.find(2), slots.end());
      EXPECT_EQ(slots.at(2), gun);
      EXPECT_EQ(gun->getLevel(), 1);
    }
  }
}

TEST_F(Tutor, PhasesEndWithTheirMilestoneAndHideTheTutorial) {
  struct Case {
    int32_t step;
    double status;
  };
  // The bomb and coffee phases end in the press that types their last text.
  for (const Case& c : {Case{8700, 260}, Case{12600, 999}, Case{7100, 220}, Case{9910, 180}, Case{6700, 140}}) {
    tutor->object().SetActive(true);
    tutor->stageNo = c.step;
    tutor->Next();
    EXPECT_EQ(Status(), c.status) << c.step;
    EXPECT_FALSE(tutor->object().activeSelf()) << c.step;
  }
  // A step without an action only blocks the next press.
  tutor->object().SetActive(true);
  tutor->stageNo = 6600;
  tutor->Next();
  EXPECT_EQ(tutor->stageNo, 6600);
  EXPECT_FALSE(tutor->canPress);
}

TEST_F(Tutor, TheCoffeeStepExtendsARunningBoostByADayOrStartsOne) {
  UserSetting& boost = *StaticHelper::GetUserSetting(UserKey::MoneyBoost);
  for (double left : {5.0 * 3600, -3600.0}) {
    boost.setDoubleValue(OleIn(left));
    tutor->stageNo = 12400;
    tutor->Next();
    const double expected = OleIn(std::max(left, 0.0) + 24 * 3600);
    EXPECT_NEAR(boost.getDoubleValue(), expected, 1.0 / 86400) << left;
    EXPECT_EQ(tutor->stageNo, 12500);
  }
}

TEST_F(Tutor, APicturePhaseRunsWithTimeStoppedAndStartsItAgain) {
  tutor->Setup_Second();
  EXPECT_EQ(platform::Time::scale, 0.0f);
  EXPECT_EQ(tutor->stageNo, 10100);
  EXPECT_TRUE(tutor->canPress);
  tutor->PressNext();
  EXPECT_EQ(platform::Time::scale, 1.0f);
  EXPECT_EQ(Status(), 300);
}

}  // namespace
}  // namespace game
