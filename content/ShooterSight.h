#pragma once
// What the shooter players read of the player's sight, read-only: the drag on
// the view pad that turns the sight toward a point, and where a point lies
// from the view's heading (for the stick).
#include "platform/base/Vec2.h"
#include "platform/base/Vec3.h"

namespace game {
class PlayerController;
}

namespace content {

class ShooterSight {
 public:
  // The pad drag, in pixels (x right, y up), that turns the sight most of the
  // way onto `point` this frame (level: the sight kept level instead). The
  // sight turns its own node's yaw and pitch by the drag (the helicopter's
  // turn goes by the world's axes), so the error is measured in the frame of
  // that node's parent: a tipped body does not make the sight swing.
  static platform::Vec2 DragToward(const game::PlayerController& p, platform::Vec3 point, bool level);
  // The turn, in radians, from the view's heading to the flat direction `d`
  // (positive to the right).
  static float Heading(const game::PlayerController& p, platform::Vec3 d);
  // Degrees the sight turns per pixel of drag across the screen.
  static float DegreesPerPixel(const game::PlayerController& p);
};

}  // namespace content
