/*
 * Runs a casing through throw, rest and hide, with _isDone marking the rest. StartBulletShell does
 * not set the position, so the caller places the casing.
 */
#include "fx/BulletShellData.h"

#include "platform/base/Random.h"
#include "platform/core/SceneObject.h"

namespace game {

void BulletShellData::StartBulletShell(platform::Vec3 direction, platform::Vec3 angles) {
  // A hide still pending from the last rest would otherwise cut the new flight short.
  object().SetActive(true);
  // A casing that rested before comes back as a thrown body.
  Unschedule("DisableShell");
  if (platform::Body* body = rBody.get()) {
    // A kinematic body ignores forces, so this must come before AddForce.
    body->SetKinematic(false);
    const auto up = static_cast<float>(platform::Random::IntRange(800, 900));
    body->AddForce({direction.x * 100.0f, up, direction.z * 100.0f});
  }
  transform().SetEulerAngles(angles);
  _isDone = false;
}

void BulletShellData::DisableShell() { object().SetActive(false); }

void BulletShellData::OnUpdate() {
  if (_isDone || transform().position().y > kGroundY) return;
  if (platform::Body* body = rBody.get()) body->SetKinematic(true);
  _isDone = true;
  // A fast fall can end a frame below the ground, so y is set back to kGroundY.
  platform::Vec3 p = transform().position();
  p.y = kGroundY;
  transform().SetPosition(p);
  Schedule("DisableShell", 1.5f, [this] { DisableShell(); });
}

}  // namespace game
