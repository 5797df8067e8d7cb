#pragma once
// Base of RowLayout, ColumnLayout and GridLayout: places the active child
// rectangles (in child order) from the top-left corner inside the padding.
// Children get top-left anchors; a layout places them whenever its settings
// change, when Rebuild() is called, and after each frame's update when its
// children have changed. With fitContent the layout also sizes its own
// rectangle to hold the children (a scroll view's content).
#include <cstdint>
#include <vector>

#include "platform/base/Vec2.h"
#include "platform/core/Component.h"

namespace platform {

class UiRect;

struct UiPadding {
  float left = 0, right = 0, top = 0, bottom = 0;
  constexpr bool operator==(const UiPadding&) const = default;
};

class UiLayout : public Component {
 public:
  UiPadding padding() const { return padding_; }
  void SetPadding(UiPadding p) { padding_ = p; Rebuild(); }
  bool fitContent() const { return fitContent_; }
  void SetFitContent(bool on) { fitContent_ = on; Rebuild(); }

  void Rebuild();
  void OnStart() override { Rebuild(); }
  void OnAfterUpdate() override;

 protected:
  // Places the children; returns the size the content needs.
  virtual Vec2 Place(const std::vector<UiRect*>& children) = 0;
  // Puts a child's top-left corner at (x, y) below the parent's top-left.
  static void PlaceAt(UiRect& child, float x, float y);
  std::vector<UiRect*> Children() const;

 private:
  uint64_t Signature() const;
  UiPadding padding_;
  bool fitContent_ = false;
  uint64_t lastSignature_ = 0;
};

}  // namespace platform
