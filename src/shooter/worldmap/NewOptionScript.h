#pragma once
// The shooter world's option page: music, sound and aiming sensitivity bars,
// the language buttons, the view-quality, bullet-tail and earth-eye
// switches, and the cloud save buttons with the box that confirms a profile
// loaded from the cloud.
#include <memory>
#include <vector>

#include "fx/SpriteChooser.h"
#include "platform/core/Component.h"
#include "shooter/worldmap/ScrollBarHandler.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scrollbar.h"
#include "profile/ProfileNotices.h"

namespace game {

class UserProfile;

class NewOptionScript : public platform::Component {
 public:
  inline static platform::Ref<NewOptionScript> instance;

  // The page's panel, and a second one hidden when the page is created.
  platform::Ref<platform::SceneObject> Scaler, ScalerII;
  platform::Ref<platform::Scrollbar> SoundBar, MusicBar, SenBar;
  // Element i for language i (0 English, 1 traditional, 2 simplified Chinese).
  std::vector<platform::Ref<SpriteChooser>> LangageBtn;
  // The load box and its six texts: level, name, floor, coins, gems, play time.
  platform::Ref<platform::SceneObject> LoadSaveBox;
  std::vector<platform::Ref<platform::Label>> Text_List;
  platform::Ref<platform::SceneObject> LoadingMark;
  platform::Ref<platform::SceneObject> Tick, EarthEyeDes, SSAO_Tick, Vbull_Tick;
  std::vector<platform::Ref<ScrollBarHandler>> Handler;
  // The cloud profile waiting for confirmation.
  std::shared_ptr<UserProfile> tempUp;

  void OnCreate() override;
  static NewOptionScript* GetInstance() { return instance.get(); }

  void Setup();
  void MoveMusic(float f);
  void MoveSound(float f);
  void MoveSen(float f);
  void PressLang(int32_t id);
  void PressSSAO();
  void PressVBullet();
  void PressEarthEye();
  void PressEarthEyeQuest() { Show(EarthEyeDes, true); }
  void PressExitEarthEyeQuest() { Show(EarthEyeDes, false); }
  void PressUpload();
  void PressDownload();
  // Opens the load box filled from the offered profile and holds a copy of it.
  void SetLoadSaveBox(const UserProfile& up);
  void PressConfirmLoad();
  // Both option pages' confirm of the cloud load: the profile taken over,
  // saved completely, then the application quits.
  static void TakeLoadedProfileAndQuit(std::shared_ptr<UserProfile>& loaded);
  void PressCancelLoad();
  void SwitchLoading(bool b) { Show(LoadingMark, b); }
  void Opening() {}
  void Closing() {}
  void Exit() {}

  // Writes a language to its setting row and its preference entry and reloads the texts.
  static void SetLanguage(int32_t id);
  // A switch press: 1 when the stored integer is below 1, 0 otherwise; the new state.
  static bool ToggleSwitch(int32_t settingId);

 private:
  static void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
    if (auto* p = o.get()) p->SetActive(on);
  }
};

}  // namespace game
