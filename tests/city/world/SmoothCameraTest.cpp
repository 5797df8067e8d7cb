/*
 * Drives the city camera and a follower object frame by frame and checks poses, field of view,
 * viewport and zoom. The fixture builds a tagged main camera and the car's anchor tree by hand,
 * then gives the anchors to the smoothing component. The tests call that component or feed touches
 * into the platform input, advance frames and read the result, since changes show only once frames
 * have run.
 */
#include <gtest/gtest.h>

#include "CityWorldFixture.h"
#include "city/screens/TalentViewHandler.h"
#include "city/world/FollowingTarget.h"
#include "city/world/SmoothCamera.h"
#include "platform/render/Camera.h"
#include "platform/ui/Input.h"

namespace game::testing {
namespace {

class CityCamera : public CityWorld {
 protected:
  void SetUp() override {
    CityWorld::SetUp();
    auto& o = platform::SceneObject::Create("Main Camera");
    o.SetTag("MainCamera");
    cam = &o.Add<platform::Camera>();
    smooth = &o.Add<SmoothCamera>();
    auto& anchorsObject = platform::SceneObject::Create("car");
    anchors = &anchorsObject.Add<CameraTPS>();
    anchors->Car_player = platform::SceneObject::Create("Car_player", &anchorsObject.transform());
    anchors->Cam_pos_car = platform::SceneObject::Create("Cam_pos_car", &anchors->Car_player->transform());
    anchors->Cam_pos_car->transform().SetLocalPosition({0, 10, -10});
    anchors->Camera_3DCar = platform::SceneObject::Create("Camera_3DCar", &anchorsObject.transform());
    anchors->Cam_pos = platform::SceneObject::Create("Cam_pos", &anchors->Camera_3DCar->transform());
    smooth->cTPS = *anchors;
  }
  platform::Camera* cam = nullptr;
  SmoothCamera* smooth = nullptr;
  CameraTPS* anchors = nullptr;

  // Two fingers moving apart (or together) by `spread` pixels in one frame,
  // away from any UI; the fingers are lifted again afterwards.
  void Pinch(float spread) {
    // Both fingers rest 100 pixels apart for one frame, so the later move is a change between two
    // frames and not a new touch.
    platform::Input::PressTouch(0, {400, 300});
    platform::Input::PressTouch(1, {500, 300});
    Frames(1);
    // Each finger takes half the spread: 0.4 widens the gap from 100 to 100.4, and -4 narrows it
    // to 96.
    platform::Input::MoveTouch(0, {400 - spread / 2, 300});
    platform::Input::MoveTouch(1, {500 + spread / 2, 300});
    Frames(1);
    platform::Input::ReleaseTouch(0);
    platform::Input::ReleaseTouch(1);
    Frames(1);
  }
};

TEST_F(CityCamera, TakesTheCarPoseOnceAndThePlayerPoseWithAFocus) {
  Frames(30);
  EXPECT_TRUE(smooth->ChaseCar);
  EXPECT_EQ(smooth->object().transform().parent(), &anchors->Car_player->transform());
  // The height of 10 comes from Cam_pos_car, a child of the same Car_player the camera now hangs
  // on, so the local positions compare directly.
  EXPECT_NEAR(smooth->object().transform().localPosition().y, 10, 1e-3);
  smooth->rotatePoint = platform::SceneObject::Create("pivot");
  auto& focus = platform::SceneObject::Create("enemy");
  smooth->SetFocusTarget(&focus);
  Frames(2);
  EXPECT_TRUE(smooth->ChasePlayer);
  EXPECT_FALSE(smooth->ChaseCar);
  EXPECT_EQ(smooth->object().transform().parent(), &anchors->Camera_3DCar->transform());
  smooth->ResetCamera();
  Frames(2);
  EXPECT_TRUE(smooth->ChaseCar);
  EXPECT_FLOAT_EQ(smooth->_zoomValue, 0);
}

TEST_F(CityCamera, TheImpactKickEndsAtSixtyAndMenusMoveTheViewport) {
  // Starting at 45 shows that the kick ends at a fixed 60 and does not return to the earlier
  // angle.
  cam->fieldOfView = 45;
  smooth->BrokenShakeCamera();
  Frames(1);
  EXPECT_LT(cam->fieldOfView, 60);
  Frames(10);
  EXPECT_FLOAT_EQ(cam->fieldOfView, 60);
  for (float v : {0.3f, 0.5f}) {
    // The call without an argument must behave as 0.3; closing takes the same height as opening,
    // and the viewport returns to 0.
    if (v == 0.3f) smooth->OpenMenu(); else smooth->OpenMenu(v);
    Frames(10);
    EXPECT_FLOAT_EQ(cam->rect().y, v);
    if (v == 0.3f) smooth->CloseMenu(); else smooth->CloseMenu(v);
    Frames(10);
    EXPECT_FLOAT_EQ(cam->rect().y, 0);
  }
}

TEST_F(CityCamera, APinchMovesTheZoomWithinItsBoundsOnlyWithNoMenuOpen) {
  Pinch(0.4f);  // spreading raises the zoom by half the pixels
  EXPECT_NEAR(smooth->_baseZoomValue, 0.2f, 1e-4);
  Pinch(1.0f);  // to 0.7: held at 0.5
  EXPECT_FLOAT_EQ(smooth->_baseZoomValue, 0.5f);
  // Half of -4 would take the zoom from 0.5 to -1.5, so the lower bound holds it at -0.5.
  Pinch(-4.0f);
  EXPECT_FLOAT_EQ(smooth->_baseZoomValue, -0.5f);

  auto& screen = platform::SceneObject::Create("talents").Add<TalentViewHandler>();
  screen.group = platform::SceneObject::Create("group");
  Pinch(0.4f);  // a city menu is open: nothing
  EXPECT_FLOAT_EQ(smooth->_baseZoomValue, -0.5f);
  screen.group->SetActive(false);
  Pinch(0.4f);
  // From -0.5 up by 0.2; had the blocked pinch been stored, this would be -0.1.
  EXPECT_NEAR(smooth->_baseZoomValue, -0.3f, 1e-4);
}

TEST_F(CityCamera, AFollowerClosesAQuarterOfTheWayOnlyWhileTheCameraFollows) {
  auto& goal = platform::SceneObject::Create("goal");
  goal.transform().SetPosition({8, 0, 0});
  auto& follower = platform::SceneObject::Create("follower").Add<FollowingTarget>();
  follower.target = goal;
  Frames(1);
  // One frame covers a quarter of the 8 units. Three more would reach about 5.47, so staying at 2
  // below proves the stop.
  EXPECT_NEAR(follower.object().transform().position().x, 2, 1e-4);
  smooth->isFollow = false;
  Frames(3);
  EXPECT_NEAR(follower.object().transform().position().x, 2, 1e-4);
}

}  // namespace
}  // namespace game::testing
