/*
 * Passes light-map values between the map's renderers and the holders that store them.
 */
#include "city/world/MapBuildingManager.h"

namespace game {

void MapBuildingManager::StartLightMap() {
  for (const auto& holder : lightMaps)
    if (holder) holder->SetLightMapValues();
}

void MapBuildingManager::SetupLightMap() {
  if (lightMapLock) return;
  lightMaps.clear();
  for (SetLightmapsManually* holder : object().GetAllInChildren<SetLightmapsManually>(true)) {
    lightMaps.emplace_back(*holder);
    holder->GetLightMapValues();
  }
  // Locks only once a holder was found, so a run that finds none can be repeated.
  if (!lightMaps.empty()) lightMapLock = true;
}

}  // namespace game
