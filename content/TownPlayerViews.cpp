// The town player's view choices a run may be given: the opening's offer of
// the camera effects declined, and the city view left on for a while. Both
// are the player's own switches, pressed through the screens that show them.
#include "TownPlayer.h"

#include <algorithm>

#include "data/UserSetting.h"
#include "platform/device/Settings.h"
#include "profile/UserKey.h"
#include "rules/StaticHelper.h"

namespace content {

bool TownPlayer::DeclinesViews() { return platform::Settings::GetBool(kDeclineViewsSetting, false); }

bool TownPlayer::KeepsCityView() { return platform::Settings::GetBool(kCityViewSetting, false); }

const char* TownPlayer::ViewChoice() { return DeclinesViews() ? "NotUse" : "Use"; }

namespace {

bool CityViewOn() {
  if (!game::StaticHelper::GetUserProfile()) return false;
  const auto& row = game::StaticHelper::GetUserSetting(game::UserKey::EarthEyeOption_Id);
  return row && row->getIntValue() > 0;
}

}  // namespace

void TownPlayer::AddCityViewTaps() {
  using On = PageTap::On;
  const std::string path = "Scaler/EarthEyeBtn";
  if (KeepsCityView()) {
    // Left switched the other way: on until a map screen kCityViewFor later.
    pageTaps_.push_back({On::Options, path, PageTap::Kind::CityView});
    return;
  }
  for (int twice = 0; twice < 2; ++twice) pageTaps_.push_back({On::Options, path});
}

bool TownPlayer::CityViewOffTaps(double now) {
  if (!KeepsCityView() || !CityViewOn() || mapScreens_ <= cityViewOnAt_) return false;
  // Switched on in an earlier session: timed from this one's first look.
  if (cityViewSince_ < 0) cityViewSince_ = now;
  if (now - cityViewSince_ < kCityViewFor) return false;
  using On = PageTap::On;
  pageTaps_ = {{On::Screen, "OptionTab"}, {On::Options, "Scaler/EarthEyeBtn", PageTap::Kind::CityView}, {On::Options, "OptionClose"}};
  pageTap_ = 0;
  return true;
}

void TownPlayer::CityViewSwitched(double now) {
  // The tap toggles the switch; what it stood at before tells which way.
  if (CityViewOn()) {
    cityViewOnAt_ = -1;
    cityViewSince_ = -1;
    ++cityViewsOff_;
  } else {
    cityViewOnAt_ = mapScreens_;
    cityViewSince_ = now;
    ++cityViewsOn_;
  }
}

}  // namespace content
