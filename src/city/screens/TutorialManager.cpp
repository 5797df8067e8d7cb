// The city tutorial's frame: starting and closing, masks, the tutor's
// message box and the focus frame. The step tables are in
// TutorialManagerSteps.cpp.
#include "city/screens/TutorialManager.h"

#include <string>

#include "app/GameStartUpManager.h"
#include "city/buildings/tower/DragHandler.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/screens/CityNameAnimationHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/world/BattleManager.h"
#include "fx/SoundHandler.h"
#include "platform/base/Random.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/UiRect.h"
#include "profile/GameData.h"
#include "shooter/run/CarController.h"

namespace game {

namespace {

using platform::Tweens;

// The three overloads all accept null, so callers can pass scene references straight in without
// checking them first.
void Show(platform::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}
template <typename T>
void Show(const platform::Ref<T>& c, bool on) {
  if (T* p = c.get()) p->object().SetActive(on);
}
// Being no template, this overload is preferred for a SceneObject reference, which already is the
// object to switch and needs no object() call.
void Show(const platform::Ref<platform::SceneObject>& o, bool on) { Show(o.get(), on); }

// StartTutorial turns the drag off and CloseTutorialButton turns it on again. The two capture
// tutorials never turn it off.
void TowerDrag(bool on) {
  if (TowerViewHandler* tower = TowerViewHandler::instance.get())
    if (DragHandler* drag = tower->dragHandler.get()) drag->SetEnabled(on);
}

}  // namespace

// ---- lifecycle ------------------------------------------------------------------------------

void TutorialManager::OnCreate() { instance = platform::Ref<TutorialManager>(this); }

// ---- starting and closing --------------------------------------------------------------------

bool TutorialManager::SkipTutor() {
  GameStartUpManager* startUp = GameStartUpManager::instance.get();
  // Without a start-up manager the result is false, so tutorials run.
  return startUp && startUp->isSkipTutor;
}

// An index past the end of dataBoxes changes nothing. The lists run in a fixed order, hidden
// before shown and dimmed before restored, so an entry named in both lists of a pair ends up shown
// or restored.
void TutorialManager::ApplyMasks(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(dataBoxes.size())) return;
  const TutorialInterfaceData& data = dataBoxes[static_cast<size_t>(index)];
  for (const auto& o : data.inactiveUIs) Show(o, false);
  for (const auto& o : data.activeUIs) Show(o, true);
  auto box = [](const platform::Ref<BaseBoxData>& ref, bool on) {
    BaseBoxData* b = ref.get();
    if (!b) return;
    if (platform::Component* outline = b->baseBetterOutline.get()) outline->SetEnabled(on);
    if (platform::UiGroup* g = b->canavsGroup.get()) {
      g->SetAlpha(on ? 1.0f : 0.3f);
      g->interactable = on;
    }
  };
  for (const auto& b : data.inactiveUIBoxes) box(b, false);
  for (const auto& b : data.activeUIBoxes) box(b, true);
}

// Only index 0 and 1 start a lesson here. An index of 5, for example, gets its masks and then
// waits for some other caller to start its tutorial. With 0 or 1 the masks are applied a second
// time by StartTutorial, which does no harm.
void TutorialManager::LoginInitTutorialUI() {
  const int32_t index = GameData::localTutorialIndex();
  if (SkipTutor() || index < 0 || index > 17) return;
  ApplyMasks(index);
  if (index == 1)
    InitTutorial(TutorialType::CharacterOpening);
  else if (index == 0)
    InitTutorial(TutorialType::Introduction);
}

void TutorialManager::InitTutorial(TutorialType type) { StartTutorial(type); }

// The type's number must equal the stored index, so lessons cannot be started out of order or
// repeated once the index has moved on. A refused type returns before anything on screen is
// touched.
bool TutorialManager::StartTutorial(TutorialType type) {
  const int32_t index = GameData::localTutorialIndex();
  if (SkipTutor() || static_cast<int32_t>(type) != index) return false;
  Show(group, false);
  Show(uiFocusFrame, false);
  Show(uiMsgBoxGroup, false);
  _currentStep = 0;
  if (index > 17) return false;
  TowerDrag(false);
  CloseTopScreens();
  if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->DisablePopMessageCanvas();
  status = type;
  // The masks are in place before Begin runs step 0, because that step may show a control again
  // through PopupEffect and a later mask could undo it.
  ApplyMasks(index);
  Begin();
  return true;
}

