#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/nav/MapGeometry.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 60;

SceneObject& Geometry(const char* name, Vec3 at, Vec3 size, NavRole role, int32_t area = 0) {
  auto& o = SceneObject::Create(name);
  o.transform().SetPosition(at);
  o.Add<NavGeometry>().Set({.role = role, .area = area, .size = size});
  return o;
}

// A 20 x 20 m floor (top at y = 0) with a 12 m wall across its middle.
void BuildWalledFloor() {
  Geometry("floor", {0, -0.5f, 0}, {20, 1, 20}, NavRole::Walkable);
  Geometry("wall", {0, 1, 0}, {12, 2, 1}, NavRole::Blocking);
  ASSERT_TRUE(NavMesh::Build({.agentRadius = 0.5f, .cellSize = 0.25f}));
}

NavAgent& Agent(const char* name, Vec3 at, NavAgent::Def def = {}) {
  auto& o = SceneObject::Create(name);
  o.transform().SetPosition(at);
  auto& a = o.Add<NavAgent>();
  a.Set(def);
  return a;
}

class NavTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Reset(); }
};

TEST_F(NavTest, FindPathGoesAroundTheWallWithExactEnds) {
  BuildWalledFloor();
  NavPath path;
  ASSERT_TRUE(NavMesh::FindPath({0, 0, -5}, {0, 0, 5}, path));
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(Vec3::Distance(path.corners.front(), {0, 0, -5}), 0.0f, 0.05f);
  EXPECT_NEAR(Vec3::Distance(path.corners.back(), {0, 0, 5}), 0.0f, 0.05f);
  bool aroundTheEnd = false;
  for (Vec3 c : path.corners) aroundTheEnd |= std::fabs(c.x) >= 6.0f && std::fabs(c.z) <= 1.5f;
  EXPECT_TRUE(aroundTheEnd);
  EXPECT_GT(path.length(), 2 * std::sqrt(6.0f * 6.0f + 5.0f * 5.0f) - 0.5f);

  // In the open the path is one straight segment.
  ASSERT_TRUE(NavMesh::FindPath({-8, 0, -8}, {8, 0, -8}, path));
  EXPECT_EQ(path.corners.size(), 2u);
  EXPECT_NEAR(path.length(), 16.0f, 0.05f);

  // Nowhere near the mesh: no path, and the path object is the empty path.
  EXPECT_FALSE(NavMesh::FindPath({0, 0, -5}, {100, 0, 100}, path));
  EXPECT_TRUE(path.empty());
  EXPECT_EQ(path.status, NavPathStatus::Invalid);
}

TEST_F(NavTest, PathToAnIslandIsPartial) {
  Geometry("floor", {0, -0.5f, 0}, {10, 1, 10}, NavRole::Walkable);
  Geometry("island", {20, -0.5f, 0}, {6, 1, 6}, NavRole::Walkable);
  ASSERT_TRUE(NavMesh::Build({.cellSize = 0.25f}));
  NavPath path;
  ASSERT_TRUE(NavMesh::FindPath({0, 0, 0}, {20, 0, 0}, path));
  EXPECT_EQ(path.status, NavPathStatus::Partial);
  EXPECT_NEAR(path.corners.back().x, 4.5f, 0.3f);  // the floor's eroded edge nearest the island
}

