#pragma once
// The defender team panel: the capture boss (levelled with coins up to its
// maximum, the maximum raised with diamonds) and four defender slots with
// their models; the team's DP.
#include <vector>

#include "city/pvp/CaptureViewTeamBoxData.h"
#include "city/pvp/CaptureViewTeamSelectHandler.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

namespace game {

class CaptureViewTeamHandler : public platform::Component {
 public:
  // The layer the team's defender models are drawn on.
  static constexpr const char* kModelLayer = "UI3Dmodel_CaptureTeam";

  void OpenButton();
  void CloseButton();
  void Refresh();
  void LevelUpBossButton();
  void UpgradeBossMaxLevelButton();
  void UpgradeBossMaxLevel();
  // The defenders' DP: level × baseDp over the filled slots.
  static int32_t DefendersDp();

  platform::Ref<platform::SceneObject> group;
  std::vector<platform::Ref<CaptureViewTeamBoxData>> boxes;
  platform::Ref<platform::Label> totalDpText;
  platform::Ref<platform::Label> bossDpText;
  platform::Ref<CaptureViewTeamBoxData> bossBox;
  platform::Ref<platform::Label> levelUpBossCoinText;
  platform::Ref<platform::Label> defenderDpText;
  platform::Ref<CaptureViewTeamSelectHandler> selectHandler;
  platform::Ref<platform::SceneObject> upgradeMaxBossButton;
  platform::Ref<platform::SceneObject> levelupBossButton;
};

}  // namespace game
