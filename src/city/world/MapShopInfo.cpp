/*
 * Rebuilds a shop's stop and staff points by walking the object tree from the shop itself
 * downwards.
 */
#include "city/world/MapShopInfo.h"

namespace game {

void MapShopInfo::Scan(platform::SceneObject& node) {
  // Among several nodes of this name the last one visited wins.
  if (node.name() == "locationPoint") locationPoint = &node;
  if (node.name().find("enemyPoint_") != std::string::npos) enemyPoints.emplace_back(node);
  auto& t = node.transform();
  for (int i = 0; i < t.childCount(); ++i) Scan(t.GetChild(i).object());
}

void MapShopInfo::Setup() {
  enemyPoints.clear();
  Scan(object());
}

}  // namespace game