TEST_F(NavTest, NearestPointFindsTheMeshWithinTheDistanceOnly) {
  BuildWalledFloor();
  // Off the side of the floor: its edge is eroded by the agent radius to x = 9.5.
  NavPoint off = NavMesh::NearestPoint({15, 0, 2}, 10);
  ASSERT_TRUE(off.found);
  EXPECT_NEAR(off.point.x, 9.5f, 0.3f);
  EXPECT_NEAR(off.point.z, 2.0f, 0.05f);
  EXPECT_NEAR(off.distance, Vec3::Distance({15, 0, 2}, off.point), 1e-4f);
  EXPECT_EQ(off.area, 0);
  EXPECT_FALSE(NavMesh::NearestPoint({15, 0, 2}, 2).found);
  // Above the floor: straight down.
  NavPoint above = NavMesh::NearestPoint({3, 1, 3}, 2);
  ASSERT_TRUE(above.found);
  EXPECT_NEAR(above.point.y, 0.0f, 1e-3f);
  EXPECT_NEAR(above.point.x, 3.0f, 1e-3f);
  // Inside the wall there is no mesh; the nearest point is beside it.
  NavPoint wall = NavMesh::NearestPoint({0, 0, 0}, 3);
  ASSERT_TRUE(wall.found);
  EXPECT_GE(std::fabs(wall.point.z), 0.9f);
  // An area mask without the floor's area finds nothing.
  EXPECT_FALSE(NavMesh::NearestPoint({3, 0, 3}, 5, 1 << 3).found);
}

// Nearest points and filters are kept between questions: the same question
// gets the same answer until the mesh or an area cost changes.
TEST_F(NavTest, RepeatedQuestionsFollowTheInstalledMeshAndCosts) {
  auto& wall = Geometry("wall", {0, 1, 0}, {12, 2, 1}, NavRole::Blocking);
  Geometry("floor", {0, -0.5f, 0}, {20, 1, 20}, NavRole::Walkable);
  ASSERT_TRUE(NavMesh::Build({.agentRadius = 0.5f, .cellSize = 0.25f}));
  const Vec3 inWall{2, 0, 0};
  const NavPoint beside = NavMesh::NearestPoint(inWall, 3);
  ASSERT_TRUE(beside.found);
  EXPECT_GE(std::fabs(beside.point.z), 0.9f);
  const NavPoint again = NavMesh::NearestPoint(inWall, 3);
  EXPECT_EQ(again.point, beside.point);
  EXPECT_EQ(again.distance, beside.distance);

  // The wall moves away: the same question now lands where the wall was.
  wall.transform().SetPosition({0, 1, 6});
  ASSERT_TRUE(NavMesh::Build({.agentRadius = 0.5f, .cellSize = 0.25f}));
  const NavPoint open = NavMesh::NearestPoint(inWall, 3);
  ASSERT_TRUE(open.found);
  EXPECT_NEAR(open.point.z, 0.0f, 1e-3f);
  // No mesh: nothing, and nothing left over once a mesh is back.
  NavMesh::Clear();
  EXPECT_FALSE(NavMesh::NearestPoint(inWall, 3).found);
  wall.transform().SetPosition({0, 1, 0});
  ASSERT_TRUE(NavMesh::Build({.agentRadius = 0.5f, .cellSize = 0.25f}));
  EXPECT_EQ(NavMesh::NearestPoint(inWall, 3).point, beside.point);

  // A cost change between two paths with the same mask shows in the second;
  // the engine's reset puts the costs back.
  // Two lanes joined at both ends; the left one is a road (area 1).
  auto lanes = [] {
    Geometry("left", {-4, -0.5f, 0}, {3, 1, 20}, NavRole::Walkable, 1);
    Geometry("right", {4, -0.5f, 0}, {3, 1, 20}, NavRole::Walkable, 0);
    Geometry("top", {0, -0.5f, 9}, {11, 1, 2}, NavRole::Walkable, 0);
    Geometry("bottom", {0, -0.5f, -9}, {11, 1, 2}, NavRole::Walkable, 0);
    return NavMesh::Build({.cellSize = 0.25f});
  };
  auto cornersOver = [](int32_t mask) {
    NavPath path;
    EXPECT_TRUE(NavMesh::FindPath({-1, 0, -9}, {-1, 0, 9}, mask, path));
    return path.corners;
  };
  Engine::Reset();
  ASSERT_TRUE(lanes());
  auto usesRight = [](const std::vector<Vec3>& corners) {
    bool right = false;
    for (Vec3 c : corners) right |= c.x > 2.0f;
    return right;
  };
  const std::vector<Vec3> cheap = cornersOver(NavMesh::kAllAreas);
  EXPECT_FALSE(usesRight(cheap));
  NavMesh::SetAreaCost(1, 50);
  EXPECT_TRUE(usesRight(cornersOver(NavMesh::kAllAreas)));
  Engine::Reset();
  ASSERT_TRUE(lanes());
  EXPECT_EQ(NavMesh::GetAreaCost(1), 1.0f);
  EXPECT_EQ(cornersOver(NavMesh::kAllAreas), cheap);
}

