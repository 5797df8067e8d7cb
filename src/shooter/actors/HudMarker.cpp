/*
 * Projects a world point through the player's camera, then rescales the pixel position from the
 * real screen to the marker frame, whose origin is the screen centre.
 */
#include "shooter/actors/HudMarker.h"

#include "platform/core/App.h"
#include "platform/render/Camera.h"
#include "shooter/run/PlayerController.h"

namespace game {

platform::Vec3 HudMarker::Position(platform::Vec3 world) {
  auto* player = PlayerController::GetInstance().get();
  auto* cam = player ? player->MainCamera.get() : nullptr;
  if (!cam) return kParked;
  const platform::Transform& ct = cam->transform();
  // A point exactly beside the camera (dot product 0) is parked too.
  if (platform::Vec3::Dot(ct.forward(), world - ct.position()) <= 0) return kParked;
  platform::Vec3 s = cam->WorldToScreenPoint(world);
  // On a screen 1000 pixels wide, s.x = 750 gives 0.75 * 1334 - 667 = 333.5.
  return {s.x / static_cast<float>(platform::App::screenWidth) * 1334.0f - 667.0f,
          s.y / static_cast<float>(platform::App::screenHeight) * 750.0f - 375.0f, 0};
}

}  // namespace game
