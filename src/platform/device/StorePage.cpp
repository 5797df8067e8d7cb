/*
 * Both Open overloads end in the one taking an address, which counts the call and records the
 * address.
 */
#include "platform/device/StorePage.h"

#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/device/Settings.h"

namespace platform {

std::string StorePage::Url() { return Settings::Get(Settings::kStorePageUrl); }

void StorePage::Open() { Open(Url()); }

void StorePage::Open(const std::string& url) {
  ++opened_;
  Log::Infof("StorePage: would open {}", url);
  App::lastOpenedUrl = url;
}

}  // namespace platform