TEST_F(NavTest, BuildWithoutGeometryFailsWithAReason) {
  EXPECT_FALSE(NavMesh::Build());
  EXPECT_TRUE(Log::Contains("no navigation geometry"));
  EXPECT_FALSE(NavMesh::built());
  EXPECT_FALSE(NavMesh::NearestPoint({0, 0, 0}, 10).found);
  // Only a steep slope: nothing walkable.
  auto& ramp = Geometry("ramp", {0, 0, 0}, {4, 0.2f, 4}, NavRole::Walkable);
  ramp.transform().SetEulerAngles({70, 0, 0});
  EXPECT_FALSE(NavMesh::Build());
  EXPECT_TRUE(Log::Contains("no walkable area"));
}

// A map placed again gives the same input, so its kept mesh is installed
// instead of a new build; moving, turning or resizing a source, or other
// settings, build anew; only the last few meshes are kept.
TEST_F(NavTest, TheSameMapPlacedAgainReusesItsMeshAndAChangedOneBuilds) {
  auto pathCorners = [] {
    NavPath path;
    EXPECT_TRUE(NavMesh::FindPath({0, 0, -5}, {0, 0, 5}, path));
    return path.corners;
  };
  auto placeMap = [](Vec3 wallAt, Vec3 wallTurn = {}) {
    std::vector<SceneObject*> map;
    map.push_back(&Geometry("floor", {0, -0.5f, 0}, {20, 1, 20}, NavRole::Walkable));
    map.push_back(&Geometry("wall", wallAt, {12, 2, 1}, NavRole::Blocking));
    map.back()->transform().SetEulerAngles(wallTurn);
    return map;
  };
  auto removeMap = [](const std::vector<SceneObject*>& map) {
    for (SceneObject* o : map) DestroyNow(*o);
    NavMesh::Clear();
  };
  const NavBuildSettings settings{.agentRadius = 0.5f, .cellSize = 0.25f};

  auto map = placeMap({0, 1, 0});
  ASSERT_TRUE(NavMesh::Build(settings));
  const std::vector<Vec3> first = pathCorners();
  const int polygons = NavMesh::polygonCount();
  EXPECT_EQ(NavMesh::buildCount(), 1);
  removeMap(map);
  EXPECT_FALSE(NavMesh::built());

  map = placeMap({0, 1, 0});
  ASSERT_TRUE(NavMesh::Build(settings));
  EXPECT_EQ(NavMesh::buildCount(), 1);
  EXPECT_EQ(NavMesh::reuseCount(), 1);
  EXPECT_TRUE(Log::Contains("reused"));
  EXPECT_EQ(NavMesh::polygonCount(), polygons);
  EXPECT_EQ(pathCorners(), first);
  // Built twice in a row on the unchanged scene: still the one mesh, still linked.
  ASSERT_TRUE(NavMesh::Build(settings));
  EXPECT_EQ(NavMesh::reuseCount(), 2);
  EXPECT_EQ(pathCorners(), first);

  // Any change to the input builds.
  map[1]->transform().SetPosition({0, 1, 3});
  ASSERT_TRUE(NavMesh::Build(settings));
  EXPECT_EQ(NavMesh::buildCount(), 2);
  EXPECT_NE(pathCorners(), first);
  map[1]->transform().SetPosition({0, 1, 0});
  map[1]->transform().SetEulerAngles({0, 30, 0});
  ASSERT_TRUE(NavMesh::Build(settings));
  EXPECT_EQ(NavMesh::buildCount(), 3);
  map[1]->transform().SetEulerAngles({});
  ASSERT_TRUE(NavMesh::Build({.agentRadius = 0.75f, .cellSize = 0.25f}));
  EXPECT_EQ(NavMesh::buildCount(), 4);
  map[1]->transform().SetLocalScale({1, 2, 1});
  ASSERT_TRUE(NavMesh::Build(settings));
  EXPECT_EQ(NavMesh::buildCount(), 5);
  // Four other meshes since the first: it is no longer kept.
  map[1]->transform().SetLocalScale({1, 1, 1});
  ASSERT_TRUE(NavMesh::Build(settings));
  EXPECT_EQ(NavMesh::buildCount(), 6);
  EXPECT_EQ(pathCorners(), first);
  removeMap(map);

  // The engine's reset forgets the kept meshes.
  Engine::Reset();
  EXPECT_EQ(NavMesh::buildCount(), 0);
  placeMap({0, 1, 0});
  ASSERT_TRUE(NavMesh::Build(settings));
  EXPECT_EQ(NavMesh::buildCount(), 1);
  EXPECT_EQ(NavMesh::reuseCount(), 0);
}

