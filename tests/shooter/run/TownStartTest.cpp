// Where the shooter world starts: the town or a tutorial by the town
// tutorial status, the scene overrides, retiring the opening story's
// controller and the later town tutorials.
#include "shooter/run/KavoCenter.h"

#include <gtest/gtest.h>

#include "data/UserSetting.h"
#include "platform/core/App.h"
#include "platform/core/Assets.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/TriggerPointScript.h"
#include "profile/UserKey.h"
#include "rules/StaticHelper.h"
#include "shooter/run/RunFixture.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/CutSceneScript.h"
#include "shooter/worldmap/CameraPPBDetector.h"

namespace game::testing {
namespace {


// Adds the town, the cut scenes and a switched-off story controller to the run's world. Start then
// creates the root under test, and the following frames let it choose where the game begins.
class TownStart : public RunTest {
 protected:
  void SetUp() override {
    // Has to run first: it resets the engine and creates the profile that Set and Get work on.
    RunTest::SetUp();
    town = &platform::SceneObject::Create("Town").Add<BigMapCenter>();
    cut = &platform::SceneObject::Create("CutScenes").Add<CutSceneScript>();
    tutorObj = &platform::SceneObject::Create("NewTutor");
    tutor = &tutorObj->Add<NewTutorScript>();
    // Off from the outset, so finding it active later proves that the start switched the story on.
    tutorObj->SetActive(false);
  }
  // Stores the status before the component exists and links the story afterwards. The choice is
  // made in the frames that follow, so a test can still set override flags on the returned
  // controller before calling Frames.
  KavoCenter& Start(int32_t status) {
    Set(UserKey::TutorStatus, status);
    auto& o = platform::SceneObject::Create("KavoCenter");
    auto& k = o.Add<KavoCenter>();
    k.NewTutor = *tutor;
    return k;
  }
  static void Set(int32_t id, int32_t v) { StaticHelper::GetUserSetting(id)->setIntValue(v); }
  static int32_t Get(int32_t id) { return StaticHelper::GetUserSetting(id)->getIntValue(); }

