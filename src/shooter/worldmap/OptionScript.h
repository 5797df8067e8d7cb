#pragma once
// The older option page of the base room and the town's shops: sound and
// music buttons, the cloud save buttons and the language panel.
#include <array>
#include <memory>

#include "fx/SpriteChooser.h"
#include "fx/SpriteSwitcher.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tweens/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace game {

class UserProfile;

class OptionScript : public platform::Component {
 public:
  inline static platform::Ref<OptionScript> instance;
  static platform::Ref<OptionScript> GetInstance() { return instance; }
  void OnCreate() override;
  void OnDestroyed() override;

  // Its own rectangle; its own UiRect when left empty.
  platform::Ref<platform::UiRect> rectT;
  // Main panel, load box and language panel, each with its dark cover.
  platform::Ref<platform::UiRect> Scaler, ScalerII, ScalerIII;
  platform::Ref<platform::Image> BlackI, BlackII, BlackIII;
  // Load box: floor, stage name, level, coins, gems.
  std::array<platform::Ref<platform::Label>, 5> Content;
  platform::Ref<SpriteSwitcher> Stage_icon;
  platform::Ref<platform::SceneObject> Load_UI;
  platform::Ref<platform::Label> Load_Text;
  platform::TweenId tweenId_Load;

  // Sprite 0 on, 1 off.
  platform::Ref<SpriteChooser> Sound_icon, Music_icon;
  platform::Ref<platform::Label> Sound_txt, Music_txt;
  std::shared_ptr<UserProfile> tempUp;

  void Setup() {
    setAudio();
    Opening();
  }
  void dataInput() { setAudio(); }
  void Opening();
  void Closing();
  // The opener's kill function destroys the page.
  void Exit();
  void setAudio();
  void PressSound();
  void PressMusic();
  void PressSave();
  void PressLoad();
  void PressLanguage();
  void CallLangauge();
  void CloseLangauge();
  void CallLoadSaveMenu(const UserProfile& up);
  void PressConfirmLoad();
  void PressCancelLoad();
  void OpenLoading();
  void CloseLoading();
  void PressEnglish();
  void PressChiTrad();
  void PressChiSimp();
  void PressExit();
};

}  // namespace game
