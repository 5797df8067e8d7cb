/*
 * Builds canvas objects and finds the root above a nested canvas, whose scaler sets the scale for
 * the whole tree.
 */
#include "platform/ui/UiCanvas.h"

#include "platform/core/App.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScaler.h"

namespace platform {

UiCanvas& UiCanvas::Create(std::string name, int32_t sortOrder, Transform* parent) {
  SceneObject& o = SceneObject::Create(std::move(name), parent);
  o.Add<UiRect>();
  o.Add<UiScaler>();
  UiCanvas& c = o.Add<UiCanvas>();
  c.sortOrder_ = sortOrder;
  return c;
}

// Each canvas asks for this, but Install does its work only once.
void UiCanvas::OnCreate() { UiEvents::Install(); }

float UiCanvas::scaleFactor() const {
  const UiCanvas& root = const_cast<UiCanvas*>(this)->rootCanvas();
  auto* s = root.object().Get<UiScaler>();
  return s ? s->ScaleFactor() : 1.0f;
}

Vec2 UiCanvas::canvasSize() const {
  float k = scaleFactor();
  if (k <= 0) k = 1;
  // A 1334 x 750 screen at scale 2 measures 667 x 375 canvas units.
  return {float(App::screenWidth) / k, float(App::screenHeight) / k};
}

bool UiCanvas::isRoot() const {
  Transform* p = transform().parent();
  // The search starts at the parent, so this canvas does not find itself.
  return !p || !p->object().GetInParent<UiCanvas>(true);
}

// A canvas that is not a root has a parent with a canvas at or above it, so each step up finds
// one.
UiCanvas& UiCanvas::rootCanvas() {
  UiCanvas* c = this;
  while (!c->isRoot()) c = c->transform().parent()->object().GetInParent<UiCanvas>(true);
  return *c;
}

}  // namespace platform
