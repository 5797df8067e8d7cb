// City traffic on the navigation mesh, and the small map objects: light-map
// holders, building spots and the police warning.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CityWorldFixture.h"
#include "city/world/BaseBuildingInfo.h"
#include "city/world/MapBuildingManager.h"
#include "city/world/PoliceEventHandler.h"
#include "city/world/RespawningPointManager.h"
#include "city/world/SetLightmapsManually.h"
#include "city/world/TransportController.h"
#include "city/world/TransportHandler.h"
#include "data/ResourcePaths.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Assets.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"
#include "platform/render/LightMaps.h"
#include "platform/render/MeshRenderer.h"

namespace game::testing {
namespace {

using platform::SceneObject;
using platform::Vec3;

// Fixture with a flat navigation mesh, a list of points for the cars to travel between and a
// helper that assembles a car. The mesh is built in SetUp, before a test adds cars, because their
// agents need it to find paths.
class Traffic : public CityWorld {
 protected:
  void SetUp() override {
    CityWorld::SetUp();
    auto& floor = SceneObject::Create("floor");
    // The slab is 1 thick, so lowering it by half puts its top at y = 0, the height of the points.
    // It reaches from -50 to 50 on x and z, which keeps points at 30 well inside.
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.Add<platform::NavGeometry>().Set({.role = platform::NavRole::Walkable, .size = {100, 1, 100}});
    // A fatal failure here ends SetUp with points still null; gtest then skips the test body, so
    // nothing dereferences it.
    ASSERT_TRUE(platform::NavMesh::Build({.cellSize = 0.5f}));
    points = &SceneObject::Create("points").Add<RespawningPointManager>();
  }
  SceneObject& Point(Vec3 at) {
    auto& p = SceneObject::Create("transportPoint");
    p.transform().SetPosition(at);
    points->transportRespawningPoints.emplace_back(p);
    return p;
  }
  TransportController& Car() {
    auto& o = SceneObject::Create("Car_Other");
    auto& agent = o.Add<platform::NavAgent>();
    // At this acceleration the car reaches its speed of 10 in a tenth of a second, so distances
    // can be estimated as frames / 6.
    agent.Set({.speed = 10, .acceleration = 100});
    auto& t = o.Add<TransportController>();
    t.model = SceneObject::Create("model", &o.transform());
    auto& boom = SceneObject::Create("explode");
    boom.SetActive(false);
    t.explodePS = boom;
    return t;
  }
  static float X(const TransportController& t) { return t.object().transform().position().x; }

