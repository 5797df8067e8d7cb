#pragma once
// The rectangle of a UI element: anchors in the parent's rectangle, a pivot,
// an anchored position (the pivot's offset from the anchor point) and a size
// delta, exactly as a player's layout would read them. Local scale and
// rotation are the object's Transform. Geometry is in canvas units; a
// screen-space canvas maps them to screen pixels through its UiScaler
// (the HUD's reference frame is 1334 x 750).
//
// position() is the element's world position: the pivot in screen pixels on
// a screen-space canvas (z = anchored z), or the canvas object's transform
// applied to the canvas point on a world-space canvas.
#include <functional>

#include "platform/base/Quat.h"
#include "platform/base/Rect.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"

namespace platform {

class Camera;
class UiCanvas;

class UiRect : public Component {
 public:
  // 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
  struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const;
    bool Invert(Affine& out) const;
  };

  Vec2 anchoredPosition() const { return {anchored_.x, anchored_.y}; }
  void SetAnchoredPosition(Vec2 p) { anchored_.x = p.x; anchored_.y = p.y; }
  Vec3 anchoredPosition3D() const { return anchored_; }
  void SetAnchoredPosition3D(Vec3 p) { anchored_ = p; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 s) { sizeDelta_ = s; }
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 p) { pivot_ = p; }
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMin(Vec2 a) { anchorMin_ = a; }
  void SetAnchorMax(Vec2 a) { anchorMax_ = a; }
  void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; }
  // Stretches over the whole parent.
  void SetStretch() { SetAnchors({0, 0}, {1, 1}); sizeDelta_ = {}; anchored_.x = anchored_.y = 0; }

  // The rectangle's size in canvas units (sizeDelta plus the anchors' span).
  Vec2 size() const;
  // Sets the size by adjusting sizeDelta for the present anchors.
  void SetSize(Vec2 size);
  void SetWidth(float w) { SetSize({w, size().y}); }
  void SetHeight(float h) { SetSize({size().x, h}); }
  // The rectangle in its own space (origin at the pivot).
  Rect rect() const;

  Vec3 localScale() const;
  void SetLocalScale(Vec3 s);
  // Rotation about the screen's z axis, in degrees (from the Transform).
  float localRotationZ() const;

  UiRect* parentRect() const;
  UiCanvas* canvas() const;
  // The pivot's position in the parent rectangle's space.
  Vec2 localPosition2D() const;
  // Own space -> parent space; own space -> canvas root space.
  Affine ToParent() const;
  Affine ToCanvas() const;
  // Own space -> screen pixels (screen-space canvases).
  Affine ToScreen() const;

  // The steps of size(), ToCanvas() and ToScreen() one level down, for a walk
  // down a tree that carries its parent's values instead of climbing again
  // for every element (the pointer pick). The parent has a rectangle of size
  // `parentSize` (PositionIn: the parent's rect()) and this element is no
  // root canvas.
  Vec2 SizeIn(Vec2 parentSize) const;
  Rect RectOfSize(Vec2 size) const;
  Vec2 PositionIn(const Rect& parentRect) const;
  Affine ToParentAt(Vec2 localPosition) const;
  // The canvas-to-screen map of this element's tree; false when the tree has
  // no screen-space canvas (canvas units are pixels then).
  bool ScreenMap(Affine& out) const;
  // ContainsScreenPoint with this element's ToScreen() and size() given.
  bool ContainsScreenPoint(Vec2 screen, const Affine& toScreen, Vec2 size) const;

  Vec3 position() const;
  void SetPosition(Vec3 world);
  // The element's screen point: on a world-space canvas through `project`
  // (a camera's world-to-screen map, e.g. Camera::WorldToScreenPoint), on a
  // screen-space canvas its pivot in pixels. z is the projected depth.
  Vec3 ScreenPosition(const std::function<Vec3(Vec3)>& project) const;
  Vec3 ScreenPosition(const Camera& camera) const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // Screen point -> own space; false when the map cannot be inverted.
  bool ScreenToLocal(Vec2 screen, Vec2& local) const;
  // Axis-aligned bounds of the rectangle on screen.
  Rect screenRect() const;

 private:
  Vec3 anchored_{};
  Vec2 sizeDelta_{100, 100};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  // ToParentAt's cosine and sine, kept with the local rotation they came
  // from: UI rotations seldom change, and the Euler angles cost more than
  // the rest of the map.
  mutable Quat turnOf_{};
  mutable float turnCos_ = 1, turnSin_ = 0;
  mutable bool turnKnown_ = false;
};

}  // namespace platform
