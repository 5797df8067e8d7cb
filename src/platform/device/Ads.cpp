/*
 * Holds the one ads service; Service() creates a StandInAds when none is installed, so Use() with
 * null restores that default.
 */
#include "platform/device/Ads.h"

#include "platform/device/StandInAds.h"

namespace platform {

namespace {
std::shared_ptr<AdsService>& Current() {
  static std::shared_ptr<AdsService> service;
  return service;
}
}  // namespace

AdsService& Ads::Service() {
  if (!Current()) Current() = std::make_shared<StandInAds>();
  return *Current();
}

void Ads::Use(std::shared_ptr<AdsService> service) { Current() = std::move(service); }

}  // namespace platform
