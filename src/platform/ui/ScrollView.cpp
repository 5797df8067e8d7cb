#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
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
  UiRect* c = content.get();
  UiRect* v = object().Get<UiRect>();
  if (!c || !v) return {};
  Rect cr = c->screenRect(), vr = v->screenRect();
  Vec2 n{0, 1};
  if (cr.width > vr.width) n.x = (vr.x - cr.x) / (cr.width - vr.width);
  if (cr.height > vr.height) n.y = (vr.y - cr.y) / (cr.height - vr.height);
  return n;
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
  UiRect* c = content.get();
  UiRect* v = object().Get<UiRect>();
  if (!c || !v) return {};
  Rect cr = c->screenRect(), vr = v->screenRect();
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

void ScrollView::Clamp() {
  UiRect* c = content.get();
  if (!c || !clamped) return;
  Vec2 o = Overshoot();
  if (!horizontal) o.x = 0;
  if (!vertical) o.y = 0;
  if (o.x == 0 && o.y == 0) return;
  float k = PixelsPerUnit(*c);
  c->SetAnchoredPosition(c->anchoredPosition() + o / k);
  if (o.x != 0) velocity_.x = 0;
  if (o.y != 0) velocity_.y = 0;
}

void ScrollView::Notify() {
  Vec2 n = normalizedPosition();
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
  if (!dragging_ && clamped) {
    const Vec2 over = Overshoot();
    if (over.x != 0 || over.y != 0) {
      Clamp();
      Notify();
    }
  }
  lastContent_ = c->anchoredPosition();
}

}  // namespace platform
