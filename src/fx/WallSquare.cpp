/*
 * Turns the height and both widths into ratios to their base values, then scales, moves and tints
 * the walls by them; a wall without an emitter is still placed.
 */
#include "fx/WallSquare.h"

#include "platform/render/ParticleEmitter.h"

namespace game {

void WallSquare::OnValidate() {
  // Zero at base height; height 20 on base 10 gives 3.
  const float h = (height / height_base - 1.0f) * 3.0f;
  const float rx = widthX / widthX_base;
  const float ry = widthY / widthY_base;
  const float rh = height / height_base;
  auto place = [&](platform::SceneObject* wall, platform::Vec3 scale, platform::Vec3 position) {
    if (!wall) return;
    wall->transform().SetLocalScale(scale);
    wall->transform().SetLocalPosition(position);
    if (auto* particles = wall->Get<platform::ParticleEmitter>()) particles->startColor = Color;
  };
  place(Wall_X1.get(), {rx, rh, 1}, {0, h, ry * 3});
  place(Wall_X2.get(), {rx, rh, 1}, {0, h, -ry * 3});
  place(Wall_Y1.get(), {ry, rh, 1}, {rx * 3, h, 0});
  place(Wall_Y2.get(), {ry, rh, 1}, {-rx * 3, h, 0});
}

}  // namespace game
