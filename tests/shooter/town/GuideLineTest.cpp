// The guide line: the route's segments along the navigation path, the
// target's colour by icon kind, taps on icons, and the switch to the car.
#include "shooter/town/MapGuideLine.h"

#include <gtest/gtest.h>

#include "platform/core/Resources.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Input.h"
#include "rules/VelkUtils.h"
#include "shooter/run/RunFixture.h"

namespace game::testing {
namespace {

using platform::SceneObject;
using platform::Vec3;

// Checks the guide line on a small navigation floor that the tests build themselves. Setting a
// target makes the path at once, while a moved player or a switch to the car shows up on the next
// frame. The walker and the driver stand in different places, so the first corner of the path
// tells whose agent was used. Taps go through the real input, camera and physics, so icons carry
// colliders and the camera looks straight down at the origin.
class GuideLine : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    auto& o = SceneObject::Create("MapGuideLine");
    // The object stays inactive until every reference is wired, and is switched on at the end of
    // SetUp.
    o.SetActive(false);
    line = &o.Add<MapGuideLine>();
    auto& segment = SceneObject::Create("Line_pf", &o);
    segment.Add<platform::LineRenderer>();
    line->Line_pf = segment;
    line->Line_Parent = SceneObject::Create("Segments", &o);
    line->FakePointer = SceneObject::Create("FakePointer", &o);
    walker = &SceneObject::Create("PlayerAgent").Add<platform::NavAgent>();
    walker->transform().SetPosition({0, 0, -5});
    line->playerAgent = *walker;
    driver = &SceneObject::Create("CarAgent").Add<platform::NavAgent>();
    driver->transform().SetPosition({8, 0, -8});
    line->CarAgent = *driver;
    auto& camObj = SceneObject::Create("MapCam");
    // From 40 m up and turned 90 degrees down, the centre of the screen looks at the origin, which
    // is where TapCentre hits.
    camObj.transform().SetPosition({0, 40, 0});
    camObj.transform().SetEulerAngles({90, 0, 0});
    line->theCamII = camObj.Add<platform::Camera>();
    o.SetActive(true);
  }
  // A 20 x 20 m floor with a 12 m wall across its middle.
  static void WalledFloor() {
    auto geometry = [](const char* name, Vec3 at, Vec3 size, platform::NavRole role) {
      auto& g = SceneObject::Create(name);
      g.transform().SetPosition(at);
      g.Add<platform::NavGeometry>().Set({.role = role, .size = size});
    };
    // The floor's box is 1 m high and centred at -0.5, so its top is at 0. The wall spans x from
    // -6 to 6 on a floor from -10 to 10, which leaves 4 m at each end for an agent of 0.5 m radius
    // to pass.
    geometry("floor", {0, -0.5f, 0}, {20, 1, 20}, platform::NavRole::Walkable);
    geometry("wall", {0, 1, 0}, {12, 2, 1}, platform::NavRole::Blocking);
    ASSERT_TRUE(platform::NavMesh::Build({.agentRadius = 0.5f, .cellSize = 0.25f}));
  }
  // The sprite's name carries the icon's kind, and the 4 x 4 m box is what a tap hits.
  static SceneObject& Icon(const std::string& sprite, Vec3 at, int layer = MapGuideLine::kIconLayer) {
    auto& o = SceneObject::Create("Icon_" + sprite);
    o.SetLayer(layer);
    o.transform().SetPosition(at);
    auto s = std::make_shared<platform::Sprite>();
    s->name = sprite;
    o.Add<platform::SpriteRenderer>().SetSprite(s);
    platform::Physics::AddBox(o, {.size = {4, 1, 4}});
    return o;
  }
  // The map screen arms the pick as the finger lifts.
  void TapCentre(bool armed) {
    platform::Input::PressMouse(0, {667, 375});
    Frames(1);
    // An armed pick lasts one frame, so it is armed after the press has had its frame and just
    // before the release. Armed any earlier, it would have run out.
    if (armed) line->Switch3DTouch(true);
    platform::Input::ReleaseMouse(0);
    Frames(1);
  }

  MapGuideLine* line = nullptr;
  platform::NavAgent* walker = nullptr;
  platform::NavAgent* driver = nullptr;
};

// The kind is the number after the first dash, with any further part ignored. A name without a
// dash or without a number there falls back to blue, and an object with no sprite at all gives
// red.
TEST_F(GuideLine, TheColourFollowsTheIconKind) {
  struct Case {
    const char* sprite;
    int r, g, b;
  } cases[] = {{"icon-3", 235, 124, 29},  {"icon-12-big", 235, 124, 29}, {"icon-9", 54, 173, 55},
               {"icon-11-x", 255, 161, 251}, {"icon-13", 239, 26, 26},    {"icon-2", 25, 104, 222},
               {"icon", 25, 104, 222},    {"icon-x1", 25, 104, 222}};
  for (const auto& c : cases)
    EXPECT_EQ(MapGuideLine::getSpriteColor(Icon(c.sprite, {})), VelkUtils::MakeColor(c.r, c.g, c.b)) << c.sprite;
  EXPECT_EQ(MapGuideLine::getSpriteColor(SceneObject::Create("Bare")), VelkUtils::MakeColor(255, 0, 0));
  EXPECT_EQ(MapGuideLine::IconKind("a-10-b"), 10);
  EXPECT_EQ(MapGuideLine::IconKind("a-10"), 10);
}

