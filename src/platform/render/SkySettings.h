#pragma once
// The scene's sky and environment: sky material, ambient light and fog.
// Process-wide like the scene's render settings; Engine::Reset restores the
// defaults.
#include <memory>

#include "platform/base/Color.h"
#include "platform/render/Material.h"

namespace platform {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct SkySettings {
  inline static std::shared_ptr<Material> skybox;
  inline static Color ambientColor{0.212f, 0.227f, 0.259f, 1.0f};
  inline static float ambientIntensity = 1.0f;
  inline static bool fog = false;
  inline static Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  inline static FogMode fogMode = FogMode::ExponentialSquared;
  inline static float fogDensity = 0.01f;
  inline static float fogStartDistance = 0.0f;
  inline static float fogEndDistance = 300.0f;

  // The colour a camera that clears to the sky shows where nothing is drawn:
  // the sky material's display colour, or the ambient colour without one.
  static Color skyColor();
  static void Reset();
};

}  // namespace platform
