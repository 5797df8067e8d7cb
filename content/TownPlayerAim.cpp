// The town player's sight on an enemy vehicle. A car is hit where it stands;
// a helicopter's body, and the box its shots must meet, fly high over the
// vehicle's origin: the sight at its origin passes under it and never finds
// it, so the gunner's fire button is never held.
#include "TownPlayer.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "shooter/actors/VehicleScript.h"

namespace content {

platform::Vec3 TownPlayer::VehicleMark(const game::VehicleScript& vehicle) {
  const platform::Vec3 origin = vehicle.transform().position();
  const platform::BoxCollider* box = vehicle.theCollider.get();
  if (!box) return origin;
  const platform::Vec3 body = box->bounds().center;
  // Over half the helicopter's height above its origin: the box flies.
  if (body.y - origin.y < game::VehicleScript::kHeliHeight / 2) return origin;
  // The sight looks a metre above the point it is given.
  return {body.x, body.y - 1.0f, body.z};
}

}  // namespace content