TEST_F(NavTest, AgentWalksAroundTheWallAndRemainingDistanceFallsToZero) {
  BuildWalledFloor();
  NavAgent& agent = Agent("walker", {0, 0, -5});
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.remainingDistance(), 0.0f);
  ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
  EXPECT_FALSE(agent.pathPending());
  EXPECT_TRUE(agent.hasPath());
  EXPECT_NEAR(agent.remainingDistance(), agent.path().length(), 1e-3f);
  EXPECT_NEAR(agent.destination().z, 5.0f, 0.05f);

  float last = agent.remainingDistance();
  int frames = 0;
  bool crossedWall = false;
  while (agent.hasPath() && frames < 60 * 20) {
    Engine::Step(kFrame);
    ++frames;
    float now = agent.remainingDistance();
    EXPECT_LE(now, last + 1e-4f) << "frame " << frames;
    last = now;
    Vec3 p = agent.transform().position();
    crossedWall |= std::fabs(p.z) < 0.5f && std::fabs(p.x) < 6.0f;
    EXPECT_LE(agent.velocity().magnitude(), agent.speed() + 1e-3f);
  }
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.remainingDistance(), 0.0f);
  EXPECT_FALSE(crossedWall);
  EXPECT_NEAR(Vec3::Distance(agent.transform().position(), {0, 0, 5}), 0.0f, 0.05f);
  // About the path length at 3.5 m/s, plus speeding up and braking.
  EXPECT_GT(frames, int(16.0f / 3.5f * 60));
  EXPECT_LT(frames, int(20.0f / 3.5f * 60) + 60);
  // It turned to face where it walked last (towards +z, coming round the end).
  EXPECT_GT(agent.transform().forward().z, 0.0f);
  Engine::Step(kFrame);
  EXPECT_EQ(agent.velocity(), Vec3{});
}

TEST_F(NavTest, AgentTurnsItsObjectAtItsAngularSpeed) {
  BuildWalledFloor();
  NavAgent& agent = Agent("walker", {-8, 0, -8}, {.angularSpeed = 90});
  ASSERT_TRUE(agent.SetDestination({8, 0, -8}));  // along +x, a quarter turn from facing +z
  for (int i = 0; i < 30; ++i) Engine::Step(kFrame);
  float yaw = agent.transform().eulerAngles().y;
  EXPECT_NEAR(yaw, 45.0f, 1.0f);  // half a second at 90 degrees per second
  for (int i = 0; i < 60; ++i) Engine::Step(kFrame);
  EXPECT_NEAR(agent.transform().eulerAngles().y, 90.0f, 0.5f);
  // Its own turning off: the object keeps its rotation.
  agent.SetUpdateRotation(false);
  ASSERT_TRUE(agent.SetDestination({-8, 0, -8}));
  for (int i = 0; i < 30; ++i) Engine::Step(kFrame);
  EXPECT_NEAR(agent.transform().eulerAngles().y, 90.0f, 0.5f);
  EXPECT_LT(agent.velocity().x, 0.0f);
}

