#pragma once
// The city HUD's reward popup: the staff treasure box, the level-up gift,
// unlocked talents, buddies and cars, travel points and the offline reward.
// It fades in, counts the amount up and grants it on Get.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "city/screens/NoticeManager.h"
#include "city/world/AnimatorHandler.h"
#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"

namespace game {

class TreasureBoxRewardHandler : public platform::Component {
 public:
  enum class RewardType : int32_t { None = 0, Coin = 1, SpecialPoint = 2, Diamond = 3, DisplaySpecialPoint = 4 };

  inline static platform::Ref<TreasureBoxRewardHandler> instance;
  void OnCreate() override { instance = platform::Ref<TreasureBoxRewardHandler>(this); }

  // The staff treasure box.
  void StartButton();
  void NoticeButton(const NoticeData& notice);
  void OfflineReward(int64_t coins, int32_t exp, int32_t killed);
  void TravelReward(int32_t value);
  int32_t getRewardValue() const;
  void GetButton();
  // Grants and closes once the count-up is done.
  void GetReward();
  void CloseButton();

  bool isDone() const { return _isDone; }
  const std::optional<NoticeData>& currentNotice() const { return _currentNotice; }

  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::UiGroup> canvasGroup;
  platform::Ref<platform::Image> titleImage;
  platform::Ref<platform::Label> titleText;
  platform::Ref<platform::Label> discriptionText;
  platform::Ref<platform::Image> itemIcon;
  platform::Ref<platform::Label> itemValueText;
  // By RewardType value.
  std::vector<std::shared_ptr<platform::Sprite>> rewardImages;
  platform::Ref<platform::SceneObject> effectImage;
  platform::Ref<platform::SceneObject> rewardPoint;
  platform::Ref<platform::SceneObject> tutorialEnableGroup;
  platform::Ref<platform::SceneObject> unlockImage;
  platform::Ref<platform::SceneObject> levelUpImage;
  // The popup's own clips, and those of the unlock and level-up pictures.
  platform::Ref<AnimatorHandler> animatorHandler;
  platform::Ref<AnimatorHandler> unlockImageAnimatorHandler;
  platform::Ref<AnimatorHandler> levelUpAnimatorHandler;
  platform::Ref<platform::SceneObject> offlineGroup;
  std::array<platform::Ref<platform::Label>, 2> offlineValueTexts;
  platform::Color coinRewardColor{1, 0.85f, 0.2f, 1};
  platform::Color diamondRewardColor{0.4f, 0.8f, 1, 1};
  platform::Color chipRewardColor{0.6f, 1, 0.4f, 1};

  RewardType rewardType = RewardType::None;
  int32_t rewardValue = 0;

 private:
  void Open(const std::optional<NoticeData>& notice);
  void FillNotice(const NoticeData& notice);
  void Reveal();
  platform::Vec3 RewardFrom() const;

  std::optional<NoticeData> _currentNotice;
  bool _isDone = true;
  int64_t _offlineCoins = 0;
  int32_t _offlineExp = 0;
};

}  // namespace game
