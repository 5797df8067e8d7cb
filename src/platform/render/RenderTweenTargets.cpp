/*
 * Connects renderer colours to the tween system. Sprites go through two fixed targets, each a
 * getter and setter pair that passes its value as a Vec4, while material tweens use closures,
 * since they must also carry a property name.
 */
#include "platform/render/RenderTweenTargets.h"

#include <string>

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tweens/Tweens.h"

namespace platform {

// The casts are unchecked, so this target may be driven only on a SpriteRenderer.
const TweenTarget RenderTweenTargets::spriteColor{
    [](Object& o) {
      Color c = static_cast<SpriteRenderer&>(o).color();
      return Vec4{c.r, c.g, c.b, c.a};
    },
    [](Object& o, const Vec4& v) { static_cast<SpriteRenderer&>(o).SetColor({v.x, v.y, v.z, v.w}); }};

const TweenTarget RenderTweenTargets::spriteAlpha{
    [](Object& o) { return Vec4{static_cast<SpriteRenderer&>(o).color().a, 0, 0, 0}; },
    [](Object& o, const Vec4& v) {
      auto& s = static_cast<SpriteRenderer&>(o);
      // The colour is read again at each write, so changes made to red, green or blue during a
      // fade survive. Alpha travels in x.
      s.SetColor(s.color().WithAlpha(v.x));
    }};

Tween Tweens::Tint(SpriteRenderer& sprite, Color to, float seconds) {
  return Drive(sprite, RenderTweenTargets::spriteColor, {to.r, to.g, to.b, to.a}, seconds);
}
Tween Tweens::Fade(SpriteRenderer& sprite, float to, float seconds) {
  return Drive(sprite, RenderTweenTargets::spriteAlpha, {to, 0, 0, 0}, seconds);
}

namespace {
// A renderer's own material copy (material()), so a shared one is never tinted.
std::function<Color()> MaterialGet(Ref<Renderer> r, std::string prop) {
  return [r, prop] {
    // The Ref is tested on each call, as the renderer may be gone by then; m is also null when the
    // renderer's first slot is empty.
    auto m = r ? r->material() : nullptr;
    return m ? m->GetColor(prop) : Color{};
  };
}
std::function<void(Color)> MaterialSet(Ref<Renderer> r, std::string prop) {
  return [r, prop](Color c) {
    if (auto m = r ? r->material() : nullptr) m->SetColor(prop, c);
  };
}
}  // namespace

Tween Tweens::TintMaterial(Renderer& renderer, Color to, float seconds, std::string property) {
  Ref<Renderer> r(&renderer);
  return TintVia(MaterialGet(r, property), MaterialSet(r, property), to, seconds).BindTo(renderer);
}
Tween Tweens::FadeMaterial(Renderer& renderer, float to, float seconds, std::string property) {
  Ref<Renderer> r(&renderer);
  return FadeVia(MaterialGet(r, property), MaterialSet(r, property), to, seconds).BindTo(renderer);
}

}  // namespace platform
