#pragma once
// The base-room tutorial: a step machine on `stageNo` over a speech box, a
// full-screen press area, speaker heads, a name inputter, a black cover and
// picture panels. Each press runs the current step and moves to the next;
// the steps type texts, open shops and press their buttons for the player,
// start the tutorial fight once, equip the first items and grant a coffee
// boost. A phase ends by writing its milestone into the double value of the
// tutorial status and hiding the tutorial.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "shooter/worldmap/SpeechTyper.h"

namespace game {

class TutorScript : public platform::Component {
 public:
  static constexpr float kPressBlock = 0.3f;
  inline static platform::Ref<TutorScript> instance;
  static platform::Ref<TutorScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }
  // Steps 3300 and 3800 wait for the fight: each goes on once its enemy is down.
  void OnUpdate() override;

  platform::Ref<platform::UiRect> NameInputter;
  platform::Ref<platform::Image> bg;
  platform::Ref<platform::Image> Black;
  platform::Ref<platform::UiRect> SpeechBox;
  platform::Ref<platform::Label> name;
  platform::Ref<platform::Button> ScreenPress;
  platform::Ref<SpeechTyper> speech;
  std::vector<platform::Ref<platform::UiRect>> Parts;
  platform::Ref<platform::SceneObject> npc1, npc2, Tobrin;
  std::vector<platform::Ref<platform::SceneObject>> SpeakHead;
  float timePerWord = 0.05f;
  int32_t stageNo = 0;
  bool canPress = false;

  void PressNext() {
    if (canPress) Next();
  }
  void Next();
  void CanPressAgain() { canPress = true; }
  void InputName();
  void OpenNameInputter();
  void CloseNameInputter();
  void OpenBlack();
  void CloseBlack();
  void StartAGame();
  void ChangeSpeakHead(int32_t id);
  void ClearPart();
  void init();

  void Setup();
  void Setup_Middle();
  void Setup_AfterMP5();
  void Setup_CarPack() { PackEntry(9000); }
  void Setup_MacPack() { PackEntry(5300); }
  void Setup_BombPack() { PackEntry(8000); }
  void Setup_CoffeePack() { PackEntry(12000); }
  void Setup_AfterMedic() { WaitingEntry(6000, 50); }
  void Setup_AfterEquip() { WaitingEntry(6600, 54); }
  void Setup_Second() { PictureEntry(10000); }
  void Setup_Car() { PictureEntry(11000); }

  // The step the fight waits on (3300, 3800), 0 for none.
  int32_t waitingFor = 0;

  // Whether a phase shows: from a phase's entry until it ends, while the
  // object is active. The scene may build the overlay shown or hidden; only
  // an entry starts a phase.
  bool IsShown() const { return phaseRunning_ && object().activeInHierarchy(); }

 private:
  void Say(int32_t text);
  void Head(int32_t id) { ChangeSpeakHead(id); }
  void BoxAndPress(bool on);
  void BoxToY(float y);
  void BoxAtOrigin();
  void EndWith(double status);
  void ParkInputter();
  void HideCovers();
  void PackEntry(int32_t step);
  void WaitingEntry(int32_t step, int32_t text);
  void PictureEntry(int32_t step);
  void GrantCoinBoost();
  void FaceTobrin(const platform::Ref<platform::SceneObject>& at);
  void ShowPart(int32_t i, bool on);
  bool Step();
  bool phaseRunning_ = false;
};

}  // namespace game
