#pragma once
// The light-map values of one rendered object of a city map, kept in the
// map's template so that they survive its loading: the renderer's index and
// scale-offset, and optionally the scene's set of light maps. Requests set
// in the scene run on the next frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Resources.h"

namespace game {

class SetLightmapsManually : public platform::Component {
 public:
  void OnUpdate() override;

  // Both do nothing on an object without a renderer.
  void GetLightMapValues();
  void SetLightMapValues();

  int32_t m_lightmapIndex = 255;
  float m_lightmapTilingX = 1;
  float m_lightmapTilingY = 1;
  float m_lightmapOffsetX = 0;
  float m_lightmapOffsetY = 0;
  bool m_getLightmapValues = false;
  bool m_setLightmapValues = false;
  std::vector<std::shared_ptr<platform::Texture>> m_lightmapArray;
  std::vector<std::shared_ptr<platform::Texture>> m_lightmapNearArray;
  bool m_setLightmapArray = false;
};

}  // namespace game