// Starts by threshold instead of by equality, so it does not go through StartTutorial and applies
// no masks. Its step 0 raises the index, for example from 18 to 19, which is what
// InitCapturePvpTutorial asks for.
void TutorialManager::InitOpenUIPvpTutorial() {
  if (GameData::localTutorialIndex() <= 17) return;
  _currentStep = 0;
  if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->DisablePopMessageCanvas();
  status = TutorialType::OpenUIPvpButton;
  Begin();
}

void TutorialManager::InitCapturePvpTutorial() {
  if (GameData::localTutorialIndex() <= 18) return;
  _currentStep = 0;
  if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->DisablePopMessageCanvas();
  status = TutorialType::HowToPvp;
  Begin();
}

void TutorialManager::Begin() {
  // A start always runs step 0, even while the last tutorial's message is
  // still growing: a dropped step 0 would leave a held fight with no tutorial.
  _canSkipTutorMsg = true;
  // Step 0 runs inside this call, so a starter returns with the first step already shown and
  // _currentStep moved on.
  NextButton();
}

void TutorialManager::NextTutorialCheckPoint() { GameData::setLocalTutorialIndex(GameData::localTutorialIndex() + 1); }

// Both next buttons are switched on again because a hold focus or HideBothNextButtons may have
// left them off for the next tutorial. The fight is not continued here; a table that stopped it
// has to call Continue itself.
void TutorialManager::CloseTutorialButton() {
  TowerDrag(true);
  if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->EnablePopMessageCanvas();
  Show(focusNextButton, true);
  Show(msgBoxNextButton, true);
  Show(storyCamera, false);
  Show(group, false);
  Show(uiFocusFrame, false);
  Show(uiMsgBoxGroup, false);
  if (platform::Image* arrow = arrowImage.get()) {
    // The arrow's bounce loops endlessly, so it has to be killed and does not run out by itself.
    Tweens::KillTarget(arrow->object());
    arrow->object().SetActive(false);
  }
  _currentStep = 0;
}

// ---- the message box and the focus frame -----------------------------------------------------

platform::Vec3 TutorialManager::HudPosition(const platform::SceneObject& o) {
  if (auto* rect = o.Get<platform::UiRect>()) return rect->position();
  return o.transform().position();
}

void TutorialManager::PlaceAt(platform::SceneObject& o, platform::Vec3 position) {
  if (auto* rect = o.Get<platform::UiRect>())
    rect->SetPosition(position);
  else
    o.transform().SetPosition(position);
}

// Closes the _canSkipTutorMsg gate until the box has grown for one second, so NextButton ignores
// presses meanwhile. A step that also calls Focus shares this one flag: whichever animation ends
// first opens it, and both take one second.
void TutorialManager::TutorMessage(const std::string& text, RectPoint point) {
  SoundHandler::NoticeMessageSound();
  platform::SceneObject* box = uiMsgBoxGroup.get();
  const platform::SceneObject* at = nullptr;
  switch (point) {
    case RectPoint::Bottom: at = bottomPoint.get(); break;
    case RectPoint::Middle: at = middlePoint.get(); break;
    case RectPoint::Top: at = topPoint.get(); break;
    default: break;  // any other value: the box stays where it stood
  }
  if (box && at) PlaceAt(*box, HudPosition(*at));
  _canSkipTutorMsg = false;
  Show(box, true);
  if (tutorMsgText) tutorMsgText->SetText(text);
  platform::Image* msgBox = tutorMsgBox.get();
  platform::Image* icon = tutorIcon.get();
  platform::SceneObject* title = titleNameGroup.get();
  // Running tweens are stopped and the scales set back before new ones start; otherwise a message
  // that follows quickly would punch the icon and title from a half-finished scale.
  if (msgBox) Tweens::KillTarget(msgBox->object());
  if (icon) Tweens::KillTarget(icon->object());
  if (title) Tweens::KillTarget(*title);
  if (msgBox) msgBox->object().transform().SetLocalScale({0, 0, 0});
  if (icon) icon->object().transform().SetLocalScale({1, 1, 1});
  if (title) title->transform().SetLocalScale({1, 1, 1});
  if (tutorMsgBoxCanvas) tutorMsgBoxCanvas->SetAlpha(0);
  const std::string talk = "tutor_talk_" + std::to_string(platform::Random::IntRange(0, 3));
  if (tutorAnimator) tutorAnimator->Play(talk);
  if (icon) Tweens::Scale(icon->object().transform(), 0.3f, 1.0f).SetEase(platform::Ease::Punch).BindTo(icon->object());
  if (title) Tweens::Scale(title->transform(), 0.3f, 1.0f).SetEase(platform::Ease::Punch).BindTo(*title);
  if (platform::UiGroup* fade = tutorMsgBoxCanvas.get()) Tweens::Fade(*fade, 1.0f, 1.0f);
  platform::Ref<TutorialManager> self(this);
  auto done = [self] {
    if (self) self->_canSkipTutorMsg = true;
  };
  if (msgBox)
    Tweens::Scale(msgBox->object().transform(), 1.0f, 1.0f)
        .SetEase(platform::Ease::OutElastic)
        .BindTo(msgBox->object())
        .OnComplete(done);
  else
    Tweens::DelayedCall(1.0f, done).BindTo(object());
}

