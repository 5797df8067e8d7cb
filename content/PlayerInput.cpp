/*
 * Plays through the touch input instead of calling the game's buttons: objects are found by path,
 * turned into screen points and touched there. Taps and the stick use separate finger constants,
 * and the stick's touch stays down between calls until it is released. A true result says that the
 * touch was sent, not that the game acted on it.
 */
#include "PlayerInput.h"

#include <utility>
#include <vector>

#include "bot/BotLook.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiRect.h"

namespace content {

namespace {
platform::Vec2 Centre(const platform::Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

// IsOnTop's answers within one look (a player asks of a button first, then
// taps it): the screens stay as they are until the look ends.
struct OnTopSeen {
  // 0 stands for no look; IsOnTop then bypasses the list.
  uint64_t look = 0;
  std::vector<std::pair<const platform::SceneObject*, bool>> answers;
};
// One list shared by all callers of IsOnTop, kept for the length of the program.
OnTopSeen& Seen() {
  static OnTopSeen seen;
  return seen;
}

// Picks at the button's centre, the same point PressButton taps, so the answer fits the tap. A hit
// on the button's own label climbs to the button and gives true; a panel lying over it leads to
// another button or to none and gives false.
bool FindOnTop(platform::SceneObject& object) {
  if (!object.activeInHierarchy()) return false;
  auto* button = object.Get<platform::Button>();
  auto* rect = object.Get<platform::UiRect>();
  if (!button || !rect || !button->IsInteractable()) return false;
  platform::SceneObject* hit = platform::UiEvents::PickUi(Centre(rect->screenRect()));
  // The tap goes to the nearest button at or above what it hits.
  for (platform::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    if (auto* owner = t->object().Get<platform::Button>(); owner && owner->isActiveAndEnabled()) return owner == button;
  return false;
}
}  // namespace

// "A/B/C" looks for B/C under each root named A until one has it, as roots may share a name.
// Without a slash the object is found by its name. An inactive match gives null.
platform::SceneObject* PlayerInput::FindByPath(std::string_view path) {
  size_t slash = path.find('/');
  platform::SceneObject* found = nullptr;
  if (slash == std::string_view::npos) {
    found = platform::FindByName(path);
  } else {
    std::string_view rootName = path.substr(0, slash);
    for (platform::SceneObject* root : platform::RootObjects()) {
      if (root->name() != rootName) continue;
      if (platform::Transform* t = root->transform().Find(path.substr(slash + 1))) {
        found = &t->object();
        break;
      }
    }
  }
  return found && found->activeInHierarchy() ? found : nullptr;
}

bool PlayerInput::PressButton(std::string_view path) {
  platform::SceneObject* object = FindByPath(path);
  return object && PressButton(*object);
}

// Does not ask whether something covers the button; IsOnTop answers that.
bool PlayerInput::PressButton(platform::SceneObject& object) {
  if (!object.activeInHierarchy()) return false;
  auto* button = object.Get<platform::Button>();
  auto* rect = object.Get<platform::UiRect>();
  if (!button || !rect || !button->IsInteractable()) return false;
  TapScreenPoint(Centre(rect->screenRect()));
  return true;
}

bool PlayerInput::IsOnTop(platform::SceneObject& object) {
  const uint64_t look = BotLook::current();
  if (look == 0) return FindOnTop(object);
  OnTopSeen& seen = Seen();
  // A new look may show other screens, so the old answers are dropped before searching.
  if (seen.look != look) {
    seen.look = look;
    seen.answers.clear();
  }
  for (const auto& [o, onTop] : seen.answers)
    if (o == &object) return onTop;
  const bool onTop = FindOnTop(object);
  seen.answers.emplace_back(&object, onTop);
  return onTop;
}

bool PlayerInput::TapWorldPoint(platform::Vec3 world, const platform::Camera* camera) {
  if (!camera) camera = platform::Camera::main();
  if (!camera) return false;
  platform::Vec3 screen = camera->WorldToScreenPoint(world);
  // A point behind the camera would still project to some x and y. Written as a negation, the test
  // also turns away NaN.
  if (!(screen.z > 0)) return false;
  TapScreenPoint({screen.x, screen.y});
  return true;
}

void PlayerInput::TapScreenPoint(platform::Vec2 screen) {
  platform::Input::PressTouch(kTapFinger, screen);
  platform::Input::ReleaseTouch(kTapFinger);
}

// Takes two calls to steer: the first presses the centre and ignores the direction, later ones
// move the finger. The direction counts in whole stick sizes: with the centre at (200, 150) and a
// width of 100, (0.5, 0) moves to (250, 150), the edge. If the stick is not found, the finger is
// lifted.
bool PlayerInput::HoldStick(std::string_view path, platform::Vec2 direction) {
  platform::SceneObject* object = FindByPath(path);
  auto* rect = object ? object->Get<platform::UiRect>() : nullptr;
  if (!rect) {
    ReleaseStick();
    return false;
  }
  platform::Rect r = rect->screenRect();
  platform::Vec2 centre = Centre(r);
  // Also true when another stick is asked for; the old one is let go before the new press.
  if (!holding_ || stickPath_ != path) {
    ReleaseStick();
    // Down on the centre first, so the press lands on the stick itself.
    platform::Input::PressTouch(kStickFinger, centre);
    holding_ = true;
    stickPath_ = std::string(path);
    return true;
  }
  platform::Input::MoveTouch(kStickFinger, {centre.x + direction.x * r.width, centre.y + direction.y * r.height});
  return true;
}

// Does nothing when no stick is held, so it can be called at any time and no release is sent
// without a press.
void PlayerInput::ReleaseStick() {
  if (!holding_) return;
  platform::Input::ReleaseTouch(kStickFinger);
  holding_ = false;
  stickPath_.clear();
}

}  // namespace content
