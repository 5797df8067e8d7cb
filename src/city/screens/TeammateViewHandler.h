#pragma once
// The teammate screen: the car's seats (three shown), the viewed seat's
// buddy with its level-up, the buddy selector, and the level-up tips on the
// seat buttons and on the HUD.
#include <array>
#include <cstdint>
#include <memory>

#include "city/screens/TeammateViewDetailData.h"
#include "city/screens/TeammateViewSelectBuddyHandler.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "profile/ProfileNotices.h"

namespace game {

class TeammateViewHandler : public platform::Component {
 public:
  static constexpr int32_t kSeats = 3;
  static constexpr float kFrameHeight = 500;
  inline static platform::Ref<TeammateViewHandler> instance;

  void OnCreate() override {
    instance = platform::Ref<TeammateViewHandler>(this);
    ProfileNotices::coinsChanged.Subscribe(*this, [this] {
      if (instance.get() == this) CheckEnoughToLevelUpEquipment();
    });
  }
  void OnStart() override { CheckEnoughToLevelUpEquipment(); }

  bool isOpen() const { return group && group->activeSelf(); }
  void OpenMenuButton();
  void CloseMenuButton();
  void SwitchViewButton(int32_t seat);
  void Refresh();
  void RefreshCurrentViewButton();
  // From tutorial step 15 on: a seat's tip shows while its buddy is below
  // level 100, the seat is usable and not viewed, and the coins cover the
  // next level; the HUD tip shows while the screen is closed.
  void CheckEnoughToLevelUpEquipment();

  // The current car's seats.
  static int32_t SeatSize();
  // The buddy id of a seat row, -1 when empty or missing.
  static int32_t Seated(int32_t seat);
  static void Seat(int32_t seat, int32_t id);

  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::UiRect> frame;
  int32_t currentView = 0;
  std::array<platform::Ref<platform::SceneObject>, kSeats> viewLevelUpTips;
  platform::Ref<TeammateViewDetailData> detailInfo;
  platform::Ref<platform::SceneObject> noneInfo;
  platform::Ref<platform::SceneObject> notEnoughInfo;
  std::array<platform::Ref<platform::Image>, kSeats> supButtons;
  std::array<platform::Ref<platform::Image>, kSeats> supBottonteammateIcon;
  platform::Ref<TeammateViewSelectBuddyHandler> selectBuddyHandler;
  std::array<bool, kSeats> disableLevelUpTips{};
  platform::Ref<platform::SceneObject> levelUpTip;
  platform::Ref<platform::Label> maxBuddyCountText;
};

}  // namespace game
