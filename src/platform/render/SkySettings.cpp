#include "platform/render/SkySettings.h"

#include "platform/core/Engine.h"

namespace platform {

Color SkySettings::skyColor() { return skybox ? skybox->displayColor() : ambientColor; }

void SkySettings::Reset() {
  skybox.reset();
  ambientColor = Color{0.212f, 0.227f, 0.259f, 1.0f};
  ambientIntensity = 1.0f;
  fog = false;
  fogColor = Color{0.5f, 0.5f, 0.5f, 1.0f};
  fogMode = FogMode::ExponentialSquared;
  fogDensity = 0.01f;
  fogStartDistance = 0.0f;
  fogEndDistance = 300.0f;
}

namespace {
// Registered at start-up so a reset clears a sky that a test set.
const bool kHooked = [] {
  Engine::AddResetHook([] { SkySettings::Reset(); });
  return true;
}();
}  // namespace

}  // namespace platform