  RespawningPointManager* points = nullptr;
};

TEST_F(Traffic, ACarDrivesToAnotherPointThenVanishesAndComesBack) {
  Point({-30, 0, 0});
  Point({30, 0, 0});
  TransportController& t = Car();
  // With no wait left the car sets off on the next frame instead of after a delay the test can't
  // predict.
  t._waitTime = 0;
  // Trips from one point to the other drive; the car is shown while it does.
  int driving = 0;
  for (int f = 0; f < 1200 && driving < 30; ++f) {
    Frames(1);
    // The distance limit leaves out trips to the point the car already stands on, and the last
    // stretch before arrival.
    const bool onTheWay = t.agent()->hasPath() && t.agent()->remainingDistance() > 5;
    if (onTheWay) {
      EXPECT_TRUE(t.model->activeSelf());
    }
    // Counts frames in a row: an interrupted trip starts again from 0, so 30 means half a second
    // of steady driving.
    driving = onTheWay ? driving + 1 : 0;
  }
  ASSERT_EQ(driving, 30);
  const float from = X(t);
  const float to = t.agent()->destination().x;
  Frames(30);
  // Compares distances to the goal, not positions, because the trip may run in either direction.
  EXPECT_LT(std::abs(X(t) - to), std::abs(from - to) - 1);
  // Arrived, it is gone for 1 to 5 s and then back at one of the points.
  int hiddenFrames = 0;
  bool back = false;
  for (int f = 0; f < 900 && !back; ++f) {
    Frames(1);
    if (!t.model->activeSelf()) ++hiddenFrames;
    // Being shown counts as a return only after a hidden frame; otherwise the rest of the current
    // trip would end the loop at once.
    back = hiddenFrames > 0 && t.model->activeSelf();
  }
  ASSERT_TRUE(back);
  // 1 to 5 s at 60 frames a second is 60 to 300 frames, with one frame of slack at each end.
  EXPECT_GE(hiddenFrames, 59);
  EXPECT_LE(hiddenFrames, 301);
  EXPECT_NEAR(std::abs(X(t)), 30, 0.5f);
}

TEST_F(Traffic, ACarSentToItsOwnPointArrivesAtOnceAndWaits) {
  Point({5, 0, 5});
  TransportController& t = Car();
  t._waitTime = 0;
  Frames(1);  // the trip: from the only point to itself
  EXPECT_TRUE(t.model->activeSelf());
  // Arrival in the same frame has already drawn the next wait, which is kept here to predict when
  // the car returns.
  const float wait = t._waitTime;
  ASSERT_GE(wait, 1.0f);
  ASSERT_LE(wait, 5.0f);
  Frames(1);
  EXPECT_FALSE(t.model->activeSelf());
  EXPECT_FALSE(t.agent()->enabled());
  // Starts at 1 because the frame that hid the car already used up part of the wait. A wait of 2.5
  // s should end near frame 150; the limit of 400 lies above the longest, 300.
  int frames = 1;
  while (!t.model->activeSelf() && frames < 400) {
    Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, wait * 60, 2);
  EXPECT_TRUE(t.agent()->enabled());
}

TEST_F(Traffic, TheTrafficOptionHidesEveryCarFromTheFirstFrame) {
  Point({0, 0, 0});
  auto& handler = SceneObject::Create("traffic").Add<TransportHandler>();
  TransportController& a = Car();
  TransportController& b = Car();
  handler.cars = {platform::Ref<platform::NavAgent>(*a.agent()), platform::Ref<platform::NavAgent>(*b.agent())};
  // Set before any frame runs, so the cars must be hidden on the first one. The option switches
  // off the whole car object, while a waiting car hides only its model.
  GameData::setLocalOnCityTraffic(false);
  Frames(1);
  EXPECT_FALSE(a.object().activeSelf());
  EXPECT_FALSE(b.object().activeSelf());
  handler.SetOnOff(true);
  EXPECT_TRUE(a.object().activeSelf());
}

TEST_F(Traffic, APauseHaltsDrivingCarsWhileWaitingCarsCountOn) {
  Point({-30, 0, 0});
  Point({30, 0, 0});
  auto& handler = SceneObject::Create("traffic").Add<TransportHandler>();
  TransportController& driving = Car();
  TransportController& waiting = Car();
  handler.cars = {platform::Ref<platform::NavAgent>(*driving.agent()),
                  platform::Ref<platform::NavAgent>(*waiting.agent())};
  driving._waitTime = 0;
  Frames(1);
  // The car's own trip may lead to either point, so it is placed and sent by hand. It must drive
  // towards +x, because the last check expects x to grow.
  driving.agent()->Warp({-30, 0, 0});
  driving.agent()->SetDestination({30, 0, 0});
  // 60 frames of wait: 30 pass before the pause and 5 while the other car brakes, so it runs out
  // about 25 frames into the loop below.
  waiting._waitTime = 1;
  Frames(30);
  auto& battle = Battle(0);
  battle.status = BattleManager::Status::NonBattle;
  car->status = AIStatus::Move;
  ASSERT_TRUE(battle.PauseButton());
  Frames(5);  // the agent brakes to a stand
  const float at = X(driving);
  // The waiting car's wait runs out during the pause: it sets off.
  bool setOff = false;
  for (int f = 0; f < 60; ++f) {
    Frames(1);
    // Remembers a single shown frame, since a trip to the car's own point ends at once and hides
    // the model again.
    setOff = setOff || waiting.model->activeSelf();
  }
  EXPECT_TRUE(setOff);
  EXPECT_NEAR(X(driving), at, 0.01f);
  battle.ResumeButton();
  Frames(30);
  EXPECT_GT(X(driving), at + 1);
}

class MapObjects : public CityWorld {};

TEST_F(MapObjects, LightMapHoldersAreCollectedOnceAndApplied) {
  auto& map = SceneObject::Create("map").Add<MapBuildingManager>();
  map.SetupLightMap();
  // An empty search must leave the lock open, or the holder added next would never be collected.
  EXPECT_FALSE(map.lightMapLock);  // no holders yet
  auto& building = SceneObject::Create("building", &map.object().transform());
  auto& renderer = building.Add<platform::MeshRenderer>();
  renderer.SetLightmapIndex(3);
  renderer.SetLightmapScaleOffset({0.5f, 0.25f, 0.1f, 0.2f});
  auto& holder = building.Add<SetLightmapsManually>();
  // The holder must be found although its building is inactive.
  building.SetActive(false);
  map.SetupLightMap();
  ASSERT_TRUE(map.lightMapLock);
  ASSERT_EQ(map.lightMaps.size(), 1u);
  // Collecting also copies the renderer's values into the holder; the y offset is the fourth
  // component, 0.2.
  EXPECT_EQ(holder.m_lightmapIndex, 3);
  EXPECT_FLOAT_EQ(holder.m_lightmapOffsetY, 0.2f);
  // A second collection changes nothing.
  SceneObject::Create("other", &map.object().transform()).Add<SetLightmapsManually>();
  map.SetupLightMap();
  EXPECT_EQ(map.lightMaps.size(), 1u);
  // The map's first run gives the values back to the renderer.
  renderer.SetLightmapIndex(0);
  renderer.SetLightmapScaleOffset({1, 1, 0, 0});
  Frames(1);
  EXPECT_EQ(renderer.lightmapIndex(), 3);
  EXPECT_FLOAT_EQ(renderer.lightmapScaleOffset().y, 0.25f);
}

TEST_F(MapObjects, LightMapRequestsRunOnTheNextFrame) {
  auto& o = SceneObject::Create("building");
  auto& holder = o.Add<SetLightmapsManually>();
  auto old = std::make_shared<platform::Texture>(platform::Texture{"old", 4, 4});
  platform::LightMaps::Set({{old, nullptr}});
  // The flag is a request: the next frame clears it even when there is nothing to apply.
  holder.m_setLightmapArray = true;  // with no textures: the scene keeps its set
  Frames(1);
  EXPECT_FALSE(holder.m_setLightmapArray);
  ASSERT_EQ(platform::LightMaps::count(), 1);
  EXPECT_EQ(platform::LightMaps::At(0).color, old);
  auto colour = std::make_shared<platform::Texture>(platform::Texture{"c", 4, 4});
  auto near = std::make_shared<platform::Texture>(platform::Texture{"n", 4, 4});
  holder.m_lightmapArray = {colour, colour};
  holder.m_lightmapNearArray = {near, near};
  holder.m_setLightmapArray = true;
  holder.m_setLightmapValues = true;  // no renderer: ignored
  Frames(1);
  ASSERT_EQ(platform::LightMaps::count(), 2);
  // Colour and near textures are paired by index, so entry 1 takes the second of each list.
  EXPECT_EQ(platform::LightMaps::At(1).direction, near);
  EXPECT_FALSE(holder.m_setLightmapValues);
}

TEST_F(MapObjects, ABuildingSpotReplacesItsModel) {
  for (int i = 0; i < 2; ++i)
    platform::Assets::RegisterTemplate(std::string(ResourcePaths::kCityBuildingPrefix) + std::to_string(i),
                                       [i](SceneObject& r) { r.SetTag("building" + std::to_string(i)); });
  auto& spot = SceneObject::Create("spot").Add<BaseBuildingInfo>();
  spot.object().transform().SetPosition({4, 0, 4});
  spot.ChangeModel();
  ASSERT_TRUE(spot.shopModel);
  // This reference turns false once its object is destroyed, which is how the test sees the old
  // model go. The frame after the second change lets the removal take effect.
  const platform::Ref<SceneObject> first = spot.shopModel;
  EXPECT_EQ(first->transform().parent(), &spot.object().transform());
  EXPECT_EQ(first->transform().position(), (Vec3{4, 0, 4}));
  spot.ChangeModel();
  Frames(1);
  EXPECT_FALSE(first);  // the old model is gone
  ASSERT_TRUE(spot.shopModel);
  // One child means the new model took the old one's place and was not added beside it.
  EXPECT_EQ(spot.object().transform().childCount(), 1);
}

TEST_F(MapObjects, ThePoliceWarningShowsAndPlays) {
  auto& o = SceneObject::Create("police");
  auto& warning = o.Add<PoliceEventHandler>();
  auto& group = SceneObject::Create("group", &o.transform());
  // Hidden first, and with the clip kept from starting by itself, so both checks at the end can be
  // met only by Play.
  group.SetActive(false);
  warning.buttonGroup = group;
  auto& clips = group.Add<platform::ClipPlayer>();
  clips.playOnCreate = false;
  clips.AddClip("ui_policeComing", 2.0f);
  warning.warningAniamtion = clips;
  // Reached through the static instance, which must already be set although this test has run no
  // frame.
  PoliceEventHandler::instance->Play();
  EXPECT_TRUE(group.activeSelf());
  EXPECT_TRUE(clips.IsPlaying("ui_policeComing"));
}

}  // namespace
}  // namespace game::testing
