#pragma once
// Animates its renderer's own material: a flip-book over uvX x uvY tiles
// while its particle system plays (optionally holding the last frame), or a
// vertical scroll of the main texture.
#include <cstdint>
#include <memory>

#include "platform/base/Vec2.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEmitter.h"

namespace game {

class MeshAnime : public platform::Component {
 public:
  bool onceFlg = false;
  bool offsetAnimeYFlg = false;
  std::shared_ptr<platform::Material> thisMaterial;
  float offsetSpd = 1.0f;
  float animeSpeed = 30.0f;  // frames a second
  int32_t uvX = 0;  // tiles across and down, set in the scene
  int32_t uvY = 0;
  platform::Vec2 initOffset;
  float delay = 0.0f;
  float delayBck = 0.0f;
  float timer = 0.0f;
  platform::Ref<platform::ParticleEmitter> thisPS;

  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace game
