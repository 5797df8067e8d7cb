// The runner's town scene: the move stick held by a thumb through the input
// system walks the body; hidden while held (the HUD's car mode, as in the
// gunner's seat) it lets go, and the body stands where it was however long
// the thumb stays down on the hidden stick.
#include <gtest/gtest.h>

#include "PlayerInput.h"
#include "TownSceneFixture.h"
#include "data/UserSetting.h"
#include "platform/core/Scenes.h"
#include "profile/UserKey.h"
#include "rules/StaticHelper.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/JoyStickScript.h"
#include "shooter/run/PlayerController.h"

namespace {

class ShooterStick : public testrun::TownSceneFixture {};

platform::Vec3 BodyAt() {
  auto* p = game::PlayerController::GetInstance().get();
  return p->MoveBody.get() ? p->MoveBody->transform().position() : p->object().transform().position();
}

TEST_F(ShooterStick, AStickHiddenWhileHeldLetsGoAndTheBodyStands) {
  // Past the story: the street with its stick.
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setIntValue(30);
  platform::Scenes::LoadNow(content::kGameScene);
  Frames(240);
  auto* stick = game::JoyStickScript::GetInstance().get();
  auto* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_NE(stick, nullptr);
  ASSERT_NE(hud, nullptr);

  content::PlayerInput hands;
  const platform::Vec3 from = BodyAt();
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(hands.HoldStick("JoyStick", {0, 0.45f}));
    Frames(1);
  }
  ASSERT_GT(stick->inputVector.magnitude(), 0.3f) << "the thumb does not push the stick";
  const platform::Vec3 walked = BodyAt();
  ASSERT_GT((walked - from).magnitude(), 0.5f) << "the held stick does not walk the body";

  // The car mode hides the stick under the thumb.
  hud->SetCarMode(true);
  Frames(1);
  EXPECT_EQ(stick->inputVector.magnitude(), 0.0f);
  const platform::Vec3 seated = BodyAt();
  Frames(120);
  EXPECT_LT((BodyAt() - seated).magnitude(), 0.01f) << "the hidden stick still walks the body";
  hands.ReleaseStick();
  hud->SetCarMode(false);
}

}  // namespace
