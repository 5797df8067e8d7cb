#pragma once
// Small helpers for building UI stand-ins: an object with a rectangle under
// a parent, placed by its anchored position and size.
#include <string>

#include "platform/base/Vec2.h"
#include "platform/core/Assets.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace content {

// A city screen's panel: as wide as the stand-in screens are drawn, as high
// as the city canvas is laid out for (a screen 1137 pixels high), so what
// sits at a panel's edges stays on the screen.
inline constexpr platform::Vec2 kScreenPanel{720, 1137};

// A screen's root: a rectangle stretched over the parent it is placed under,
// as a UI template's root is, so the screen's rectangles hang from the
// canvas (placed from its centre, scaled with it). A root that has a
// rectangle keeps it.
inline platform::SceneObject& StretchedRoot(platform::SceneObject& root) {
  if (!root.Get<platform::UiRect>()) root.Add<platform::UiRect>().SetStretch();
  return root;
}

// A full-screen layer (a catcher, a dimming, a cover): stretched over its
// parent, which hangs stretched from the canvas, so it covers the whole
// screen whatever its width, not only the panel the screens are drawn in.
inline platform::SceneObject& FullScreen(platform::SceneObject& layer) {
  if (auto* rect = layer.Get<platform::UiRect>())
    rect->SetStretch();
  else
    layer.Add<platform::UiRect>().SetStretch();
  return layer;
}

// Registers a screen template whose root is stretched before `build` fills it.
template <typename Build>
void RegisterScreenTemplate(const std::string& path, Build build) {
  platform::Assets::RegisterTemplate(path, [build](platform::SceneObject& root) { build(StretchedRoot(root)); });
}

inline platform::SceneObject& UiObject(std::string name, platform::SceneObject& parent, platform::Vec2 position,
                                       platform::Vec2 size) {
  platform::SceneObject& o = platform::SceneObject::Create(std::move(name), &parent);
  auto& rect = o.Add<platform::UiRect>();
  rect.SetAnchoredPosition(position);
  rect.SetSize(size);
  return o;
}

inline platform::Label& UiLabel(std::string name, platform::SceneObject& parent, platform::Vec2 position,
                                platform::Vec2 size, std::string text, int fontSize = 24) {
  auto& label = UiObject(std::move(name), parent, position, size).Add<platform::Label>();
  label.SetText(std::move(text));
  label.fontSize = fontSize;
  label.alignment = platform::TextAlign::MiddleCenter;
  label.pointerTarget = false;
  return label;
}

// A button under the parent whose click calls fn(owner) while the owner
// lives (a copy of the template binds to the copied owner).
template <typename T, typename Fn>
platform::SceneObject& ButtonOf(std::string name, platform::SceneObject& parent, T& owner, Fn fn) {
  platform::SceneObject& o = UiObject(std::move(name), parent, {0, 0}, {120, 60});
  platform::Ref<T> ref(owner);
  o.Add<platform::Button>().onClick.Subscribe(o, [ref, fn] {
    if (ref) fn(*ref);
  });
  return o;
}

// A button at a place under the parent, with a picture so that a tap on it
// lands on the button.
template <typename T, typename Fn>
platform::SceneObject& TappableButton(std::string name, platform::SceneObject& parent, T& owner, Fn fn,
                                      platform::Vec2 position) {
  platform::SceneObject& o = ButtonOf(std::move(name), parent, owner, fn);
  o.Get<platform::UiRect>()->SetAnchoredPosition(position);
  o.Add<platform::Image>();
  return o;
}

// An empty text and an image under the parent, as screen fields hold them.
inline platform::Ref<platform::Label> Text(std::string name, platform::SceneObject& parent) {
  return platform::Ref<platform::Label>(UiLabel(std::move(name), parent, {0, 0}, {200, 40}, ""));
}
inline platform::Ref<platform::Image> Picture(std::string name, platform::SceneObject& parent) {
  return platform::Ref<platform::Image>(UiObject(std::move(name), parent, {0, 0}, {80, 80}).Add<platform::Image>());
}

}  // namespace content
