#pragma once
// Ends every tween of its object when the object is switched off, so a
// flash cut short by closing a screen does not finish later.
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/tweens/Tweens.h"

namespace game {

class TalentResetHandler : public platform::Component {
 public:
  void OnDeactivate() override { platform::Tweens::KillTarget(object()); }
};

}  // namespace game
