// The city tutorial's step machine and its tables. Every step drives the
// other screens only through the handlers their buttons call.
#include <string>

#include "city/buildings/tower/TowerBuildingBoxData.h"
#include "city/buildings/tower/TowerViewBuildingInfoHandler.h"
#include "city/buildings/tower/TowerViewCreateRoomBoxData.h"
#include "city/buildings/tower/TowerViewCreateRoomHandler.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/buildings/tower/TowerViewTravelHandler.h"
#include "city/pvp/CaptureViewDefenderHandler.h"
#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/CaptureViewMapDataBox.h"
#include "city/pvp/CaptureViewRankHandler.h"
#include "city/pvp/CaptureViewTeamHandler.h"
#include "city/screens/BuddyViewDetailData.h"
#include "city/screens/BuddyViewHandler.h"
#include "city/screens/CarViewDetailData.h"
#include "city/screens/CarViewHandler.h"
#include "city/screens/EquipmentBoxData.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/MapViewHandler.h"
#include "city/screens/MenuManager.h"
#include "city/screens/MenuViewDetailBoxData.h"
#include "city/screens/NoticeManager.h"
#include "city/screens/PopupMessageBoxData.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/screens/ScrollSnapRect.h"
#include "city/screens/ShopViewHandler.h"
#include "city/screens/TeammateViewBoxData.h"
#include "city/screens/TeammateViewHandler.h"
#include "city/screens/TeammateViewSelectBuddyHandler.h"
#include "city/screens/TutorialManager.h"
#include "city/screens/TalentViewHandler.h"
#include "city/world/TalentButtonData.h"
#include "city/world/AimHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/GameController.h"
#include "city/world/HumanController.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/base/Log.h"
#include "city/world/HumanBodyNode.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserPlayerInfo.h"
#include "profile/UserProfile.h"
#include "rules/Formula.h"
#include "rules/StaticHelper.h"

