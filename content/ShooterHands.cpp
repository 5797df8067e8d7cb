#include "ShooterHands.h"

#include <algorithm>

#include "bot/BotHands.h"
#include "platform/core/Time.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiRect.h"

namespace content {

namespace {
constexpr double kTapSettle = 0.1;  // the tap's finger is up and gone by then
platform::Vec2 Centre(const platform::Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }
}  // namespace

void ShooterHands::Pressed(int32_t finger) {
  Lifted(finger);
  order_.push_back(finger);
}

void ShooterHands::Lifted(int32_t finger) { std::erase(order_, finger); }

bool ShooterHands::Tap(platform::SceneObject* button) {
  // One tap at a time: its finger is down one frame and up the next.
  if (platform::Time::unscaledNowPrecise - tappedAt_ < kTapSettle) return false;
  if (!button || !PlayerInput::IsOnTop(*button) || !PlayerInput::PressButton(*button)) return false;
  tappedAt_ = platform::Time::unscaledNowPrecise;
  return true;
}

bool ShooterHands::Type(platform::TextInput& field, std::string_view text) { return BotHands::Type(field, text); }

bool ShooterHands::Hold(platform::SceneObject* button) {
  if (!button || !button->activeInHierarchy()) {
    ReleaseHold();
    return false;
  }
  if (holdDown_ && holdOn_.get() == button) return true;
  ReleaseHold();
  auto* rect = button->Get<platform::UiRect>();
  if (!rect) return false;
  const platform::Vec2 at = Centre(rect->screenRect());
  // Only a button the finger would land on.
  platform::SceneObject* hit = platform::UiEvents::PickUi(at);
  bool mine = false;
  for (platform::Transform* t = hit ? &hit->transform() : nullptr; t && !mine; t = t->parent()) mine = &t->object() == button;
  if (!mine) return false;
  platform::Input::PressTouch(kHoldFinger, at);
  holdDown_ = true;
  holdOn_ = *button;
  Pressed(kHoldFinger);
  return true;
}

void ShooterHands::ReleaseHold() {
  if (!holdDown_) return;
  platform::Input::ReleaseTouch(kHoldFinger);
  holdDown_ = false;
  holdOn_ = nullptr;
  Lifted(kHoldFinger);
}

bool ShooterHands::Stick(std::string_view path, platform::Vec2 direction) {
  const bool was = input_.holdingStick();
  const bool on = input_.HoldStick(path, direction);
  if (!was && input_.holdingStick()) Pressed(PlayerInput::kStickFinger);
  if (was && !input_.holdingStick()) Lifted(PlayerInput::kStickFinger);
  return on;
}

void ShooterHands::ReleaseStick() {
  if (!input_.holdingStick()) return;
  input_.ReleaseStick();
  Lifted(PlayerInput::kStickFinger);
}

bool ShooterHands::PadSpot(platform::SceneObject& pad, platform::Vec2& at) {
  auto* rect = pad.Get<platform::UiRect>();
  if (!rect) return false;
  const platform::Rect r = rect->screenRect();
  // The middle of the pad first, then spots around it.
  static constexpr float kSpots[][2] = {{0.55f, 0.55f}, {0.55f, 0.75f}, {0.75f, 0.55f}, {0.35f, 0.55f}, {0.55f, 0.35f},
                                        {0.75f, 0.75f}, {0.35f, 0.75f}, {0.75f, 0.35f}, {0.35f, 0.35f}};
  for (const auto& s : kSpots) {
    const platform::Vec2 p{r.x + r.width * s[0], r.y + r.height * s[1]};
    if (platform::UiEvents::PickUi(p) == &pad) {
      at = p;
      return true;
    }
  }
  return false;
}

bool ShooterHands::Drag(platform::SceneObject* pad, platform::Vec2 pixels) {
  if (!pad || !pad->activeInHierarchy()) {
    ReleasePad();
    return false;
  }
  auto* rect = pad->Get<platform::UiRect>();
  if (!rect) return false;
  if (padDown_) {
    // A finger before the pad's went up: the pad would follow another one.
    const auto it = std::find(order_.begin(), order_.end(), kPadFinger);
    if (static_cast<size_t>(it - order_.begin()) != padIndex_) {
      ReleasePad();
      return true;
    }
  }
  if (!padDown_) {
    if (platform::Time::unscaledNowPrecise - tappedAt_ < kTapSettle) return true;
    // The pad follows the later of the first two touches on the right: its
    // finger goes down first or second, so a held button before it lets go
    // when two fingers are down already.
    if (order_.size() >= 2) ReleaseHold();
    if (order_.size() >= 2) return true;
    platform::Vec2 at;
    if (!PadSpot(*pad, at)) return false;
    platform::Input::PressTouch(kPadFinger, at);
    padDown_ = true;
    padAt_ = at;
    Pressed(kPadFinger);
    padIndex_ = order_.size() - 1;
    return true;
  }
  const platform::Vec2 step{std::clamp(pixels.x, -kPadStep, kPadStep), std::clamp(pixels.y, -kPadStep, kPadStep)};
  const platform::Vec2 next{padAt_.x + step.x, padAt_.y + step.y};
  const platform::Rect r = rect->screenRect();
  const float mx = r.width * 0.08f, my = r.height * 0.08f;
  if (next.x < r.x + mx || next.x > r.x + r.width - mx || next.y < r.y + my || next.y > r.y + r.height - my) {
    // Near the edge the thumb lifts and starts over.
    ReleasePad();
    return true;
  }
  if (step.x != 0 || step.y != 0) platform::Input::MoveTouch(kPadFinger, next);
  padAt_ = next;
  return true;
}

void ShooterHands::ReleasePad() {
  if (!padDown_) return;
  platform::Input::ReleaseTouch(kPadFinger);
  padDown_ = false;
  Lifted(kPadFinger);
}

void ShooterHands::ReleaseAll() {
  ReleaseHold();
  ReleaseStick();
  ReleasePad();
}

}  // namespace content
