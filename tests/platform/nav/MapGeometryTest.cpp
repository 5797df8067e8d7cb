/*
 * Builds one small map and checks it from three sides: what is drawn, what is solid and where an
 * agent can walk. MapGeometry places each piece under one root, and its role decides which of
 * these apply. Rendering and physics are checked first, then NavMesh::Build turns the pieces into
 * walkable ground for the point and path queries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/MapGeometry.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

using namespace platform;

namespace {

TEST(MapGeometry, StandInMapIsWalkableSolidAndSeen) {
  Engine::Reset();
  auto* root = &SceneObject::Create("City_1").transform();
  MapGeometry::Ground(root, {.name = "ground", .size = {40, 1, 40}});
  MapGeometry::Road(root, {-18, 0, 10}, {18, 0, 10}, 4, {.name = "road", .size = {1, 0.2f, 1}, .area = 3});
  // Spans x from -15 to 15 and z from -1 to 1, with its top at y = 6: a position marks the middle
  // of a piece's base.
  MapGeometry::Obstacle(root, {.name = "house_block", .position = {0, 0, 0}, .size = {30, 6, 2}});
  MapGeometry::Obstacle(root, {.name = "stage", .position = {10, 0, -10}, .size = {6, 0.3f, 6}}, MapRole::Walkable);
  MapGeometry::Obstacle(root, {.name = "gate", .position = {-15, 0, -15}, .size = {2, 2, 2}}, MapRole::Trigger);
  MapGeometry::Obstacle(root, {.name = "tree", .position = {15, 0, 15}, .color = Color::green()}, MapRole::Decoration);
  // Every piece is seen: a box of its size in its colour.
  std::vector<std::string> rendered;
  // The children come in creation order, which the list of names relies on.
  for (Transform* c : root->children()) {
    auto* r = c->object().Get<MeshRenderer>();
    ASSERT_NE(r, nullptr) << c->object().name();
    ASSERT_NE(r->sharedMesh(), nullptr);
    rendered.push_back(r->sharedMesh()->name);
  }
  EXPECT_EQ(rendered, (std::vector<std::string>{"ground", "road", "house_block", "stage", "gate", "tree"}));
  auto* tree = root->children().back()->object().Get<MeshRenderer>();
  // No size was given for the tree, so it gets the default of 1 on each side.
  EXPECT_EQ(tree->sharedMesh()->bounds.size(), (Vec3{1, 1, 1}));
  ASSERT_NE(tree->sharedMaterial(), nullptr);
  EXPECT_EQ(tree->sharedMaterial()->color(), Color::green());

  // Solid where it should be: a ray down lands on the ground top, the road top and the stage.
  auto down = [](float x, float z) { return Physics::RayCast({x, 20, z}, {0, -1, 0}, 40, {.includeTriggers = false}); };
  // Asserted first because the result is dereferenced below.
  ASSERT_TRUE(down(-10, -5));
  EXPECT_EQ(down(-10, -5)->object()->name(), "ground");
  EXPECT_NEAR(down(-10, -5)->point.y, 0.0f, 1e-3f);
  // Road and ground tops both lie at y = 0, so the name is what shows that the ray meets the road
  // first.
  EXPECT_EQ(down(0, 10)->object()->name(), "road");
  EXPECT_NEAR(down(0, 10)->point.y, 0.0f, 1e-3f);
  EXPECT_NEAR(down(10, -10)->point.y, 0.3f, 1e-3f);
  EXPECT_NEAR(down(0, 0)->point.y, 6.0f, 1e-3f);
  EXPECT_EQ(down(15, 15)->object()->name(), "ground");  // decorations are not solid
  // The sphere reaches from y = 0.5 to 1.5, inside the gate and clear of the ground, so exactly
  // one collider is expected.
  auto gate = Physics::OverlapSphere({-15, 1, -15}, 0.5f);
  ASSERT_EQ(gate.size(), 1u);
  EXPECT_TRUE(gate[0]->isTrigger());

  ASSERT_TRUE(NavMesh::Build());
  // On the stage (heights off whole cell heights round up, by less than two of them).
  float stage = NavMesh::NearestPoint({10, 1, -10}, 2).point.y;
  EXPECT_GE(stage, 0.3f - 1e-4f);
  EXPECT_LT(stage, 0.3f + 2 * 0.05f);
  EXPECT_EQ(NavMesh::NearestPoint({0, 0.5f, 10}, 1).area, 3);               // the road's area
  auto beside = NavMesh::NearestPoint({0, 0, 0}, 3);
  // The block's face is at z = 1, so the nearest walkable point must keep at least 0.4 away from
  // it.
  EXPECT_GE(std::fabs(beside.point.z), 1.4f) << beside.point.x << " " << beside.point.y << " " << beside.point.z;
  NavPath path;
  ASSERT_TRUE(NavMesh::FindPath({0, 0, -5}, {0, 0, 5}, path));
  bool around = false;
  // The straight line at x = 0 runs into the block, which ends at x = 15 and -15, while the ground
  // goes on to 20. A valid path therefore turns at or beyond 15 on one side.
  for (Vec3 c : path.corners) around |= std::fabs(c.x) >= 15.0f;
  EXPECT_TRUE(around);
}

}  // namespace