  BigMapCenter* town = nullptr;
  CutSceneScript* cut = nullptr;
  platform::SceneObject* tutorObj = nullptr;
  NewTutorScript* tutor = nullptr;
};

TEST_F(TownStart, TheStatusPicksTheStart) {
  // The step after each tutorial's first one: 3540 for the mission tutor, 3100 for the weapon shop.
  struct Case {
    int32_t status;
    int32_t step;
  } cases[] = {{20, 3550}, {10, 3110}, {15, 0}};
  for (const auto& c : cases) {
    // All cases share one story controller, so the step left by the previous case is cleared;
    // status 15 expects it to stay 0.
    tutor->stageNo = 0;
    auto& k = Start(c.status);
    Frames(2);
    EXPECT_EQ(tutor->stageNo, c.step) << c.status;
    EXPECT_EQ(cut->openingsPlayed, 0) << c.status;
    // Removes this case's root so that it cannot act in the frames of the next case.
    platform::DestroyNow(k.object());
  }
}

TEST_F(TownStart, ASmallDeviceSkipsTheChooserAndPlaysTheShipYard) {
  // The memory size is static, so it is put back to 4096 at the end of the test.
  platform::App::systemMemorySize = 3000;
  platform::SceneObject::Create("Chooser").Add<CameraPPBDetector>();
  // The ship yard is loaded by template name, so a bare named object is enough to stand for it.
  platform::Assets::RegisterTemplate(BigMapCenter::kShipYardTemplate, [](platform::SceneObject& r) { r.SetName("ShipYard"); });
  Start(0);
  Frames(2);
  // The opening story made its ally and the four gangsters.
  EXPECT_NE(tutor->GetTobrin(), nullptr);
  EXPECT_EQ(tutor->GetGangster().size(), 4u);
  EXPECT_TRUE(tutorObj->activeSelf());
  ASSERT_NE(town->shipyard.get(), nullptr);
  platform::App::systemMemorySize = 4096;
}

TEST_F(TownStart, ADoneTutorialEntersTheTownAndRetiresTheStoryWhenAllAreDone) {
  Set(UserKey::LastStayCity, 3);
  // Status 30 alone does not retire the story; these three later tutorials must be done as well.
  for (int32_t id : {UserKey::Tutor_Business, UserKey::Tutor_CarLincese, UserKey::Tutor_City}) Set(id, 1);
  Start(30);
  Frames(2);
  EXPECT_EQ(town->GetCurrentCityId(), 3);
  EXPECT_EQ(cut->openingsPlayed, 1);
  EXPECT_FALSE(tutorObj->activeSelf());
  // The object is already off after two frames, but its component is only checked for removal a
  // frame later.
  Frames(1);
  EXPECT_EQ(tutorObj->Get<NewTutorScript>(), nullptr);  // the controller is gone
}

TEST_F(TownStart, ALaterTutorialStillDueKeepsTheStoryController) {
  // A single tutorial still due is enough to keep the controller, even after a third frame.
  Set(UserKey::Tutor_City, 0);
  Start(30);
  Frames(3);
  EXPECT_NE(tutorObj->Get<NewTutorScript>(), nullptr);
}

TEST_F(TownStart, ClearingAllTutorialsMarksThemDone) {
  auto& k = Start(30);
  // Set before the first frame, so the start sees it and raises the status from 30 to 100.
  k.isClearAllTutor = true;
  Frames(3);
  EXPECT_EQ(Get(UserKey::TutorStatus), 100);
  EXPECT_EQ(Get(UserKey::Tutor_City), 1);
  EXPECT_EQ(tutorObj->Get<NewTutorScript>(), nullptr);
}

// The runner's base room and stages start the root on the "nothing"
// tutorial: whatever the status, no map, story, spawner or opening starts.
TEST_F(TownStart, TheTutorialNothingStartsNothingAtAnyStatus) {
  auto& enemies = platform::SceneObject::Create("Enemies").Add<EnemyCenter>();
  // A start that entered the town would move it to city 3, so the city still being 1 below shows
  // that no map was opened.
  Set(UserKey::LastStayCity, 3);
  for (int32_t status : {0, 10, 30, 100}) {
    tutor->stageNo = 0;
    auto& k = Start(status);
    k.isForceGoTutor = true;
    // With the force flag on, -1 takes precedence over the stored status, including 10, which
    // would otherwise begin a tutorial.
    k.TutorId = -1;
    Frames(3);
    EXPECT_EQ(town->GetCurrentCityId(), 1) << status;
    EXPECT_EQ(town->shipyard.get(), nullptr) << status;
    EXPECT_EQ(tutor->stageNo, 0) << status;
    EXPECT_FALSE(tutorObj->activeSelf()) << status;
    EXPECT_FALSE(enemies.isSpawning) << status;
    EXPECT_EQ(cut->openingsPlayed, 0) << status;
    platform::DestroyNow(k.object());
  }
}

TEST_F(TownStart, TheSceneOverridesAndTheLaterTutorials) {
  auto& k = Start(30);
  k.isForceGoTutor = true;
  // The forced id wins over status 30 and leads to step 3110, the same as a stored status of 10.
  k.TutorId = 10;
  Frames(2);
  EXPECT_EQ(tutor->stageNo, 3110);
  EXPECT_EQ(cut->openingsPlayed, 0);
  tutor->stageNo = 0;
  // Id 7 switches the story object on but sets no step, whereas id 1 below moves it to 5010.
  k.MakeLaterTutor(7);
  EXPECT_TRUE(tutorObj->activeSelf());
  EXPECT_EQ(tutor->stageNo, 0);
  k.MakeLaterTutor(1);
  EXPECT_EQ(tutor->stageNo, 5010);
  // Drops the reference to the story controller, so this call has to come last here.
  k.NoNeedTutor();
  EXPECT_EQ(k.NewTutor.get(), nullptr);
}

}  // namespace
}  // namespace game::testing
