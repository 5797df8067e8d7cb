#pragma once
// The spin wheel: one free spin a day, else 20 diamonds a spin. Seven
// segments: today's jackpot, 35 special points and one of each potion. The
// jackpot follows the weekday of the clock that does not follow changes of
// the device clock, read again when the reward is given.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/tweens/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class SpinDrawHandler : public platform::Component {
 public:
  inline static platform::Ref<SpinDrawHandler> instance;
  void OnCreate() override { instance = platform::Ref<SpinDrawHandler>(this); }

  void OpenMenuButton();
  void CloseMenuButton();
  void OpenHelpButton();
  void CloseHelpButton();
  void PlayWheelButton();
  void Refresh();
  // The HUD's tick calls this while the panel is shown.
  void RefreshFreeTime();
  // 0 to 3 the gun types, 4 the mask, 5 the bag, 6 the coins.
  static int32_t getJackpotType();
  // The segment under the pointer for a z angle 0 <= a < 360, in single precision.
  static int32_t getWheelResult(float a);
  void getReward(int32_t segment, platform::Vec3 position);
  int32_t getPreIndex() const;
  int32_t getNextIndex() const;
  std::shared_ptr<platform::Sprite> getLightSprite(bool on, int32_t index) const;
  // The light chase's step for the tween value v.
  void LightStep(float v);

  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::SceneObject> frame;
  std::array<platform::Ref<platform::Image>, 7> wheelPartsImages;
  std::array<platform::Ref<platform::Label>, 7> wheelPartsValueTexts;
  platform::Ref<platform::SceneObject> wheelRotateNode;
  bool _wheelIsDone = true;
  platform::Ref<platform::Label> freeTimeText;
  platform::Ref<platform::SceneObject> freeText;
  platform::Ref<platform::SceneObject> diamondText;
  bool _isFree = false;
  bool _currentIsFreeSpin = false;
  platform::Ref<platform::Image> jackpotItemIcon;
  platform::Ref<platform::Image> jackpotStars;
  platform::Ref<platform::Label> jackpotText;
  int32_t _maxStars = 6;
  int64_t _maxCoins = 100000;
  platform::Ref<platform::Label> todayText;
  platform::Ref<platform::SceneObject> uiHelp;
  platform::Ref<platform::SceneObject> uiHelpGroup;
  platform::Ref<platform::SceneObject> tutorialEnableGroup;
  int32_t _lightingIndex = 0;
  int32_t _tempLightingIndex = -1;
  std::vector<platform::Ref<platform::Image>> lightingImages;
  platform::Ref<platform::SceneObject> lightingGroup;
  std::shared_ptr<platform::Sprite> lineOnLightImage, lineOffLightImage, onLightImage, offLightImage;

 private:
  void EndSpin();
  float _lastTickAngle = 0;
};

}  // namespace game
