#pragma once
// The boss reward: one random piece of equipment, granted at once with the
// floor advance, then revealed from one of three treasure boxes; closing
// the popup starts the next-day card after a boss. With automatic boss
// calls the reward is paid without the popup.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"
#include "profile/UserItemEquipment.h"

namespace game {

class PopupRewardHandler : public platform::Component {
 public:
  static constexpr const char* kLayer = "UI3Dmodel_BossReward";

  inline static platform::Ref<PopupRewardHandler> instance;
  void OnCreate() override { instance = platform::Ref<PopupRewardHandler>(this); }

  void StartButton();
  void SelectButton(int32_t in_index);
  void CloseButton();
  void DelayedCallOpenTreasureBoxSound();

  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::Image> frame;
  platform::Ref<platform::SceneObject> itemRotatePoint;
  platform::Ref<platform::SceneObject> item;
  platform::Ref<platform::Image> starsIcon;
  std::vector<platform::Ref<platform::SceneObject>> treasurePoints;
  std::vector<platform::Ref<platform::SceneObject>> treasureRotatePoints;
  std::vector<platform::Ref<platform::Button>> selectButtons;
  std::vector<platform::Ref<platform::SceneObject>> itemBoxes;
  platform::Ref<platform::UiGroup> canvasGroup;
  std::shared_ptr<UserItemEquipment> _tempItem;
  bool isDone = true;
  platform::Ref<platform::Image> itemTypeImage;
  platform::Ref<platform::Label> itemTypeText;
  platform::Ref<platform::SceneObject> uiAnimator;

 private:
  void RollItem();
  static void FinishBossFloor();
  void Prepare();
  void Open();
  void Spin(platform::SceneObject& holder);
  void ShowButtons(bool on);
  void Reveal(int32_t index);
  static void PlayBox(platform::SceneObject* box, const char* state);
  void SetFrameSize(float w, float h);
};

}  // namespace game
