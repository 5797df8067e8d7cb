/*
 * Runs one video at a time and pays its reward through a stored callback. The public show calls
 * apply their own conditions and then go through TryShow, which checks readiness, stores the
 * callback and starts the video. The service's result comes back to AdsCallBackHandler, which
 * frees the slot before it pays.
 */
#include "app/AdsManager.h"

#include <utility>

#include "data/Debug.h"
#include "data/UserSetting.h"
#include "platform/core/Time.h"
#include "platform/device/Ads.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"
#include "profile/UserKey.h"
#include "rules/StaticHelper.h"
#include "rules/VelkUtils.h"

namespace game {

void AdsManager::OnCreate() {
  platform::Ads::Initialize(platform::Settings::Get(platform::Settings::kAdsGameId),
                            platform::Settings::GetBool(platform::Settings::kAdsTestMode, true));
}

void AdsManager::OnStart() {
  lastRewardAdTime = platform::Clock::UtcNow();
  isReady = false;
  instance = *this;
}

bool AdsManager::isAdsReady() {
  isReady = platform::Ads::IsReady(Ads_Zone);
  return isReady;
}

bool AdsManager::isAdsReady_Hero() { return isAdsReady(); }

bool AdsManager::TryShow(std::function<void()> _cb) {
  // Checked before the callback is stored, so a refused request cannot replace the reward of the
  // running video.
  if (isShowingAds) {
    Debug::LogError(" Ad is already showing");
    return false;
  }
  if (!isAdsReady()) {
    Debug::LogError(" Ad isReady : " + Debug::TextOf(isReady));
    return false;
  }
  callback = std::move(_cb);
  // Set before Show, so that a result delivered during that call already finds the show and its
  // reward in place.
  isShowingAds = true;
  // Each show takes a new number: if show 1 reports again while show 2 runs, 1 differs from 2 and
  // the result is dropped.
  int64_t serial = ++showSerial_;
  platform::Ref<AdsManager> self(*this);
  platform::Ads::Show(Ads_Zone, [self, serial](platform::AdShowResult result) {
    AdsManager* m = self.get();
    // A result for an older show, or after the front is gone, pays nothing.
    if (m && m->showSerial_ == serial && m->isShowingAds) m->AdsCallBackHandler(result);
  });
  return true;
}

void AdsManager::ShowAds_Reward_Video(std::function<void()> _cb) {
  // The time is stamped when a video starts, not when it ends; a refused show leaves it alone.
  if (TryShow(std::move(_cb))) lastRewardAdTime = platform::Clock::UtcNow();
}

void AdsManager::ShowAds_Mapping(std::function<void()> _cb) {
  if (VelkUtils::Throw100D() > 70) return;
  TryShow(std::move(_cb));
}

void AdsManager::ShowAds_Mission(std::function<void()> _cb) {
  if (StaticHelper::GetUserSetting(UserKey::TutorStatus)->getIntValue() < 30) return;
  if (VelkUtils::Throw100D() > 65) return;
  TryShow(std::move(_cb));
}

void AdsManager::AdsCallBackHandler(platform::AdShowResult result) {
  // Taken out first: the reward runs once and never for a later show.
  std::function<void()> reward = std::move(callback);
  callback = nullptr;
  // Cleared before the reward runs, so the reward itself may start another video.
  isShowingAds = false;
  if (result == platform::AdShowResult::Finished && reward) reward();
}

platform::Routine AdsManager::WaitForAd() {
  float stored = platform::Time::scale;
  platform::Time::scale = 0.0f;
  while (platform::Ads::isShowing()) co_await platform::NextFrame();
  platform::Time::scale = stored;
}

}  // namespace game
