/*
 * Puts the developer switch and a readiness check in front of AdsManager, and raises an event with
 * the no-video text when no video can be offered.
 */
#include "app/CombineAdsManager.h"

#include <utility>

#include "app/AdsManager.h"
#include "fx/texts/GameLanguageManager.h"
#include "rules/StaticHelper.h"

namespace game {

bool CombineAdsManager::IsAdsAvailable() {
  AdsManager* ads = AdsManager::GetInstance().get();
  return onVideoAds && ads && ads->isAdsReady();
}

void CombineAdsManager::ShowAdsAndGetReward(std::function<void()> in_action) {
  // FetchAds saves the user profile locally, so progress is stored before the video takes over the
  // screen.
  FetchAds();
  AdsManager* ads = AdsManager::GetInstance().get();
  if (onVideoAds && ads && ads->isAdsReady()) {
    ads->ShowAds_Reward_Video(std::move(in_action));
    return;
  }
  FetchAds();
  PopupLimitedAd();
}

void CombineAdsManager::PopupLimitedAd() {
  auto it = GameLanguageManager::languageMap.find(kNoVideoTextId);
  // A missing text raises the message with an empty string.
  std::string text = it != GameLanguageManager::languageMap.end() ? it->second : std::string();
  noVideoMessage.Raise(text);
}

void CombineAdsManager::FetchAds() { StaticHelper::SaveUserProfile_Locally(); }

}  // namespace game
