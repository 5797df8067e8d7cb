#pragma once
// The hit-point bar over a city fighter's head: shown and filled on every
// change during a fight, hidden when the fight is no longer running.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class HumanController;

class HumanHpBar : public platform::Component {
 public:
  void OnUpdate() override;

  void RefreshHpBar(double ratio);
  void DisableHpBar() { DisableHpBar(false); }
  // Capture modes keep the bar unless forced (a death forces it).
  void DisableHpBar(bool force);

  platform::Ref<HumanController> human;
  platform::Ref<platform::Image> hpBar;
  platform::Ref<platform::SceneObject> hpBarGroup;
  platform::Ref<platform::Label> nameText;
  bool isEnemy = false;

 private:
  void Follow();
};

}  // namespace game
