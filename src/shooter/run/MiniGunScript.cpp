/*
 * Spins the tube up while firing is set and down towards 0 otherwise, and shoots whenever the spin
 * is at least kFireSpin. The trigger itself is not tested for a shot, so bullets can still leave
 * after release until the spin has dropped far enough.
 */
#include "shooter/run/MiniGunScript.h"

#include <algorithm>

#include "platform/base/Random.h"
#include "platform/core/Time.h"
#include "shooter/actors/Bullet_Manager.h"

namespace game {

void MiniGunScript::OnUpdate() {
  const float dt = platform::Time::delta;
  rotateSpeed = firing ? std::min(rotateSpeed + kSpinUp * dt, kMaxSpin) : std::max(rotateSpeed - kSpinDown * dt, 0.0f);
  if (auto* tube = Tube.get())
    tube->transform().SetLocalRotation(tube->transform().localRotation() * platform::Quat::Euler(0, 0, -rotateSpeed * dt));
  mgCD -= dt;
  if (mgCD > 0 || rotateSpeed < kFireSpin) return;
  auto* muzzle = ShotPos.get();
  auto* bullets = Bullet_Manager::GetInstance().get();
  if (!muzzle || !bullets) return;
  // Each axis gets its own deviation, up to SpreadAngle either way, added to the muzzle's angles.
  const float x = platform::Random::FloatRange(-SpreadAngle, SpreadAngle);
  const float y = platform::Random::FloatRange(-SpreadAngle, SpreadAngle);
  const float z = platform::Random::FloatRange(-SpreadAngle, SpreadAngle);
  auto& b = bullets->MakeABullet();
  b.Setup_time(muzzle->transform().position(), muzzle->transform().eulerAngles() + platform::Vec3{x, y, z}, 150, 3.1f, 5,
               BulletType::Normal);
  b.SetCanSeeBullet();
  if (auto* flash = ShotLight.get()) flash->Play();
  mgCD = MG_CD_TIME;
}

}  // namespace game