TEST_F(GuideLine, TheRouteFloatsAlongThePathAndFollowsThePlayer) {
  WalledFloor();
  auto& target = Icon("icon-8", {0, 3, 5});
  line->SetTarget(&target);
  const auto& corners = line->npath.corners;
  ASSERT_GE(corners.size(), 3u);  // around the wall
  // A path of n corners has n - 1 segments, so going round the wall needs at least two.
  EXPECT_EQ(line->ShownSegments(), static_cast<int>(corners.size()) - 1);
  auto* first = line->line_pool[0].get();
  // Only the height is replaced, by a fixed one. The corner's x is kept.
  EXPECT_EQ(first->GetPosition(0).y, MapGuideLine::kHeight);
  EXPECT_NEAR(first->GetPosition(0).x, corners[0].x, 1e-4f);
  EXPECT_EQ(first->startColor, VelkUtils::MakeColor(54, 173, 55));
  // The icon hangs at height 3, but the pointer that the arrow follows is put on the ground below
  // it.
  EXPECT_EQ(line->FakePointer.get()->transform().position(), (Vec3{0, 0, 5}));
  EXPECT_TRUE(player->isUsingArrow);
  EXPECT_EQ(player->ArrowTarget.get(), line->FakePointer.get());
  // Beside the target the path is one straight segment.
  walker->transform().SetPosition({0, 0, 3});
  Frames(1);
  EXPECT_EQ(line->ShownSegments(), 1);
  EXPECT_EQ(line->npath.corners.size(), 2u);
}

TEST_F(GuideLine, TheSameTargetTwiceClearsTheRoute) {
  WalledFloor();
  auto& target = Icon("icon-3", {0, 3, 5});
  line->SetTarget(&target);
  ASSERT_GT(line->ShownSegments(), 0);
  line->SetTarget(&target);
  EXPECT_EQ(line->ShownSegments(), 0);
  EXPECT_EQ(line->pathTarget.get(), nullptr);
  EXPECT_FALSE(player->isUsingArrow);
  // A frame passes to make sure that the regular update does not bring the cleared route back.
  Frames(1);
  EXPECT_FALSE(line->isHavePath);
  // A third time sets it again.
  line->SetTarget(&target);
  EXPECT_GT(line->ShownSegments(), 0);
}

TEST_F(GuideLine, DrivingTakesTheCarsAgentOnTheNextFrame) {
  WalledFloor();
  line->SetTarget(&Icon("icon-3", {0, 3, 5}));
  EXPECT_NEAR(line->npath.corners.front().z, -5, 0.3f);
  // The target is not set again, so the new start at (8, -8) has to come from the line's own
  // update.
  player->IsDrivingCar = true;
  Frames(1);
  EXPECT_NEAR(line->npath.corners.front().x, 8, 0.3f);
  EXPECT_NEAR(line->npath.corners.front().z, -8, 0.3f);
}

TEST_F(GuideLine, TapsPickIconsOnlyWhenArmedAndOnce) {
  WalledFloor();
  auto& icon = Icon("icon-13", {0, 0, 0});
  Frames(1);
  TapCentre(false);
  EXPECT_EQ(line->pathTarget.get(), nullptr);  // not armed
  line->Switch3DTouch(true);
  Frames(1);
  EXPECT_FALSE(line->can3DTouch);  // an armed pick lasts one frame
  TapCentre(false);
  EXPECT_EQ(line->pathTarget.get(), nullptr);
  TapCentre(true);
  EXPECT_EQ(line->pathTarget.get(), &icon);
  // A tap that hits nothing keeps the route; one on the ground clears it.
  icon.transform().SetPosition({100, 0, 100});
  Frames(1);
  TapCentre(true);
  EXPECT_EQ(line->pathTarget.get(), &icon);
  auto& ground = SceneObject::Create("Ground");
  // The ground has a collider but is no icon, so hitting it drops the target, while hitting
  // nothing does not.
  platform::Physics::AddBox(ground, {.size = {10, 1, 10}});
  Frames(1);
  TapCentre(true);
  EXPECT_EQ(line->pathTarget.get(), nullptr);
}

TEST_F(GuideLine, WidthsApplyToEverySegment) {
  // The pool already holds its 20 segments before any route exists, and the width has to reach the
  // hidden ones as well.
  ASSERT_EQ(line->line_pool.size(), 20u);
  line->SetLineWidth(3);
  for (auto& l : line->line_pool) {
    EXPECT_EQ(l->startWidth, 3);
    EXPECT_EQ(l->endWidth, 3);
  }
}

}  // namespace
}  // namespace game::testing
