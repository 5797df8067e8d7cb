#pragma once
// The city world's effect manager. For now: the level-up effect.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "profile/ProfileNotices.h"

namespace game {

class VisualEffectManager : public platform::Component {
 public:
  inline static platform::Ref<VisualEffectManager> instance;

  void OnCreate() override {
    instance = platform::Ref<VisualEffectManager>(this);
    ProfileNotices::levelReached.Subscribe(*this, [this](int32_t) {
      if (instance.get() == this) LevelUpPSEffect();
    });
  }

  // Plays the level-up particles and punches the level-up text; the
  // particles are hidden again 1.2 s later. Changes no game state.
  void LevelUpPSEffect();

  platform::Ref<platform::SceneObject> levelUpParticle;
  platform::Ref<platform::SceneObject> levelUpText;
};

}  // namespace game
