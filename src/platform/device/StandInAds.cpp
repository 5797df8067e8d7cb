/*
 * Plays the part of an ads service without showing a video: Show picks the outcome from Settings
 * at once but delivers it later through CallScheduler. Between the two, showing_ counts the
 * results still due, and an engine reset makes that count void.
 */
#include "platform/device/StandInAds.h"

#include <memory>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/internal/CallScheduler.h"
#include "platform/device/Settings.h"

namespace platform {

const char* AdShowResultName(AdShowResult r) {
  switch (r) {
    case AdShowResult::Finished: return "finished";
    case AdShowResult::Skipped: return "skipped";
    case AdShowResult::Failed: return "failed";
  }
  return "?";
}

namespace {
// An engine reset drops pending results with the delayed calls; shows
// counted before it are no longer showing.
int64_t ResetGeneration() {
  static int64_t generation = 0;
  // The static initialiser registers the hook only once, so a reset adds one to the generation
  // however often this is called.
  static bool hooked = (Engine::AddResetHook([] { ++generation; }), true);
  (void)hooked;
  return generation;
}
}  // namespace

bool StandInAds::isShowing() const { return showing_ > 0 && generation_ == ResetGeneration(); }

void StandInAds::Initialize(const std::string& gameId, bool testMode) {
  initialized_ = true;
  gameId_ = gameId;
  testMode_ = testMode;
  Log::Infof("Ads: stand-in initialised for game {}{}", gameId, testMode ? " in test mode" : "");
}

bool StandInAds::IsReady(const std::string& placement) {
  if (!initialized_) return false;
  std::string key = std::string(Settings::kAdsVideoReady) + "." + placement;
  // A refinement such as adsVideoReady.rewardedVideo beats the general setting; unset or empty, it
  // leaves the decision to adsVideoReady.
  if (!Settings::Get(key).empty()) return Settings::GetBool(key, true);
  return Settings::GetBool(Settings::kAdsVideoReady, true);
}

void StandInAds::Show(const std::string& placement, std::function<void(AdShowResult)> onResult) {
  // Failed stands unless the service is initialised, the video is ready and the setting names
  // another result.
  AdShowResult result = AdShowResult::Failed;
  if (!initialized_) {
    Log::Warning("Ads: show before the service was initialised");
  } else if (IsReady(placement)) {
    std::string chosen = Settings::Get(Settings::kAdsResult);
    if (chosen == "finished") {
      result = AdShowResult::Finished;
    } else if (chosen == "skipped") {
      result = AdShowResult::Skipped;
    } else if (chosen != "failed") {
      Log::Warningf("Ads: setting adsResult '{}' is not finished, skipped or failed; the video fails", chosen);
    }
  }
  shown_.push_back(placement);
  // Results dropped by a reset never lower the count, so it restarts here: with two pending at the
  // reset, it goes from 2 to 0 and then to 1 for this show.
  if (generation_ != ResetGeneration()) {
    generation_ = ResetGeneration();
    showing_ = 0;
  }
  ++showing_;
  // The engine clears its delayed calls on reset; `alive` keeps a late call
  // from touching a service that is gone.
  std::weak_ptr<int> alive = alive_;
  CallScheduler::AddGlobal(0.0, [this, alive, result, onResult = std::move(onResult)] {
    // Must come before any use of a member, as `this` may no longer exist.
    if (alive.expired()) return;
    // Lowered before the callback, so onResult no longer sees its own video as showing.
    if (showing_ > 0) --showing_;
    if (onResult) onResult(result);
  });
}

}  // namespace platform
