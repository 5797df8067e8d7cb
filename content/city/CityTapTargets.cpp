#include "city/CityTapTargets.h"

#include "TapTargets.h"
#include "UiBuild.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/buildings/underground/UndergroundViewHandler.h"
#include "city/pvp/SettingViewHandler.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiGroup.h"

namespace content {

using platform::SceneObject;

void CityTapTargets::Add(SceneObject& canvas) {
  if (auto* setup = canvas.GetInChildren<game::SetupNewAccountHandler>(true); setup && setup->group) {
    if (setup->nameInputField && !setup->nameInputField->object().Get<platform::Image>())
      setup->nameInputField->object().Add<platform::Image>();
    TappableButton(kSetupConfirm, *setup->group, *setup, [](auto& s) { s.ConfirmButton(); }, {0, -120});
  } else {
    platform::Log::Errorf("city canvas: no new-account screen to place its confirm button on");
  }
  if (auto* daily = canvas.GetInChildren<game::DailyRewardViewHandler>(true); daily && daily->group) {
    // Below the ladder's view, clear of its boxes.
    TappableButton(kDailyGet, *daily->group, *daily, [](auto& d) { d.GetReward(); }, {-100, -400});
    TappableButton(kDailyClose, *daily->group, *daily, [](auto& d) { d.CloseButton(); }, {100, -400});
  } else {
    platform::Log::Errorf("city canvas: no daily reward screen to place its buttons on");
  }
  // The HUD's tower button opens the tower (the tutorial's mask dims it
  // through its group until the tower is opened to the player).
  if (auto* hud = canvas.GetInChildren<game::InterfaceManager>(true); hud && hud->towerButton) {
    SceneObject& o = hud->towerButton->object();
    if (!o.Get<platform::Image>()) o.Add<platform::Image>();
    if (!o.Get<platform::Button>())
      o.Add<platform::Button>().onClick.Subscribe(o, [] {
        if (auto* tower = game::TowerViewHandler::instance.get()) tower->StartButton();
      });
  } else {
    platform::Log::Errorf("city canvas: no HUD tower button");
  }
  // The settings screen (with the leaderboards) opens from the HUD's top
  // bar and closes with its own close.
  auto* settings = canvas.GetInChildren<game::SettingViewHandler>(true);
  auto* hud = canvas.GetInChildren<game::InterfaceManager>(true);
  if (settings && settings->group && hud) {
    auto show = [](bool on) {
      return [on](game::SettingViewHandler& s) {
        if (s.group) s.group->SetActive(on);
      };
    };
    TappableButton(kSettingsOpen, hud->object(), *settings, show(true), {-320, 290});
    // The underground is a top screen of the HUD too.
    if (auto* under = canvas.GetInChildren<game::UndergroundViewHandler>(true))
      TappableButton(kUndergroundOpen, hud->object(), *under, [](auto& u) { u.OpenMenuButton(); }, {-190, 290});
    else
      platform::Log::Errorf("city canvas: no underground screen for the HUD's underground button");
    TappableButton(kSettingsClose, *settings->group, *settings, show(false), {300, -520});
  } else {
    platform::Log::Errorf("city canvas: no settings screen or HUD for the settings button");
  }
  TapTargets::Place(canvas);
}

}  // namespace content
