#pragma once
// The HUD's police warning, played when the police car sets off. Nothing
// hides it again: the warning's own animation ends its look.
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class PoliceEventHandler : public platform::Component {
 public:
  inline static platform::Ref<PoliceEventHandler> instance;
  void OnCreate() override { instance = platform::Ref<PoliceEventHandler>(this); }

  void Play();

  platform::Ref<platform::SceneObject> buttonGroup;
  platform::Ref<platform::ClipPlayer> warningAniamtion;
};

}  // namespace game
