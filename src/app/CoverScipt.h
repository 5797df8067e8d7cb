#pragma once
// The cover's start-button label and title picture, by the chosen language
// (the "Lang_Perf" preference) or else by the device's language.
#include "fx/SpriteChooser.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

namespace game {

class CoverScipt : public platform::Component {
 public:
  platform::Ref<platform::Label> StartBtn;
  platform::Ref<SpriteChooser> Title;

  void OnCreate() override { SetBtn(); }
  void SetBtn();
};

}  // namespace game
