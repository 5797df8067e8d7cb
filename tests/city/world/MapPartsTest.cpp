/*
 * Builds map parts by hand or through AddCityMapParts and checks what the managers find in them:
 * shops with their points, police stations, respawn points and traffic. The managers are reached
 * through their static instance, which is set once a map root has its parts.
 */
#include <gtest/gtest.h>

#include "CityWorldFixture.h"
#include "city/CityMapParts.h"
#include "city/world/MapBuildingManager.h"
#include "city/world/RespawningPointManager.h"
#include "city/world/TransportController.h"
#include "city/world/TransportHandler.h"

namespace game::testing {
namespace {

using MapParts = CityWorld;

TEST_F(MapParts, ShopSetupFindsItsPointsInScanOrder) {
  auto& shop = platform::SceneObject::Create("shop").Add<MapShopInfo>();
  auto add = [](platform::SceneObject& parent, const char* name) -> platform::SceneObject& {
    auto& n = platform::SceneObject::Create(name);
    n.transform().SetParent(&parent.transform(), false);
    return n;
  };
  // The nested point sits in the first child and is found before enemyPoint_0, so the order
  // follows the walk through the tree, not the number in the name. A name needs only to contain
  // the point's word, as "x_enemyPoint_7" shows.
  auto& a = add(shop.object(), "group");
  add(a, "x_enemyPoint_7");
  a.SetActive(false);  // inactive nodes count too
  add(shop.object(), "locationPoint");
  add(shop.object(), "enemyPoint_0");
  shop.Setup();
  ASSERT_EQ(shop.enemyPoints.size(), 2u);
  EXPECT_EQ(shop.enemyPoints[0]->name(), "x_enemyPoint_7");
  ASSERT_TRUE(shop.locationPoint);
  EXPECT_EQ(shop.locationPoint->name(), "locationPoint");
}

TEST_F(MapParts, AMapRootGetsShopsStationsAndPoints) {
  auto& root = platform::SceneObject::Create("City_1");
  // Six shops and two police stations are asked for, and the counts below must match them.
  content::AddCityMapParts(root, 6, 2);
  ASSERT_TRUE(MapBuildingManager::instance);
  const auto& m = *MapBuildingManager::instance;
  ASSERT_EQ(m.mapShops.size(), 6u);
  EXPECT_EQ(m.mapPoliceStation.size(), 2u);
  for (const auto& shop : m.mapShops) {
    EXPECT_EQ(shop->enemyPoints.size(), 5u);
    EXPECT_TRUE(shop->locationPoint);
  }
  EXPECT_TRUE(m.nextDayEndPosition);
  ASSERT_TRUE(RespawningPointManager::instance);
  EXPECT_NE(RespawningPointManager::instance->RandomSpawningPosition(), nullptr);
  EXPECT_NE(RespawningPointManager::instance->RandomTransportSpawningPosition(), nullptr);
}

TEST_F(MapParts, AMapCarriesTrafficTheCarCanRam) {
  auto& root = platform::SceneObject::Create("City_1");
  content::AddCityMapParts(root);
  ASSERT_TRUE(TransportHandler::instance);
  const auto& cars = TransportHandler::instance->cars;
  ASSERT_EQ(cars.size(), 4u);
  for (const auto& agent : cars) {
    EXPECT_EQ(agent->object().name(), "Car_Other");
    const auto* traffic = agent->object().Get<TransportController>();
    ASSERT_NE(traffic, nullptr);
    EXPECT_TRUE(traffic->explodePS);
    EXPECT_TRUE(traffic->model);
  }
  // The traffic option off: every car is gone from the map's first frame.
  GameData::setLocalOnCityTraffic(false);
  // The option is switched off after the cars were made but before their first frame, so this one
  // frame has to hide them.
  Frames(1);
  for (const auto& agent : cars) EXPECT_FALSE(agent->object().activeSelf());
}

TEST_F(MapParts, AMapWithoutRespawnPointsAnswersNone) {
  // Nothing is added to its lists: the answer is a null pointer plus a logged error, so callers
  // have to check the result.
  auto& points = platform::SceneObject::Create("points").Add<RespawningPointManager>();
  EXPECT_EQ(points.RandomSpawningPosition(), nullptr);
  EXPECT_GT(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
}  // namespace game::testing
