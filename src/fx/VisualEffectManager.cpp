#include "fx/VisualEffectManager.h"

#include "platform/tweens/Tweens.h"

namespace game {

void VisualEffectManager::LevelUpPSEffect() {
  if (levelUpParticle) levelUpParticle->SetActive(true);
  if (levelUpText) {
    platform::Tweens::KillTarget(*levelUpText);
    levelUpText->transform().SetLocalScale({1, 1, 1});
    platform::Tweens::Scale(levelUpText->transform(), 0.5f, 0.5f).SetEase(platform::Ease::Punch).BindTo(*levelUpText);
  }
  Unschedule("DisableLevelUpPS");
  Schedule("DisableLevelUpPS", 1.2f, [this] {
    if (levelUpParticle) levelUpParticle->SetActive(false);
  });
}

}  // namespace game
