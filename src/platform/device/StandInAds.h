#pragma once
// The ads stand-in. Whether a video is ready and how a shown one ends come
// from Settings when asked: adsVideoReady (or adsVideoReady.<placement>) and
// adsResult (finished, skipped or failed). A video that is not ready, or a
// service not initialised, ends as failed. The result arrives on the next
// frame through the engine's delayed calls, whatever the time scale.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/AdsService.h"

namespace platform {

class StandInAds : public AdsService {
 public:
  void Initialize(const std::string& gameId, bool testMode) override;
  bool isInitialized() const override { return initialized_; }
  bool IsReady(const std::string& placement) override;
  void Show(const std::string& placement, std::function<void(AdShowResult)> onResult) override;
  bool isShowing() const override;

  const std::string& gameId() const { return gameId_; }
  bool testMode() const { return testMode_; }
  // Placements shown so far, in order.
  const std::vector<std::string>& shown() const { return shown_; }

 private:
  bool initialized_ = false;
  std::string gameId_;
  bool testMode_ = false;
  int showing_ = 0;
  int64_t generation_ = 0;  // engine resets seen when showing_ was counted
  std::vector<std::string> shown_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform
