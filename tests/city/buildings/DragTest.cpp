// The tower's drag: movement by the pointer's distance, the tower's ends,
// the coasting after release and the hold time of the tap guard.
#include <gtest/gtest.h>

#include "BuildingsFixture.h"
#include "city/buildings/casino/SpinDrawHandler.h"
#include "city/buildings/tower/DragHandler.h"
#include "city/buildings/tower/TowerBuildingBoxData.h"
#include "city/buildings/tower/TowerViewCreateRoomHandler.h"
#include "city/buildings/underground/UndergroundViewCreateRoomHandler.h"
#include "city/buildings/underground/UndergroundViewHandler.h"
#include "platform/core/Assets.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"

namespace game {
namespace {

using testing::Buildings;

class Drag : public Buildings {
 protected:
  void SetUp() override {
    Buildings::SetUp();
    auto& cam = platform::SceneObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.Add<platform::Camera>();
    BuyFloors(3);
    View().Refresh();
    View().group->SetActive(true);
  }
  DragHandler& Handler() { return *View().dragHandler; }
  float Y() { return Handler().transform().position().y; }
  // One physics step a frame.
  static void Frame() { platform::Engine::Step(platform::Time::fixedStep); }
  static constexpr float kMid = 375;  // half the 750-pixel screen
};

TEST_F(Drag, HoldingBelowTheTouchPointRaisesTheViewUpToTheTop) {
  EXPECT_FLOAT_EQ(Handler().outerTop, 151);
  platform::Input::PressMouse(0, {100, kMid});
  Frame();
  EXPECT_TRUE(Handler().isDrag);
  EXPECT_FLOAT_EQ(Handler().movementSpeed, 2);
  platform::Input::SetMousePosition({100, kMid - 0.25f * 750});
  Frame();
  EXPECT_NEAR(Y(), 1000.5f, 1e-3);
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_GE(Y(), 1151);
  EXPECT_LE(Y(), 1151.5f);
  EXPECT_GT(Handler().isHold, 0.1);
  // The release of a long press is no tap.
  platform::Input::ReleaseMouse(0);
  Frame();
  EXPECT_FALSE(Handler().isDrag);
  EXPECT_NEAR(Handler().movementSpeed, 1.8f, 1e-5);
  Frame();
  EXPECT_NEAR(Handler().movementSpeed, 1.62f, 1e-5);
  View().boxes[0]->SelectButton();
  EXPECT_FALSE(View().createRoomHandler->object().activeSelf());
}

TEST_F(Drag, ALiftedFingerCoastsOnInItsOwnDirection) {
  // Up the tower first, then a finger dragged up the screen brings the view
  // down; after the lift the view keeps going down as it slows.
  Handler().transform().SetPosition({0, 1100, Handler().transform().position().z});
  platform::Input::PressTouch(2, {100, kMid});
  Frame();
  platform::Input::MoveTouch(2, {100, kMid + 0.25f * 750});
  Frame();
  EXPECT_NEAR(Y(), 1099.5f, 1e-3);
  platform::Input::ReleaseTouch(2);
  for (int i = 0; i < 3 && platform::Input::touchCount() > 0; ++i) Frame();
  ASSERT_EQ(platform::Input::touchCount(), 0);
  float y = Y();
  for (int i = 0; i < 5; ++i) {
    Frame();
    EXPECT_LT(Y(), y) << "step " << i;
    y = Y();
  }
  EXPECT_FALSE(Handler().isDrag);
}

TEST_F(Drag, ATouchTapLeavesTheViewWhereItWas) {
  // A tap's finger goes down and up on one spot: nothing to coast on (the
  // mouse's position, far from the tap, is no pointer of a touch).
  platform::Input::SetMousePosition({0, 0});
  const float y = Y();
  for (int tap = 0; tap < 3; ++tap) {
    platform::Input::PressTouch(2, {100, kMid + 200});
    platform::Input::ReleaseTouch(2);
    for (int i = 0; i < 60; ++i) Frame();
  }
  EXPECT_FLOAT_EQ(Y(), y);
}

TEST_F(Drag, AShortTapPassesTheGuard) {
  platform::Input::PressMouse(0, {100, kMid});
  for (int i = 0; i < 5; ++i) Frame();
  platform::Input::ReleaseMouse(0);
  Frame();
  EXPECT_LE(Handler().isHold, 0.1);
  View().boxes[0]->SelectButton();
  EXPECT_TRUE(View().createRoomHandler->object().activeSelf());
}

TEST_F(Drag, AnOpenPanelFreezesTheView) {
  platform::Input::PressMouse(0, {100, kMid});
  Frame();
  platform::Input::SetMousePosition({100, kMid - 0.25f * 750});
  Frame();
  float y = Y();
  View().createRoomHandler->StartButton(0);
  Frame();
  EXPECT_FALSE(Handler().cameraDragging);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_FLOAT_EQ(Y(), y);
}

TEST_F(Drag, BuddyModelsWalkOnTheirFloor) {
  platform::Assets::RegisterTemplate("Prefabs/Character/Character/buddy_3",
                                     [](platform::SceneObject& root) { root.SetName("buddy_3"); });
  Floor(0)->setItemId(0);
  Floor(0)->setAssignId(3);
  View().Refresh();
  TowerViewCharacterMoveNodeController& walker = *View().boxes[0]->moveNode;
  EXPECT_EQ(walker.currentBuddyId, 3);
  ASSERT_TRUE(walker.target);
  platform::Transform* first = walker.target.get();
  View().SetBuddyModel(0, 3);  // already shown: nothing
  EXPECT_EQ(walker.target.get(), first);
  View().RemoveBuddyModel(0);
  EXPECT_EQ(walker.currentBuddyId, -1);
  EXPECT_FALSE(walker.target);
  // A buddy without a model leaves the walker empty.
  View().SetBuddyModel(0, 7);
  EXPECT_FALSE(walker.target);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The screens as the game finds them: copies of the registered templates,
// whose buttons reach the copy, not the template.
TEST_F(Drag, TemplateCopiesAreWiredToThemselves) {
  content::RegisterBuildingsContent();
  auto tmpl = platform::Assets::LoadTemplate(std::string(content::kTowerViewTemplate));
  ASSERT_TRUE(tmpl);
  platform::SceneObject& copy = platform::Clone(*tmpl);
  auto* towerCopy = copy.GetInChildren<TowerViewHandler>(true);
  ASSERT_NE(towerCopy, nullptr);
  EXPECT_EQ(TowerViewHandler::instance.get(), towerCopy);
  towerCopy->Refresh();
  towerCopy->group->SetActive(true);
  TowerBuildingBoxData& box = *towerCopy->boxes[0];
  EXPECT_TRUE(box.object().activeSelf());
  EXPECT_TRUE(box.transform().IsChildOf(copy.transform()));
  EXPECT_TRUE(box.selectButton->Get<platform::Button>()->Press());
  EXPECT_TRUE(towerCopy->createRoomHandler->object().activeSelf());
  EXPECT_TRUE(towerCopy->createRoomHandler->transform().IsChildOf(copy.transform()));

  platform::SceneObject& under = platform::Clone(*platform::Assets::LoadTemplate(std::string(content::kUndergroundViewTemplate)));
  UndergroundViewHandler* view = UndergroundViewHandler::instance.get();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->transform().IsChildOf(under.transform()));
  view->OpenMenuButton();
  EXPECT_TRUE(view->boxes[0]->roomButtons[1]->Get<platform::Button>()->Press());
  EXPECT_TRUE(view->createRoomHandler->object().activeSelf());
  EXPECT_TRUE(view->createRoomHandler->transform().IsChildOf(under.transform()));

  platform::SceneObject& wheel = platform::Clone(*platform::Assets::LoadTemplate(std::string(content::kSpinWheelTemplate)));
  ASSERT_TRUE(SpinDrawHandler::instance);
  EXPECT_TRUE(SpinDrawHandler::instance->transform().IsChildOf(wheel.transform()));
  SpinDrawHandler::instance->OpenMenuButton();
  EXPECT_TRUE(SpinDrawHandler::instance->group->activeInHierarchy());
}

}  // namespace
}  // namespace game
