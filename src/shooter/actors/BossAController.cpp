/*
 * Each volley picks an attack, fires it and sets shoot_CD, the wait before the next one. A burst
 * spans several volleys: isBurstShooting and shootCount carry it from call to call, and the boss
 * may not leave the volley until it ends. The special action runs on tweens and holds
 * isSpecialAction until the landing.
 */
#include "shooter/actors/BossAController.h"

#include "platform/base/Random.h"
#include "platform/tweens/Tweens.h"

namespace game {

using platform::Vec3;

void BossAController::Volley() {
  // A running burst forces kind 1; otherwise the three kinds are equally likely.
  const int32_t kind = isBurstShooting ? 1 : platform::Random::IntRange(0, 3);
  BeginShot();
  const Vec3 at = PlayerPos();
  switch (kind) {
    case 0:
      Shoot(0, at, 50, 3, 15);
      shoot_CD = kVolleyPause;
      break;
    case 1:
      if (!isBurstShooting) {
        shootCount = kBurstShots;
        isBurstShooting = true;
      }
      Shoot(0, at, 50, 3, 1);
      shoot_CD = kBurstGap;
      // The twelfth shot brings the count to 0, ending the burst and replacing the short gap with
      // the full pause.
      if (--shootCount <= 0) {
        isBurstShooting = false;
        shoot_CD = kVolleyPause;
      }
      break;
    default:
      for (int i = 0; i < 12; ++i) {
        const Vec3 off{platform::Random::FloatRange(-2, 2), platform::Random::FloatRange(-2, 2),
                       platform::Random::FloatRange(-2, 2)};
        Shoot(0, at + off, 50, 3, 1);
      }
      shoot_CD = kVolleyPause;
      break;
  }
}

void BossAController::SpecialAction() {
  auto* model = Model.get();
  if (!model) return;
  isSpecialAction = true;
  platform::Ref<BossAController> self(*this);
  platform::Ref<platform::SceneObject> body(*model);
  platform::Tweens::MoveLocalY(model->transform(), kJumpHeight, kJumpHalf)
      .SetEase(platform::Ease::OutCubic)
      .BindTo(*this)
      .OnComplete([self, body] {
        auto* b = self.get();
        auto* m = body.get();
        if (!b || !m) return;
        platform::Tweens::MoveLocalY(m->transform(), 0, kJumpHalf)
            .SetEase(platform::Ease::InCubic)
            .BindTo(*b)
            .OnComplete([self] {
              if (auto* bb = self.get()) bb->isSpecialAction = false;
            });
      });
  // The turn lasts as long as the rise and fall together, 1.2 s, so it ends with the landing.
  platform::Tweens::RotateAround(model->transform(), Vec3::left(), -359.9f, kJumpHalf * 2)
      .SetEase(platform::Ease::Linear)
      .BindTo(*this);
}

}  // namespace game
