/*
 * Picks the texture offset from a running timer each frame while the emitter plays. Once it stops,
 * the timer, the held frame and the delay are reset, so the next play starts over. The scroll mode
 * returns early and uses neither delay nor emitter.
 */
#include "fx/MeshAnime.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"

namespace game {

void MeshAnime::OnStart() {
  if (auto* r = object().Get<platform::Renderer>()) thisMaterial = r->material();
  // The delay is counted down in place, so the full value is kept for the next play.
  delayBck = delay;
  thisPS = object().Get<platform::ParticleEmitter>();
}

void MeshAnime::OnUpdate() {
  const float dt = platform::Time::delta;
  // The timer stands still during the delay, which leaves a fresh play on frame 0.
  if (delay > 0)
    delay -= dt;
  else
    timer += dt;
  platform::Material* m = thisMaterial.get();
  if (!m) return;
  if (offsetAnimeYFlg) {
    platform::Vec2 o = m->mainTextureOffset();
    o.y += dt * offsetSpd;
    if (o.y > 1.0f) o.y = 0.0f;
    m->SetMainTextureOffset(o);
    return;
  }
  platform::ParticleEmitter* ps = thisPS.get();
  if (ps && ps->isPlaying()) {
    // Fewer than one tile across or down counts as one.
    const int32_t across = std::max(uvX, 1), down = std::max(uvY, 1);
    const int32_t frames = across * down;
    // With 4 x 2 tiles at 30 frames a second, timer 0.21 gives frame 6: column 2, row 1, offset
    // (0.5, 0). Rows count down from the highest y offset.
    const int32_t k = static_cast<int32_t>(std::floor(timer * animeSpeed)) % frames;
    const platform::Vec2 tile{1.0f / static_cast<float>(across), 1.0f / static_cast<float>(down)};
    platform::Vec2 offset{tile.x * static_cast<float>(k % across),
                          1.0f - tile.y - tile.y * static_cast<float>(k / across)};
    if (onceFlg) {
      // An initOffset of (0, 0) means no frame is held yet; the last frame's offset is stored
      // there and then used in place of later ones.
      const bool zero = initOffset.x == 0.0f && initOffset.y == 0.0f;
      if (zero && k + 1 == frames)
        initOffset = offset;
      else if (!zero)
        offset = initOffset;
    }
    m->SetTextureOffset(platform::Material::kMainTex, offset);
    m->SetTextureScale(platform::Material::kMainTex, tile);
  } else {
    m->SetTextureOffset(platform::Material::kMainTex, {0, 0});
    // A scale of 0 makes the whole mesh sample a single point of the texture.
    m->SetTextureScale(platform::Material::kMainTex, {0, 0});
    timer = 0.0f;
    initOffset = {0, 0};
    delay = delayBck;
  }
}

}  // namespace game
