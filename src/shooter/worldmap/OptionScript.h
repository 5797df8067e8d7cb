#pragma once
// The older option page of the base room and the town's shops: sound and
// music buttons, the cloud save buttons and the language panel.
#include <memory>

#include "fx/SpriteChooser.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

namespace game {

class UserProfile;

class OptionScript : public platform::Component {
 public:
  inline static platform::Ref<OptionScript> instance;
  static platform::Ref<OptionScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }

  // Sprite 0 on, 1 off.
  platform::Ref<SpriteChooser> Sound_icon, Music_icon;
  platform::Ref<platform::Label> Sound_txt, Music_txt;
  std::shared_ptr<UserProfile> tempUp;

  void Setup() { setAudio(); }
  void dataInput() { setAudio(); }
  void setAudio();
  void PressSound();
  void PressMusic();
  void PressSave();
  void PressLoad();
  void PressEnglish();
  void PressChiTrad();
  void PressChiSimp();
  void PressExit();
};

}  // namespace game
