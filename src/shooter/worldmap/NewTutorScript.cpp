/*
 * Runs the scripted tutorial as a machine of numbered steps. stageNo names the step that the
 * following Next() will perform; Step() performs it and stores the number after it. Entries and
 * other callers jump in by setting a number through PlaySpeech, PlayStage or TownEntry, and some
 * numbers have no step, so the story rests there until such a jump. The steps share one overlay,
 * one ally and the player's controls, and each sets only what it changes, so a step relies on what
 * earlier ones left shown, locked or pressable.
 */
#include "shooter/worldmap/NewTutorScript.h"

#include <stdexcept>
#include <string>

#include "data/UserSetting.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tweens/Tweens.h"
#include "profile/StageAnalyticsManager.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/NPCorder.h"
#include "shooter/base/OneShopScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CarController.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/FPSInputter.h"
#include "shooter/run/JoyStickScript.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/CityObjectScript.h"
#include "shooter/town/Map1TutorScript.h"
#include "shooter/worldmap/ShipYardScript.h"

namespace game {
namespace {

// These lookups run at each use and may give null, so callers test the result instead of keeping
// the pointer across steps.
PlayerController* Player() { return PlayerController::GetInstance().get(); }
BattleUIManager* Hud() { return BattleUIManager::GetInstance().get(); }
Map1TutorScript* Tour() { return Map1TutorScript::GetInstance().get(); }
ShipYardScript* Yard() { return ShipYardScript::GetInstance().get(); }
// Accepts null, which lets callers pass the result of Ref::get() straight in.
void Show(platform::Component* c, bool on) {
  if (c) c->object().SetActive(on);
}
void Event(TutorStageAnDataType t) { StageAnalyticsManager::TutorEvent(t); }
// The row is dereferenced without a test, so the id must belong to an existing setting.
void SetSetting(int32_t id, int32_t v) { StaticHelper::GetUserSetting(id)->setIntValue(v); }

// Every "<name>" of a text replaced by the player's display name.
std::string WithName(std::string text) {
  const std::string who = StaticHelper::GetUserProfile()->getUserDisplayName();
  static constexpr std::string_view kTag = "<name>";
  // The search resumes behind the inserted name, so a player whose name itself contains the tag
  // cannot make the loop endless. With "Hi <name>!" and "Ann" the tag at 3 is replaced and the
  // search goes on at 6.
  for (size_t at = text.find(kTag); at != std::string::npos; at = text.find(kTag, at + who.size()))
    text.replace(at, kTag.size(), who);
  return text;
}

}  // namespace

// ---- life of the object ------------------------------------------------------------------------

void NewTutorScript::OnCreate() {
  instance = *this;
  Show(BrevanePres.get(), false);
  Show(Black.get(), false);
  Show(TutorMsgBox.get(), false);
  CloseTutorMsg();
}

void NewTutorScript::RemoveActor(platform::Ref<NPCScript>& actor) {
  // The pointer is taken out before the reference is cleared, since it is still needed to find the
  // slot and destroy the object. A reference that is already empty ends at the null test, so
  // calling this twice on one actor does no harm.
  NPCScript* npc = actor.get();
  actor = nullptr;
  if (!npc) return;
  // The slot is emptied rather than erased, so the ids of the actors made
  // after it still name them.
  if (auto* run = FPSGameCanter::GetInstance().get())
    for (auto& slot : run->NPC)
      if (slot.get() == npc) slot = nullptr;
  platform::Destroy(npc->object());
}

void NewTutorScript::OnDestroyed() {
  RemoveActor(Tobrin);
  for (auto& g : Gangster) RemoveActor(g);
  Gangster.clear();
  // Only the registered object clears the registration; if a newer tutorial has taken the place,
  // it stays reachable.
  if (instance.get() == this) instance = nullptr;
}

// ---- actors ---------------------------------------------------------------------------------------------

void NewTutorScript::makeTobrin() {
  // A tutor started again replaces its ally rather than leaving a hidden one behind.
  RemoveActor(Tobrin);
  auto* run = FPSGameCanter::GetInstance().get();
  // The templates are checked before CreateNPC is called. On failure Tobrin stays empty, and the
  // later code that uses the ally tests for that.
  if (!run || !run->NPC_pf || !run->OrderPaper) {
    platform::Log::Errorf("NewTutorScript: no run controller with actor templates; the tutorial has no ally");
    return;
  }
  const int32_t id = run->CreateNPC();
  NPCorder card;
  card.Tower();
  run->OrderNPC(id, card);
  NPCScript* ally = run->GetNPC(id);
  if (!ally) return;
  // From here on the tutorial is responsible for the ally: RemoveActor destroys it when a new one
  // is made or the tutorial itself goes.
  Tobrin = *ally;
  ally->SetStatus(9999, 0, 30, 1.25f, 0);
  ally->Setup_Freind(0);
}

void NewTutorScript::makeGanster() {
  // Four empty entries are set up first, so the list has its full length even when the run
  // controller is missing or a single actor cannot be fetched. The four also match SomeGuyDie,
  // whose count passes 3 at the fourth death.
  Gangster.assign(4, nullptr);
  auto* run = FPSGameCanter::GetInstance().get();
  if (!run || !run->NPC_pf || !run->OrderPaper) {
    platform::Log::Errorf("NewTutorScript: no run controller with actor templates; the opening fight has no gangsters");
    return;
  }
  NPCScript* ally = Tobrin.get();
  PlayerController* player = Player();
  for (size_t i = 0; i < Gangster.size(); ++i) {
    const int32_t id = run->CreateNPC();
    NPCorder card;
    // Gangsters 0 and 1 chase the ally, 2 and 3 the player. This is why makeTobrin has to run
    // first: without an ally the first two get a card with no chase order.
    platform::SceneObject* target = i < 2 ? (ally ? &ally->object() : nullptr) : (player ? &player->object() : nullptr);
    if (target) card.Chasing(*target);
    run->OrderNPC(id, card);
    NPCScript* guy = run->GetNPC(id);
    if (!guy) continue;
    Gangster[i] = *guy;
    guy->Setup_Enemy();
    guy->SetStatus(20, 0, 30, 1.25f, 0);
    guy->SetDropCoin(0, 0, false);
    guy->SetOutLook(2, 4);
    guy->DieCallTutor = true;
  }
}

void NewTutorScript::HideTobrin() {
  // Hiding keeps the actor alive; it is destroyed later by RemoveActor.
  if (auto* t = Tobrin.get()) t->object().SetActive(false);
}

// ---- entries --------------------------------------------------------------------------------------------

void NewTutorScript::PlayDemoShipYard() {
  // The ally comes before the gangsters because two of them take it as their target. This entry
  // sets no stageNo and does not call Next(), so the first spoken step waits for a later call
  // while the ship sails.
  makeTobrin();
  makeGanster();
  if (auto* yard = Yard()) {
    yard->Init();
    yard->Setup(TutorCam.get());
  }
  Street(false);
  Lock(true);
  if (auto* p = Player()) p->SwitchOutlookBody(true);
  SwitchBlackLine(true);
  if (auto* yard = Yard())
    yard->PlayShipMoveOnSea();
  else
    platform::Log::Errorf("NewTutorScript: no ship yard; the opening story cannot play");
  Head(0);
  Event(TutorStageAnDataType::Logo);
}

void NewTutorScript::TownEntry(int32_t step) {
  if (auto* t = BrevanePres_txt.get()) t->SetText("");
  // The tour receives the tutorial camera before any of its talking or zooming methods is called,
  // both here and from the steps.
  if (auto* tour = Tour()) tour->Setup(TutorCam.get());
  // Entries 4000 and 5000 are not listed because their own steps start the matching talk. Step
  // 6000 starts none.
  switch (step) {
    case 3100:
      if (auto* tour = Tour()) tour->WeaponShopTalking();
      break;
    case 3540:
      if (auto* tour = Tour()) tour->MissionTalking();
      break;
    default: break;
  }
  SwitchSpeechBox(true);
  // The number must be set before Next(), which performs whatever stageNo holds at that moment.
  stageNo = step;
  Next();
  Head(1);
}

void NewTutorScript::PlayTownWeaponTutor() {
  makeTobrin();
  TownEntry(3100);
  Event(TutorStageAnDataType::ShowWeaponShop);
}

void NewTutorScript::PlayTownMissionTutor() {
  makeTobrin();
  TownEntry(3540);
}

void NewTutorScript::PlayTownBusinessTutor() {
  makeTobrin();
  TownEntry(4000);
  Event(TutorStageAnDataType::BussinessTutor);
}

void NewTutorScript::PlayTownCarTutor() {
  makeTobrin();
  // The car is refreshed before the entry runs, because step 5000 starts the car talk at once.
  if (auto* car = CarController::GetInstance().get()) car->RefreshCar();
  TownEntry(5000);
  Event(TutorStageAnDataType::CarTutor);
}

void NewTutorScript::PlayTownCityTutor() {
  // No ally is made for this entry, so the HideTobrin call in step 6030 may find an empty
  // reference, which it tolerates.
  TownEntry(6000);
  Event(TutorStageAnDataType::UnlockNextCity);
}

// ---- the step machine ---------------------------------------------------------------------------------

void NewTutorScript::Next() {
  // canPress drops before the step runs and returns after kPressBlock, so whoever honours it
  // cannot skip through a step that has just begun. The timer holds a reference rather than this,
  // because the tutorial may be destroyed while it is pending.
  canPress = false;
  platform::Ref<NewTutorScript> self(*this);
  Schedule("CanPressAgain", kPressBlock, [self] {
    if (auto* t = self.get()) t->canPress = true;
  });
  Step();
}

void NewTutorScript::PlaySpeech(int32_t speechId) {
  // The box is opened before the step runs, so a step that hides it, such as 2030, still has the
  // last word. PlayStage differs only in leaving the box as it is.
  SwitchSpeechBox(true);
  stageNo = speechId;
  Next();
}

void NewTutorScript::PlayStage(int32_t stage) {
  stageNo = stage;
  Next();
}

void NewTutorScript::SomeGuyDie() {
  ++guyDieNum;
  // Step 2030 sets the flag and leaves 2040 as the following step, so the next death can carry the
  // story on without a press.
  if (isWaitGuyDie) {
    if (canPress) Next();
    isWaitGuyDie = false;
  }
  // Next() above has already cleared canPress, so one death cannot advance two steps. The fourth
  // death makes the count 4 and ends the wait that step 2060 begins.
  if (guyDieNum > 3 && canPress) Next();
}

// ---- the overlay ----------------------------------------------------------------------------------------

void NewTutorScript::InputName() {
  const std::string typed = name ? name->text() : std::string();
  UserProfile& up = *StaticHelper::GetUserProfile();
  // isTesk remembers that nothing was typed. Step 400 reads it, so it and the display name must be
  // set before Next() below: an empty box leads to text 21, a typed name to text 20 with the name
  // filled in.
  isTesk = typed.empty();
  up.setUserDisplayName(isTesk ? std::string(kDefaultName) : typed);
  Event(TutorStageAnDataType::ChangeName);
  CloseNameInputter();
  Next();
}

void NewTutorScript::OpenNameInputter() {
  if (auto* n = NameInputter.get()) {
    Show(n, true);
    platform::Tweens::MoveAnchoredY(*n, 0, 0.6f).SetEase(platform::Ease::OutCubic);
  }
  if (auto* b = Black.get()) {
    Show(b, true);
    platform::Tweens::Tint(*b, {0, 0, 0, 0.4f}, 0.4f);
  }
  Event(TutorStageAnDataType::PopNameInput);
}

void NewTutorScript::CloseNameInputter() {
  if (auto* n = NameInputter.get())
    platform::Tweens::MoveAnchoredY(*n, kNameParkY, 0.6f).SetEase(platform::Ease::InCubic);
  platform::Image* b = Black.get();
  // Without the dark image there is no fade whose end could hide the input box, so it is hidden at
  // once.
  if (!b) {
    Show(NameInputter.get(), false);
    return;
  }
  Show(b, false);
  platform::Ref<NewTutorScript> self(*this);
  platform::Tweens::Fade(*b, 0, 0.4f).OnComplete([self] {
    if (auto* t = self.get()) {
      Show(t->Black.get(), false);
      Show(t->NameInputter.get(), false);
    }
  });
}

void NewTutorScript::OpenBlack() {
  if (auto* b = Black.get()) {
    Show(b, true);
    platform::Tweens::Tint(*b, {0, 0, 0, 1}, 0.4f);
  }
}

void NewTutorScript::CloseBlack() {
  platform::Image* b = Black.get();
  if (!b) return;
  // The callback runs 0.4 seconds later and needs only the image, so it holds a reference to that
  // and copes with its destruction. The image is switched off at the end, since a fully faded one
  // would still be active.
  platform::Ref<platform::Image> ref(*b);
  platform::Tweens::Fade(*b, 0, 0.4f).OnComplete([ref] { Show(ref.get(), false); });
}

void NewTutorScript::SwitchSpeechBox(bool b) { Show(SpeechBox.get(), b); }
void NewTutorScript::SwitchBlackLine(bool b) { Show(BrevanePres.get(), b); }

void NewTutorScript::SwitchTutorCam(bool b) {
  // The two cameras are switched in opposite directions, so turning the tutorial camera on turns
  // the player's off.
  Show(TutorCam.get(), b);
  if (auto* p = Player())
    if (auto* cam = p->TheCam.get()) cam->SetActive(!b);
}

void NewTutorScript::FadePres(float a, float time) {
  if (auto* t = BrevanePres_txt.get()) platform::Tweens::Fade(*t, a, time);
}

void NewTutorScript::OpenTutorMsg(int32_t id) {
  Show(TutorMsgBox.get(), true);
  // The button starts hidden with each message; a step that wants it calls MsgBtn(true)
  // afterwards, as step 1000 does.
  MsgBtn(false);
  // Exactly the message with this index is left visible, and an index outside the list hides them
  // all.
  for (size_t i = 0; i < TutorMsg.size(); ++i) Show(TutorMsg[i].get(), static_cast<int32_t>(i) == id);
}

void NewTutorScript::CloseTutorMsg() {
  Show(TutorMsgBox.get(), false);
  MsgBtn(false);
  for (auto& m : TutorMsg) Show(m.get(), false);
}

void NewTutorScript::CloseExtraUI() {
  for (auto& e : ExtraUI) Show(e.get(), false);
}

// ---- short forms of the steps ------------------------------------------------------------------------------

void NewTutorScript::Say(int32_t text, bool withName) {
  std::string line;
  try {
    line = GameText::GetNewTutorSpeech(text);
  } catch (const std::out_of_range& e) {
    // A missing line leaves the box empty; the story goes on by presses.
    platform::Log::Errorf("NewTutorScript: tutorial text {} missing: {}", text, e.what());
  }
  // The name is filled in after the lookup, so a missing text simply stays empty. The empty line
  // is still typed and replaces the previous speech.
  if (withName) line = WithName(std::move(line));
  if (auto* s = speech.get()) s->TypeSpeech_timePerWord(std::move(line), timePerWord, {});
}

void NewTutorScript::Head(int32_t sprite) {
  if (auto* h = TutorHead.get()) h->ChangeSprite(sprite);
}

// Visibility and interactability are separate states. PressInteractable and PressHidden change one
// each, so a step that follows both must restore both, which Press(true, true) does.
void NewTutorScript::Press(bool shown, bool interactable) {
  if (auto* b = ScreenPress.get()) {
    b->object().SetActive(shown);
    b->interactable = interactable;
  }
}

void NewTutorScript::PressInteractable(bool on) {
  if (auto* b = ScreenPress.get()) b->interactable = on;
}

void NewTutorScript::PressHidden() { Show(ScreenPress.get(), false); }

void NewTutorScript::MsgBtn(bool shown) {
  if (auto* b = TutorMsgBtn.get()) {
    b->object().SetActive(shown);
    // Hiding leaves interactable untouched, while showing turns it on again, so the button cannot
    // reappear dead.
    if (shown) b->interactable = true;
  }
}

void NewTutorScript::Street(bool on) {
  if (auto* h = Hud()) h->SwitchStreetWalkUI(on);
}

void NewTutorScript::Lock(bool on) {
  if (auto* p = Player()) p->SetLockScreen(on);
}

void NewTutorScript::Limit(int32_t n) {
  if (auto* h = Hud()) h->TutorLimitUI(n);
}

void NewTutorScript::InputsReset() {
  // Both input sources are cleared together; steps 2040 and 2070 do this in the same breath as
  // taking the street controls away.
  if (auto* i = FPSInputter::GetInstance().get()) i->Reset();
  if (auto* j = JoyStickScript::GetInstance().get()) j->Reset();
}

// ---- the steps --------------------------------------------------------------------------------------------

void NewTutorScript::Step() {
  const int32_t s = stageNo;
  // Runs of steps that only type text firstText + k * 10 at step from + k * 10.
  struct Run {
    int32_t from, to, firstText;
  };
  // Each run must end 10 before a number that has a case, or the story stops there: 1570 leads to
  // 1580, 3130 to 3140, 3560 to 3570, 4060 to 4070 and 6020 to 6030. Since the table is searched
  // first, a case with a number inside a run would not be reached.
  static constexpr Run kTexts[] = {{1510, 1570, 60}, {3110, 3130, 310}, {3550, 3560, 370},
                                   {4010, 4060, 510}, {6010, 6020, 910}};
  for (const Run& r : kTexts) {
    if (s >= r.from && s <= r.to && (s - r.from) % 10 == 0) {
      // At step 1530 the text is 60 + (1530 - 1510) = 80 and the following step is 1540.
      Say(r.firstText + (s - r.from));
      if (r.from == 1510) PressInteractable(true);
      stageNo = s + 10;
      return;
    }
  }
  switch (s) {
    // ---- at sea ----
    case 100: Say(0); stageNo = 200; break;
    case 200: Say(10); stageNo = 300; break;
    case 300:
      // The screen press is disabled while the name is typed, so InputName moves the story on to
      // step 400, which enables the press again.
      PressInteractable(false);
      OpenNameInputter();
      stageNo = 400;
      break;
    case 400:
      if (isTesk)
        Say(21);
      else
        Say(20, true);
      PressInteractable(true);
      stageNo = 500;
      break;
    case 500: Say(30); stageNo = 600; break;
    case 600:
      PressInteractable(false);
      SwitchSpeechBox(false);
      if (auto* t = BrevanePres_txt.get()) t->SetText("");
      SwitchBlackLine(true);
      if (auto* yard = Yard()) yard->PlayShipPark();
      // 601 has no case, so further calls of Next() do nothing until another number is set. 1030,
      // 1590, 2140, 3150, 3610, 4080 and 5060 are resting points of the same kind.
      stageNo = 601;
      break;
    // ---- landing ----
    case 1000:
      SwitchSpeechBox(false);
      OpenTutorMsg(0);
      PressHidden();
      MsgBtn(true);
      Limit(1);
      stageNo = 1010;
      break;
    case 1010:
      MsgBtn(false);
      // Message 1 is shown directly instead of through OpenTutorMsg, which would hide message 0;
      // both stay until step 1020 closes them.
      if (TutorMsg.size() > 1) Show(TutorMsg[1].get(), true);
      Limit(2);
      stageNo = 1020;
      break;
    case 1020:
      MsgBtn(false);
      CloseTutorMsg();
      if (auto* yard = Yard()) yard->ZoomToTobrin();
      Head(1);
      stageNo = 1030;
      break;
    // ---- the ally ----
    case 1500:
      Say(50, true);
      Press(true, true);
      CloseTutorMsg();
      Limit(-111);
      stageNo = 1510;
      break;
    case 1580:
      PressInteractable(false);
      if (auto* yard = Yard()) yard->IncGangsterI();
      stageNo = 1590;
      break;
    // ---- the fight ----
    case 2000: Say(140); PressInteractable(true); stageNo = 2010; break;
    case 2010: {
      Say(150, true);
      PressInteractable(true);
      if (!ExtraUI.empty()) Show(ExtraUI[0].get(), true);
      if (auto* p = Player()) p->SwitchWaepon_Tutor();
      // The hand is switched back 0.135 seconds after the weapon switch. The player is looked up
      // again at that time, so nothing is held that could be gone by then.
      Schedule("GunHandBack", 0.135f, [] {
        if (auto* p = Player()) p->SwitchGunHand(true);
      });
      stageNo = 2020;
      break;
    }
    case 2020: Say(160); PressInteractable(true); CloseExtraUI(); stageNo = 2030; break;
    case 2030:
      SwitchSpeechBox(false);
      Limit(5);
      Street(true);
      Lock(false);
      OpenTutorMsg(2);
      // With the screen press hidden below, the story now depends on SomeGuyDie; without this flag
      // it would wait for the fourth death.
      isWaitGuyDie = true;
      MsgBtn(false);
      Press(false, false);
      stageNo = 2040;
      break;
    case 2040:
      Say(170);
      SwitchSpeechBox(true);
      Press(true, true);
      InputsReset();
      Street(false);
      Lock(true);
      CloseTutorMsg();
      stageNo = 2050;
      break;
    case 2050: Say(180); InputsReset(); PressInteractable(true); stageNo = 2060; break;
    case 2060:
      Limit(3);
      Street(true);
      Lock(false);
      CloseTutorMsg();
      OpenTutorMsg(3);
      MsgBtn(false);
      PressInteractable(false);
      SwitchSpeechBox(false);
      // No press is offered here either, and isWaitGuyDie is not set again, so SomeGuyDie goes on
      // only once its count passes 3.
      PressHidden();
      stageNo = 2070;
      break;
    case 2070:
      Say(190);
      InputsReset();
      SwitchSpeechBox(true);
      Press(true, true);
      Street(false);
      Lock(true);
      CloseTutorMsg();
      stageNo = 2080;
      break;
    case 2080: Say(200); InputsReset(); Press(true, true); stageNo = 2090; break;
    case 2090: Say(210); PressInteractable(true); stageNo = 2100; break;
    case 2100: Say(220); PressInteractable(true); stageNo = 2110; break;
    case 2110:
      SwitchSpeechBox(false);
      CloseTutorMsg();
      Show(TutorMsgBox.get(), true);
      if (auto* yard = Yard()) yard->CarAppear();
      Limit(4);
      // The street controls return here, but the player's lock from step 2070 stays until step
      // 2130. The screen press is also still active, so steps 2120 and 2130 follow by presses, and
      // the latter hides it.
      Street(true);
      OpenTutorMsg(4);
      stageNo = 2120;
      break;
    case 2120:
      SwitchSpeechBox(false);
      OpenTutorMsg(5);
      Show(TutorMsgBox.get(), true);
      stageNo = 2130;
      break;
    case 2130:
      SwitchSpeechBox(false);
      Show(TutorMsgBox.get(), false);
      PressHidden();
      Lock(false);
      stageNo = 2140;
      break;
    // ---- the weapon shop ----
    case 3100:
      Say(300);
      CloseTutorMsg();
      SwitchSpeechBox(true);
      SwitchBlackLine(false);
      Press(true, true);
      Street(false);
      Lock(true);
      stageNo = 3110;
      break;
    case 3140:
      SwitchSpeechBox(false);
      Press(false, false);
      Street(false);
      Lock(true);
      if (auto* tour = Tour()) tour->ZoomWeaponShop();
      stageNo = 3150;
      break;
    case 3500: Say(340); SwitchSpeechBox(true); Press(true, true); stageNo = 3510; break;
    case 3510: Say(350); stageNo = 3520; break;
    case 3520: Say(355); stageNo = 3530; break;
    case 3530:
      SwitchSpeechBox(false);
      if (auto* shop = OneShopScript::GetInstance().get()) shop->SetTutorHand1(true);
      Press(false, false);
      stageNo = 3540;
      // 3540 is both the step after this one and the entry of PlayTownMissionTutor, so it sets up
      // its box, press and locks itself.
      break;
    // ---- the first mission ----
    case 3540:
      Say(360);
      SwitchSpeechBox(true);
      Press(true, true);
      if (auto* tour = Tour()) tour->MissionTalking();
      Lock(true);
      Street(false);
      stageNo = 3550;
      break;
    case 3570:
      SwitchSpeechBox(false);
      Press(false, false);
      if (auto* tour = Tour()) tour->ZoomMission();
      // Step 3580 exists, but the press is hidden, so it starts only when other code calls Next()
      // or sets a number.
      stageNo = 3580;
      break;
    case 3580:
      Say(390);
      SwitchSpeechBox(true);
      Press(true, true);
      Street(false);
      Lock(true);
      Event(TutorStageAnDataType::FinishFirstMission);
      stageNo = 3590;
      break;
    case 3590: Say(400); stageNo = 3600; break;
    case 3600:
      SwitchSpeechBox(false);
      Press(false, false);
      Street(true);
      Lock(false);
      // The tutorial switches its own object off once the controls are back with the player, then
      // hands over to the town's stands.
      object().SetActive(false);
      if (auto* stands = CityObjectScript::GetInstance().get()) {
        stands->OpenWeaponFood();
        stands->SetTutor(4);
      }
      HideTobrin();
      stageNo = 3610;
      break;
    // ---- business, car, next town ----
    case 4000:
      Say(500);
      CloseTutorMsg();
      SwitchSpeechBox(true);
      Press(true, true);
      Street(false);
      Lock(true);
      if (auto* tour = Tour()) tour->BusinessTalking();
      stageNo = 4010;
      break;
    case 4070:
      SwitchSpeechBox(false);
      Press(false, false);
      SwitchBlackLine(true);
      // The row is written at the last press of this part, not at its start, so leaving earlier
      // does not mark it here.
      SetSetting(UserKey::Tutor_Business, 1);
      if (auto* tour = Tour()) tour->ZoomBusiness();
      HideTobrin();
      stageNo = 4080;
      break;
    case 5000:
      Say(700);
      CloseTutorMsg();
      SwitchSpeechBox(true);
      Press(true, true);
      Street(false);
      Lock(true);
      if (auto* tour = Tour()) tour->CarTalking();
      stageNo = 5010;
      break;
    case 5010:
      Say(710);
      // The extra picture stays up through step 5020 and is removed by 5030. These steps are
      // written out as cases because the text runs cannot carry such side effects.
      if (ExtraUI.size() > 1) Show(ExtraUI[1].get(), true);
      stageNo = 5020;
      break;
    case 5020: Say(720); stageNo = 5030; break;
    case 5030:
      Say(730);
      if (ExtraUI.size() > 1) Show(ExtraUI[1].get(), false);
      stageNo = 5040;
      break;
    case 5040: Say(740); stageNo = 5050; break;
    case 5050:
      SwitchSpeechBox(false);
      Press(false, false);
      SwitchBlackLine(true);
      SetSetting(UserKey::Tutor_CarLincese, 1);
      if (auto* tour = Tour()) tour->ZoomCar();
      HideTobrin();
      stageNo = 5060;
      break;
    case 6000:
      Say(900);
      CloseTutorMsg();
      SwitchSpeechBox(true);
      PressInteractable(true);
      // The view goes back to the player's camera for this speech, undoing whatever camera an
      // earlier part left on.
      SwitchTutorCam(false);
      Show(ScreenPress.get(), true);
      Street(false);
      Lock(true);
      stageNo = 6010;
      break;
    case 6030:
      SwitchSpeechBox(false);
      Press(false, false);
      SwitchBlackLine(true);
      SetSetting(UserKey::Tutor_City, 1);
      if (auto* tour = Tour()) tour->ZoomNewCity();
      if (auto* town = BigMapCenter::GetInstance().get()) town->CheckCityUnlockLv();
      HideTobrin();
      stageNo = 5060;
      break;
    default: break;  // a step that waits for another component
  }
}

}  // namespace game
