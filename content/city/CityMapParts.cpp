/*
 * Builds a city map's gameplay objects in code, under a root that the caller supplies. Everything
 * is placed by angle on concentric rings around that root, and each object is entered in its
 * manager's list as it is created. Stations are built by the same helper as shops and differ only
 * in their ring and the list they join. CityCarLayer stands apart from the building: it sets up
 * the collision layer that the player's car uses against the traffic cars made here.
 */
#include "city/CityMapParts.h"

#include <cmath>
#include <string>

#include "city/world/MapBuildingManager.h"
#include "city/ModelLayers.h"
#include "platform/base/Log.h"
#include "platform/physics/Physics.h"
#include "city/world/MapShopInfo.h"
#include "city/world/PoliceBoxButton.h"
#include "city/world/MapWayPointNodeManager.h"
#include "city/world/RespawningPointManager.h"
#include "city/world/TransportController.h"
#include "city/world/TransportHandler.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"

namespace content {
namespace {

platform::SceneObject& Node(platform::SceneObject& parent, const std::string& name, platform::Vec3 local) {
  auto& node = platform::SceneObject::Create(name);
  node.transform().SetParent(&parent.transform(), false);
  node.transform().SetLocalPosition(local);
  return node;
}

// A shop with its stop point in front and five enemy points in a row behind.
game::MapShopInfo& Shop(platform::SceneObject& parent, const std::string& name, platform::Vec3 at) {
  auto& obj = Node(parent, name, at);
  // Points from the shop to the ring's centre; a shop placed at the centre has no such direction
  // and gets +z, which avoids normalizing a zero vector.
  const platform::Vec3 inward = at.magnitude() > 0 ? at.normalized() * -1.0f : platform::Vec3{0, 0, 1};
  Node(obj, "locationPoint", inward * 6.0f);
  for (int i = 0; i < 5; ++i) {
    const float side = static_cast<float>(i - 2) * 1.5f;
    // The row runs across the inward direction, one unit behind the shop. For a shop at (60, 0, 0)
    // inward is (-1, 0, 0), so point 0 with side -3 lands at local (1, 0, -3).
    Node(obj, "enemyPoint_" + std::to_string(i), platform::Vec3{inward.z * side, 0, -inward.x * side} - inward * 1.0f);
  }
  auto& shop = obj.Add<game::MapShopInfo>();
  shop.Setup();
  return shop;
}

// Index 0 lies on the +x axis and later ones turn towards +z; n must not be zero, since it
// divides.
platform::Vec3 OnRing(float radius, int32_t i, int32_t n) {
  const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
  return {radius * std::cos(a), 0, radius * std::sin(a)};
}

// A traffic car: it starts hidden and sets off from a traffic point after
// its first wait. Its trigger lets the player's car ram it.
void TrafficCar(platform::SceneObject& parent, game::TransportHandler& traffic, int32_t i) {
  auto& obj = Node(parent, "Car_Other", OnRing(80, i, 4));
  if (const int layer = NamedLayer("Traffic"); layer >= 0)
    obj.SetLayer(layer);
  else
    platform::Log::Error("city map: no free layer for the traffic");
  auto& agent = obj.Add<platform::NavAgent>();
  agent.Set({.speed = 8, .acceleration = 20, .angularSpeed = 240, .radius = 1.0f});
  auto& car = obj.Add<game::TransportController>();
  car._agent = agent;
  car.model = &Node(obj, "model", {0, 0, 0});
  car.model->SetActive(false);
  // A child of the traffic root rather than of the car, so it neither moves with the car nor is
  // hidden with it.
  auto& boom = Node(parent, "explodePS", {0, 0, 0});
  boom.SetActive(false);
  car.explodePS = &boom;
  obj.Add<platform::BoxCollider>().Set({.size = {2, 1.5f, 4}, .isTrigger = true});
  traffic.cars.emplace_back(agent);
}

}  // namespace

int CityCarLayer() {
  const int car = NamedLayer("CityCar");
  if (car < 0) {
    platform::Log::Error("city map: no free layer for the player's car");
    return -1;
  }
  // The check makes repeated calls harmless: the pair is switched off only once.
  if (!platform::Physics::GetIgnoreLayerCollision(car, 0)) platform::Physics::IgnoreLayerCollision(car, 0);
  return car;
}

void AddCityMapParts(platform::SceneObject& mapRoot, int32_t shops, int32_t stations, bool traffic) {
  auto& registry = Node(mapRoot, "MapBuildingManager", {0, 0, 0});
  auto& buildings = registry.Add<game::MapBuildingManager>();
  for (int32_t i = 0; i < shops; ++i)
    buildings.mapShops.emplace_back(Shop(registry, "Shop_" + std::to_string(i), OnRing(60, i, shops)));
  for (int32_t i = 0; i < stations; ++i)
    buildings.mapPoliceStation.emplace_back(Shop(registry, "PoliceStation_" + std::to_string(i), OnRing(30, i, stations)));
  buildings.nextDayEndPosition = &Node(registry, "nextDayEndPosition", {0, 0, 10});

  auto& points = Node(mapRoot, "RespawningPointManager", {0, 0, 0});
  auto& respawn = points.Add<game::RespawningPointManager>();
  for (int32_t i = 0; i < 4; ++i) {
    respawn.respawningPoints.emplace_back(Node(points, "respawnPoint_" + std::to_string(i), OnRing(45, i, 4)));
    respawn.transportRespawningPoints.emplace_back(
        Node(points, "transportPoint_" + std::to_string(i), OnRing(80, i, 4)));
  }

  // The road's way points, one every eighth of the ring the shops stand on.
  auto& wayPoints = Node(mapRoot, "MapWayPointNodeManager", {0, 0, 0});
  auto& nodes = wayPoints.Add<game::MapWayPointNodeManager>();
  // With the default eight shops, each way point falls exactly on a shop's position; with four, on
  // every second way point.
  for (int32_t i = 0; i < 8; ++i)
    nodes.nodes.emplace_back(Node(wayPoints, "wayPoint_" + std::to_string(i), OnRing(60, i, 8)));

  // Without traffic the map also goes without the police box.
  if (!traffic) return;
  // The normal maps' police box by the first station: a tap calls the police.
  auto& box = Node(mapRoot, "PoliceBox", OnRing(30, 0, stations > 0 ? stations : 1) + platform::Vec3{4, 0, 4});
  box.Add<platform::BoxCollider>().Set({.center = {0, 1.25f, 0}, .size = {1.5f, 2.5f, 1.5f}, .isTrigger = true});
  box.Add<game::PoliceBoxButton>();

  auto& trafficRoot = Node(mapRoot, "TransportHandler", {0, 0, 0});
  auto& handler = trafficRoot.Add<game::TransportHandler>();
  for (int32_t i = 0; i < 4; ++i) TrafficCar(trafficRoot, handler, i);
}

}  // namespace content
