#pragma once
// The garage: the cars of the car table in a carousel, the centred one
// described in a panel, bought for coins or diamonds and chosen as the car
// the city car drives.
#include <cstdint>
#include <vector>

#include "city/screens/CarViewDetailData.h"
#include "city/screens/ScrollSnapRect.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace game {

class CarViewHandler : public platform::Component {
 public:
  static constexpr float kFrameHeight = 750;
  inline static platform::Ref<CarViewHandler> instance;
  void OnCreate() override { instance = platform::Ref<CarViewHandler>(this); }

  bool isOpen() const { return group && group->activeSelf(); }
  void OpenMenuButton();
  void CloseMenuButton();
  // Buys the centred car; refused (no charge) when it is owned already or
  // the player's level is below its unlock level. Buying does not choose it.
  void PurchaseButton();
  // Chooses the centred car when it is owned: the city car's model and the
  // player side's car bonus follow, and an open teammate screen recounts its seats.
  void UseButton();

  // The carousel's centred car.
  int32_t currentIndex() const { return scrollSnapRect ? scrollSnapRect->currentIndex : _index; }
  void setCurrentIndex(int32_t index);

  platform::Ref<ScrollSnapRect> scrollSnapRect;
  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::UiRect> frame;
  platform::Ref<CarViewDetailData> detailData;
  std::vector<bool> tempIsNewList;

 private:
  // Only without a carousel (a screen built without one).
  int32_t _index = 0;
};

}  // namespace game
