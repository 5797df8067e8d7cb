#pragma once
// The city world's front over the video ads: the developer video switch and
// the no-video message.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace game {

class CombineAdsManager : public platform::Component {
 public:
  inline static platform::Ref<CombineAdsManager> instance;
  static platform::Ref<CombineAdsManager> GetInstance() { return instance; }

  bool onVideoAds = true;
  bool onHeyzapAds = true;
  bool onAdColonyAds = true;
  std::string adColonyAppId;
  std::string adColonyZoneId;

  // The city world's text of the no-video message.
  static constexpr int32_t kNoVideoTextId = 5003;

  // The no-video message, for the city screens' short popup (they subscribe).
  inline static platform::Event<const std::string&> noVideoMessage;

  void OnCreate() override { instance = *this; }

  bool IsAdsAvailable();
  // A rewarded video paying `in_action`, or the no-video message.
  void ShowAdsAndGetReward(std::function<void()> in_action);
  void PopupLimitedAd();
  void FetchAds();
  void HeyzapTestingButton() {}
};

}  // namespace game
