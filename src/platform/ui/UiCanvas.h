#pragma once
// The root of a UI tree. Screen-space canvases fill the screen (through their
// UiScaler) and are ordered by sortOrder, higher on top; a world-space canvas
// sits in the world through its object's Transform and takes no pointer
// events. A canvas under another canvas keeps the parent's geometry but has
// its own sort order.
#include <cstdint>
#include <string>

#include "platform/base/Vec2.h"
#include "platform/core/Component.h"

namespace platform {

class SceneObject;
class Transform;

enum class CanvasMode : uint8_t { ScreenSpace, WorldSpace };

class UiCanvas : public Component {
 public:
  // A canvas object with UiRect, UiCanvas and a UiScaler on the 1334 x 750 frame.
  static UiCanvas& Create(std::string name, int32_t sortOrder = 0, Transform* parent = nullptr);

  void OnCreate() override;

  int32_t sortOrder() const { return sortOrder_; }
  void SetSortOrder(int32_t order) { sortOrder_ = order; }
  CanvasMode mode() const { return mode_; }
  void SetMode(CanvasMode m) { mode_ = m; }
  // Canvas units -> screen pixels (from the UiScaler; 1 without one).
  float scaleFactor() const;
  // The root canvas's size in canvas units (screen size / scale factor).
  Vec2 canvasSize() const;
  // True when no canvas is above this one.
  bool isRoot() const;
  UiCanvas& rootCanvas();

 private:
  int32_t sortOrder_ = 0;
  CanvasMode mode_ = CanvasMode::ScreenSpace;
};

}  // namespace platform
