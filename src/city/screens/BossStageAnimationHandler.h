#pragma once
// The banner shown when a floor's boss is called: the bar opens, the stage
// title and the boss's name drop in with flames, the bar closes, and only
// then does the car drive to the boss.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace game {

class BossStageAnimationHandler : public platform::Component {
 public:
  inline static platform::Ref<BossStageAnimationHandler> instance;
  void OnCreate() override { instance = platform::Ref<BossStageAnimationHandler>(this); }

  void StartAnimation(const std::string& name);

  platform::Ref<platform::UiGroup> canvasGroup;
  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::UiRect> frame;
  platform::Ref<platform::Label> bossStageText;
  platform::Ref<platform::Label> bossNameText;
  platform::Ref<platform::SceneObject> fireEffect;

 private:
  void SetFrameHeight(float h);
  void DropIn(platform::Label* text, float to, std::function<void()> then);
};

}  // namespace game
