#pragma once
// The shooter world's level-up popup: the new level, its health gain, and
// every weapon and town map that the level opens.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "profile/ProfileNotices.h"
#include "shooter/worldmap/UguiContainer.h"

namespace game {

class LvUpUnlockScript : public platform::Component {
 public:
  inline static platform::Ref<LvUpUnlockScript> instance;
  static platform::Ref<LvUpUnlockScript> GetInstance() { return instance; }

  void OnCreate() override;

  static constexpr int32_t kCells = 5;
  static constexpr int32_t kHealthText = 15000049;
  static constexpr float kSlide = 0.6f, kOutY = 1000.0f, kBlackAlpha = 100.0f / 255.0f;

  platform::Ref<platform::SceneObject> Whole;
  platform::Ref<platform::Image> black;
  platform::Ref<platform::UiRect> Scaler;
  platform::Ref<UguiContainer> ItemCell;
  platform::Ref<platform::SceneObject> Item_parent;
  platform::Ref<platform::Label> Lv_T;
  std::vector<platform::Ref<UguiContainer>> Item_List;
  int32_t thisLv = 0;
  bool isInit = false;
  bool canExit = false;

  // Opens the popup for the level; a call while it is open refills it.
  void Setup(int32_t lv);
  // Closes once the opening has ended; ignored before that.
  void PressExit();

 private:
  void make5Cel();
  // The cell at that index; a level opening more than the five cells hold
  // gets more, so no unlock goes unshown.
  UguiContainer* Cell(size_t index);
  void StopTweens();
};

}  // namespace game
