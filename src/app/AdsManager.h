#pragma once
// The one front over the video ads service for both worlds. Every video uses
// the placement "rewardedVideo". A show is refused while another is showing,
// and each show's reward is bound to that show alone, so a late result can
// never pay a second reward or the wrong caller.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/device/AdsService.h"
#include "platform/device/DateTime.h"

namespace game {

class AdsManager : public platform::Component {
 public:
  platform::DateTime lastRewardAdTime;
  std::string Ads_Zone = "rewardedVideo";
  std::string Ads_Zone_Map = "mapVideo";
  std::string Ads_Zone_Miss = "missionVideo";
  bool isReady = true;
  std::function<void()> callback;
  int32_t minimumMinute = 1;
  bool isShowingAds = false;

  inline static platform::Ref<AdsManager> instance;
  static platform::Ref<AdsManager> GetInstance() { return instance; }

  // Initialises the service from the settings adsGameId and adsTestMode.
  void OnCreate() override;
  void OnStart() override;

  bool isAdsReady();
  bool isAdsReady_Hero();
  // `_cb` runs only when the video is watched to its end.
  void ShowAds_Reward_Video(std::function<void()> _cb);
  // Tried 70 times in 100.
  void ShowAds_Mapping(std::function<void()> _cb);
  // Tried 65 times in 100, and only once the town tutorial status is 30 or more.
  void ShowAds_Mission(std::function<void()> _cb);
  bool IsShowingAds() const { return isShowingAds; }
  // The result of the current show.
  void AdsCallBackHandler(platform::AdShowResult result);
  // Freezes time while a video shows; nothing starts it today.
  platform::Routine WaitForAd();

 private:
  // Shows the video when ready; false when it was not shown.
  bool TryShow(std::function<void()> _cb);
  int64_t showSerial_ = 0;
};

}  // namespace game