TEST_F(NavTest, StoppingDistanceEndsShortAndKeepsThePath) {
  BuildWalledFloor();
  NavAgent& agent = Agent("walker", {-8, 0, -8}, {.stoppingDistance = 2});
  ASSERT_TRUE(agent.SetDestination({8, 0, -8}));
  for (int i = 0; i < 60 * 8; ++i) Engine::Step(kFrame);
  EXPECT_TRUE(agent.hasPath());
  EXPECT_NEAR(agent.remainingDistance(), 2.0f, 0.05f);
  EXPECT_EQ(agent.velocity(), Vec3{});
}

TEST_F(NavTest, StopHoldsTheAgentAndResumeWalksOn) {
  BuildWalledFloor();
  NavAgent& agent = Agent("walker", {-8, 0, -8});
  ASSERT_TRUE(agent.SetDestination({8, 0, -8}));
  for (int i = 0; i < 60; ++i) Engine::Step(kFrame);
  agent.Stop();
  EXPECT_TRUE(agent.isStopped());
  for (int i = 0; i < 60; ++i) Engine::Step(kFrame);  // time to brake
  Vec3 held = agent.transform().position();
  float remaining = agent.remainingDistance();
  for (int i = 0; i < 30; ++i) Engine::Step(kFrame);
  EXPECT_EQ(agent.transform().position(), held);
  EXPECT_EQ(agent.velocity(), Vec3{});
  EXPECT_TRUE(agent.hasPath());
  EXPECT_EQ(agent.remainingDistance(), remaining);
  agent.Resume();
  Engine::Step(kFrame);
  Engine::Step(kFrame);
  EXPECT_GT(agent.transform().position().x, held.x);
  for (int i = 0; i < 60 * 8 && agent.hasPath(); ++i) Engine::Step(kFrame);
  EXPECT_NEAR(agent.transform().position().x, 8.0f, 0.05f);
}

TEST_F(NavTest, WarpPlacesAtOnceAndDropsThePath) {
  BuildWalledFloor();
  NavAgent& agent = Agent("walker", {-8, 0, -8}, {.baseOffset = 1});
  EXPECT_NEAR(agent.transform().position().y, 1.0f, 1e-3f);  // stands baseOffset above the mesh
  ASSERT_TRUE(agent.SetDestination({8, 0, 8}));
  Engine::Step(kFrame);
  ASSERT_TRUE(agent.Warp({5, 0, 7}));
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.remainingDistance(), 0.0f);
  EXPECT_NEAR(agent.transform().position().x, 5.0f, 1e-4f);
  EXPECT_NEAR(agent.transform().position().z, 7.0f, 1e-4f);
  EXPECT_NEAR(agent.nextPosition().y + 1.0f, agent.transform().position().y, 1e-4f);
  // Far from any mesh: refused, nothing moves.
  EXPECT_FALSE(agent.Warp({100, 0, 100}));
  EXPECT_NEAR(agent.transform().position().x, 5.0f, 1e-4f);
  Engine::Step(kFrame);
  EXPECT_NEAR(agent.transform().position().x, 5.0f, 1e-4f);
}

