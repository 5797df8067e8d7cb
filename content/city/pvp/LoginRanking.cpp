/*
 * Asks the settings screen's leaderboard panel for its login refresh when the component starts, or
 * logs an error when no panel exists.
 */
#include "city/pvp/LoginRanking.h"

#include "city/pvp/SettingViewHandler.h"
#include "platform/base/Log.h"

namespace content {

void LoginRanking::OnStart() {
  game::SettingViewHandler* settings = game::SettingViewHandler::instance.get();
  if (!settings || !settings->rankHandler) {
    platform::Log::Error("LoginRanking: the scene holds no leaderboard panel");
    return;
  }
  settings->rankHandler->LoginRefreshRanking();
}

}  // namespace content
