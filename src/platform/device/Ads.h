/*
 * Forwards each call to whatever Service() returns at that moment, so a service installed through
 * Use() receives calls from the next one on. Initialize() reaches only the service installed at
 * the time, not a later replacement.
 */
#pragma once
// The video ads service the game calls (the stand-in unless replaced).
#include <memory>

#include "platform/device/AdsService.h"

namespace platform {

class Ads {
 public:
  static void Initialize(const std::string& gameId, bool testMode) { Service().Initialize(gameId, testMode); }
  static bool isInitialized() { return Service().isInitialized(); }
  static bool IsReady(const std::string& placement) { return Service().IsReady(placement); }
  static void Show(const std::string& placement, std::function<void(AdShowResult)> onResult) {
    Service().Show(placement, std::move(onResult));
  }
  static bool isShowing() { return Service().isShowing(); }

  static AdsService& Service();
  static void Use(std::shared_ptr<AdsService> service);
};

}  // namespace platform
