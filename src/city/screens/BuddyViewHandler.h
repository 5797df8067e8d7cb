#pragma once
// The buddy screen: the catalogue of buddies, the centred one described in
// a panel, bought for coins or diamonds.
#include <cstdint>
#include <vector>

#include "city/screens/BuddyViewDetailData.h"
#include "city/screens/ScrollSnapRect.h"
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
  // Redraws the panel for the buddy at `index` (the carousel's settled box),
  // which becomes the centred one.
  void SetDetailInfo(int32_t index);
  void Refresh() { SetDetailInfo(currentIndex()); }
  // Buys the centred buddy; refused (no charge) when it is owned already or
  // the player's level is below its unlock level.
  void PurchaseButton();

  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::UiRect> frame;
  platform::Ref<BuddyViewDetailData> detailData;
  // The carousel; its centred box is the buddy's id.
  platform::Ref<ScrollSnapRect> scrollSnapRect;
  std::vector<bool> _tempIsNewList;

  int32_t currentIndex() const { return scrollSnapRect ? scrollSnapRect->currentIndex : _index; }

 private:
  // Only without a carousel (a screen built without one).
  int32_t _index = 0;
};

}  // namespace game
