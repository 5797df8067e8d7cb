/*
 * Turns a direction to a point into the finger drag, in pixels, that brings the player's sight
 * onto it. The yaw and pitch errors are measured in degrees, then divided by the degrees one pixel
 * of drag turns. Nothing is stored between calls, so a caller closes the rest of the error by
 * asking again with the player's new pose.
 */
#include "ShooterSight.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Math.h"
#include "platform/core/App.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "rules/StaticHelper.h"
#include "shooter/run/PlayerController.h"

namespace content {

namespace {
constexpr float kGain = 0.95f;  // of the error each frame: the sight settles without swinging past

// Folds an angle into (-180, 180] so turns take the short way round: 190 becomes -170, and -180
// becomes 180. One correction is enough because fmod leaves less than a full turn.
float Signed(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return a;
}
}  // namespace

float ShooterSight::DegreesPerPixel(const game::PlayerController& p) {
  // As the player turns its sight by a drag: 200 degrees a screen width,
  // times the field of view's factor and the sensitivity setting.
  const float fov = p.MainCamera.get() ? p.MainCamera->fieldOfView : 60.0f;
  // Exact compares: at any view other than 30 or 60 the factor is 1 and scentivity plays no part.
  const float factor = fov == 30.0f ? p.scentivity * 0.9f : fov == 60.0f ? p.scentivity * 1.5f : 1.0f;
  const float w = static_cast<float>(std::max(1, platform::App::screenWidth));
  return 200.0f / w * factor * (game::StaticHelper::MouseSensitivity() + 0.5f);
}

platform::Vec2 ShooterSight::DragToward(const game::PlayerController& p, platform::Vec3 point, bool level) {
  const platform::SceneObject* eye = p.TheCam.get() ? p.TheCam.get() : &p.object();
  const platform::SceneObject* turn = p.RotateBody.get() ? p.RotateBody.get() : &p.object();
  platform::Vec3 to = point - eye->transform().position();
  float yawErr = 0, pitchErr = 0;
  if (!p.GetIsDrivingHeli() && turn->transform().parent()) {
    // In the turning node's parent frame, where the drag sets its angles.
    to = turn->transform().parent()->InverseTransformDirection(to);
    const float flat = std::sqrt(to.x * to.x + to.z * to.z);
    // A point straight above or below has no heading, so no drag is given.
    if (flat < 1e-3f) return {};
    const platform::Vec3 e = turn->transform().localEulerAngles();
    yawErr = Signed(platform::Math::Atan2(to.x, to.z) * platform::Math::Rad2Deg - e.y);
    const float pitchWanted = level ? 0.0f : -platform::Math::Atan2(to.y, flat) * platform::Math::Rad2Deg;
    // Folding matters when the angle reads 350 for 10 degrees up: wanted -5 gives -355, hence 5.
    pitchErr = Signed(pitchWanted - e.x);
  } else {
    const platform::Vec3 ahead = eye->transform().forward();
    const float flat = std::sqrt(to.x * to.x + to.z * to.z);
    if (flat < 1e-3f) return {};
    yawErr = Signed(platform::Math::Atan2(to.x, to.z) * platform::Math::Rad2Deg -
                    platform::Math::Atan2(ahead.x, ahead.z) * platform::Math::Rad2Deg);
    // Rounding can push ahead.y just past 1, where asin would give NaN.
    const float pitchNow = -std::asin(std::clamp(ahead.y, -1.0f, 1.0f)) * platform::Math::Rad2Deg;
    const float pitchWanted = level ? 0.0f : -platform::Math::Atan2(to.y, flat) * platform::Math::Rad2Deg;
    pitchErr = pitchWanted - pitchNow;
  }
  const float perPixel = DegreesPerPixel(p);
  // A full-height drag pitches as far as a full-width one yaws: at 1920x1080 the vertical pixels
  // are scaled by 0.5625.
  const float aspect = static_cast<float>(std::max(1, platform::App::screenHeight)) /
                       static_cast<float>(std::max(1, platform::App::screenWidth));
  // A drag up lowers the pitch (which counts downwards).
  return {kGain * yawErr / perPixel, -kGain * pitchErr / perPixel * aspect};
}

// Radians from the sight's heading to d, height ignored; with the sight along +z, a d along +x
// gives about 1.57.
float ShooterSight::Heading(const game::PlayerController& p, platform::Vec3 d) {
  const platform::SceneObject* eye = p.TheCam.get() ? p.TheCam.get() : &p.object();
  const platform::Vec3 ahead = eye->transform().forward();
  return Signed(platform::Math::Atan2(d.x, d.z) * platform::Math::Rad2Deg -
                platform::Math::Atan2(ahead.x, ahead.z) * platform::Math::Rad2Deg) *
         platform::Math::Deg2Rad;
}

}  // namespace content