TEST_F(NavTest, DisablingClearsThePathAndMovedObjectsStayOnTheMesh) {
  BuildWalledFloor();
  NavAgent& agent = Agent("walker", {0, 0, -3});
  ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
  Engine::Step(kFrame);
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.hasPath());
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.SetDestination({0, 0, 5}));
  agent.SetEnabled(true);
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.hasPath());

  // Game code pushes the object into the wall, a little each frame: the agent
  // slides along the mesh and holds the object outside the wall.
  for (int i = 0; i < 40; ++i) {
    agent.transform().SetPosition(agent.transform().position() + Vec3{0, 0, 0.1f});
    Engine::Step(kFrame);
  }
  EXPECT_LE(agent.transform().position().z, -0.9f);
  // A long jump is a teleport onto the mesh at the new place.
  agent.transform().SetPosition({7, 0, 7});
  Engine::Step(kFrame);
  EXPECT_NEAR(agent.transform().position().x, 7.0f, 1e-3f);
}

TEST_F(NavTest, WithoutPositionUpdatesTheAgentWalksAlone) {
  BuildWalledFloor();
  NavAgent& agent = Agent("walker", {-8, 0, -8}, {.updatePosition = false, .updateRotation = false});
  ASSERT_TRUE(agent.SetDestination({8, 0, -8}));
  for (int i = 0; i < 60; ++i) Engine::Step(kFrame);
  EXPECT_EQ(agent.transform().position().x, -8.0f);
  EXPECT_EQ(agent.transform().position().z, -8.0f);
  EXPECT_GT(agent.nextPosition().x, -6.0f);
  EXPECT_EQ(agent.transform().rotation(), Quat::identity());
  // Turned back on, it takes up the object where the object is.
  agent.SetUpdatePosition(true);
  Engine::Step(kFrame);
  EXPECT_NEAR(agent.nextPosition().x, -8.0f, 0.2f);
  EXPECT_TRUE(agent.hasPath());
}

TEST_F(NavTest, DestinationBeforeTheMeshWaitsUntilTheAgentIsOnIt) {
  Geometry("floor", {0, -0.5f, 0}, {20, 1, 20}, NavRole::Walkable);
  NavAgent& agent = Agent("walker", {-5, 0, 0});
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.SetDestination({5, 0, 0}));
  EXPECT_TRUE(agent.pathPending());
  Engine::Step(kFrame);
  EXPECT_TRUE(agent.pathPending());
  ASSERT_TRUE(NavMesh::Build({.cellSize = 0.25f}));
  Engine::Step(kFrame);
  EXPECT_FALSE(agent.pathPending());
  EXPECT_TRUE(agent.hasPath());
  EXPECT_NEAR(agent.remainingDistance(), 10.0f, 0.1f);
}

TEST_F(NavTest, AreaMaskAndCostsSteerThePath) {
  // Two lanes from z = -10 to z = 10 joined at both ends: the left one is a road (area 1).
  Geometry("left", {-4, -0.5f, 0}, {3, 1, 20}, NavRole::Walkable, 1);
  Geometry("right", {4, -0.5f, 0}, {3, 1, 20}, NavRole::Walkable, 0);
  Geometry("top", {0, -0.5f, 9}, {11, 1, 2}, NavRole::Walkable, 0);
  Geometry("bottom", {0, -0.5f, -9}, {11, 1, 2}, NavRole::Walkable, 0);
  ASSERT_TRUE(NavMesh::Build({.cellSize = 0.25f}));
  NavPath path;
  ASSERT_TRUE(NavMesh::FindPath({-1, 0, -9}, {-4, 0, 5}, path));
  EXPECT_LT(path.corners.back().x, -2.0f);
  float direct = path.length();
  // Without the road's area the path must go round by the right lane, and
  // the road's own end point is off limits.
  int32_t noRoad = NavMesh::kAllAreas & ~(1 << 1);
  ASSERT_TRUE(NavMesh::FindPath({-1, 0, -9}, {0, 0, 9}, noRoad, path));
  for (Vec3 c : path.corners) EXPECT_GT(c.x, -2.6f);
  EXPECT_EQ(NavMesh::NearestPoint({-4, 0, 0}, 0.5f, noRoad).found, false);
  // An expensive road is avoided when a cheaper way exists.
  NavMesh::SetAreaCost(1, 10);
  ASSERT_TRUE(NavMesh::FindPath({-1, 0, -9}, {-1, 0, 9}, path));
  bool usedRight = false;
  for (Vec3 c : path.corners) usedRight |= c.x > 2.0f;
  EXPECT_TRUE(usedRight);
  EXPECT_GT(direct, 0.0f);
  NavMesh::SetAreaName(1, "Road");
  EXPECT_EQ(NavMesh::GetAreaFromName("Road"), 1);
  EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
}

