/*
 * Copies the light-map index and scale-offset between the object's renderer and the stored fields,
 * in either direction, and can replace the scene's light maps from two texture arrays. The update
 * serves three request flags, clearing each before its work so that one request runs once.
 */
#include "city/world/SetLightmapsManually.h"

#include "platform/core/SceneObject.h"
#include "platform/render/LightMaps.h"
#include "platform/render/Renderer.h"

namespace game {

void SetLightmapsManually::GetLightMapValues() {
  const platform::Renderer* r = object().Get<platform::Renderer>();
  if (!r) return;
  m_lightmapIndex = r->lightmapIndex();
  const platform::Vec4 so = r->lightmapScaleOffset();
  // The vector holds tiling in x and y, offset in z and w; SetLightMapValues must pack it in the
  // same order.
  m_lightmapTilingX = so.x;
  m_lightmapTilingY = so.y;
  m_lightmapOffsetX = so.z;
  m_lightmapOffsetY = so.w;
}

void SetLightmapsManually::SetLightMapValues() {
  platform::Renderer* r = object().Get<platform::Renderer>();
  if (!r) return;
  r->SetLightmapIndex(m_lightmapIndex);
  r->SetLightmapScaleOffset({m_lightmapTilingX, m_lightmapTilingY, m_lightmapOffsetX, m_lightmapOffsetY});
}

void SetLightmapsManually::OnUpdate() {
  // Storing comes second: with both flags set, the saved values reach the renderer before they are
  // read back.
  if (m_setLightmapValues) {
    m_setLightmapValues = false;
    SetLightMapValues();
  }
  if (m_getLightmapValues) {
    m_getLightmapValues = false;
    GetLightMapValues();
  }
  if (m_setLightmapArray) {
    m_setLightmapArray = false;
    // An empty array leaves the scene's current maps in place.
    if (m_lightmapArray.empty()) return;
    std::vector<platform::LightMapData> maps;
    maps.reserve(m_lightmapArray.size());
    for (size_t i = 0; i < m_lightmapArray.size(); ++i)
      // A missing directional map leaves that entry without one.
      maps.push_back({m_lightmapArray[i], i < m_lightmapNearArray.size() ? m_lightmapNearArray[i] : nullptr});
    platform::LightMaps::Set(std::move(maps));
  }
}

}  // namespace game
