#pragma once
// The buddy screen: the catalogue of buddies, the centred one described in
// a panel, bought for coins or diamonds.
#include <cstdint>
#include <vector>

#include "city/screens/BuddyViewDetailData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace game {

class BuddyViewHandler : public platform::Component {
 public:
  static constexpr float kFrameHeight = 750;
  inline static platform::Ref<BuddyViewHandler> instance;
  void OnCreate() override { instance = platform::Ref<BuddyViewHandler>(this); }

  bool isOpen() const { return group && group->activeSelf(); }
  void OpenMenuButton();
  void CloseMenuButton();
  // Redraws the panel for the buddy at `index` (the carousel's settled box).
  void SetDetailInfo(int32_t index);
  void Refresh() { SetDetailInfo(currentIndex); }
  // Buys the centred buddy; refused (no charge) when it is owned already or
  // the player's level is below its unlock level.
  void PurchaseButton();

  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::UiRect> frame;
  platform::Ref<BuddyViewDetailData> detailData;
  // The carousel's centred box, which is the buddy's id.
  int32_t currentIndex = 0;
  std::vector<bool> _tempIsNewList;
};

}  // namespace game