std::vector<Vec3> RunCrowd() {
  Engine::Reset();
  BuildWalledFloor();
  std::vector<NavAgent*> agents;
  const Vec3 starts[] = {{-8, 0, -8}, {8, 0, -8}, {0, 0, -5}, {-3, 0, 8}};
  const Vec3 goals[] = {{8, 0, 8}, {-8, 0, 6}, {0, 0, 5}, {3, 0, -8}};
  for (int i = 0; i < 4; ++i) {
    agents.push_back(&Agent("a", starts[i], {.speed = 2.0f + i, .acceleration = 4.0f + 2 * i}));
    agents.back()->SetDestination(goals[i]);
  }
  std::vector<Vec3> trace;
  for (int f = 0; f < 60 * 6; ++f) {
    Engine::Step(kFrame);
    if (f == 100) agents[1]->Stop();
    if (f == 160) agents[1]->Resume();
    for (auto* a : agents) trace.push_back(a->transform().position());
  }
  return trace;
}

TEST_F(NavTest, SameSceneGivesTheSamePositionsEveryFrame) {
  auto first = RunCrowd();
  auto second = RunCrowd();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    ASSERT_EQ(first[i].x, second[i].x) << i;
    ASSERT_EQ(first[i].y, second[i].y) << i;
    ASSERT_EQ(first[i].z, second[i].z) << i;
  }
  EXPECT_NE(first.front(), first.back());
}

// A city ground with its two crossing roads, four houses and a low wall: a
// car coming down the road past the houses held fast at a road corner it had
// just rounded, planning the same path every frame and never moving on.
TEST_F(NavTest, CarRoundingARoadCornerDrivesOnToItsTarget) {
  auto* t = &SceneObject::Create("City").transform();
  MapGeometry::Ground(t, {.name = "ground", .size = {140, 1, 140}});
  MapGeometry::Road(t, {-65, 0.02f, 0}, {65, 0.02f, 0}, 8, {.name = "road_x", .size = {1, 0.2f, 1}, .area = 3});
  MapGeometry::Road(t, {0, 0.02f, -65}, {0, 0.02f, 65}, 8, {.name = "road_z", .size = {1, 0.2f, 1}, .area = 3});
  const Vec3 houses[] = {{-24, 0, -28}, {27, 0, -31}, {-18, 0, 22}, {21, 0, 25}};
  const float heights[] = {6, 8, 10, 12};
  for (int q = 0; q < 4; ++q)
    MapGeometry::Obstacle(t, {.name = "house", .position = houses[q], .size = {10, heights[q], 10}});
  MapGeometry::Obstacle(t, {.name = "wall", .position = {8, 0, 12}, .size = {6, 1.2f, 1}});
  ASSERT_TRUE(NavMesh::Build());

  NavAgent& car = Agent("car", {9.254207f, 0.0276f, 49.46901f}, {.speed = 12, .acceleration = 30, .angularSpeed = 360});
  ASSERT_TRUE(car.SetDestination({-24, 0, 0}));
  int frames = 0;
  while (car.hasPath() && frames < 60 * 30) {
    Engine::Step(kFrame);
    ++frames;
  }
  EXPECT_FALSE(car.hasPath()) << "held at " << car.transform().position().x << ", " << car.transform().position().z;
  EXPECT_LT(Vec3::Distance(car.transform().position(), {-24, 0, 0}), 0.2f);
}

}  // namespace
