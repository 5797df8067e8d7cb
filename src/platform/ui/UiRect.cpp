#include "platform/ui/UiRect.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Math.h"
#include "platform/core/App.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiCanvas.h"

namespace platform {

UiRect::Affine UiRect::Affine::operator*(const Affine& o) const {
  Affine r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

bool UiRect::Affine::Invert(Affine& out) const {
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return false;
  float inv = 1.0f / det;
  out.a = d * inv;
  out.b = -b * inv;
  out.c = -c * inv;
  out.d = a * inv;
  out.tx = -(out.a * tx + out.c * ty);
  out.ty = -(out.b * tx + out.d * ty);
  return true;
}

namespace {
// Levels a size or map walk keeps at hand; a deeper tree asks the rest up.
constexpr int kClimb = 48;

bool IsScreenRoot(const UiRect& r) {
  auto* c = r.object().Get<UiCanvas>();
  return c && c->isRoot() && c->mode() == CanvasMode::ScreenSpace;
}
}  // namespace

Vec2 UiRect::size() const {
  // Up to the screen root (or the top), then down through the levels: the
  // same steps as asking each parent in turn, without climbing again per level.
  const UiRect* chain[kClimb];
  int n = 0;
  const UiRect* r = this;
  Vec2 s;
  for (;;) {
    if (IsScreenRoot(*r)) {
      s = r->object().Get<UiCanvas>()->canvasSize();
      break;
    }
    UiRect* p = r->parentRect();
    if (!p) {
      s = r->sizeDelta_;
      break;
    }
    if (n == kClimb) {
      s = r->size();
      break;
    }
    chain[n++] = r;
    r = p;
  }
  while (n > 0) s = chain[--n]->SizeIn(s);
  return s;
}

Vec2 UiRect::SizeIn(Vec2 ps) const {
  return {sizeDelta_.x + ps.x * (anchorMax_.x - anchorMin_.x), sizeDelta_.y + ps.y * (anchorMax_.y - anchorMin_.y)};
}

void UiRect::SetSize(Vec2 s) {
  UiRect* p = parentRect();
  Vec2 ps = p ? p->size() : Vec2{};
  sizeDelta_ = {s.x - ps.x * (anchorMax_.x - anchorMin_.x), s.y - ps.y * (anchorMax_.y - anchorMin_.y)};
}

Rect UiRect::rect() const { return RectOfSize(size()); }

Rect UiRect::RectOfSize(Vec2 s) const { return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y}; }

Vec3 UiRect::localScale() const { return transform().localScale(); }
void UiRect::SetLocalScale(Vec3 s) { transform().SetLocalScale(s); }
float UiRect::localRotationZ() const { return transform().localEulerAngles().z; }

UiRect* UiRect::parentRect() const {
  Transform* p = transform().parent();
  return p ? p->object().Get<UiRect>() : nullptr;
}

UiCanvas* UiRect::canvas() const { return object().GetInParent<UiCanvas>(true); }

Vec2 UiRect::localPosition2D() const {
  UiRect* p = parentRect();
  if (!p || IsScreenRoot(*this)) return anchoredPosition();
  return PositionIn(p->rect());
}

Vec2 UiRect::PositionIn(const Rect& pr) const {
  Vec2 ref{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
           anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {pr.x + pr.width * ref.x + anchored_.x, pr.y + pr.height * ref.y + anchored_.y};
}

UiRect::Affine UiRect::ToParent() const { return ToParentAt(localPosition2D()); }

UiRect::Affine UiRect::ToParentAt(Vec2 p) const {
  Vec3 s = localScale();
  // Compared bit for bit: the angle is a function of these four numbers.
  const Quat q = transform().localRotation();
  if (!turnKnown_ || std::memcmp(&q, &turnOf_, sizeof q) != 0) {
    float rad = localRotationZ() * Math::Deg2Rad;
    turnCos_ = std::cos(rad);
    turnSin_ = std::sin(rad);
    turnOf_ = q;
    turnKnown_ = true;
  }
  const float cs = turnCos_, sn = turnSin_;
  Affine m;
  m.a = cs * s.x;
  m.b = sn * s.x;
  m.c = -sn * s.y;
  m.d = cs * s.y;
  m.tx = p.x;
  m.ty = p.y;
  return m;
}

UiRect::Affine UiRect::ToCanvas() const {
  // A root canvas's own space is the canvas space (a world-space canvas's
  // pose and scale come in through its Transform in position()). The maps
  // are multiplied from the top down, as parent-then-child asks would; each
  // level's position comes from its parent's size worked out on the way.
  const UiRect* chain[kClimb];
  int n = 0;
  const UiRect* r = this;
  Affine m;
  for (;;) {
    if (auto* c = r->object().Get<UiCanvas>(); c && c->isRoot()) break;
    UiRect* p = r->parentRect();
    if (!p) {
      m = r->ToParent();
      break;
    }
    if (n == kClimb) {
      m = r->ToCanvas();
      break;
    }
    chain[n++] = r;
    r = p;
  }
  if (n == 0) return m;
  // No level on the chain holds a root canvas, so none is a screen root.
  Vec2 ps = r->size();
  const UiRect* parent = r;
  while (n > 0) {
    const UiRect* k = chain[--n];
    m = m * k->ToParentAt(k->PositionIn(parent->RectOfSize(ps)));
    ps = k->SizeIn(ps);
    parent = k;
  }
  return m;
}

bool UiRect::ScreenMap(Affine& screen) const {
  // Find the root rectangle of this tree.
  const UiRect* root = this;
  while (UiRect* p = root->parentRect()) {
    if (IsScreenRoot(*root)) break;
    root = p;
  }
  if (!IsScreenRoot(*root)) return false;  // no canvas: canvas units are pixels
  auto* c = root->object().Get<UiCanvas>();
  float k = c->scaleFactor();
  screen = Affine{};
  screen.a = screen.d = k;
  screen.tx = root->pivot_.x * float(App::screenWidth);
  screen.ty = root->pivot_.y * float(App::screenHeight);
  return true;
}

UiRect::Affine UiRect::ToScreen() const {
  Affine screen;
  Affine toRoot = ToCanvas();
  return ScreenMap(screen) ? screen * toRoot : toRoot;
}

Vec3 UiRect::position() const {
  UiCanvas* c = canvas();
  if (c && c->rootCanvas().mode() == CanvasMode::WorldSpace) {
    Vec2 p = ToCanvas().Apply({0, 0});
    return c->rootCanvas().transform().TransformPoint({p.x, p.y, anchored_.z});
  }
  Vec2 p = ToScreen().Apply({0, 0});
  return {p.x, p.y, anchored_.z};
}

void UiRect::SetPosition(Vec3 world) {
  UiRect* p = parentRect();
  if (!p || IsScreenRoot(*this)) {
    anchored_ = world;
    return;
  }
  Vec2 inParent;
  UiCanvas* c = canvas();
  if (c && c->rootCanvas().mode() == CanvasMode::WorldSpace) {
    Vec3 local = c->rootCanvas().transform().InverseTransformPoint(world);
    Affine inv;
    if (!p->ToCanvas().Invert(inv)) return;
    inParent = inv.Apply({local.x, local.y});
  } else {
    Affine inv;
    if (!p->ToScreen().Invert(inv)) return;
    inParent = inv.Apply({world.x, world.y});
  }
  Vec2 now = localPosition2D();
  anchored_.x += inParent.x - now.x;
  anchored_.y += inParent.y - now.y;
}

Vec3 UiRect::ScreenPosition(const std::function<Vec3(Vec3)>& project) const {
  UiCanvas* c = canvas();
  if (c && c->rootCanvas().mode() == CanvasMode::WorldSpace) return project ? project(position()) : position();
  return position();
}

Vec3 UiRect::ScreenPosition(const Camera& camera) const {
  return ScreenPosition([&camera](Vec3 p) { return camera.WorldToScreenPoint(p); });
}

bool UiRect::ScreenToLocal(Vec2 screen, Vec2& local) const {
  Affine inv;
  if (!ToScreen().Invert(inv)) return false;
  local = inv.Apply(screen);
  return true;
}

bool UiRect::ContainsScreenPoint(Vec2 screen) const { return ContainsScreenPoint(screen, ToScreen(), size()); }

bool UiRect::ContainsScreenPoint(Vec2 screen, const Affine& toScreen, Vec2 size) const {
  Affine inv;
  if (!toScreen.Invert(inv)) return false;
  Vec2 l = inv.Apply(screen);
  Rect r = RectOfSize(size);
  // Edges included, so a point on the border of two cells hits the later one.
  return l.x >= r.x && l.x <= r.xMax() && l.y >= r.y && l.y <= r.yMax();
}

Rect UiRect::screenRect() const {
  // A tree under a screen canvas (the common case) is climbed once for the
  // map and the size together: the same steps ToScreen() and size() take
  // apart, each of which climbs on its own (the screen map twice).
  Affine m;
  Vec2 size;
  bool climbed = false;
  {
    const UiRect* chain[kClimb];
    int n = 0;
    const UiRect* top = this;
    bool rootCanvas = false;
    for (;;) {
      if (auto* c = top->object().Get<UiCanvas>(); c && c->isRoot()) {
        rootCanvas = true;
        break;
      }
      UiRect* p = top->parentRect();
      if (!p || n == kClimb) break;
      chain[n++] = top;
      top = p;
    }
    if (rootCanvas && n > 0 && IsScreenRoot(*top)) {
      auto* c = top->object().Get<UiCanvas>();
      Vec2 ps = c->canvasSize();
      Affine toRoot;
      const UiRect* parent = top;
      while (n > 0) {
        const UiRect* k = chain[--n];
        toRoot = toRoot * k->ToParentAt(k->PositionIn(parent->RectOfSize(ps)));
        ps = k->SizeIn(ps);
        parent = k;
      }
      Affine screen;
      const float scale = c->scaleFactor();
      screen.a = screen.d = scale;
      screen.tx = top->pivot_.x * float(App::screenWidth);
      screen.ty = top->pivot_.y * float(App::screenHeight);
      m = screen * toRoot;
      size = ps;
      climbed = true;
    }
  }
  if (!climbed) {
    m = ToScreen();
    size = this->size();
  }
  Rect r = RectOfSize(size);
  Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}), m.Apply({r.x, r.yMax()}),
                     m.Apply({r.xMax(), r.yMax()})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (auto& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace platform
