/*
 * Covers aiming at a fighter by tap, from the screen point to the marker on the HUD. A tap is
 * matched to a collider or to the screen's touch area, the AimSenderHandler there passes its
 * fighter to the AimHandler, and the handler then moves, fades and scales the marker frame by
 * frame. The first tests call the receivers directly, while the last one sends a tap through
 * PlayerInput. Several checks therefore need frames to pass before the result can be read.
 */
#include <gtest/gtest.h>

#include "CityWorldFixture.h"
#include "PlayerInput.h"
#include "city/CharacterContent.h"
#include "city/world/HumanBodyNode.h"
#include "city/world/SmoothCamera.h"
#include "city/world/AimHandler.h"
#include "city/world/AimSenderHandler.h"
#include "city/world/PoliceBoxButton.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiEvents.h"

namespace game::testing {
namespace {

// A bare HUD with an aim handler, its marker group and a hidden image, without a camera. Tests
// that need projection or picking create their own.
class Aim : public CityWorld {
 protected:
  // The base SetUp has to run first, since the scene objects below are created in the world it
  // prepares.
  void SetUp() override {
    CityWorld::SetUp();
    auto& hud = platform::SceneObject::Create("hud");
    aim = &hud.Add<AimHandler>();
    auto& marker = platform::SceneObject::Create("marker", &hud.transform());
    aim->aimCanvasGroup = marker.Add<platform::UiGroup>();
    aim->aimImage = platform::SceneObject::Create("image", &marker.transform()).Add<platform::Image>();
    aim->aimImage->object().SetActive(false);
  }
  AimHandler* aim = nullptr;
  platform::PointerEventData tap;
};

TEST_F(Aim, ATapOnAnEnemyPopsTheMarkerInAndAnEmptyPartDoesNothing) {
  BattleManager& b = Battle(2);
  auto& part = platform::SceneObject::Create("part").Add<AimSenderHandler>();
  // A receiver without a fighter must leave both the target and the image alone, so the later
  // checks start from a clean state.
  part.OnPointerUp(tap);  // no fighter set
  EXPECT_FALSE(aim->target.get());
  EXPECT_FALSE(aim->aimImage->object().activeSelf());
  part.self = b.enemys[1];
  part.OnPointerUp(tap);
  EXPECT_EQ(aim->target.get(), b.enemys[1].get());
  EXPECT_TRUE(aim->aimImage->object().activeSelf());
  // The marker starts transparent and at three times its size, then settles at full alpha and
  // scale 1 within eight frames.
  EXPECT_FLOAT_EQ(aim->aimCanvasGroup->alpha(), 0);
  EXPECT_FLOAT_EQ(aim->aimCanvasGroup->object().transform().localScale().x, 3);
  Frames(8);  // 0.13 s
  EXPECT_FLOAT_EQ(aim->aimCanvasGroup->alpha(), 1);
  EXPECT_FLOAT_EQ(aim->aimCanvasGroup->object().transform().localScale().x, 1);
}

TEST_F(Aim, TheMarkerLeavesOnTheFrameItsTargetFalls) {
  BattleManager& b = Battle(1);
  for (auto& e : b.enemys) e->object().SetActive(true);
  aim->EnableAim(b.enemys[0].get());
  Frames(8);
  ASSERT_EQ(aim->target.get(), b.enemys[0].get());
  Kill(*b.enemys[0]);
  // The target is dropped on the first frame after the death, but the image stays until the fade
  // is over, so it is checked eight frames later.
  Frames(1);
  EXPECT_FALSE(aim->target.get());
  Frames(8);
  EXPECT_FALSE(aim->aimImage->object().activeSelf());
  EXPECT_FLOAT_EQ(aim->aimCanvasGroup->alpha(), 0);
}

TEST_F(Aim, ThePoliceBoxCallsThePoliceAndGoes) {
  BattleManager& b = Battle(1);
  // The call is made from a running fight, and the tap alone has to move the status on, without a
  // frame in between.
  b.status = BattleManager::Status::StartBattle;
  auto& box = platform::SceneObject::Create("PoliceBox").Add<PoliceBoxButton>();
  box.OnPointerUp(tap);
  EXPECT_EQ(b.status, BattleManager::Status::WaitForPolice);
  EXPECT_FALSE(box.object().activeSelf());
}

TEST_F(Aim, WorldTapsPickTheColliderUnderThePoint) {
  auto& cam = platform::SceneObject::Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.Add<platform::Camera>();
  // The camera stands ten units back on z, so the box of side 2 at the origin lies under the
  // middle of its view.
  cam.transform().SetPosition({0, 0, -10});
  auto& target = platform::SceneObject::Create("target");
  target.Add<platform::BoxCollider>().SetSize({2, 2, 2});
  auto& sender = target.Add<AimSenderHandler>();
  Frames(2);
  platform::Camera* main = platform::Camera::main();
  ASSERT_TRUE(main);
  // Projecting the box's centre gives a tap point that holds for whatever screen size is in use.
  // Adding 2000 to x moves it off the box.
  const platform::Vec3 centre = main->WorldToScreenPoint({0, 0, 0});
  EXPECT_EQ(platform::UiEvents::Pick({centre.x, centre.y}), &target);
  EXPECT_EQ(AimHandler::PickWorld({centre.x + 2000, centre.y}), nullptr);

  // The screen's touch area takes what meets no tappable collider: a miss,
  // or a collider that takes no taps; a tappable collider keeps its taps.
  auto& area = platform::SceneObject::Create("area", &aim->object().transform());
  // From here on a miss returns the area instead of null, so the same two points are picked again.
  aim->screenTouchArea = area;
  EXPECT_EQ(AimHandler::PickWorld({centre.x, centre.y}), &target);
  EXPECT_EQ(AimHandler::PickWorld({centre.x + 2000, centre.y}), &area);
  // A disabled receiver no longer counts as tappable, though its collider is still there, and the
  // tap falls through to the area.
  sender.SetEnabled(false);
  EXPECT_EQ(AimHandler::PickWorld({centre.x, centre.y}), &area);
  // An inactive area takes nothing, which brings back the null result.
  area.SetActive(false);
  EXPECT_EQ(AimHandler::PickWorld({centre.x, centre.y}), nullptr);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The marker stands over the middle of the aimed fighter's body mesh, as the
// HUD projects it.
TEST_F(CityWorld, TheMarkerFollowsTheMiddleOfTheBodyMesh) {
  content::RegisterCharacterTemplates();
  auto& hud = platform::SceneObject::Create("hud");
  auto& aim = hud.Add<AimHandler>();
  aim.aimCanvasGroup = platform::SceneObject::Create("marker", &hud.transform()).Add<platform::UiGroup>();
  auto& cameraObject = platform::SceneObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  auto& cam = cameraObject.Add<platform::Camera>();
  // Following is switched off so that the camera keeps the position set on the next line while
  // frames run.
  cameraObject.Add<SmoothCamera>().isFollow = false;
  cameraObject.transform().SetPosition({0, 2, -12});
  BattleManager& b = Battle(1);
  HumanController& enemy = *b.enemys[0];
  content::AddEnemyRig(enemy.object(), enemy, "Staff_1");
  HumanBodyNode* rig = enemy.bodyNode();
  ASSERT_TRUE(rig && rig->body);
  // The body is moved off the fighter's root by 0.5 to the side and 1.7 up, so that root and mesh
  // centre project to different points.
  rig->body->object().transform().SetLocalPosition({0.5f, 1.7f, 0});
  enemy.object().transform().SetPosition({1, 0, 3});
  // With its controller disabled the enemy stays where it was put, and the points computed after
  // the frames still match the marker.
  enemy.SetEnabled(false);
  aim.EnableAim(&enemy);
  Frames(2);
  const platform::Vec3 want = cam.WorldToScreenPoint(rig->body->bounds().center);
  const platform::Vec3 old = cam.WorldToScreenPoint(enemy.object().transform().position() + platform::Vec3{0, 1, 0});
  // A guard for the test itself: the point one unit above the root must lie more than a pixel from
  // the mesh centre, or the checks below could not tell them apart.
  ASSERT_GT((want - old).magnitude(), 1.0f);
  const platform::Vec3 got = aim.aimCanvasGroup->object().transform().position();
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
}

// A real tap on an enemy's model reaches its tap receiver, which aims at it.
TEST_F(CityWorld, ATapOnAnEnemysModelAimsAtIt) {
  content::RegisterCharacterTemplates();
  auto& hud = platform::SceneObject::Create("hud");
  auto& aim = hud.Add<AimHandler>();
  auto& cameraObject = platform::SceneObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.Add<platform::Camera>();
  // At height 1 the camera looks level at the point tapped below, which lies on the enemy's model.
  cameraObject.transform().SetPosition({0, 1, -10});
  BattleManager& b = Battle(1);
  HumanController& enemy = *b.enemys[0];
  content::AddEnemyRig(enemy.object(), enemy, "Staff_1");
  enemy.SetEnabled(false);
  Frames(2);
  // Makes sure that nothing was aimed at beforehand, so the target read at the end can only come
  // from the tap.
  ASSERT_FALSE(aim.target.get());
  ASSERT_TRUE(content::PlayerInput::TapWorldPoint({0, 1, 0}));
  Frames(2);
  EXPECT_EQ(aim.target.get(), &enemy);
}

}  // namespace
}  // namespace game::testing
