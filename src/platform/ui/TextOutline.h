#pragma once
// An outline drawn around a UI text: its colour and offset. Nothing is
// drawn; the state is what a player would see.
#include "platform/base/Color.h"
#include "platform/base/IColorTarget.h"
#include "platform/base/Vec2.h"
#include "platform/core/Component.h"

namespace platform {

class TextOutline : public Component, public IColorTarget {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};

  Color color() const override { return effectColor; }
  void SetColor(Color c) override { effectColor = c; }
};

}  // namespace platform