namespace game {

namespace {

using platform::SceneObject;
using platform::Tweens;
using S = BattleManager::Status;

// Turns a component reference into its scene object and passes null through. PopupEffect and Focus
// both accept null, so the tables can hand the result straight on.
template <typename T>
SceneObject* Of(const platform::Ref<T>& c) {
  T* p = c.get();
  return p ? &p->object() : nullptr;
}

InterfaceManager* Hud() { return InterfaceManager::instance.get(); }
BattleManager* Battle() { return BattleManager::instance.get(); }
MenuManager* Menu() { return MenuManager::instance.get(); }
TowerViewHandler* Tower() { return TowerViewHandler::instance.get(); }
CaptureViewHandler* Capture() { return CaptureViewHandler::instance.get(); }
TeammateViewHandler* Teammate() { return TeammateViewHandler::instance.get(); }

// An index past the end gives null just as an empty reference does, so callers need one check for
// both.
template <typename T>
T* At(const std::vector<platform::Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

// The weapon, mask and bag tables share this one list of boxes. The mask and bag tables therefore
// call SwitchViewButton before they ask for a box.
EquipmentBoxData* MenuBox(size_t i) {
  MenuManager* menu = Menu();
  return menu ? At(menu->boxes, i) : nullptr;
}
// The member pointer picks which part of the box to return, so the same lookup and null checks
// serve centerPoint and levelUpButton.
SceneObject* MenuBoxPart(size_t i, platform::Ref<SceneObject> EquipmentBoxData::*part) {
  EquipmentBoxData* box = MenuBox(i);
  return box ? (box->*part).get() : nullptr;
}
SceneObject* MenuViewButton(size_t i) {
  MenuManager* menu = Menu();
  return menu && i < menu->viewButtons.size() ? Of(menu->viewButtons[i]) : nullptr;
}
MenuViewDetailBoxData* DetailBox() {
  MenuManager* menu = Menu();
  return menu ? menu->detailBox.get() : nullptr;
}
SceneObject* DetailEquipButton() {
  MenuViewDetailBoxData* detail = DetailBox();
  return detail ? Of(detail->equipButton) : nullptr;
}
void DetailEquip() {
  if (MenuViewDetailBoxData* detail = DetailBox()) detail->EquirpButton();
}
CarViewHandler* Cars() { return CarViewHandler::instance.get(); }
// Works like MenuBoxPart, here for purchaseButton and useButton of the car detail.
SceneObject* CarDetailButton(platform::Ref<SceneObject> CarViewDetailData::*button) {
  CarViewHandler* cars = Cars();
  CarViewDetailData* detail = cars ? cars->detailData.get() : nullptr;
  return detail ? (detail->*button).get() : nullptr;
}
SceneObject* MenuCloseButton() {
  MenuManager* menu = Menu();
  return menu ? menu->closeButton.get() : nullptr;
}
SceneObject* ConfirmButton() {
  PopupMessageHandler* popup = PopupMessageHandler::instance.get();
  PopupMessageBoxData* box = popup ? popup->actionMessage.get() : nullptr;
  return box ? Of(box->confirmButton) : nullptr;
}
// Answers the open action message with true, as a tutorial step does after the player pressed the
// frame over the confirm button.
void ConfirmAction() {
  if (PopupMessageHandler* popup = PopupMessageHandler::instance.get()) popup->ActionMessageCallBack(true);
}

// Null when there is no battle or the enemy list is empty, so each use has to allow for a lesson
// without a target.
HumanController* FirstEnemy() {
  BattleManager* battle = Battle();
  return battle && !battle->enemys.empty() ? battle->enemys[0].get() : nullptr;
}

// The centre of the fighter's body bounds; its position without a body.
platform::Vec3 BodyCentre(HumanController& fighter) {
  if (HumanBodyNode* rig = fighter.bodyNode())
    if (platform::SkinnedMeshRenderer* body = rig->body.get()) return body->bounds().center;
  return fighter.object().transform().position();
}

// The HUD's talent button k, which the talent steps point at and press.
TalentButtonData* HudTalentButton(int32_t k) {
  InterfaceManager* hud = InterfaceManager::Required();
  return hud ? hud->TalentButton(k) : nullptr;
}

SceneObject* TalentCloseButton() {
  TalentViewHandler* talents = TalentViewHandler::Required();
  platform::Button* close = talents ? talents->closeButton.get() : nullptr;
  return close ? &close->object() : nullptr;
}

// The displayed amount and the stored amount are raised together, so the HUD number keeps matching
// the balance.
void GiveSpecialPoints(int32_t p) {
  GameData::displaySpecialPoint += p;
  GameData::AddSpecialPoint(p);
}

}  // namespace

// Closes every top screen but the settings (and the map, which only its own
// button closes).
void TutorialManager::CloseTopScreens() {
  if (InterfaceManager* hud = InterfaceManager::Required()) hud->CloseTopUIInterface();
}

// ---- the machine -----------------------------------------------------------------------------

void TutorialManager::NextButton() {
  // A press while the gate is closed is dropped, not queued: neither the step nor the counter
  // moves.
  if (!_canSkipTutorMsg) return;
  // Done before the step runs, because a step that ends the tutorial hides the group again through
  // CloseTutorialButton. In the other order the group would stay on screen after the last step.
  if (group) group->SetActive(true);
  RunStep(_currentStep);
  // Also after a step that closed the tutorial: the next start resets it.
  ++_currentStep;
}

// Each table is a switch over the step number. Steps a table does not list do nothing, yet
// NextButton still counts them, so a gap costs the player one press without effect.
void TutorialManager::RunStep(int32_t step) {
  switch (status) {
    case TutorialType::Introduction: Introduction(step); break;
    case TutorialType::CharacterOpening: CharacterOpening(step); break;
    case TutorialType::OpenUIPlayerValue:
    case TutorialType::OpenUIAutoAttackBossButton:
      // These two lessons have no steps to show. Their start raises the index and closes at once,
      // for example from the stored index n to n + 1, and their masks stay as the visible result.
      if (step == 0) {
        NextTutorialCheckPoint();
        CloseTutorialButton();
      }
      break;
    case TutorialType::OpenUICityLevel: OpenUICityLevel(step); break;
    case TutorialType::OpenTalent_1: OpenTalent(step, 0); break;
    case TutorialType::OpenTalent_2: OpenTalent(step, 1); break;
    case TutorialType::OpenTalent_3: OpenTalent(step, 2); break;
    case TutorialType::OpenBossButton: OpenBossButton(step); break;
    case TutorialType::HowToUseAndLevelUpWeapon: HowToUseAndLevelUpWeapon(step); break;
    case TutorialType::HowToLevelUpMask: HowToLevelUpMask(step); break;
    case TutorialType::HowToUseMask: HowToUseMask(step); break;
    case TutorialType::HowToUseAndLevelUpBag: HowToUseAndLevelUpBag(step); break;
    case TutorialType::OpenUIShop: OpenUIShop(step); break;
    case TutorialType::OpenUITowerAndTravel: OpenUITowerAndTravel(step); break;
    case TutorialType::HowToBuildAndBuyRoom: HowToBuildAndBuyRoom(step); break;
    case TutorialType::HowToUseAndBuyVehicleBuddyTeam: HowToUseAndBuyVehicleBuddyTeam(step); break;
    case TutorialType::OpenUITalentMenu: OpenUITalentMenu(step); break;
    case TutorialType::OpenUIPvpButton: OpenUIPvpButton(step); break;
    case TutorialType::HowToPvp: HowToPvp(step); break;
    default: break;  // Done and anything outside the chain
  }
}

// ---- the words of the tables -----------------------------------------------------------------

namespace {
// A missing text is logged and shown empty; the tutorial goes on.
std::string TutorText(int32_t id) {
  auto it = GameLanguageManager::languageMap.find(id);
  if (it != GameLanguageManager::languageMap.end()) return it->second;
  platform::Log::Errorf("TutorialManager: missing text {}", id);
  return {};
}
}  // namespace

// The text is looked up by id on each call. Text that is not a plain table entry, such as the line
// with the player's name, goes to TutorMessage directly.
void TutorialManager::Message(int32_t textId, RectPoint point) { TutorMessage(TutorText(textId), point); }

// The control's position is read once, at this call, and the frame does not follow it afterwards.
// A step that opens a screen therefore has to let it settle before pointing into it, or point at
// something that does not move.
void TutorialManager::Focus(const SceneObject* control, bool isHold, float size) {
  if (!control) {
    // Without the control the message box's button must stay to go on.
    platform::Log::Warningf("TutorialManager: tutorial {} step {} has nothing to point at", static_cast<int32_t>(status),
                            _currentStep);
    if (msgBoxNextButton) msgBoxNextButton->object().SetActive(true);
    return;
  }
  EnableTutorFocus(isHold, HudPosition(*control), size);
}

// Points on the tower are converted by their own function, so the plain HudPosition used by Focus
// would not do. If the point or the tower is missing, Focus with null logs it and keeps the
// message box's next button, so the lesson can go on.
void TutorialManager::FocusTower(const SceneObject* towerPoint) {
  TowerViewHandler* tower = Tower();
  if (!towerPoint || !tower) {
    Focus(nullptr);
    return;
  }
  EnableTutorFocus(true, InterfaceManager::TowerWorldPositionToUIPosition(towerPoint->transform().position()), 2.0f);
}

// Paired with Continue. Closing a tutorial does not restart the fight, so the table that calls
// this decides when it resumes.
void TutorialManager::StopTheFight() {
  if (BattleManager* battle = Battle()) battle->StopCity();
}

void TutorialManager::Continue() {
  if (BattleManager* battle = Battle()) battle->ContinueBattleButton();
}

void TutorialManager::CallTheBoss() {
  if (BattleManager* battle = Battle()) battle->BossBattleButton();
}

// Presses next for the player after a delay, usually behind HideBothNextButtons. The step that
// calls it must not show a message or a focus: those close the gate for one second, so a press
// after 0.2 seconds would be dropped, and with both buttons hidden nothing could move the lesson
// on.
void TutorialManager::PressAgainAfter(float seconds) {
  platform::Ref<TutorialManager> self(this);
  Tweens::DelayedCall(seconds, [self] {
    if (self) self->NextButton();
  }).BindTo(object());
}

// Takes away both ways to press next during a timed wait. A later step has to bring them back:
// ShowFrameButton for the frame, and DisableTutorFocus or a Focus without a control for the
// message box.
void TutorialManager::HideBothNextButtons() {
  if (focusNextButton) focusNextButton->object().SetActive(false);
  if (msgBoxNextButton) msgBoxNextButton->object().SetActive(false);
}

// Only the frame's button returns. The steps that call this go on to a hold focus, which wants the
// message box's button hidden anyway.
void TutorialManager::ShowFrameButton() {
  if (focusNextButton) focusNextButton->object().SetActive(true);
}

// ---- the tables ------------------------------------------------------------------------------

void TutorialManager::Introduction(int32_t step) {
  switch (step) {
    case 0: {
      platform::Ref<TutorialManager> self(this);
      auto arrived = [self] {
        if (self) self->StoryCameraArrived();
      };
      platform::Camera* camera = storyCamera.get();
      if (!camera) {
        // Without a camera the same four seconds pass, so the lesson still reaches step 1.
        Tweens::DelayedCall(4.0f, arrived).BindTo(object());
        break;
      }
      SceneObject& o = camera->object();
      o.SetActive(true);
      Tweens::KillTarget(o);
      o.transform().SetPosition(kStoryCameraStart);
      Tweens::Move(o.transform(), kStoryCameraEnd, 4.0f).BindTo(o).OnComplete(arrived);
      break;
    }
    case 1: Message(8001, RectPoint::Middle); break;
    case 2: Message(8002, RectPoint::Middle); break;
    case 3:
      // The order matters. Closing first keeps it from tearing down the new lesson, and the index
      // must be raised before InitTutorial, because StartTutorial accepts only the type equal to
      // the index. The new lesson's step 0 runs inside this step, so both NextButton calls then
      // count and _currentStep ends at 2; CharacterOpening reacts only to step 0, so this changes
      // nothing.
      CloseTutorialButton();
      NextTutorialCheckPoint();
      InitTutorial(TutorialType::CharacterOpening);
      break;
    default: break;
  }
}

// Presses next first and then lets the camera drift between its height of 62 and 64 for as long as
// the story is shown. CloseTutorialButton ends the view by hiding the camera.
void TutorialManager::StoryCameraArrived() {
  NextButton();
  if (platform::Camera* camera = storyCamera.get()) {
    SceneObject& o = camera->object();
    Tweens::MoveY(o.transform(), 64.0f, 3.0f)
        .SetLoops(platform::Tween::kEndless, platform::LoopType::PingPong)
        .BindTo(o);
  }
}

// One step that plays a clip and finishes without any press. The fight begins only from the
// callback at its end.
void TutorialManager::CharacterOpening(int32_t step) {
  if (step != 0) return;
  // The model is refreshed before the character is shown, so the clip starts with the current
  // equipment.
  if (HumanBodyNode* body = characterBodyNode.get()) body->RefreshEquipmentAllModel();
  // Stays 0 without an animator, so the wait below has no length and the lesson moves on instead
  // of hanging.
  float length = 0;
  AnimatorHandler* character = characterAnimatior.get();
  if (character) {
    character->object().SetActive(true);
    character->Play("Tutorial_CharacterAnimation");
    length = character->Length("Tutorial_CharacterAnimation");
  }
  platform::Ref<TutorialManager> self(this);
  // The value itself is unused; the tween only serves as a timer as long as the clip.
  Tweens::Value(0.0f, 1.0f, length, [](float) {})
      .BindTo(object())
      .OnComplete([self] {
        if (!self) return;
        if (AnimatorHandler* c = self->characterAnimatior.get()) c->object().SetActive(false);
        // The index is raised and the lesson closed before GameStart, so anything the start of the
        // game triggers finds the next index and no open tutorial.
        NextTutorialCheckPoint();
        self->CloseTutorialButton();
        if (GameController* game = GameController::instance.get()) game->GameStart();
      });
}

void TutorialManager::OpenUICityLevel(int32_t step) {
  switch (step) {
    case 0:
      // Nothing may close the gate in this step, or the automatic press one second later would be
      // lost.
      HideBothNextButtons();
      PressAgainAfter(1.0f);
      break;
    case 1: {
      ShowFrameButton();
      Message(8216, RectPoint::Middle);
      HumanController* enemy = FirstEnemy();
      // An enemy stands in the world, so its body centre is converted to a HUD position first.
      // With no enemy, Focus with null brings back the message box's next button that step 0 hid.
      if (enemy)
        EnableTutorFocus(true, InterfaceManager::WorldPositionToUIPosition(BodyCentre(*enemy)), 2.0f);
      else
        Focus(nullptr);
      break;
    }
    case 2: {
      InterfaceManager* hud = Hud();
      if (AimHandler* aim = hud ? hud->aimHandler.get() : nullptr) aim->EnableAim(FirstEnemy());
      // The hold focus of step 1 hid the message box's next button; this restores it, so the
      // player can leave this message.
      DisableTutorFocus();
      Message(8217, RectPoint::Middle);
      break;
    }
    case 3:
      // This lesson never calls StopTheFight, so it sets the battle status directly instead of
      // calling Continue.
      if (BattleManager* battle = Battle()) battle->status = S::StartBattle;
      NextTutorialCheckPoint();
      CloseTutorialButton();
      break;
    default: break;
  }
}

// Three tutorial types share this table, and k is 0, 1 or 2 for the talent button each one
// introduces.
void TutorialManager::OpenTalent(int32_t step, int32_t k) {
  switch (step) {
    case 0: {
      TalentButtonData* talent = HudTalentButton(k);
      SceneObject* button = talent ? &talent->object() : nullptr;
      // Pops the button before Focus reads its place, so the frame lands on a control that is
      // already switched on.
      PopupEffect(button);
      Message(8210, RectPoint::Top);
      Focus(button);
      break;
    }
    case 1:
      // The battle is set running before the talent is pressed for the player, so SelectButton is
      // called in a fight that has started.
      if (BattleManager* battle = Battle()) battle->status = S::StartBattle;
      if (TalentButtonData* button = HudTalentButton(k)) button->SelectButton();
      NextTutorialCheckPoint();
      CloseTutorialButton();
      break;
    default: break;
  }
}

// Step 0 stops the fight for the explanation, and the press on the focused boss button is carried
// out by step 2.
void TutorialManager::OpenBossButton(int32_t step) {
  InterfaceManager* hud = Hud();
  SceneObject* boss = hud ? hud->uiBossButton.get() : nullptr;
  switch (step) {
    case 0:
      StopTheFight();
      Message(8031, RectPoint::Middle);
      break;
    case 1:
      PopupEffect(boss);
      Message(8032, RectPoint::Middle);
      Focus(boss);
      break;
    case 2:
      // The index is raised before the fight resumes and the boss is called, so this lesson is
      // already counted as done when the boss fight begins. Continue comes before CallTheBoss to
      // lift the stop from step 0.
      NextTutorialCheckPoint();
      Continue();
      CloseTutorialButton();
      CallTheBoss();
      break;
    default: break;
  }
}

// Leads through the menu: open it, open the second box, equip it, level it up three times, close.
// Each press on the frame makes the next step call the handler of the button that was pointed at.
void TutorialManager::HowToUseAndLevelUpWeapon(int32_t step) {
  InterfaceManager* hud = Hud();
  SceneObject* character = hud ? hud->characterButton.get() : nullptr;
  switch (step) {
    case 0:
      StopTheFight();
      PopupEffect(character);
      Focus(character);
      Message(8005, RectPoint::Middle);
      break;
    case 1:
      // The menu is opened with both next buttons hidden, and step 2 follows 0.2 seconds later.
      // The pause lets the menu come up before Focus reads the position of a box in it.
      HideBothNextButtons();
      if (MenuManager* menu = Menu()) menu->OpenMenuButton();
      PressAgainAfter(0.2f);
      break;
    case 2:
      ShowFrameButton();
      Focus(MenuBoxPart(1, &EquipmentBoxData::centerPoint));
      Message(8012, RectPoint::Top);
      break;
    case 3:
      if (EquipmentBoxData* box = MenuBox(1)) box->ViewButton();
      Focus(DetailEquipButton());
      Message(8211, RectPoint::Top);
      break;
    case 4:
      DetailEquip();
      Focus(MenuBoxPart(1, &EquipmentBoxData::levelUpButton));
      Message(8212, RectPoint::Top);
      // The index rises here, with the free level-ups still to come. If the game is left after
      // this point, the lesson is not started again, because its type no longer equals the index.
      NextTutorialCheckPoint();
      break;
    // Steps 5 and 6 show nothing new, so the frame stays on the level-up button and the gate stays
    // open: the player can press again at once. Together with step 7 this makes three free
    // level-ups.
    case 5:
    case 6:
      if (EquipmentBoxData* box = MenuBox(1)) box->FreeLevelUpButton();
      break;
    case 7:
      if (EquipmentBoxData* box = MenuBox(1)) box->FreeLevelUpButton();
      Message(8014, RectPoint::Top);
      Focus(MenuCloseButton());
      break;
    case 8:
      // The menu is closed before the fight continues, so the battle does not resume behind an
      // open screen.
      if (MenuManager* menu = Menu()) menu->CloseMenuButton();
      CloseTutorialButton();
      Continue();
      break;
    default: break;
  }
}

// Differs from the weapon lesson in that it levels up the first box without equipping anything,
// and ends by sending the player to the boss.
void TutorialManager::HowToLevelUpMask(int32_t step) {
  InterfaceManager* hud = Hud();
  switch (step) {
    case 0:
      StopTheFight();
      Focus(hud ? hud->characterButton.get() : nullptr);
      Message(8005, RectPoint::Middle);
      break;
    case 1:
      HideBothNextButtons();
      if (MenuManager* menu = Menu()) menu->OpenMenuButton();
      PressAgainAfter(0.2f);
      break;
    case 2:
      ShowFrameButton();
      Focus(MenuViewButton(1));
      Message(8015, RectPoint::Top);
      break;
    case 3:
      // The view has to be switched before the box is looked up, since the boxes are shared
      // between the views.
      if (MenuManager* menu = Menu()) menu->SwitchViewButton(1);
      Focus(MenuBoxPart(0, &EquipmentBoxData::levelUpButton));
      Message(8212, RectPoint::Top);
      NextTutorialCheckPoint();
      break;
    case 4:
    // As in the weapon lesson, the frame stays in place over these presses; steps 4, 5 and 6 give
    // three free level-ups.
    case 5:
      if (EquipmentBoxData* box = MenuBox(0)) box->FreeLevelUpButton();
      break;
    case 6:
      if (EquipmentBoxData* box = MenuBox(0)) box->FreeLevelUpButton();
      Message(8014, RectPoint::Top);
      Focus(MenuCloseButton());
      break;
    case 7:
      // Sends the old frame away before the menu closes. The Focus on the boss button then brings
      // it back at the new place, and if that button is missing the message box's next button is
      // available instead.
      DisableTutorFocus();
      if (MenuManager* menu = Menu()) menu->CloseMenuButton();
      Message(8215, RectPoint::Middle);
      Focus(hud ? hud->uiBossButton.get() : nullptr);
      break;
    case 8:
      // The stop from step 0 is lifted and the tutorial cleared away before the boss is called, so
      // the boss fight starts with the HUD usable again.
      Continue();
      CloseTutorialButton();
      CallTheBoss();
      break;
    default: break;
  }
}

// Uses the same menu path as the weapon lesson, but has no level-up steps and ends once the second
// box is equipped.
void TutorialManager::HowToUseMask(int32_t step) {
  InterfaceManager* hud = Hud();
  switch (step) {
    case 0:
      StopTheFight();
      Focus(hud ? hud->characterButton.get() : nullptr);
      Message(8005, RectPoint::Middle);
      break;
    case 1:
      HideBothNextButtons();
      if (MenuManager* menu = Menu()) menu->OpenMenuButton();
      PressAgainAfter(0.2f);
      break;
    case 2:
      ShowFrameButton();
      // The timed press from step 1 has given the menu time to open; the view is switched here
      // without a press from the player, as the previous lesson has already shown that button.
      if (MenuManager* menu = Menu()) menu->SwitchViewButton(1);
      Focus(MenuBoxPart(1, &EquipmentBoxData::centerPoint));
      Message(8012, RectPoint::Top);
      break;
    case 3:
      if (EquipmentBoxData* box = MenuBox(1)) box->ViewButton();
      Focus(DetailEquipButton());
      Message(8211, RectPoint::Top);
      break;
    case 4:
      // Raised before the equip, so a lesson left with the menu still open counts as done.
      NextTutorialCheckPoint();
      DetailEquip();
      Focus(MenuCloseButton());
      Message(8014, RectPoint::Top);
      break;
    case 5:
      if (MenuManager* menu = Menu()) menu->CloseMenuButton();
      CloseTutorialButton();
      Continue();
      break;
    default: break;
  }
}

// The weapon lesson with one more step at the front, in which the player switches the menu to view
// 2. All later steps are therefore one number higher.
void TutorialManager::HowToUseAndLevelUpBag(int32_t step) {
  InterfaceManager* hud = Hud();
  SceneObject* character = hud ? hud->characterButton.get() : nullptr;
  switch (step) {
    case 0:
      StopTheFight();
      PopupEffect(character);
      Focus(character);
      Message(8005, RectPoint::Middle);
      break;
    case 1:
      if (MenuManager* menu = Menu()) menu->OpenMenuButton();
      HideBothNextButtons();
      PressAgainAfter(0.2f);
      break;
    case 2:
      ShowFrameButton();
      Focus(MenuViewButton(2));
      Message(8017, RectPoint::Top);
      break;
    case 3:
      // Must come before the box lookup below, or the frame would point at a box of the view shown
      // before.
      if (MenuManager* menu = Menu()) menu->SwitchViewButton(2);
      Focus(MenuBoxPart(1, &EquipmentBoxData::centerPoint));
      Message(8012, RectPoint::Top);
      break;
    case 4:
      if (EquipmentBoxData* box = MenuBox(1)) box->ViewButton();
      Focus(DetailEquipButton());
      Message(8211, RectPoint::Top);
      break;
    case 5:
      DetailEquip();
      // From here on the lesson counts as done, although the level-ups of steps 6 to 8 and the
      // closing of the menu are still ahead.
      NextTutorialCheckPoint();
      Focus(MenuBoxPart(1, &EquipmentBoxData::levelUpButton));
      Message(8212, RectPoint::Top);
      break;
    // Two of the three free level-ups; the third comes in step 8 together with the message that
    // sends the player to the close button.
    case 6:
    case 7:
      if (EquipmentBoxData* box = MenuBox(1)) box->FreeLevelUpButton();
      break;
    case 8:
      if (EquipmentBoxData* box = MenuBox(1)) box->FreeLevelUpButton();
      Message(8014, RectPoint::Top);
      Focus(MenuCloseButton());
      break;
    case 9:
      if (MenuManager* menu = Menu()) menu->CloseMenuButton();
      CloseTutorialButton();
      Continue();
      break;
    default: break;
  }
}

// A short tour: open the shop, explain it, close it. The index rises only in the last step, so a
// tour broken off earlier can start again from step 0.
void TutorialManager::OpenUIShop(int32_t step) {
  InterfaceManager* hud = Hud();
  ShopViewHandler* shop = ShopViewHandler::instance.get();
  switch (step) {
    case 0: {
      SceneObject* button = hud ? Of(hud->shopButton) : nullptr;
      PopupEffect(button);
      StopTheFight();
      Message(8218, RectPoint::Bottom);
      Focus(button);
      break;
    }
    case 1:
      // No control is focused while the shop is explained, so the message box's next button has to
      // come back here.
      DisableTutorFocus();
      if (shop) shop->OpenMenuButton();
      Message(8219, RectPoint::Top);
      break;
    case 2:
      Message(8014, RectPoint::Bottom);
      Focus(shop ? shop->closeButton.get() : nullptr);
      break;
    case 3:
      // Acts out the press on the close button that step 2 pointed at. The fight stopped in step 0
      // continues last, after the shop and the tutorial are gone.
      if (shop) shop->CloseMenuButton();
      NextTutorialCheckPoint();
      CloseTutorialButton();
      Continue();
      break;
    default: break;
  }
}

// Goes from the HUD into the tower and on to its travel panel. The panel and the ground floor are
// looked up again on every step, so a missing one only loses its own action and the messages still
// go on.
void TutorialManager::OpenUITowerAndTravel(int32_t step) {
  InterfaceManager* hud = Hud();
  TowerViewHandler* tower = Tower();
  TowerViewTravelHandler* travel = tower ? tower->travelHandler.get() : nullptr;
  switch (step) {
    case 0:
      PopupEffect(hud ? Of(hud->towerButton) : nullptr);
      StopTheFight();
      Message(8046, RectPoint::Middle);
      break;
    case 1:
      Message(8047, RectPoint::Middle);
      Focus(hud ? Of(hud->towerButton) : nullptr);
      break;
    case 2:
      // InitTower is run as a routine on the tower itself. The two messages of steps 2 and 3 come
      // before step 4 points at the ground floor, which leaves the tower time to be set up.
      if (tower) tower->StartRoutine(tower->InitTower());
      DisableTutorFocus();
      Message(8048, RectPoint::Top);
      break;
    case 3: Message(8049, RectPoint::Top); break;
    case 4: {
      Message(8050, RectPoint::Top);
      TowerBuildingBoxData* ground = tower ? tower->groundTower.get() : nullptr;
      // The ground floor's button lies in the tower's own space, so FocusTower is used here and
      // not Focus.
      FocusTower(ground ? ground->selectButton.get() : nullptr);
      break;
    }
    case 5:
      DisableTutorFocus();
      Message(8051, RectPoint::Top);
      // Opens the travel panel after the old focus has been sent away; steps 6 and 7 then explain
      // it and point at its travel button.
      if (travel) travel->StartButton();
      break;
    case 6: Message(8052, RectPoint::Top); break;
    case 7:
      Message(8053, RectPoint::Top);
      Focus(travel ? travel->travelButton.get() : nullptr);
      break;
    case 8:
      // Raised before TravelButton, so the lesson is already counted when the journey starts,
      // whatever that call sets in motion.
      NextTutorialCheckPoint();
      if (travel) travel->TravelButton();
      CloseTutorialButton();
      break;
    default: break;
  }
}

// Walks through buying the first floor and then a room on it. Both are paid for with amounts
// granted along the way, so the player cannot fail for lack of money.
void TutorialManager::HowToBuildAndBuyRoom(int32_t step) {
  InterfaceManager* hud = Hud();
  TowerViewHandler* tower = Tower();
  TowerViewCreateRoomHandler* rooms = tower ? tower->createRoomHandler.get() : nullptr;
  switch (step) {
    case 0:
      if (CaptureViewHandler* capture = Capture()) capture->RefreshPvpButton();
      StopTheFight();
      Message(8054, RectPoint::Middle);
      break;
    case 1:
      Message(8055, RectPoint::Middle);
      Focus(hud ? Of(hud->towerButton) : nullptr);
      break;
    case 2: {
      if (tower) tower->StartRoutine(tower->InitTower());
      Message(8056, RectPoint::Bottom);
      TowerBuildingBoxData* top = tower ? tower->topTower.get() : nullptr;
      FocusTower(top ? top->selectButton.get() : nullptr);
      break;
    }
    case 3: {
      // Raised before any gift is granted. A player who leaves in the middle cannot start the
      // lesson again and collect the gifts a second time.
      NextTutorialCheckPoint();
      if (tower) tower->PurchaseFloorButton();
      Message(8057, RectPoint::Top);
      Focus(ConfirmButton());
      // The first floor is a gift: its price is added before the purchase.
      GiveSpecialPoints(Formula::getTowerPurchaseFloorBySpecialPoint(1));
      // Coins follow the same rule as GiveSpecialPoints: the displayed and the stored amount grow
      // by the same price. The purchase itself is confirmed only in step 4, when both currencies
      // have arrived.
      const int64_t c = Formula::getTowerPurchaseFloorByCoin(1);
      GameData::displayCoin += c;
      GameData::AddCoin(c);
      break;
    }
    case 4: {
      DisableTutorFocus();
      ConfirmAction();
      Message(8058, RectPoint::Top);
      // Has to come after DisableTutorFocus, which switches the message box's next button on. In
      // the other order the player could press on while the floor is still being built.
      HideBothNextButtons();
      platform::Ref<TutorialManager> self(this);
      // Calls the continuation directly instead of NextButton, so no step is used up: _currentStep
      // is already 5, and the next press runs step 5 on the new floor.
      Tweens::DelayedCall(4.0f, [self] {
        if (self) self->WaitingForBuildingTheTower();
      }).BindTo(object());
      break;
    }
    case 5:
      DisableTutorFocus();
      Message(8060, RectPoint::Bottom);
      // Carries out the press on the first box, which WaitingForBuildingTheTower put the frame on.
      if (TowerBuildingBoxData* box = tower ? At(tower->boxes, 0) : nullptr) box->SelectButton();
      break;
    case 6: {
      Message(8061, RectPoint::Bottom);
      TowerViewCreateRoomBoxData* room = rooms ? At(rooms->boxes, 0) : nullptr;
      Focus(room ? &room->object() : nullptr);
      // The room's price is granted one step before the room is selected and two before the
      // purchase is confirmed, so the amount is there when it is checked.
      GiveSpecialPoints(Formula::getTowerCreateRoomBySpecialPoint(1));
      break;
    }
    case 7:
      // Selecting the room brings up the confirm message, and Focus needs that message to be there
      // to find its button.
      if (TowerViewCreateRoomBoxData* room = rooms ? At(rooms->boxes, 0) : nullptr) room->SelectButton();
      Message(8062, RectPoint::Top);
      Focus(ConfirmButton());
      break;
    case 8:
      ConfirmAction();
      DisableTutorFocus();
      Message(8063, RectPoint::Top);
      break;
    case 10: {
      if (TowerViewBuildingInfoHandler* info = tower ? tower->buildingInfoHandler.get() : nullptr) info->CloseButton();
      // With no profile the name is empty and the message still appears. The colour tags are label
      // markup around the name only.
      auto profile = StaticHelper::GetUserProfile();
      const std::string name = profile ? profile->getUserDisplayName() : std::string();
      TutorMessage("<color=red>" + name + "</color> " + TutorText(8069), RectPoint::Top);
      break;
    }
    case 11: CloseTutorialButton(); break;
    default: break;  // 9: nothing on screen changes
  }
}

// Runs four seconds after the floor was confirmed. It gives back the frame's button hidden in step
// 4 and points at the first box; if that box is missing, the message box's next button returns
// instead, so the wait always ends with something to press.
void TutorialManager::WaitingForBuildingTheTower() {
  ShowFrameButton();
  Message(8059, RectPoint::Top);
  TowerViewHandler* tower = Tower();
  TowerBuildingBoxData* box = tower ? At(tower->boxes, 0) : nullptr;
  FocusTower(box ? box->selectButton.get() : nullptr);
}

// Takes the player through three screens in a row: buy and use a car, buy a buddy, put the buddy
// in the team. CloseTopScreens clears each purchase screen before the HUD button of the next one
// is pointed at.
void TutorialManager::HowToUseAndBuyVehicleBuddyTeam(int32_t step) {
  InterfaceManager* hud = Hud();
  BuddyViewHandler* buddy = BuddyViewHandler::instance.get();
  TeammateViewHandler* team = Teammate();
  TeammateViewSelectBuddyHandler* select = team ? team->selectBuddyHandler.get() : nullptr;
  switch (step) {
    case 0:
      StopTheFight();
      Message(8033, RectPoint::Middle);
      break;
    case 1:
      PopupEffect(hud ? Of(hud->carButton) : nullptr);
      Focus(hud ? Of(hud->carButton) : nullptr);
      Message(8034, RectPoint::Middle);
      break;
    case 2:
      if (CarViewHandler* cars = Cars()) cars->OpenMenuButton();
      Message(8035, RectPoint::Top);
      // The purchase button belongs to the detail panel and not to a list entry, so moving the
      // list on afterwards does not shift the place the frame points at.
      Focus(CarDetailButton(&CarViewDetailData::purchaseButton));
      // The list moves one car on, so the first car to buy is centred; this
      // carousel lays its row out from the centred car, so it snaps there.
      if (ScrollSnapRect* list = Cars() ? Cars()->scrollSnapRect.get() : nullptr) list->NextScreen();
      break;
    case 3:
      // Raised before the car is bought, so the lesson is counted as done from the first purchase
      // on, and leaving later does not lead to a second round.
      NextTutorialCheckPoint();
      if (CarViewHandler* cars = Cars()) cars->PurchaseButton();
      Message(8036, RectPoint::Top);
      Focus(CarDetailButton(&CarViewDetailData::useButton));
      break;
    case 4:
      DisableTutorFocus();
      if (CarViewHandler* cars = Cars()) cars->UseButton();
      Message(8037, RectPoint::Middle);
      // Clears the car screen, so the buddy button of step 5 can be seen and pressed on the HUD.
      CloseTopScreens();
      break;
    case 5:
      PopupEffect(hud ? hud->buddyButton.get() : nullptr);
      Message(8038, RectPoint::Top);
      Focus(hud ? hud->buddyButton.get() : nullptr);
      break;
    case 6: {
      // The screen is opened before its detail is looked up for the purchase button; without a
      // detail the message box's next button takes over.
      if (buddy) buddy->OpenMenuButton();
      Message(8039, RectPoint::Top);
      BuddyViewDetailData* detail = buddy ? buddy->detailData.get() : nullptr;
      Focus(detail ? detail->purchaseButton.get() : nullptr);
      break;
    }
    case 7:
      if (buddy) buddy->PurchaseButton();
      // The buddy screen has to go before the team button is popped and focused, because that
      // button is on the HUD below it.
      CloseTopScreens();
      PopupEffect(hud ? hud->teamButton.get() : nullptr);
      Message(8040, RectPoint::Top);
      Focus(hud ? hud->teamButton.get() : nullptr);
      break;
    case 8:
      // Opening the team screen comes two steps before step 9 looks for the first entry in the
      // buddy selection.
      if (team) team->OpenMenuButton();
      DisableTutorFocus();
      Message(8041, RectPoint::Top);
      break;
    case 9: {
      Message(8043, RectPoint::Top);
      TeammateViewBoxData* first = select ? At(select->boxes, 0) : nullptr;
      Focus(first ? &first->object() : nullptr);
      break;
    }
    case 10:
      // Presses the entry that step 9 pointed at. The entry is looked up again here, since the
      // list may have changed between the two presses.
      if (TeammateViewBoxData* first = select ? At(select->boxes, 0) : nullptr) first->SelectButton();
      DisableTutorFocus();
      Message(8044, RectPoint::Top);
      break;
    case 11:
      if (team) team->CloseMenuButton();
      Message(8045, RectPoint::Middle);
      break;
    case 12:
      Continue();
      CloseTutorialButton();
      // The spin wheel notice is queued only when no waiting time is left for the free spin, and
      // only after the tutorial is closed and the fight goes on, so it does not open over the
      // lesson.
      if (GameData::localFreeSpinWheelTime() <= 0)
        if (NoticeManager* notices = NoticeManager::instance.get()) notices->AddNoticeList(NoticeType::SpinWheel);
      break;
    default: break;
  }
}

// Built like the shop tour: the index rises in the last step, after the talent screen is closed,
// and a tour broken off earlier can be started again.
void TutorialManager::OpenUITalentMenu(int32_t step) {
  InterfaceManager* hud = Hud();
  switch (step) {
    case 0: {
      SceneObject* button = hud ? Of(hud->talentButton) : nullptr;
      PopupEffect(button);
      StopTheFight();
      Message(8213, RectPoint::Bottom);
      Focus(button);
      break;
    }
    case 1:
      // The screen is explained without a focus, so the frame goes and the message box's next
      // button returns before the screen opens.
      DisableTutorFocus();
      if (TalentViewHandler* talents = TalentViewHandler::Required()) talents->OpenMenuButton();
      Message(8214, RectPoint::Top);
      break;
    case 2:
      Message(8014, RectPoint::Bottom);
      Focus(TalentCloseButton());
      break;
    case 3:
      if (TalentViewHandler* talents = TalentViewHandler::Required()) talents->CloseMenuButton();
      NextTutorialCheckPoint();
      CloseTutorialButton();
      Continue();
      break;
    default: break;
  }
}

// Started by InitOpenUIPvpTutorial and not by the index, so step 0 raises the index at once: 18
// becomes 19, and InitCapturePvpTutorial is allowed from then on.
void TutorialManager::OpenUIPvpButton(int32_t step) {
  CaptureViewHandler* capture = Capture();
  switch (step) {
    case 0:
      if (capture) capture->RefreshPvpButton();
      PopupEffect(capture ? capture->pvpWorldButton.get() : nullptr);
      NextTutorialCheckPoint();
      StopTheFight();
      Message(8220, RectPoint::Middle);
      break;
    case 1:
      Message(8221, RectPoint::Middle);
      // Without hold there is no arrow and the message box keeps its next button. The press only
      // ends the lesson; step 2 does not open the capture screen.
      Focus(capture ? capture->pvpWorldButton.get() : nullptr, false);
      break;
    case 2:
      CloseTutorialButton();
      Continue();
      break;
    default: break;
  }
}

// Explains the capture screen from inside it. It never stops the fight, so its last step only
// closes. Steps 4 to 10 follow one pattern for the defender, team and rank panels: point at the
// button, open its panel, close it and point at the next.
void TutorialManager::HowToPvp(int32_t step) {
  CaptureViewHandler* capture = Capture();
  CaptureViewDefenderHandler* defender = capture ? capture->defenderHandler.get() : nullptr;
  CaptureViewTeamHandler* teamPanel = capture ? capture->teamHandler.get() : nullptr;
  CaptureViewRankHandler* rank = capture ? capture->rankHandler.get() : nullptr;
  switch (step) {
    case 0: {
      // Set first, so an interrupted capture tutorial is not shown again.
      auto info = GameData::localPlayerInfoMap->find(0);
      if (info != GameData::localPlayerInfoMap->end() && info->second)
        info->second->setUserPvpTutorial(true);
      else
        platform::Log::Error("TutorialManager: no player record 0 for the capture tutorial mark");
      Message(8100, RectPoint::Top);
      break;
    }
    case 1: Message(8101, RectPoint::Top); break;
    case 2: {
      Message(8102, RectPoint::Bottom);
      CaptureViewMapDataBox* first = capture ? At(capture->boxes, 0) : nullptr;
      // Points at a whole group on the map, so the frame is larger than usual, 3 instead of 2, and
      // without hold, as there is nothing to press here.
      Focus(first ? first->otherPlayerGroup.get() : nullptr, false, 3.0f);
      break;
    }
    case 3:
      // Removes the wide frame before step 4 puts a hold focus on the defender button.
      DisableTutorFocus();
      Message(8103, RectPoint::Top);
      break;
    case 4:
      Focus(capture ? capture->defenderButton.get() : nullptr);
      Message(8104, RectPoint::Top);
      break;
    case 5:
      if (defender) defender->OpenButton();
      // While a panel is explained no control is focused, so the message box's next button must
      // come back for the player to go on.
      DisableTutorFocus();
      Message(8105, RectPoint::Bottom);
      break;
    case 6:
      // The open panel is closed before the next button is focused, so the frame does not point at
      // something the panel covers.
      if (defender) defender->CloseButton();
      Focus(capture ? capture->teamButton.get() : nullptr);
      Message(8106, RectPoint::Top);
      break;
    case 7:
      if (teamPanel) teamPanel->OpenButton();
      DisableTutorFocus();
      Message(8107, RectPoint::Bottom);
      break;
    case 8:
      if (teamPanel) teamPanel->CloseButton();
      Focus(capture ? capture->rankButton.get() : nullptr);
      Message(8108, RectPoint::Top);
      break;
    case 9:
      if (rank) rank->StartButton();
      DisableTutorFocus();
      Message(8109, RectPoint::Bottom);
      break;
    case 10:
      if (rank) rank->CloseButton();
      Message(8110, RectPoint::Top);
      break;
    case 11: CloseTutorialButton(); break;
    default: break;
  }
}

}  // namespace game
