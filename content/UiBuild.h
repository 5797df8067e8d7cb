#pragma once
// Small helpers for building UI stand-ins: an object with a rectangle under
// a parent, placed by its anchored position and size.
#include <string>

#include "platform/base/Vec2.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace content {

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

}  // namespace content
