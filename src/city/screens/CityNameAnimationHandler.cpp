/*
 * Plays the city name banner as a chain of tweens, each stage started by the end of the one
 * before: the banner fades in, then the name, then both go and the group is switched off. The
 * overload without a name goes on to FloorSteps, which picks a tutorial step or notice from the
 * floor and the player's progress. Every run uses the same scene parts, so a new one first ends
 * the tweens of the last.
 */
#include "city/screens/CityNameAnimationHandler.h"

#include "city/screens/NoticeManager.h"
#include "city/screens/TutorialManager.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/base/Log.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/UiRect.h"
#include "profile/CountingDataType.h"
#include "profile/GameData.h"
#include "rules/Formula.h"
#include "tables/GameDatabase.h"

namespace game {

// A missing row or text is logged and gives an empty string; DisplayCityName then plays the banner
// with no name.
std::string CityNameAnimationHandler::getCityName() {
  auto row = GameDatabase::cityMap.find(Formula::getDatabaseCurrentFloor());
  if (row == GameDatabase::cityMap.end() || !row->second) {
    platform::Log::Errorf("CityNameAnimationHandler: no city row for floor {}", GameData::currentFloor());
    return {};
  }
  auto text = GameLanguageManager::languageMap.find(row->second->getCityName());
  if (text == GameLanguageManager::languageMap.end()) {
    platform::Log::Errorf("CityNameAnimationHandler: missing text {}", row->second->getCityName());
    return {};
  }
  return text->second;
}

void CityNameAnimationHandler::SetFrameSize(float w, float h) {
  if (!frame) return;
  if (auto* r = frame->object().Get<platform::UiRect>()) r->SetSize({w, h});
}

void CityNameAnimationHandler::DisplayCityName() {
  Banner(getCityName());
  FloorSteps();
}

void CityNameAnimationHandler::DisplayCityName(const std::string& in_Name) { Banner(in_Name); }

void CityNameAnimationHandler::Banner(const std::string& shown) {
  // A banner still running is cut off: every tween of its parts ends here.
  if (canvasGroup) platform::Tweens::KillTarget(canvasGroup->object());
  if (nameCanvasGroup) platform::Tweens::KillTarget(nameCanvasGroup->object());
  if (frame) platform::Tweens::KillTarget(frame->object());
  if (group) platform::Tweens::KillTarget(*group);
  platform::Tweens::KillTarget(object());
  if (nameText) nameText->SetText(shown);
  // Size and alphas are reset before the group is shown, or a banner that was cut off would appear
  // for a moment as it was left.
  SetFrameSize(0, 100);
  if (canvasGroup) canvasGroup->SetAlpha(0);
  if (nameCanvasGroup) nameCanvasGroup->SetAlpha(0);
  if (group) group->SetActive(true);
  // The callbacks run later, so each tests this Ref before touching the component.
  const platform::Ref<CityNameAnimationHandler> self(this);
  // The tweens hang on the group, or on this object without one; both are among the targets killed
  // above, which is what lets a new banner stop the chain.
  platform::SceneObject& bind = group ? *group : object();
  platform::Tweens::Value(0.0f, 530.0f, 1.2f, [self](float w) { if (self) self->SetFrameSize(w, 100); })
      .SetEase(platform::Ease::OutElastic)
      .BindTo(bind);
  // The delays count from the end of the name's fade-in, 0.6 s after the start: the name begins to
  // fade at about 2.4 s, and the frame shrinks from 2.6 s to 2.8 s, when the group goes off.
  auto visible = [self] {
    if (!self) return;
    platform::SceneObject& b = self->group ? *self->group : self->object();
    if (self->nameCanvasGroup) platform::Tweens::Fade(*self->nameCanvasGroup, 0.0f, 0.3f).SetDelay(1.8f).BindTo(b);
    if (self->canvasGroup) platform::Tweens::Fade(*self->canvasGroup, 0.0f, 0.4f).SetDelay(2.0f).BindTo(b);
    platform::Tweens::Value(520.0f, 0.0f, 0.2f, [self](float w) { if (self) self->SetFrameSize(w, 100); })
        .SetDelay(2.0f)
        .OnComplete([self] {
          if (self && self->group) self->group->SetActive(false);
        })
        .BindTo(b);
  };
  // Without a name group a plain delay of the same 0.3 s keeps the chain and its timing.
  auto fadeName = [self, visible] {
    if (!self) return;
    platform::SceneObject& b = self->group ? *self->group : self->object();
    if (self->nameCanvasGroup)
      platform::Tweens::Fade(*self->nameCanvasGroup, 1.0f, 0.3f).OnComplete(visible).BindTo(b);
    else
      platform::Tweens::DelayedCall(0.3f, visible).BindTo(b);
  };
  if (canvasGroup)
    platform::Tweens::Fade(*canvasGroup, 1.0f, 0.3f).OnComplete(fadeName).BindTo(bind);
  else
    platform::Tweens::DelayedCall(0.3f, fadeName).BindTo(bind);
}

void CityNameAnimationHandler::FloorSteps() {
  const int32_t index = GameData::localTutorialIndex();
  if (index > 19) return;
  auto start = [](int32_t type) {
    if (TutorialManager* tutorial = TutorialManager::Required())
      tutorial->InitTutorial(static_cast<TutorialType>(type));
  };
  // Floors 3 and 6 need this for their first step: on floor 3 at index 5, one target shop is
  // enough for nothing to start.
  const bool noTarget = GameData::targetShopCount() < 1;
  const int64_t highest = GameData::getCountingData(CountingDataType::HighestCityLevel);
  // Floors 4, 7, 10, 15 and 18 pass on their step without comparing the index; the other tutorial
  // steps started through `start` need the index equal to their own number.
  switch (GameData::currentFloor()) {
    case 1: if (index == 14) start(14); break;
    case 3:
      if (index == 5 && noTarget) start(5);
      else if (index == 15) start(15);
      break;
    case 4: start(6); break;
    case 5: if (index == 16) start(16); break;
    case 6:
      if (index == 7 && noTarget) start(7);
      else if (index == 17) start(17);
      break;
    case 7: start(8); break;
    case 10: start(10); break;
    case 15: start(12); break;
    case 18: start(13); break;
    case 20:
      // Adds the notice only while the recorded best is below 20, so a player with a higher record
      // doesn't get it again here.
      if (highest <= 19)
        if (NoticeManager* n = NoticeManager::instance.get()) n->AddNoticeList(NoticeType::RatingOurApps);
      break;
    case 37:
      if (highest <= 36)
        if (TutorialManager* tutorial = TutorialManager::Required()) tutorial->InitOpenUIPvpTutorial();
      break;
    default: break;
  }
}

}  // namespace game
