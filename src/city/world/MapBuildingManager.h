#pragma once
// The city map's registry of target shops and boss locations, where the car
// ends a floor, and the light-map holders of the map's renderers.
#include <vector>

#include "city/world/MapShopInfo.h"
#include "city/world/SetLightmapsManually.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class MapBuildingManager : public platform::Component {
 public:
  inline static platform::Ref<MapBuildingManager> instance;
  void OnCreate() override { instance = platform::Ref<MapBuildingManager>(this); }
  void OnStart() override { StartLightMap(); }

  void RefreshMapShop() {}
  // Gives every holder's values back to its renderer.
  void StartLightMap();
  // An editing step: collects the holders on and below this object (inactive
  // ones too) once, and takes their renderers' current values.
  void SetupLightMap();

  std::vector<platform::Ref<MapShopInfo>> mapShops;
  std::vector<platform::Ref<MapShopInfo>> mapPoliceStation;
  platform::Ref<platform::SceneObject> nextDayEndPosition;
  std::vector<platform::Ref<SetLightmapsManually>> lightMaps;
  bool lightMapLock = false;
};

}  // namespace game
