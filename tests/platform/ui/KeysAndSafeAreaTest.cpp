// Keys as the developer scenes read them, and the safe-area fit.
#include <gtest/gtest.h>

#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Input.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/UiRect.h"

namespace platform {
namespace {

void Step() { Engine::Step(1.0f / 60); }

TEST(Keys, DownHeldAndUpLastTheirFrames) {
  Engine::Reset();
  Input::PressKey(KeyCode::F7);
  // A press given between steps is read in the frame that the next step runs.
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::F7));
  EXPECT_TRUE(Input::GetKey(KeyCode::F7));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::F6));
  // A frame without new input ends the down state but keeps the held one, which lasts until the
  // release.
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::F7));
  EXPECT_TRUE(Input::GetKey(KeyCode::F7));
  Input::ReleaseKey(KeyCode::F7);
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::F7));
  EXPECT_FALSE(Input::GetKey(KeyCode::F7));
  Step();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::F7));
}

TEST(Keys, APressAndReleaseInOneFrameSpreadOverTwo) {
  Engine::Reset();
  Input::PressKey(KeyCode::Space);
  Input::ReleaseKey(KeyCode::Space);
  // Both events are waiting when this step runs. The release is held over to the second frame, so
  // code that reads keys once a frame sees the down and then the up.
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
}

TEST(SafeAreaFit, TheRectFollowsTheSimulatedDevice) {
  Engine::Reset();
  App::screenWidth = 1000;
  App::screenHeight = 500;
  App::safeArea = {0, 0, 1000, 500};
  auto& o = SceneObject::Create("Canvas");
  auto& rect = o.Add<UiRect>();
  auto& area = o.Add<SafeArea>();
  Step();
  EXPECT_EQ(rect.anchorMin(), (Vec2{0, 0}));
  EXPECT_EQ(rect.anchorMax(), (Vec2{1, 1}));
  // The left edge stays at 0 while the right and bottom edges move inward. Only the direction of
  // these insets is checked, not their amount.
  area.Sim = SimDevice::NotchRight;
  Step();
  EXPECT_EQ(rect.anchorMin().x, 0.0f);
  EXPECT_LT(rect.anchorMax().x, 1.0f);
  EXPECT_GT(rect.anchorMin().y, 0.0f);
  EXPECT_EQ(SafeArea::SimDevices().front(), SimDevice::None);
  // These fields are static and outlive the test, so a 1334 by 750 screen is put back for later
  // ones.
  App::screenWidth = 1334;
  App::screenHeight = 750;
  App::safeArea = {0, 0, 1334, 750};
}

}  // namespace
}  // namespace platform
