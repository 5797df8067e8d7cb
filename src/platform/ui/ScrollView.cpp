#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/UiRect.h"

namespace platform {

namespace {
// Screen pixels per local unit of the content's parent.
float PixelsPerUnit(const UiRect& content) {
  UiRect* p = content.parentRect();
  if (!p) return 1.0f;
  UiRect::Affine m = p->ToScreen();
  float k = std::sqrt(m.a * m.a + m.b * m.b);
  return k > 0 ? k : 1.0f;
}
}  // namespace

Vec2 ScrollView::normalizedPosition() const {
  Rect cr, vr;
  return ReadRects(cr, vr) ? NormalizedOf(cr, vr) : Vec2{};
}

void ScrollView::SetNormalizedPosition(Vec2 n) {
  UiRect* c = content.get();
  UiRect* v = object().Get<UiRect>();
  if (!c || !v) return;
  Rect cr = c->screenRect(), vr = v->screenRect();
  Vec2 move{};
  if (cr.width > vr.width) move.x = (vr.x - n.x * (cr.width - vr.width)) - cr.x;
  if (cr.height > vr.height) move.y = (vr.y - n.y * (cr.height - vr.height)) - cr.y;
  float k = PixelsPerUnit(*c);
  c->SetAnchoredPosition(c->anchoredPosition() + move / k);
  Notify();
}

Vec2 ScrollView::Overshoot() const {
  Rect cr, vr;
  return ReadRects(cr, vr) ? OvershootOf(cr, vr) : Vec2{};
}

bool ScrollView::ReadRects(Rect& cr, Rect& vr) const {
  UiRect* c = content.get();
  UiRect* v = object().Get<UiRect>();
  if (!c || !v) return false;
  cr = c->screenRect();
  vr = v->screenRect();
  return true;
}

Vec2 ScrollView::OvershootOf(const Rect& cr, const Rect& vr) {
  Vec2 o{};
  if (cr.width > vr.width) {
    if (cr.x > vr.x) o.x = vr.x - cr.x;
    else if (cr.xMax() < vr.xMax()) o.x = vr.xMax() - cr.xMax();
  } else {
    o.x = vr.x - cr.x;  // smaller content sits at the left
  }
  if (cr.height > vr.height) {
    if (cr.y > vr.y) o.y = vr.y - cr.y;
    else if (cr.yMax() < vr.yMax()) o.y = vr.yMax() - cr.yMax();
  } else {
    o.y = vr.yMax() - cr.yMax();  // and at the top
  }
  return o;
}

Vec2 ScrollView::NormalizedOf(const Rect& cr, const Rect& vr) {
  Vec2 n{0, 1};
  if (cr.width > vr.width) n.x = (vr.x - cr.x) / (cr.width - vr.width);
  if (cr.height > vr.height) n.y = (vr.y - cr.y) / (cr.height - vr.height);
  return n;
}

bool ScrollView::ContentHoldsView() const {
  const UiRect* c = content.get();
  for (const Transform* t = &transform(); t; t = t->parent())
    if (&t->object() == &c->object()) return true;
  return false;
}

void ScrollView::Clamp() {
  if (!content.get() || !clamped) return;
  ClampBy(Overshoot());
}

bool ScrollView::ClampBy(Vec2 o) {
  UiRect* c = content.get();
  if (!horizontal) o.x = 0;
  if (!vertical) o.y = 0;
  if (o.x == 0 && o.y == 0) return false;
  float k = PixelsPerUnit(*c);
  c->SetAnchoredPosition(c->anchoredPosition() + o / k);
  if (o.x != 0) velocity_.x = 0;
  if (o.y != 0) velocity_.y = 0;
  return true;
}

void ScrollView::Notify() { NotifyAt(normalizedPosition()); }

void ScrollView::NotifyAt(Vec2 n) {
  if (n == lastNormalized_) return;
  lastNormalized_ = n;
  onValueChanged.Raise(n);
}

void ScrollView::DragBy(Vec2 screenDelta) {
  UiRect* c = content.get();
  if (!c || !isActiveAndEnabled()) return;
  if (!horizontal) screenDelta.x = 0;
  if (!vertical) screenDelta.y = 0;
  float k = PixelsPerUnit(*c);
  c->SetAnchoredPosition(c->anchoredPosition() + screenDelta / k);
  Clamp();
  Notify();
}

void ScrollView::OnBeginDrag(PointerEventData&) {
  if (!isActiveAndEnabled()) return;
  dragging_ = true;
  velocity_ = {};
  if (UiRect* c = content.get()) lastContent_ = c->anchoredPosition();
}

void ScrollView::OnDrag(PointerEventData& e) {
  if (dragging_) DragBy(e.delta);
}

void ScrollView::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollView::OnAfterUpdate() {
  UiRect* c = content.get();
  float dt = Time::unscaledDelta;
  if (!c || dt <= 0) return;
  Vec2 pos = c->anchoredPosition();
  if (dragging_) {
    // Smoothed speed of the finger, so a release keeps its last motion.
    Vec2 now = (pos - lastContent_) / dt;
    float w = dt * 10 > 1 ? 1 : dt * 10;
    velocity_ = velocity_ + (now - velocity_) * w;
  } else if (inertia && (velocity_.x != 0 || velocity_.y != 0)) {
    float decay = std::pow(decelerationRate, dt);
    velocity_ *= decay;
    if (std::fabs(velocity_.x) < 1) velocity_.x = 0;
    if (std::fabs(velocity_.y) < 1) velocity_.y = 0;
    if (!horizontal) velocity_.x = 0;
    if (!vertical) velocity_.y = 0;
    c->SetAnchoredPosition(pos + velocity_ * dt);
    Clamp();
    Notify();
  } else {
    velocity_ = {};
  }
  // A content that shrank (or was moved past its ends) while no finger holds
  // it comes back within the view, as at the end of a drag.
  // The rectangles are read once: a content held out on a fixed axis is
  // seen every frame, and each read climbs the whole canvas tree. The
  // view's stays valid when only its content moves.
  Rect cr, vr;
  if (!dragging_ && clamped && ReadRects(cr, vr)) {
    const Vec2 over = OvershootOf(cr, vr);
    if (over.x != 0 || over.y != 0) {
      if (ClampBy(over)) {
        cr = c->screenRect();
        if (ContentHoldsView()) vr = object().Get<UiRect>()->screenRect();
      }
      NotifyAt(NormalizedOf(cr, vr));
    }
  }
  lastContent_ = c->anchoredPosition();
}

}  // namespace platform
