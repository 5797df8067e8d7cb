#pragma once
// The day card between floors: it fades in, shows the new floor number over
// its clip while the world is reset behind it (police attention, weather,
// the car back at a respawn point, the fight status, the player healed),
// and fades out to the city name banner. Three variants: after a floor
// without a boss (advances the floor), after a boss floor (the reward popup
// advanced it; a new city loads instead of the card), and back to floor 1.
#include <cstdint>
#include <functional>
#include <vector>

#include "data/SceneWiring.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"

namespace game {

class NextDayAnimationHandler : public platform::Component {
 public:
  inline static platform::Ref<NextDayAnimationHandler> instance;
  // The scene's one NextDayAnimationHandler; null, with the wiring error logged, when it has none.
  static NextDayAnimationHandler* Required() { return SceneWiring::Need(instance, "NextDayAnimationHandler"); }
  void OnCreate() override { instance = platform::Ref<NextDayAnimationHandler>(this); }

  void StartAnimation();
  void StartBossAnimation();
  void BackToFirstCityButton();
  void InitMiniMap(int32_t v);
  void InitMiniMapFixedValue(int32_t v);
  void setMiniMap();
  void UnlockNativeAchievement() {}
  // The next-day screen is fading in, playing or fading out.
  bool IsPlaying() const { return group && group->activeSelf(); }

  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::UiGroup> canvasGroup;
  platform::Ref<platform::Label> dayText;
  platform::Ref<platform::Image> characterIcon;
  std::vector<platform::Ref<platform::Image>> locationNodes;
  platform::Ref<platform::SceneObject> animatorHandler;

 private:
  void Play(const char* clip);
  void StopAnimator();
  float ClipLength(const char* clip) const;
  void FadeIn(std::function<void()> then);
  void ResetWorld();
  void ParkCar();
  void EndCard(bool carModel);
  void StandOn(int32_t node);
  static void ResetTalents();
  static void SwitchCity();
};

}  // namespace game
