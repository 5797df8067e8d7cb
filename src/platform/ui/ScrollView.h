#pragma once
// A scrolled view over a content rectangle (a child of the view). Dragging
// moves the content on the enabled axes, clamped so the content covers the
// view (content smaller than the view stays at the top-left), also when the
// content changes size while no finger holds it. After a drag
// the content keeps moving with inertia: the velocity (canvas units per
// second) decays by decelerationRate per second of real time. The
// normalised position is 0..1 per axis (x from the left, y from the bottom:
// 1 is the top).
#include "platform/base/Rect.h"
#include "platform/base/Vec2.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class UiRect;

class ScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<UiRect> content;
  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  bool clamped = true;
  float decelerationRate = 0.135f;
  Event<Vec2> onValueChanged;

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 n);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

  // Moves the content by a screen-pixel delta, as a finger would.
  void DragBy(Vec2 screenDelta);

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnAfterUpdate() override;

 private:
  // Content pixels outside the clamp range, per axis (0 when inside).
  Vec2 Overshoot() const;
  static Vec2 OvershootOf(const Rect& content, const Rect& view);
  static Vec2 NormalizedOf(const Rect& content, const Rect& view);
  // The content's and the view's screen rectangles; false without either.
  bool ReadRects(Rect& content, Rect& view) const;
  // True when the content is the view or holds it, so moving it moves the view.
  bool ContentHoldsView() const;
  void Clamp();
  // Moves the content back by an overshoot on the enabled axes; true if it moved.
  bool ClampBy(Vec2 overshoot);
  void Notify();
  void NotifyAt(Vec2 normalized);
  Vec2 velocity_{};
  Vec2 lastContent_{};
  Vec2 lastNormalized_{-1, -1};
  bool dragging_ = false;
};

}  // namespace platform
