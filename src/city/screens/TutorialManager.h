#pragma once
// The city tutorial: a chain of short guided lessons over the HUD. Each one
// masks HUD parts, shows the tutor's message box, points a shrinking focus
// frame with a bouncing arrow at the control to press next, and runs one
// step per press of a next button, pressing the other screens' own handlers
// as a player would. The progress index lives in the profile and only rises,
// one at a time, through NextTutorialCheckPoint.
#include <cstdint>
#include <string>
#include <vector>

#include "data/SceneWiring.h"
#include "city/screens/TutorialInterfaceData.h"
#include "city/screens/TutorialType.h"
#include "city/world/AnimatorHandler.h"
#include "city/world/HumanBodyNode.h"
#include "platform/base/Vec3.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"

namespace game {

class TutorialManager : public platform::Component {
 public:
  // Positions of the story camera's flight in the opening.
  static constexpr platform::Vec3 kStoryCameraStart{-18, 58, -72};
  static constexpr platform::Vec3 kStoryCameraEnd{60, 62, -35};
  // Scale of the focus frame before it shrinks and after it grows away.
  static constexpr float kFocusFarScale = 50.0f;

  inline static platform::Ref<TutorialManager> instance;
  // The scene's one TutorialManager; null, with the wiring error logged, when it has none.
  static TutorialManager* Required() { return SceneWiring::Need(instance, "TutorialManager"); }

  // Sets the instance; the city's tutorial entry points (the name banner,
  // the fight start, the capture screen) call it directly.
  void OnCreate() override;

  // A city has loaded: the masks of the index; restarts the first two tutorials.
  void LoginInitTutorialUI();
  // Starts `type` when it is the current index (0 to 17).
  void InitTutorial(TutorialType type);
  // The capture tutorials, once the index is above 17 and 18.
  void InitOpenUIPvpTutorial();
  void InitCapturePvpTutorial();
  static void NextTutorialCheckPoint();
  // Runs the running tutorial's current step and moves to the next; ignored
  // while a message or the focus frame is still growing.
  void NextButton();
  void TutorMessage(const std::string& text) { TutorMessage(text, RectPoint::Middle); }
  void TutorMessage(const std::string& text, RectPoint point);
  void EnableTutorFocus(bool isHold, platform::Vec3 position, float size);
  void DisableTutorFocus();
  // Ends the running tutorial; the index and status stay.
  void CloseTutorialButton();
  void PopupEffect(platform::SceneObject* target);
  // The continuation of the room tutorial once the floor is built.
  void WaitingForBuildingTheTower();

  // A control's HUD position (its rectangle's pivot for UI elements) and
  // placing an object there.
  static platform::Vec3 HudPosition(const platform::SceneObject& o);
  static void PlaceAt(platform::SceneObject& o, platform::Vec3 position);

  // True only when the tutorial really started (the fight-start hook puts
  // the fight back when it did not).
  bool StartTutorial(TutorialType type);

  std::vector<TutorialInterfaceData> dataBoxes;
  TutorialType status = TutorialType::Introduction;
  int32_t _currentStep = 0;
  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::SceneObject> uiFocusFrame;
  platform::Ref<platform::SceneObject> uiMsgBoxGroup;
  platform::Ref<platform::Camera> storyCamera;
  platform::Ref<platform::Image> tutorIcon;
  platform::Ref<platform::Image> tutorMsgBox;
  platform::Ref<platform::SceneObject> titleNameGroup;
  platform::Ref<platform::UiGroup> tutorMsgBoxCanvas;
  platform::Ref<platform::Label> tutorMsgText;
  platform::Ref<platform::Button> focusNextButton;
  platform::Ref<platform::Button> msgBoxNextButton;
  platform::Ref<platform::Image> arrowImage;
  platform::Ref<platform::SceneObject> topPoint;
  platform::Ref<platform::SceneObject> middlePoint;
  platform::Ref<platform::SceneObject> bottomPoint;
  platform::Ref<AnimatorHandler> tutorAnimator;
  platform::Ref<AnimatorHandler> characterAnimatior;
  bool _canSkipTutorMsg = true;
  platform::Ref<HumanBodyNode> characterBodyNode;

 private:
  static bool SkipTutor();
  void ApplyMasks(int32_t index);
  void Begin();
  // Closes every top screen; the screens the HUD does not reach yet are closed here.
  static void CloseTopScreens();
  void RunStep(int32_t step);

  // One table each (the talent ones share theirs).
  void Introduction(int32_t step);
  void CharacterOpening(int32_t step);
  void OpenUICityLevel(int32_t step);
  void OpenTalent(int32_t step, int32_t k);
  void OpenBossButton(int32_t step);
  void HowToUseAndLevelUpWeapon(int32_t step);
  void HowToLevelUpMask(int32_t step);
  void HowToUseMask(int32_t step);
  void HowToUseAndLevelUpBag(int32_t step);
  void OpenUIShop(int32_t step);
  void OpenUITowerAndTravel(int32_t step);
  void HowToBuildAndBuyRoom(int32_t step);
  void HowToUseAndBuyVehicleBuddyTeam(int32_t step);
  void OpenUITalentMenu(int32_t step);
  void OpenUIPvpButton(int32_t step);
  void HowToPvp(int32_t step);

  // The words of the step tables.
  void Message(int32_t textId, RectPoint point);
  // Focus on a control (hold on, size 2); a missing control is logged and
  // the message box's next button stays.
  void Focus(const platform::SceneObject* control, bool isHold = true, float size = 2.0f);
  void FocusTower(const platform::SceneObject* towerPoint);
  void StopTheFight();
  void Continue();
  void CallTheBoss();
  void PressAgainAfter(float seconds);
  void HideBothNextButtons();
  void ShowFrameButton();
  void StoryCameraArrived();
};

}  // namespace game
