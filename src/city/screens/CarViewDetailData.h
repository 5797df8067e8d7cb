#pragma once
// The car screen's panel for the centred car: name, stars, bonus, seats and
// speed, with its price, its unlock level or its owned and in-use marks.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace game {

class CarViewDetailData : public platform::Component {
 public:
  static constexpr float kFullSpeed = 42;
  // Makes car `index` the carousel's centred car and redraws the panel for it.
  void SetDetailInfo(int32_t index);

  platform::Ref<platform::SceneObject> newGroup;
  platform::Ref<platform::Image> starIcon;
  platform::Ref<platform::Label> carName;
  platform::Ref<platform::Image> carBonusIcon;
  platform::Ref<platform::Label> carBonus;
  platform::Ref<platform::Label> carBonusValue;
  platform::Ref<platform::Label> seatText;
  platform::Ref<platform::SceneObject> purchaseButton;
  platform::Ref<platform::Image> costIcon;
  platform::Ref<platform::Label> costValueText;
  platform::Ref<platform::SceneObject> lockGroup;
  platform::Ref<platform::Label> unlockLevelText;
  platform::Ref<platform::Label> speedText;
  platform::Ref<platform::Image> speedBar;
  std::vector<platform::Ref<platform::Image>> buddyIcon;
  platform::Ref<platform::SceneObject> selectedGroup;
  platform::Ref<platform::SceneObject> useButton;
};

}  // namespace game
