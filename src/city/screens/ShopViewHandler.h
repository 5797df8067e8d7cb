#pragma once
// The city's diamond shop: two video offers renewed every two hours, and
// potions, special points and coins bought with diamonds.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "app/AnalyticsManager.h"
#include "fx/BaseBoxData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace game {

class ShopViewHandler : public platform::Component {
 public:
  static constexpr float kFrameHeight = 750;
  inline static platform::Ref<ShopViewHandler> instance;
  void OnCreate() override { instance = platform::Ref<ShopViewHandler>(this); }

  bool isOpen() const { return group && group->activeSelf(); }
  void OpenMenuButton();
  void CloseMenuButton();
  // Redraws the two offer boxes.
  void Refresh();
  void RefreshAdsTime();
  void AdsOfferButton(int32_t in_type);
  // The watched video's reward.
  void getAdsOfferReward();
  void PurchaseItemByDiamondButton(int32_t in_index);
  void PurchaseItemReward();
  static int32_t getPurchaseItemDiamondValue(UserUseDiamondDataEventType in_type);
  static int32_t getPurchaseItemDiamondValue(int32_t in_type);
  // The confirm box's text for an item.
  static std::string PurchaseContent(int32_t type);

  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::UiRect> frame;
  // The close button (the tutorial points at it).
  platform::Ref<platform::SceneObject> closeButton;
  std::array<platform::Ref<BaseBoxData>, 2> adsItems;
  platform::Ref<platform::Label> adsOfferTimeText;
  int32_t _selectedAdsOfferIndex = 0;
  UserUseDiamondDataEventType _selectedPurchaseItemType = UserUseDiamondDataEventType::AttackPotion;

 private:
  void SetFrameHeight(float h);
};

}  // namespace game
