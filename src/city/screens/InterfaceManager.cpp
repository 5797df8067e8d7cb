#include "city/screens/InterfaceManager.h"

#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"

namespace game {

void InterfaceManager::EnableTopButtonTips(TopUIViewType type) {
  if (GameData::localTutorialIndex() < 12) return;
  platform::Ref<platform::SceneObject> tip;
  switch (type) {
    case TopUIViewType::Shop: tip = shopButtonTips; break;
    case TopUIViewType::Talent: tip = talentButtonTips; break;
    case TopUIViewType::Car: tip = carButtonTips; break;
    case TopUIViewType::Setting: tip = settingButtonTips; break;
    case TopUIViewType::Tower: tip = towerButtonTips; break;
    case TopUIViewType::Buddy: tip = buddyButtonTips; break;
    default: return;
  }
  if (!tip) return;
  tip->SetActive(true);
  platform::Tweens::KillTarget(*tip);
  platform::Tweens::Scale(tip->transform(), 0.2f, 1.0f)
      .SetEase(platform::Ease::Punch)
      .SetLoops(platform::Tween::kEndless)
      .BindTo(*tip);
}

}  // namespace game