// With isHold the message box's next button goes away and an arrow appears, so the player goes on
// through the focus frame. Without it the frame only points and the message box keeps its button.
void TutorialManager::EnableTutorFocus(bool isHold, platform::Vec3 position, float size) {
  platform::Image* arrow = arrowImage.get();
  if (arrow) {
    Tweens::KillTarget(arrow->object());
    arrow->object().SetActive(false);
  }
  if (isHold) Show(msgBoxNextButton, false);
  platform::SceneObject* frame = uiFocusFrame.get();
  _canSkipTutorMsg = false;
  platform::Ref<TutorialManager> self(this);
  auto grown = [self, isHold, size] {
    if (!self) return;
    platform::Image* a = self->arrowImage.get();
    if (isHold && a) {
      platform::Transform& t = a->object().transform();
      auto* rect = a->object().Get<platform::UiRect>();
      if (rect)
        rect->SetAnchoredPosition3D({0, 30, 0});
      else
        t.SetLocalPosition({0, 30, 0});
      // The arrow's scale is the inverse of the frame's: size 2 gives 0.5 and size 3 about 0.33.
      // Size 0 falls back to 1 and avoids a division by zero.
      const float inverse = size != 0 ? 1.0f / size : 1.0f;
      t.SetLocalScale({inverse, inverse, inverse});
      a->object().SetActive(true);
      Tweens::KillTarget(a->object());
      auto bounce = rect ? Tweens::MoveAnchoredY(*rect, 10.0f, 1.0f) : Tweens::MoveLocalY(t, 10.0f, 1.0f);
      bounce.SetLoops(platform::Tween::kEndless, platform::LoopType::PingPong).BindTo(a->object());
    }
    self->_canSkipTutorMsg = true;
  };
  if (!frame) {
    // The same second passes without a frame, so the gate opens and the arrow still appears.
    Tweens::DelayedCall(1.0f, grown).BindTo(object());
    return;
  }
  frame->transform().SetLocalScale({kFocusFarScale, kFocusFarScale, kFocusFarScale});
  PlaceAt(*frame, position);
  frame->SetActive(true);
  // Stops a grow-away from DisableTutorFocus that may still be running, whose end would hide the
  // frame just shown.
  Tweens::KillTarget(*frame);
  Tweens::Scale(frame->transform(), size, 1.0f).BindTo(*frame).OnComplete(grown);
}

// Undoes a hold focus. The message box's next button returns, which a following step without a
// focus needs, since its message could not be pressed away otherwise.
void TutorialManager::DisableTutorFocus() {
  if (platform::Image* arrow = arrowImage.get()) {
    Tweens::KillTarget(arrow->object());
    arrow->object().SetActive(false);
  }
  Show(msgBoxNextButton, true);
  platform::SceneObject* frame = uiFocusFrame.get();
  if (!frame) return;
  Tweens::KillTarget(*frame);
  platform::Ref<platform::SceneObject> ref(frame);
  Tweens::Scale(frame->transform(), kFocusFarScale, 0.5f).BindTo(*frame).OnComplete([ref] {
    if (ref) ref->SetActive(false);
  });
}

// Also switches the target on, which is how a control hidden by the masks first appears. The scale
// is reset to 1 so that repeated calls do not build on an unfinished punch.
void TutorialManager::PopupEffect(platform::SceneObject* target) {
  if (!target) return;
  target->SetActive(true);
  target->transform().SetLocalScale({1, 1, 1});
  Tweens::KillTarget(*target);
  Tweens::Scale(target->transform(), 0.3f, 1.0f).SetEase(platform::Ease::Punch).BindTo(*target);
}

}  // namespace game
