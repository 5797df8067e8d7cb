#pragma once
// The video offer: a random reward (coins, diamonds or special points) for
// watching a rewarded video, opened from the notice bar. Closing loses it.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace game {

class VideoOfferHandler : public platform::Component {
 public:
  enum class RewardType : int32_t { Coin = 0, Diamond = 1, SpecialPoint = 2 };

  inline static platform::Ref<VideoOfferHandler> instance;
  void OnCreate() override { instance = platform::Ref<VideoOfferHandler>(this); }

  // Rolls the reward and opens the popup.
  void StartButton();
  int32_t getRewardValue() const;
  void VideoButton();
  // Pays the reward; the video's reward action.
  void GetReward();
  void CloseButton();

  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::UiRect> frame;
  platform::Ref<platform::Image> itemIcon;
  platform::Ref<platform::Label> itemValueText;
  RewardType rewardType = RewardType::Coin;
  int32_t rewardValue = 0;
  std::vector<std::shared_ptr<platform::Sprite>> rewardImages;
  platform::Ref<platform::SceneObject> rewardButton;
  platform::Ref<platform::SceneObject> closeButton;
  platform::Ref<platform::SceneObject> tutorialEnableGroup;
  platform::Ref<platform::SceneObject> imageEffect;
};

}  // namespace game
