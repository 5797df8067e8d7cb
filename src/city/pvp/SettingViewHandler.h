#pragma once
// The settings screen's singleton, as far as the leaderboards need it: its
// root (a top screen is open while it is shown) and the leaderboard panel.
#include "city/pvp/SettingViewRankHandler.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class SettingViewHandler : public platform::Component {
 public:
  inline static platform::Ref<SettingViewHandler> instance;
  void OnCreate() override { instance = platform::Ref<SettingViewHandler>(this); }

  platform::Ref<platform::SceneObject> group;
  platform::Ref<SettingViewRankHandler> rankHandler;
};

}  // namespace game
