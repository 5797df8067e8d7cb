// The town run's start parts: the root's start follows the tutorial status,
// with the opening story's controller handed to it and inactive, and the
// view-quality chooser whose two choices switch the effects of the player's
// and the tutorial camera and then start the story.
#include "shooter/town/TownStartContent.h"

#include <gtest/gtest.h>

#include <string>

#include "data/UserSetting.h"
#include "platform/render/PostEffects.h"
#include "profile/UserKey.h"
#include "rules/StaticHelper.h"
#include "shooter/base/NewShopUIScript.h"
#include "shooter/run/KavoCenter.h"
#include "shooter/run/RunFixture.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/TownTutorContent.h"
#include "shooter/worldmap/CameraPPBDetector.h"
#include "shooter/worldmap/NewTutorScript.h"

namespace game::testing {
namespace {

using platform::SceneObject;

class TownStartContent : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    content::RegisterTownTutorContent();
    town = &SceneObject::Create("Town").Add<BigMapCenter>();
    player->TheCam = SceneObject::Create("PlayerCam");
    // As the runner's shooter scene leaves it: sent to the "nothing" tutorial.
    auto& root = SceneObject::Create("Shooter");
    start = &root.Add<KavoCenter>();
    start->isForceGoTutor = true;
    start->isForceGoTown = true;
    start->isClearAllTutor = true;
    content::PlaceTownStart(root);
  }
  static platform::PostEffects* Effects(SceneObject* camera) { return camera ? camera->Get<platform::PostEffects>() : nullptr; }
  // The chooser's button of that name, pressed once the start has opened it.
  void Choose(const char* which) {
    StaticHelper::GetUserSetting(UserKey::TutorStatus)->setIntValue(0);
    Frames(2);
    auto* chooser = CameraPPBDetector::GetInstance().get();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->SSAOsetter_rect->object().activeSelf());
    auto* button = chooser->SSAOsetter_rect->transform().Find(which);
    ASSERT_NE(button, nullptr) << which;
    ASSERT_TRUE(button->object().Get<platform::Button>()->Press());
  }

  BigMapCenter* town = nullptr;
  KavoCenter* start = nullptr;
};

TEST_F(TownStartContent, TheStartFollowsTheStatusWithTheStoryControllerAtHand) {
  EXPECT_FALSE(start->isForceGoTutor);
  EXPECT_EQ(start->TutorId, -1);
  EXPECT_FALSE(start->isForceGoTown);
  EXPECT_FALSE(start->isClearAllTutor);
  NewTutorScript* tutor = start->NewTutor.get();
  ASSERT_NE(tutor, nullptr);
  EXPECT_EQ(NewTutorScript::GetInstance().get(), tutor);
  EXPECT_FALSE(tutor->object().activeSelf());
  EXPECT_NE(NewShopUIScript::GetInstance().get(), nullptr);
  auto* chooser = CameraPPBDetector::GetInstance().get();
  ASSERT_NE(chooser, nullptr);
  EXPECT_FALSE(chooser->SSAOsetter_rect->object().activeSelf());
  ASSERT_EQ(chooser->CamList.size(), 2u);
  EXPECT_EQ(chooser->CamList[0].get(), Effects(player->TheCam.get()));
  EXPECT_EQ(chooser->CamList[1].get(), Effects(&tutor->TutorCam->object()));
}

struct Choice {
  const char* button;
  int32_t setting;
};

class TownStartChoice : public TownStartContent, public ::testing::WithParamInterface<Choice> {};

TEST_P(TownStartChoice, SwitchesBothCamerasAndStartsTheStory) {
  const Choice c = GetParam();
  StaticHelper::GetUserSetting(UserKey::UsingSSAO)->setIntValue(1 - c.setting);
  Choose(c.button);
  EXPECT_EQ(StaticHelper::GetUserSetting(UserKey::UsingSSAO)->getIntValue(), c.setting);
  NewTutorScript* tutor = start->NewTutor.get();
  ASSERT_NE(tutor, nullptr);
  for (SceneObject* cam : {player->TheCam.get(), &tutor->TutorCam->object()})
    EXPECT_EQ(Effects(cam)->enabled(), c.setting == 1) << cam->name();
  EXPECT_FALSE(CameraPPBDetector::GetInstance()->SSAOsetter_rect->object().activeSelf());
  // The ship yard's story has begun.
  EXPECT_TRUE(tutor->object().activeSelf());
  EXPECT_NE(town->shipyard.get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothChoices, TownStartChoice, ::testing::Values(Choice{"Use", 1}, Choice{"NotUse", 0}),
                         [](const ::testing::TestParamInfo<Choice>& i) { return std::string(i.param.button); });

}  // namespace
}  // namespace game::testing
