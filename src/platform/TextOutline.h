#pragma once
// An outline drawn around a UI text: its colour and offset. Nothing is
// drawn; the state is what a player would see.
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/IColorTarget.h"
#include "platform/Vec2.h"

namespace platform {

class TextOutline : public Component, public IColorTarget {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};

  Color color() const override { return effectColor; }
  void SetColor(Color c) override { effectColor = c; }
};

}  // namespace platform
