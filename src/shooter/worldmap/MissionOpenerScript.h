#pragma once
// The town mission popup of a mission giver: the mission in the giver's
// slot of the current town (number or boss title, town, kind, reward, a
// town picture and hint pictures), with play and exit. Walking away from
// the giver closes it after a delay.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fx/SpriteChooser.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tweens/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace game {

class UserSetting;

class MissionOpenerScript : public platform::Component {
 public:
  inline static platform::Ref<MissionOpenerScript> instance;
  static platform::Ref<MissionOpenerScript> GetInstance() { return instance; }
  void OnCreate() override;

  static constexpr float kSlide = 0.6f, kDelayExit = 3.5f, kOutX = 1500.0f;
  static constexpr int32_t kMissionNumberText = 15000027, kBossTitleText = 15000033;

  platform::Ref<platform::UiRect> Scaler;
  platform::Ref<platform::UiRect> Move;
  platform::Ref<platform::Image> Icon;
  platform::Ref<platform::Label> Name;
  platform::Ref<platform::Label> Destinition;
  platform::Ref<platform::Label> Description;
  platform::Ref<platform::Label> Reward;
  std::vector<platform::Ref<SpriteChooser>> Hints;
  // The profile's own slot row on show.
  std::shared_ptr<UserSetting> casheMission;
  // The pending delayed close.
  platform::TweenId tweenId_Mover;

  // Shows the mission of that slot of the current town.
  void Setup(int32_t slot);
  void PressPlayer();
  void PressExit() { Closing(); }
  // Closes after a while; talking to a giver again before then keeps it open.
  void DelayExit();

 private:
  void dataInput(int32_t id);
  void makeHints(int32_t count, int32_t first, int32_t second);
  void Opening();
  void Closing();
  void CancelDelayedExit();
  static std::string Text(int32_t id);
};

}  // namespace game
