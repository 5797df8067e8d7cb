#pragma once
// The opening story (the ship at sea, the name, the landing, the ally and the
// first fight) and the town tutorials (weapon shop, first mission, business,
// car, next town). A screen overlay and a step machine on `stageNo`: each
// Next() performs the current step and moves on; presses, the message button
// and other components (a place reached, a kill, the shop left, the first
// mission won) call PressNext(). Its progress lives in the integer value of
// the tutorial status; the double value belongs to the base-room tutorial.
#include <cstdint>
#include <string>
#include <vector>

#include "fx/SpriteChooser.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/worldmap/SpeechTyper.h"

namespace game {


class NewTutorScript : public platform::Component {
 public:
  static constexpr float kPressBlock = 0.3f;
  static constexpr float kNameParkY = 2000.0f;
  // The display name of a player who typed none.
  static constexpr const char* kDefaultName = "Tesk";

  inline static platform::Ref<NewTutorScript> instance;
  static platform::Ref<NewTutorScript> GetInstance() { return instance; }

  platform::Ref<platform::UiRect> NameInputter;
  platform::Ref<platform::Image> Black;
  platform::Ref<platform::UiRect> SpeechBox;
  platform::Ref<platform::Label> name;
  platform::Ref<platform::Button> ScreenPress;
  platform::Ref<SpeechTyper> speech;
  platform::Ref<platform::Camera> TutorCam;
  platform::Ref<SpriteChooser> TutorHead;
  platform::Ref<platform::Label> BrevanePres_txt;
  platform::Ref<platform::UiRect> BrevanePres;
  platform::Ref<platform::UiRect> TutorMsgBox;
  std::vector<platform::Ref<platform::UiRect>> TutorMsg;
  std::vector<platform::Ref<platform::UiRect>> ExtraUI;
  platform::Ref<platform::Button> TutorMsgBtn;
  platform::Ref<NPCScript> Tobrin;
  std::vector<platform::Ref<NPCScript>> Gangster;
  float timePerWord = 0.05f;
  int32_t stageNo = 0;
  bool canPress = false;
  bool isTesk = false;
  bool isWaitGuyDie = false;
  int32_t guyDieNum = 0;

  void OnCreate() override;
  void OnDestroyed() override;

  // ---- entries ------------------------------------------------------------------------------
  void PlayDemoShipYard();
  void Setup() { PlayDemoShipYard(); }
  void PlayTownWeaponTutor();
  void PlayTownMissionTutor();
  void PlayTownBusinessTutor();
  void PlayTownCarTutor();
  void PlayTownCityTutor();

  // ---- the step machine ---------------------------------------------------------------------
  void Next();
  void PressNext() {
    if (canPress) Next();
  }
  void PlaySpeech(int32_t speechId);
  void PlayStage(int32_t stage);
  // A tutorial gangster died.
  void SomeGuyDie();

  // ---- the overlay ----------------------------------------------------------------------------
  void InputName();
  void OpenNameInputter();
  void CloseNameInputter();
  void OpenBlack();
  void CloseBlack();
  void SwitchSpeechBox(bool b);
  void SwitchBlackLine(bool b);
  void SwitchTutorCam(bool b);
  void FadePres(float a, float time);
  void OpenTutorMsg(int32_t id);
  void CloseTutorMsg();
  void CloseExtraUI();

  NPCScript* GetTobrin() const { return Tobrin.get(); }
  const std::vector<platform::Ref<NPCScript>>& GetGangster() const { return Gangster; }

  void makeTobrin();
  void makeGanster();

 private:
  void Step();
  void Say(int32_t text, bool withName = false);
  void Head(int32_t sprite);
  void TownEntry(int32_t step);
  void Press(bool shown, bool interactable);
  void PressInteractable(bool b);
  void PressHidden();
  void MsgBtn(bool shown);
  void Street(bool on);
  void Lock(bool on);
  void Limit(int32_t n);
  void InputsReset();
  void HideTobrin();
  void RemoveActor(platform::Ref<NPCScript>& actor);
};

}  // namespace game
