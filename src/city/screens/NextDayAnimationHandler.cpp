/*
 * Runs the card as a chain of tween callbacks: fade in, change the game state while the card
 * covers it, play the clip, fade out, then hand back to the city. The three public entry points
 * share FadeIn, Play and ClipLength, while EndCard closes just the two variants that stay in the
 * loaded city. Callbacks hold a Ref to the handler and test it before use, because time passes
 * between steps and the handler may be gone by then. The mini map methods stand apart from that
 * chain and place or move an icon along locationNodes.
 */
#include "city/screens/NextDayAnimationHandler.h"

#include <string>

#include "city/screens/CityNameAnimationHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/LoadingViewHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/GameController.h"
#include "city/world/SmoothCamera.h"
#include "city/world/WeatherManager.h"
#include "fx/SoundHandler.h"
#include "platform/anim/AnimationController.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "rules/Formula.h"
#include "shooter/run/CarController.h"

namespace game {

// Enables the controller before playing, because StopAnimator leaves it disabled after a card. A
// state the controller lacks is skipped, so the controller is on but no new clip starts.
void NextDayAnimationHandler::Play(const char* clip) {
  if (!animatorHandler) return;
  if (auto* a = animatorHandler->Get<platform::AnimationController>()) {
    a->SetEnabled(true);
    if (a->HasState(0, clip)) a->Play(clip);
  }
}

void NextDayAnimationHandler::StopAnimator() {
  if (!animatorHandler) return;
  if (auto* a = animatorHandler->Get<platform::AnimationController>()) a->SetEnabled(false);
}

// Gives 0 for a missing animator or clip, so the tweens timed by it get zero duration and the card
// goes on to its fade-out instead of waiting.
float NextDayAnimationHandler::ClipLength(const char* clip) const {
  if (!animatorHandler) return 0;
  const auto* a = animatorHandler->Get<platform::AnimationController>();
  return a && a->HasClip(clip) ? a->ClipLength(clip) : 0.0f;
}

// Sets alpha to 0 before activating the group, so the card can't flash at full opacity first.
// Without a canvas group a plain 0.5 s delay stands in for the fade, so `then` is due at the same
// moment either way.
void NextDayAnimationHandler::FadeIn(std::function<void()> then) {
  if (canvasGroup) canvasGroup->SetAlpha(0);
  if (group) group->SetActive(true);
  if (dayText) dayText->SetText("");
  if (canvasGroup)
    platform::Tweens::Fade(*canvasGroup, 1.0f, 0.5f).OnComplete(std::move(then)).BindTo(object());
  else
    platform::Tweens::DelayedCall(0.5f, std::move(then)).BindTo(object());
}

void NextDayAnimationHandler::SwitchCity() {
  if (GameController* city = GameController::Required()) city->SwitchCity();
}

void NextDayAnimationHandler::ResetTalents() {
  if (InterfaceManager* hud = InterfaceManager::Required()) hud->ResetTalentCdTime(false);
}

void NextDayAnimationHandler::ResetWorld() {
  GameData::policeAttentionValue = 0;
  if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->RefreshPoliceStars();
  if (WeatherManager* weather = WeatherManager::Required()) weather->RandomWeather();
}

void NextDayAnimationHandler::ParkCar() {
  // The battle's own teleport: the car to a respawn point with the fighters
  // beside it and the camera's pivot along, so the new day starts there.
  if (BattleManager* battle = BattleManager::instance.get(); battle && battle->car) {
    // Stopped before the teleport, so the agent isn't still driving while the car is moved.
    battle->car->SetAgentStopped(true);
    battle->TeleportToSpawningPosition();
  }
  if (SmoothCamera* camera = SmoothCamera::Required()) camera->isFollow = true;
}

// Clears the fight state once the card has faded. carModel is true just for the variant after a
// floor without a boss and adds a replay of the car's teleport.
void NextDayAnimationHandler::EndCard(bool carModel) {
  BattleManager* battle = BattleManager::instance.get();
  if (carModel)
    if (CarController* car = CarController::instance.get()) car->ReplayTeleport();
  if (battle) {
    if (battle->car) battle->car->status = AIStatus::Idle;
    battle->status = BattleManager::Status::NonBattle;
    if (HumanController* p = battle->player.get()) {
      p->RegenAllHp();
      p->RefreshWeapon();
    }
  }
  ResetTalents();
  // IsPlaying reads this flag, so the banner call below already sees the card as finished.
  if (group) group->SetActive(false);
  if (CityNameAnimationHandler* banner = CityNameAnimationHandler::instance.get()) banner->DisplayCityName();
  StopAnimator();
}

void NextDayAnimationHandler::StartAnimation() {
  Play("NextDayAnimation_Idle");
  ResetTalents();
  const platform::Ref<NextDayAnimationHandler> self(this);
  FadeIn([self] {
    if (!self) return;
    self->ResetWorld();
    if (InterfaceManager* hud = InterfaceManager::instance.get()) {
      // With a HUD this one call takes the place of the two direct profile updates in the other
      // branch.
      hud->FinishedBoss(true);
    } else {
      GameData::setTargetShopCount(Formula::getNextFloorTargetCount());
      GameData::AddCurrentFloor(1);
    }
    self->ParkCar();
    // Read after the branch above, so the label shows the floor after the change, for example 8
    // once AddCurrentFloor(1) has raised 7.
    if (self->dayText) self->dayText->SetText(std::to_string(GameData::currentFloor()));
    self->Play("NextDayAnimation");
    // The empty setter makes this tween a pure timer for the clip. With a clip of 2 s, EndCard
    // runs 0.5 + 2 + 0.5 = 3 s after the start.
    platform::Tweens::Value(0.0f, 1.0f, self->ClipLength("NextDayAnimation"), [](float) {})
        .OnComplete([self] {
          if (!self) return;
          SoundHandler::PunchMessageSound();
          auto end = [self] { if (self) self->EndCard(true); };
          if (self->canvasGroup)
            platform::Tweens::Fade(*self->canvasGroup, 0.0f, 0.5f).OnComplete(end).BindTo(self->object());
          else
            platform::Tweens::DelayedCall(0.5f, end).BindTo(self->object());
        })
        .BindTo(self->object());
  });
}

void NextDayAnimationHandler::StartBossAnimation() {
  Play("NextDayAnimation_Idle");
  SoundHandler::CityBackgroundMusic();
  ResetTalents();
  // On a city-switching floor the card isn't faded in: the car is stopped, the switch begins and
  // the method returns, so ResetWorld, ParkCar and EndCard don't run.
  if (Formula::getIsSwitchCityFloor()) {
    if (BattleManager* battle = BattleManager::instance.get(); battle && battle->car) battle->car->SetAgentStopped(true);
    SwitchCity();
    return;
  }
  const platform::Ref<NextDayAnimationHandler> self(this);
  FadeIn([self] {
    if (!self) return;
    if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->RefreshTargetShopInterface();
    self->ResetWorld();
    self->ParkCar();
    // This variant doesn't touch the floor, so the label shows the number already in the profile;
    // raising it here as well would count the floor twice.
    if (self->dayText) self->dayText->SetText(std::to_string(GameData::currentFloor()));
    self->Play("NextDayAnimation");
    platform::Tweens::Value(0.0f, 1.0f, self->ClipLength("NextDayAnimation"), [](float) {})
        .OnComplete([self] {
          if (!self) return;
          SoundHandler::PunchMessageSound();
          auto end = [self] { if (self) self->EndCard(false); };
          if (self->canvasGroup)
            platform::Tweens::Fade(*self->canvasGroup, 0.0f, 0.5f).OnComplete(end).BindTo(self->object());
          else
            platform::Tweens::DelayedCall(0.5f, end).BindTo(self->object());
        })
        .BindTo(self->object());
  });
}

// Has its own ending instead of EndCard, because a city switch follows: the player isn't healed
// and no banner is shown from here.
void NextDayAnimationHandler::BackToFirstCityButton() {
  Play("NextDayAnimation_Idle");
  ResetTalents();
  InitMiniMap(0);
  if (BattleManager* battle = BattleManager::instance.get()) battle->ResetTheFloor();
  const platform::Ref<NextDayAnimationHandler> self(this);
  FadeIn([self] {
    if (!self) return;
    // Set first, so that whatever reads the floor below, such as the label, gets 1.
    GameData::SetCurrentFloor(1);
    GameData::setTargetShopCount(Formula::getNextFloorTargetCount());
    if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->RefreshTargetShopInterface();
    if (BattleManager* battle = BattleManager::instance.get(); battle && battle->car) battle->car->SetAgentStopped(true);
    if (self->dayText) self->dayText->SetText(std::to_string(GameData::currentFloor()));
    self->Play("NextDayAnimation");
    platform::Tweens::Value(0.0f, 1.0f, self->ClipLength("NextDayAnimation"), [](float) {})
        .OnComplete([self] {
          if (!self) return;
          if (LoadingViewHandler* loading = LoadingViewHandler::instance.get()) loading->EnableLoading();
          auto end = [self] {
            if (!self) return;
            if (self->group) self->group->SetActive(false);
            SwitchCity();
            self->StopAnimator();
          };
          // The 0.5 s delay plus the 0.5 s fade match the 1.0 s of the branch without a canvas
          // group.
          if (self->canvasGroup)
            platform::Tweens::Fade(*self->canvasGroup, 0.0f, 0.5f).SetDelay(0.5f).OnComplete(end).BindTo(self->object());
          else
            platform::Tweens::DelayedCall(1.0f, end).BindTo(self->object());
        })
        .BindTo(self->object());
  });
}

// An index outside locationNodes or an empty node leaves the icon where it is. The local position
// is copied, so icon and nodes line up only if their parents share the same transform.
void NextDayAnimationHandler::StandOn(int32_t node) {
  if (!characterIcon || node < 0 || node >= static_cast<int32_t>(locationNodes.size())) return;
  const auto& mark = locationNodes[static_cast<size_t>(node)];
  if (mark) characterIcon->transform().SetLocalPosition(mark->transform().localPosition());
}

void NextDayAnimationHandler::InitMiniMap(int32_t v) { StandOn(Formula::getCurrentCityLevelFloor(v)); }

// Here v shifts the resulting node, whereas InitMiniMap passes v through the formula. If the
// formula gives 3, v = 1 stands the icon on node 4.
void NextDayAnimationHandler::InitMiniMapFixedValue(int32_t v) {
  StandOn(Formula::getCurrentCityLevelFloor(GameData::currentFloor()) + v);
}

// Moves the icon to the node after the previous floor's one: it grows for 0.3 s, travels for 0.9 s
// and shrinks for 0.3 s, so the target node gets its punch 1.5 s after the start. The move starts
// from wherever the icon stands.
void NextDayAnimationHandler::setMiniMap() {
  const int32_t i = Formula::getCurrentCityLevelFloor(GameData::currentFloor() - 1);
  if (!characterIcon || i + 1 >= static_cast<int32_t>(locationNodes.size()) || !locationNodes[static_cast<size_t>(i + 1)])
    return;
  auto& icon = characterIcon->object();
  // Ends a move still under way, so two chains don't pull the icon at once.
  platform::Tweens::KillTarget(icon);
  const platform::Ref<platform::SceneObject> iconRef(icon);
  const platform::Ref<platform::Image> next = locationNodes[static_cast<size_t>(i + 1)];
  platform::Tweens::Scale(icon.transform(), 1.2f, 0.3f)
      .SetEase(platform::Ease::InQuad)
      .OnComplete([iconRef, next] {
        if (!iconRef || !next) return;
        platform::Tweens::Move(iconRef->transform(), next->transform().position(), 0.9f)
            .SetEase(platform::Ease::InQuad)
            .OnComplete([iconRef, next] {
              if (!iconRef) return;
              platform::Tweens::Scale(iconRef->transform(), 1.0f, 0.3f)
                  .SetEase(platform::Ease::InQuad)
                  .OnComplete([next] {
                    if (!next) return;
                    platform::Tweens::KillTarget(next->object());
                    platform::Tweens::Scale(next->transform(), 0.5f, 1.0f)
                        .SetEase(platform::Ease::Punch)
                        .BindTo(next->object());
                  })
                  .BindTo(*iconRef);
            })
            .BindTo(*iconRef);
      })
      .BindTo(icon);
}

}  // namespace game
