/*
 * Turns a bot's moves into touches, letting one gesture run at a time. Taps are sent at once and
 * stamp lastTap_; holds and swipes press kHoldFinger and leave the rest to Update, which moves or
 * lifts it over later frames. ready() ties them together: it refuses a new gesture until the gap
 * has passed and the finger is up. Type stands apart, working on the field directly without a
 * finger.
 */
#include "BotHands.h"

#include <algorithm>

#include "BotLook.h"
#include "PlayerInput.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiRect.h"

namespace content {

namespace {
float Now() { return platform::Time::unscaledNow; }
}  // namespace

void BotHands::Update() {
  // Negative means no hold, so the lift happens once. A hold of 0 seconds still lasts until the
  // next Update.
  if (holdUntil_ >= 0 && Now() >= holdUntil_) {
    platform::Input::ReleaseTouch(kHoldFinger);
    holdUntil_ = -1;
  }
  if (!swipeDown_) return;
  // Reached one Update after the last move, so the finger rests at its end point for a frame
  // before it lifts. Stamping lastTap_ here makes the next tap wait the full gap from the end of
  // the drag.
  if (swipeLeft_.x == 0 && swipeLeft_.y == 0) {
    swipeDown_ = false;
    lastTap_ = Now();
    // A swipe that ends in a hold keeps the finger where it got to.
    if (swipeHold_ > 0)
      holdUntil_ = Now() + swipeHold_;
    else
      platform::Input::ReleaseTouch(kHoldFinger);
    swipeHold_ = 0;
    return;
  }
  // Each axis is clamped by itself: a drag of (100, -30) moves (40, -30), (40, 0), (20, 0), and
  // the fourth Update ends it. The last step on an axis is exactly what is left, so swipeLeft_
  // reaches a true zero and the comparison above can be exact.
  const platform::Vec2 step{std::clamp(swipeLeft_.x, -kSwipeStep, kSwipeStep),
                            std::clamp(swipeLeft_.y, -kSwipeStep, kSwipeStep)};
  swipeAt_ = swipeAt_ + step;
  swipeLeft_ = swipeLeft_ - step;
  platform::Input::MoveTouch(kHoldFinger, swipeAt_);
}

// lastTap_ starts at -100, so the first tap need not wait for the gap.
bool BotHands::ready() const { return Now() - lastTap_ >= kTapGap && holdUntil_ < 0 && !swiping(); }

bool BotHands::CanTap(platform::SceneObject* button) { return button && PlayerInput::IsOnTop(*button); }

// PressButton comes last in the test because it sends the press; a refusal before it costs
// nothing, and the caller can try again next frame.
bool BotHands::Tap(platform::SceneObject* button) {
  if (!ready() || !CanTap(button) || !PlayerInput::PressButton(*button)) return false;
  lastTap_ = Now();
  ++taps_;
  return true;
}

// `at` is written only on success.
bool BotHands::ShownPoint(platform::SceneObject* button, platform::Vec2& at) {
  if (!button || !button->activeInHierarchy()) return false;
  auto* own = button->Get<platform::Button>();
  auto* rect = button->Get<platform::UiRect>();
  if (!own || !rect || !own->IsInteractable()) return false;
  const platform::Rect r = rect->screenRect();
  // The tap goes to the nearest button at or above what the point picks.
  const auto reaches = [own](platform::Vec2 p) {
    platform::SceneObject* hit = platform::UiEvents::PickUi(p);
    // The first enabled button on the way up decides: a point on another button nested inside this
    // one counts as that button's, while a point on a plain label inside this one still reaches
    // it.
    for (platform::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
      if (auto* b = t->object().Get<platform::Button>(); b && b->isActiveAndEnabled()) return b == own;
    return false;
  };
  constexpr int kGrid = 9;
  const platform::Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  if (reaches(centre)) {
    at = centre;
    return true;
  }
  for (int row = 0; row < kGrid; ++row)
    for (int col = 0; col < kGrid; ++col) {
      // Samples cell centres, never the edges: on a button 90 wide, columns 0 to 8 fall at 5, 15
      // and so on to 85.
      const platform::Vec2 p{r.x + r.width * (col + 0.5f) / kGrid, r.y + r.height * (row + 0.5f) / kGrid};
      if (reaches(p)) {
        at = p;
        return true;
      }
    }
  return false;
}

bool BotHands::TapShown(platform::SceneObject* button) {
  platform::Vec2 at;
  if (!ready() || !ShownPoint(button, at)) return false;
  PlayerInput::TapScreenPoint(at);
  lastTap_ = Now();
  ++taps_;
  return true;
}

bool BotHands::TapAlong(platform::SceneObject* bar, float fraction) {
  if (!ready() || !bar || !bar->activeInHierarchy()) return false;
  auto* rect = bar->Get<platform::UiRect>();
  if (!rect) return false;
  const platform::Rect r = rect->screenRect();
  // A fraction outside 0 to 1 lands on the nearer end: 1.5 taps where 1 would.
  const platform::Vec2 at{r.x + r.width * std::clamp(fraction, 0.0f, 1.0f), r.y + r.height * 0.5f};
  // The point must pick the bar or something inside it.
  platform::SceneObject* hit = platform::UiEvents::PickUi(at);
  bool reaches = false;
  for (platform::Transform* t = hit ? &hit->transform() : nullptr; t && !reaches; t = t->parent())
    reaches = &t->object() == bar;
  if (!reaches) return false;
  PlayerInput::TapScreenPoint(at);
  lastTap_ = Now();
  ++taps_;
  return true;
}

bool BotHands::TapPath(std::string_view path) { return Tap(PlayerInput::FindByPath(path)); }

bool BotHands::TapWorld(platform::Vec3 point, const platform::Camera* camera) {
  if (!ready() || !PlayerInput::TapWorldPoint(point, camera)) return false;
  lastTap_ = Now();
  ++taps_;
  return true;
}

// Walks up from what the point picks, so a hit on any descendant of `object` counts as the object.
bool BotHands::Picks(platform::Vec2 at, const platform::SceneObject& object) {
  platform::SceneObject* hit = platform::UiEvents::Pick(at);
  for (platform::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    if (&t->object() == &object) return true;
  return false;
}

bool BotHands::TapPicked(platform::Vec2 at, const platform::SceneObject& object) {
  if (!ready() || !Picks(at, object)) return false;
  PlayerInput::TapScreenPoint(at);
  lastTap_ = Now();
  ++taps_;
  return true;
}

bool BotHands::Hold(platform::SceneObject* button, float seconds) {
  if (!ready() || !CanTap(button)) return false;
  auto* rect = button->Get<platform::UiRect>();
  const platform::Rect r = rect->screenRect();
  platform::Input::PressTouch(kHoldFinger, {r.x + r.width * 0.5f, r.y + r.height * 0.5f});
  // Keeps ready() false until Update lifts the finger. The gap runs from the press, so after a
  // hold longer than kTapGap the next tap may follow at once.
  holdUntil_ = Now() + seconds;
  lastTap_ = Now();
  ++taps_;
  return true;
}

bool BotHands::Swipe(platform::SceneObject* view, platform::Vec2 pixels) {
  if (!ready() || !view || !view->activeInHierarchy()) return false;
  auto* rect = view->Get<platform::UiRect>();
  if (!rect) return false;
  const platform::Rect r = rect->screenRect();
  // The finger goes down where the view shows: a button laid over its
  // middle would take the press, and the drag with it.
  const auto inView = [view](platform::Vec2 p) {
    platform::SceneObject* hit = platform::UiEvents::Pick(p);
    for (platform::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
      if (&t->object() == view) return true;
    return false;
  };
  platform::Vec2 at{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  constexpr int kGrid = 5;
  // The break leaves only the inner loop; testing `at` again in the row condition is what ends the
  // outer one.
  for (int row = 0; row < kGrid && !inView(at); ++row)
    for (int col = 0; col < kGrid; ++col) {
      const platform::Vec2 p{r.x + r.width * (col + 0.5f) / kGrid, r.y + r.height * (row + 0.5f) / kGrid};
      if (inView(p)) {
        at = p;
        break;
      }
    }
  return SwipeFrom(at, pixels);
}

// Only presses here; the first move comes with the next Update. swipeDown_ keeps even a drag of
// zero pixels alive until Update has lifted the finger. Swipes do not count in taps_.
bool BotHands::SwipeFrom(platform::Vec2 at, platform::Vec2 pixels, float hold) {
  if (!ready()) return false;
  swipeHold_ = hold;
  swipeAt_ = at;
  swipeLeft_ = pixels;
  swipeDown_ = true;
  platform::Input::PressTouch(kHoldFinger, swipeAt_);
  return true;
}

// Needs no ready() and leaves lastTap_ alone, so a tap can follow without a gap.
bool BotHands::Type(platform::TextInput& field, std::string_view text) {
  if (!field.object().activeInHierarchy() || !field.interactable) return false;
  field.Focus();
  // The keyboard clears the field, then types the whole text at once.
  field.SetText("");
  field.Type(std::string(text));
  field.EndEdit();
  // The field and whatever listens to it changed now, not in a later frame.
  BotLook::Changed();
  return true;
}

}  // namespace content
