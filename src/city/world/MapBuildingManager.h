#pragma once
// The city map's registry of target shops and boss locations, and where the
// car ends a floor.
#include <vector>

#include "city/world/MapShopInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class MapBuildingManager : public platform::Component {
 public:
  inline static platform::Ref<MapBuildingManager> instance;
  void OnCreate() override { instance = platform::Ref<MapBuildingManager>(this); }

  void RefreshMapShop() {}

  std::vector<platform::Ref<MapShopInfo>> mapShops;
  std::vector<platform::Ref<MapShopInfo>> mapPoliceStation;
  platform::Ref<platform::SceneObject> nextDayEndPosition;
};

}  // namespace game
