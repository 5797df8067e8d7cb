#pragma once
// The result of a capture attack: scores it, logs it, hands the location
// over on a win or puts it on its attack cool-down on a loss, and shows the
// panel; closing returns to the normal city and the capture map.
#include "data/SceneWiring.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace game {

class CapturePvpResultHandler : public platform::Component {
 public:
  inline static platform::Ref<CapturePvpResultHandler> instance;
  void OnCreate() override { instance = platform::Ref<CapturePvpResultHandler>(this); }
  // The scene's one CapturePvpResultHandler; null, with the wiring error logged, when it has none.
  static CapturePvpResultHandler* Required() { return SceneWiring::Need(instance, "CapturePvpResultHandler"); }

  void StartAnimation(bool isWin);
  void CloseButton();

  platform::Ref<platform::UiGroup> canvasGroup;
  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::UiRect> frame;
  platform::Ref<platform::SceneObject> winGroup;
  platform::Ref<platform::SceneObject> loseGroup;
  platform::Ref<platform::Image> playerIcon;
  platform::Ref<platform::Label> playerName;
  platform::Ref<platform::Label> playerLevel;
  platform::Ref<platform::Image> enemyIcon;
  platform::Ref<platform::Label> enemyName;
  platform::Ref<platform::Label> enemyLevel;
  platform::Ref<platform::SceneObject> vsText;
  platform::Ref<platform::Label> rewardText;
  bool _isDone = true;
};

}  // namespace game
