/*
 * Runs the tutorial as a step machine. An entry method sets stageNo and marks the phase as
 * running; Next then blocks presses briefly and calls Step, which acts on stageNo and stores the
 * number of the following step. Besides a press, Next is called by the name input, by timers, by
 * the end of a fade and by OnUpdate once an awaited enemy is down. EndWith closes a phase by
 * saving its milestone and hiding the object. Step numbers are labels rather than a strict order,
 * since several phases share the one switch and some steps jump.
 */
#include "shooter/base/TutorScript.h"

#include <algorithm>

#include "data/UserSetting.h"
#include "fx/texts/GameText.h"
#include "platform/core/Time.h"
#include "platform/device/Clock.h"
#include "platform/device/DateTime.h"
#include "platform/tweens/Tweens.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/base/CharacterEqScript.h"
#include "shooter/base/DisplayPanelScript.h"
#include "shooter/base/ItemListController.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/base/TheBaseScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"

namespace game {

namespace {

// The stage HUD's tutorial overlay, when a stage HUD exists.
void TutorBlack(bool on) {
  // The base room can run without a stage HUD, in which case the overlay calls do nothing.
  auto* hud = BattleUIManager::GetInstance().get();
  if (!hud) return;
  if (on)
    hud->OpenTutorBlack();
  else
    hud->CloseTutorBlack();
}

}  // namespace
namespace {

// Height at which the name inputter is parked; OpenNameInputter slides it from there to 0 and
// CloseNameInputter back.
constexpr float kNameParkY = 2000.0f;

RealRoomScript* Room() { return RealRoomScript::GetInstance().get(); }
DisplayPanelScript* Panel() { return DisplayPanelScript::GetInstance().get(); }
// Like the other finger helpers, this does nothing when its screen has no instance, so the step
// calling it still reaches its next stageNo.
void RoomFinger(int32_t n) {
  if (auto* r = Room()) r->SetUIFinger(n);
}
void PanelFinger(int32_t n) {
  if (auto* p = Panel()) p->SetUIFinger(n);
}
void ListFinger(int32_t n) {
  if (auto* l = ItemListController::GetInstance().get()) l->SetUIFinger(n);
}
void EquipFinger(int32_t n) {
  if (auto* e = CharacterEqScript::GetInstance().get()) e->SetUIFinger(n);
}
void PressShop(int32_t id) {
  if (auto* r = Room()) r->PressShop(id);
}
void LeaveShop() {
  if (auto* r = Room()) r->PressShopInUIExit();
}
void Show(platform::Component* c, bool on) {
  if (c) c->object().SetActive(on);
}
platform::Ref<platform::SceneObject> PlayerObject() {
  auto* p = PlayerController::GetInstance().get();
  return p ? platform::Ref<platform::SceneObject>(p->object()) : platform::Ref<platform::SceneObject>{};
}
// An NPC of the fight that is down, or was never placed.
bool Down(const platform::Ref<platform::SceneObject>& o) {
  platform::SceneObject* p = o.get();
  // A missing enemy counts as down, otherwise the step waiting for it would never go on.
  if (!p) return true;
  auto* npc = p->Get<NPCScript>();
  // With an NPCScript only isAlive decides, so a body still on screen is down. Without one, being
  // inactive stands in for it.
  return npc ? !npc->isAlive : !p->activeInHierarchy();
}

}  // namespace

void TutorScript::Say(int32_t text) {
  if (auto* s = speech.get()) s->TypeSpeech_timePerWord(GameText::GetTutorSpeech(text), timePerWord, {});
}

// Leaves one head active at most; an id outside the list turns them all off.
void TutorScript::ChangeSpeakHead(int32_t id) {
  for (size_t i = 0; i < SpeakHead.size(); ++i)
    if (auto* h = SpeakHead[i].get()) h->SetActive(static_cast<int32_t>(i) == id);
}

void TutorScript::ClearPart() {
  for (auto& p : Parts) Show(p.get(), false);
}

void TutorScript::ShowPart(int32_t i, bool on) {
  // An index without a panel is ignored, so a scene may carry fewer panels than the steps name.
  if (i >= 0 && static_cast<size_t>(i) < Parts.size()) Show(Parts[static_cast<size_t>(i)].get(), on);
}

void TutorScript::BoxAndPress(bool on) {
  Show(SpeechBox.get(), on);
  Show(ScreenPress.get(), on);
}

void TutorScript::BoxToY(float y) {
  if (auto* b = SpeechBox.get()) platform::Tweens::MoveAnchoredY(*b, y, 0.6f);
}

// Places the box at once, where BoxToY glides. The pack phases use it in their first step because
// an earlier phase may have left the box at 50 or 450.
void TutorScript::BoxAtOrigin() {
  if (auto* b = SpeechBox.get()) b->SetAnchoredPosition({0, 0});
}

// Clears the running flag, so IsShown turns false. The milestones do not rise with the step
// numbers: the bomb steps from 8000 end with 260, the car steps from 9000 with 180.
void TutorScript::EndWith(double status) {
  phaseRunning_ = false;
  StaticHelper::GetUserSetting(UserKey::TutorStatus)->setDoubleValue(status);
  object().SetActive(false);
}

void TutorScript::ParkInputter() {
  if (auto* n = NameInputter.get()) n->SetAnchoredPosition({0, kNameParkY});
}

// For phases that start over a visible room or stage, where the opening's black backdrop must not
// show.
void TutorScript::HideCovers() {
  Show(bg.get(), false);
  Show(Black.get(), false);
  ParkInputter();
}

// Sets only colours and the inputter's place; it neither picks a step nor starts a phase.
void TutorScript::init() {
  if (auto* b = bg.get()) b->SetColor({0, 0, 0, 1});
  if (auto* b = Black.get()) b->SetColor({0, 0, 0, 0});
  ParkInputter();
}

// Starts the opening: an opaque backdrop, a clear and hidden cover, and step 100 run at once by
// Next.
void TutorScript::Setup() {
  phaseRunning_ = true;
  stageNo = 100;
  if (auto* b = bg.get()) {
    b->SetColor({0, 0, 0, 1});
    Show(b, true);
  }
  if (auto* b = Black.get()) {
    b->SetColor({0, 0, 0, 0});
    Show(b, false);
  }
  ParkInputter();
  ClearPart();
  Next();
}

// Picks up at 4100, the number step 4050 leaves behind when the fight part is over.
void TutorScript::Setup_Middle() {
  phaseRunning_ = true;
  stageNo = 4100;
  HideCovers();
  ClearPart();
  Next();
}

void TutorScript::Setup_AfterMP5() { WaitingEntry(5500, 46); }

// Runs the given step immediately, so that step supplies the first text and head itself.
void TutorScript::PackEntry(int32_t step) {
  phaseRunning_ = true;
  stageNo = step;
  HideCovers();
  ClearPart();
  Next();
}

// Speaks a text but does not run the step; the first press does. After Setup_AfterMP5 text 46
// stands until a press runs step 5500, which opens shop 1. Next is not called here, so canPress
// has to be set by hand.
void TutorScript::WaitingEntry(int32_t step, int32_t text) {
  phaseRunning_ = true;
  stageNo = step;
  canPress = true;
  ChangeSpeakHead(2);
  HideCovers();
  ClearPart();
  Say(text);
}

// Freezes the game behind a picture panel. The phase has two steps: the first shows the panel, and
// the press after it restores the time scale and ends the phase. canPress is set last because Next
// clears it.
void TutorScript::PictureEntry(int32_t step) {
  phaseRunning_ = true;
  stageNo = step;
  platform::Time::scale = 0;
  ChangeSpeakHead(2);
  HideCovers();
  Show(SpeechBox.get(), false);
  ClearPart();
  Show(ScreenPress.get(), true);
  Next();
  // The press block's delayed call waits on scaled time, which stands still.
  canPress = true;
}

// Blocks presses for kPressBlock seconds, so a quick double press cannot skip a step. The timer
// holds a Ref and checks it, since the tutorial may be gone when it fires.
void TutorScript::Next() {
  canPress = false;
  platform::Ref<TutorScript> self(*this);
  Schedule("CanPressAgain", kPressBlock, [self] {
    if (auto* t = self.get()) t->CanPressAgain();
  });
  Step();
}

// Carries the tutorial from step 800 to 900. Step 800 hides the press area, so the name has to be
// confirmed first, and step 900 brings the area back. A missing label stores an empty name.
void TutorScript::InputName() {
  const std::string typed = name ? name->text() : std::string();
  StaticHelper::GetUserProfile()->setUserDisplayName(typed);
  CloseNameInputter();
  Next();
}

void TutorScript::OpenNameInputter() {
  if (auto* n = NameInputter.get()) {
    Show(n, true);
    platform::Tweens::MoveAnchoredY(*n, 0, 0.6f).SetEase(platform::Ease::OutCubic);
  }
  if (auto* b = Black.get()) {
    Show(b, true);
    platform::Tweens::Tint(*b, {0, 0, 0, 0.4f}, 0.4f);
  }
}

void TutorScript::CloseNameInputter() {
  if (auto* n = NameInputter.get())
    platform::Tweens::MoveAnchoredY(*n, kNameParkY, 0.6f).SetEase(platform::Ease::InCubic);
  platform::Image* b = Black.get();
  if (!b) return;
  Show(b, false);
  platform::Ref<TutorScript> self(*this);
  platform::Tweens::Fade(*b, 0, 0.4f).OnComplete([self] {
    if (auto* t = self.get()) {
      Show(t->Black.get(), false);
      Show(t->NameInputter.get(), false);
    }
  });
}

void TutorScript::OpenBlack() {
  if (auto* b = Black.get()) {
    Show(b, true);
    platform::Tweens::Tint(*b, {0, 0, 0, 1}, 0.4f);
  }
}

void TutorScript::CloseBlack() {
  platform::Image* b = Black.get();
  if (!b) return;
  // The callback holds the image rather than the tutorial, so the cover is still switched off if
  // the tutorial goes first.
  platform::Ref<platform::Image> ref(*b);
  platform::Tweens::Fade(*b, 0, 0.4f).OnComplete([ref] { Show(ref.get(), false); });
}

// Swaps the room for the tutorial stage. The run is only set up here; step 3200 starts it.
void TutorScript::StartAGame() {
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->SwitchOn();
  if (auto* p = PlayerController::GetInstance().get()) p->SwitchCamera(true);
  if (auto* run = FPSGameCanter::GetInstance().get()) run->Setup(FPSGameCanter::kTutorStage, 0, false);
  if (auto* base = TheBaseScript::GetInstance().get()) base->Switch(false);
  if (auto* r = Room()) r->Switch(false);
}

void TutorScript::FaceTobrin(const platform::Ref<platform::SceneObject>& at) {
  platform::SceneObject* t = Tobrin.get();
  platform::SceneObject* target = at.get();
  if (!t || !target) return;
  platform::Vec3 to = target->transform().position() - t->transform().position();
  // Dropping the height keeps Tobrin upright. An offset of (3, 1, 4) becomes (3, 0, 4), length 5,
  // and the direction (0.6, 0, 0.8).
  to.y = 0;
  // A target straight above or at the same spot leaves no direction to normalize, so the old
  // rotation stays.
  if (to.magnitude() > 1e-4f) t->transform().SetRotation(platform::Quat::LookRotation(to.normalized()));
}

void TutorScript::GrantCoinBoost() {
  UserSetting& boost = *StaticHelper::GetUserSetting(UserKey::MoneyBoost);
  const platform::DateTime now = platform::Clock::Now();
  const platform::DateTime end = platform::DateTime::FromOADate(boost.getDoubleValue());
  // Adds a day to whichever is later, so a boost with two hours left ends 26 hours from now and no
  // paid time is lost.
  boost.setDoubleValue(std::max(now, end).AddHours(24).ToOADate());
}

void TutorScript::OnUpdate() {
  // Both numbers are compared because the entry methods change stageNo but leave waitingFor alone;
  // an old wait then cannot push a newer phase on.
  if (waitingFor == 3300 && stageNo == 3300 && Down(npc1)) {
    // Cleared before Next, so one fallen enemy moves the tutorial on once.
    waitingFor = 0;
    Next();
  } else if (waitingFor == 3800 && stageNo == 3800 && Down(npc2)) {
    waitingFor = 0;
    Next();
  }
}

// Runs the action for stageNo and sets the next number. Next ignores the result, which is false
// when no step has that number.
bool TutorScript::Step() {
  const int32_t s = stageNo;
  // Steps that only type their text (text n at step s) and move on by 100.
  struct Run {
    int32_t from, to, firstText;
  };
  static constexpr Run kTexts[] = {{200, 500, 2},     {1000, 1400, 9},   {1600, 1900, 15},  {2300, 2700, 21},
                                   {3400, 3500, 30},  {3900, 4000, 34},  {4200, 4300, 37},  {8300, 8600, 204},
                                   {9100, 9400, 302}, {9600, 9900, 307}};
  for (const Run& r : kTexts) {
    // Step 1200 lies in the run from 1000 with first text 9, so it speaks 9 + 2 = 11 and goes on
    // to 1300. A number between the hundreds never matches and falls through to the switch.
    if (s >= r.from && s <= r.to && (s - r.from) % 100 == 0) {
      Say(r.firstText + (s - r.from) / 100);
      // Two runs must not simply add 100: 4000 would skip the closing work of step 4050, and 9900
      // would land on 10000, the first picture step.
      stageNo = s == 4000 ? 4050 : (s == 9900 ? 9910 : s + 100);
      return true;
    }
  }
  switch (s) {
    // ---- opening ----
    case 100: Say(1); Head(0); stageNo = 200; break;
    case 600:
      Say(6);
      if (auto* b = bg.get()) platform::Tweens::Tint(*b, {1, 1, 1, 1}, 0.4f);
      stageNo = 700;
      break;
    case 700: Say(7); stageNo = 800; break;
    case 800:
      OpenNameInputter();
      // With the press area hidden, InputName is what leads on to step 900.
      Show(ScreenPress.get(), false);
      stageNo = 900;
      break;
    case 900: Say(8); Show(ScreenPress.get(), true); stageNo = 1000; break;
    case 1500: Say(14); ShowPart(0, true); stageNo = 1600; break;
    case 2000: {
      // Set before the fades and timers start, as each of them leads to Next and must find 2100.
      stageNo = 2100;
      platform::Ref<TutorScript> self(*this);
      if (auto* b = Black.get()) {
        Show(b, true);
        platform::Tweens::Tint(*b, {0, 0, 0, 1}, 0.6f).OnComplete([self] {
          if (auto* t = self.get()) {
            t->ShowPart(0, false);
            Show(t->bg.get(), false);
          }
        });
      }
      // Runs at once, while the cover is still darkening; the second fade below waits 2 seconds
      // before it uncovers the stage.
      StartAGame();
      if (auto* n = npc1.get())
        if (auto* npc = n->Get<NPCScript>()) npc->DieCallTutor = true;
      // Both enemies wait inactive; step 3100 wakes the first and step 3600 the second.
      if (auto* n = npc1.get()) n->SetActive(false);
      if (auto* n = npc2.get()) n->SetActive(false);
      // Stays locked through the fight until step 4100 releases it.
      if (auto* hud = BattleUIManager::GetInstance().get()) hud->LockTutorUI();
      if (auto* b = Black.get()) {
        platform::Tweens::Fade(*b, 0, 0.6f).SetDelay(2.0f).OnComplete([self] {
          if (auto* t = self.get()) {
            Show(t->Black.get(), false);
            t->Next();
          }
        });
      } else {
        // Without a cover, a timer keeps the same pace: 2.0 seconds of delay plus 0.6 of fading.
        Schedule("BlackDone", 2.6f, [self] {
          if (auto* t = self.get()) t->Next();
        });
      }
      break;
    }
    case 2100: Say(19); stageNo = 2200; break;
    case 2200: Say(20); Head(1); stageNo = 2300; break;
    // The picture panel takes the place of the speech box for one press; step 2900 swaps them
    // back.
    case 2800: Show(SpeechBox.get(), false); TutorBlack(true); ShowPart(1, true); stageNo = 2900; break;
    case 2900: Say(26); Show(SpeechBox.get(), true); TutorBlack(false); ShowPart(1, false); stageNo = 3000; break;
    case 3000: Say(27); stageNo = 3100; break;
    case 3100:
      Say(28);
      if (auto* n = npc1.get()) {
        n->SetActive(true);
        if (auto* npc = n->Get<NPCScript>()) npc->StartGame();
      }
      stageNo = 3200;
      break;
    case 3200:
      if (auto* run = FPSGameCanter::GetInstance().get()) run->StartGame();
      FaceTobrin(npc1);
      // Hides the press area, so the fight goes on undisturbed until OnUpdate sees the first enemy
      // down.
      BoxAndPress(false);
      stageNo = 3300;
      // Must equal stageNo, or OnUpdate would not take up the wait.
      waitingFor = 3300;
      break;
    case 3300:
      Say(29);
      FaceTobrin(PlayerObject());
      BoxAndPress(true);
      stageNo = 3400;
      break;
    case 3600: {
      Say(32);
      if (auto* n = npc2.get()) {
        n->SetActive(true);
        if (auto* npc = n->Get<NPCScript>()) npc->StartGame();
      }
      stageNo = 3700;
      platform::Ref<TutorScript> self(*this);
      // Moves on to step 3700 after 4 seconds without needing a press.
      Schedule("NextAfterNpc2", 4.0f, [self] {
        if (auto* t = self.get()) t->Next();
      });
      break;
    }
    case 3700: FaceTobrin(npc2); BoxAndPress(false); stageNo = 3800; waitingFor = 3800; break;
    case 3800:
      Say(33);
      FaceTobrin(PlayerObject());
      BoxAndPress(true);
      stageNo = 3900;
      break;
    case 4050:
      if (auto* p = PlayerController::GetInstance().get())
        if (const auto& w = p->GetWeapon1()) w->setShotRange(30);
      // Saves a milestone without EndWith, so the phase still counts as running. Box and press
      // area are hidden, and Setup_Middle carries on from 4100.
      StaticHelper::GetUserSetting(UserKey::TutorStatus)->setDoubleValue(100);
      BoxAndPress(false);
      stageNo = 4100;
      break;
    // ---- middle ----
    case 4100:
      if (auto* hud = BattleUIManager::GetInstance().get()) hud->ReleaseTutorUI();
      Say(36);
      BoxAndPress(true);
      Head(1);
      stageNo = 4200;
      break;
    case 4400: Say(39); Head(2); stageNo = 4500; break;
    case 4500: Say(40); Head(1); stageNo = 4600; break;
    case 4600: Say(41); stageNo = 4700; break;
    case 4700: Say(42); Head(2); RoomFinger(0); stageNo = 4750; break;
    case 4750: Say(43); BoxToY(450); PressShop(0); RoomFinger(1); stageNo = 4900; break;
    case 4900: Say(44); ListFinger(0); stageNo = 5000; break;
    case 5000:
      ListFinger(-1);
      if (auto* p = Panel()) p->Setup(StaticHelper::GetUserWeapon(101));
      PanelFinger(0);
      BoxToY(50);
      stageNo = 5100;
      break;
    case 5100: {
      const auto& gun = StaticHelper::GetUserWeapon(101);
      if (auto* p = Panel()) p->PressPurchase();
      PanelFinger(-1);
      // A milestone within the phase, which runs on until step 6700 saves 140.
      StaticHelper::GetUserSetting(UserKey::TutorStatus)->setDoubleValue(120);
      // Only a gun the purchase really gave is equipped.
      auto& slots = *StaticHelper::GetUserProfile()->getUserEquiped();
      // The level is read after the purchase. Slot 2 is filled only when it has no entry, so a
      // weapon already there is kept.
      if (gun->getLevel() >= 1 && slots.find(2) == slots.end()) slots.insert_or_assign(2, gun);
      stageNo = 5200;
      break;
    }
    // Jumps to 6500, because the numbers from 5300 to 6300 belong to the sub-machine gun phase.
    case 5200: Say(45); LeaveShop(); stageNo = 6500; break;
    case 6500: Say(46); BoxToY(450); RoomFinger(8); stageNo = 6700; break;
    case 6700: EndWith(140); break;
    // ---- sub-machine gun ----
    case 5300: Say(101); BoxAtOrigin(); Head(1); stageNo = 5310; break;
    case 5310: Say(102); stageNo = 5320; break;
    case 5320: Say(103); stageNo = 5330; break;
    case 5330: Say(104); stageNo = 5400; break;
    case 5400: Say(105); RoomFinger(3); stageNo = 5500; break;
    // Also the first step after Setup_AfterMP5, so it cannot rely on steps 5300 to 5400 having
    // run.
    case 5500: PressShop(1); RoomFinger(4); stageNo = 5600; break;
    case 5600: Say(106); PanelFinger(0); stageNo = 5700; break;
    case 5700:
      Say(107);
      PanelFinger(-1);
      if (auto* p = Panel()) p->PressProduce();
      stageNo = 5800;
      break;
    case 5800: Say(108); RoomFinger(5); stageNo = 5900; break;
    case 5900: Say(109); RoomFinger(6); LeaveShop(); BoxToY(450); stageNo = 6000; break;
    // Also entered directly by Setup_AfterMedic, on the first press.
    case 6000:
      if (auto* r = Room()) r->PressEquip();
      RoomFinger(-1);
      stageNo = 6100;
      break;
    case 6100: Say(110); ListFinger(2); stageNo = 6200; break;
    case 6200: {
      Say(111);
      // The same item goes to the panel and to the equip screen, ahead of step 6300 pressing box 3
      // there.
      const auto& med = StaticHelper::GetUserWeapon(1001);
      if (auto* p = Panel()) p->Setup(med);
      if (auto* e = CharacterEqScript::GetInstance().get()) e->OpenEqItem(med);
      ListFinger(-1);
      EquipFinger(0);
      BoxToY(50);
      stageNo = 6300;
      break;
    }
    case 6300:
      Say(112);
      if (auto* e = CharacterEqScript::GetInstance().get()) e->PressheBox(3);
      EquipFinger(-1);
      RoomFinger(7);
      stageNo = 7000;
      break;
    case 7000: LeaveShop(); Say(113); BoxToY(450); RoomFinger(8); stageNo = 7100; break;
    case 7100: EndWith(220); break;
    // ---- bombs ----
    case 8000: Say(201); BoxAtOrigin(); Head(1); stageNo = 8100; break;
    case 8100: Say(202); stageNo = 8200; break;
    case 8200: Say(203); RoomFinger(9); stageNo = 8250; break;
    case 8250: PressShop(2); RoomFinger(-1); stageNo = 8300; break;
    case 8700: Say(208); EndWith(260); break;
    // ---- car ----
    case 9000: Say(301); BoxAtOrigin(); Head(1); stageNo = 9100; break;
    case 9500: Say(306); RoomFinger(10); stageNo = 9550; break;
    case 9550: PressShop(5); RoomFinger(-1); stageNo = 9600; break;
    // A step of its own, so the last text of the run, 310, stays up until the player presses.
    case 9910: EndWith(180); break;
    // ---- coffee ----
    case 12000: Say(401); BoxAtOrigin(); Head(1); stageNo = 12100; break;
    case 12100: Say(402); stageNo = 12150; break;
    case 12150: PressShop(3); stageNo = 12200; break;
    case 12200:
      Say(403);
      if (auto* p = Panel()) p->Setup(StaticHelper::GetUserWeapon(3002));
      stageNo = 12300;
      break;
    case 12300: Say(404); RoomFinger(12); stageNo = 12400; break;
    case 12400:
      Say(405);
      // The new end is stored before the coffee display is opened below.
      GrantCoinBoost();
      RoomFinger(-1);
      if (auto* r = Room()) r->OpenCoffeeDisplay();
      stageNo = 12500;
      break;
    case 12500: Say(406); RoomFinger(-1); stageNo = 12600; break;
    case 12600: Say(407); EndWith(999); break;
    // ---- pictures ----
    case 10000: ShowPart(2, true); TutorBlack(true); stageNo = 10100; break;
    // The time scale goes back to 1 before the phase ends; without this the game would stay frozen
    // after the picture closes.
    case 10100: platform::Time::scale = 1; TutorBlack(false); ShowPart(2, false); EndWith(300); break;
    case 11000: ShowPart(3, true); TutorBlack(true); stageNo = 11100; break;
    case 11100: platform::Time::scale = 1; TutorBlack(false); ShowPart(3, false); EndWith(400); break;
    default: return false;  // no action: the press only blocks for a moment
  }
  return true;
}

}  // namespace game
