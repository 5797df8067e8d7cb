/*
 * Sizes, turns and places a UI rectangle so that it covers a segment, and can restyle it
 * afterwards without moving it.
 */
#include "shooter/worldmap/MakeLine2D.h"

#include <cmath>


namespace game {

void MakeLine2D::MakeLine(platform::Vec2 p1, platform::Vec2 p2, float width) {
  platform::UiRect* r = rect.get();
  if (!r) return;
  const platform::Vec2 d{p2.x - p1.x, p2.y - p1.y};
  // From (0, 0) to (3, 4) this gives about 53.13 degrees, a length of 5 and the midpoint (1.5, 2).
  r->transform().SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 57.29578f});
  r->SetSize({std::sqrt(d.x * d.x + d.y * d.y), width});
  r->SetAnchoredPosition3D({p1.x + d.x * 0.5f, p1.y + d.y * 0.5f, 0});
}

void MakeLine2D::SetColor(platform::Color c) {
  if (auto* i = image.get()) i->SetColor(c);
}

void MakeLine2D::SetAlpha(float a) {
  if (auto* i = image.get()) {
    platform::Color c = i->color();
    c.a = a;
    i->SetColor(c);
  }
}

void MakeLine2D::SetWidth(float w) {
  if (auto* r = rect.get()) r->SetSize({r->size().x, w});
}

}  // namespace game
