/*
 * Checks the safe area at each update and, when it differs from the last one applied, turns its
 * pixels into anchor fractions on the object's UiRect. A simulated device replaces the area the
 * app reports.
 */
#include "platform/ui/SafeArea.h"

#include "platform/core/App.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace platform {

Rect SafeArea::CurrentSafeArea() const {
  const float w = static_cast<float>(App::screenWidth), h = static_cast<float>(App::screenHeight);
  // Insets of the simulated screens, in shares of the screen.
  switch (Sim) {
    case SimDevice::NotchLeft: return {w * 0.05f, h * 0.04f, w * 0.95f, h * 0.96f};
    case SimDevice::NotchRight: return {0, h * 0.04f, w * 0.95f, h * 0.96f};
    case SimDevice::TallScreen: return {w * 0.04f, 0, w * 0.92f, h};
    case SimDevice::None: break;
  }
  return App::safeArea;
}

void SafeArea::OnUpdate() {
  const Rect now = CurrentSafeArea();
  if (!appliedOnce_ || !(now == applied_)) Refresh();
}

void SafeArea::Refresh() {
  applied_ = CurrentSafeArea();
  appliedOnce_ = true;
  auto* rect = object().Get<UiRect>();
  if (!rect || App::screenWidth <= 0 || App::screenHeight <= 0) return;
  const float w = static_cast<float>(App::screenWidth), h = static_cast<float>(App::screenHeight);
  // NotchLeft on a 1000 x 500 screen gives {50, 20, 950, 480}, so the anchors run from (0.05,
  // 0.04) to (1, 1).
  rect->SetAnchors({applied_.x / w, applied_.y / h}, {(applied_.x + applied_.width) / w, (applied_.y + applied_.height) / h});
  rect->SetSizeDelta({});
}

}  // namespace platform
