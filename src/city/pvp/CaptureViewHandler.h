#pragma once
// The capture map: four locations held by the player or by stored snapshots
// of other players from the score server; attacks, diamonds every six
// hours, the locations' countdowns, and the defence simulation of the
// player's own locations whenever other players are loaded. Opening stops
// the city battle, closing resumes it. Never saves by itself.
#include <cstdint>
#include <functional>
#include <vector>

#include "city/pvp/CaptureRankData.h"
#include "city/pvp/CaptureViewBattleLogHandler.h"
#include "city/pvp/CaptureViewMapDataBox.h"
#include "platform/core/Component.h"
#include "platform/core/Resources.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

namespace game {

class CaptureViewDefenderHandler;
class CaptureViewTeamHandler;
class CaptureViewRankHandler;
class UserCaptureLocation;

class CaptureViewHandler : public platform::Component {
 public:
  inline static platform::Ref<CaptureViewHandler> instance;
  void OnCreate() override;
  void OnStart() override { RefreshPvpButton(); }
  void OnDestroyed() override;

  void OpenButton();
  void CloseButton();
  platform::Routine ConnectDatabaseToLoadEnemyData(bool openView);
  void OpenView();
  void Refresh() { Refresh(true); }
  void Refresh(bool in_bool);
  void RefreshTime() { Refresh(false); }
  void RefreshPvpButton();
  void RefreshCoinAndDiamond();
  static bool HasUserGameId(int64_t gameId);
  void VideoToRefreshPvpButton();
  void CheckAds();
  void RefreshPvpVideo();
  void RefreshPvpPlayers();
  static void CopyCaptureRankDataToUserCaptureLocation(const CaptureRankData& in_data, UserCaptureLocation& in_location);
  static void CopyPlayerDataToUserCaptureLocation(UserCaptureLocation& in_location);
  static bool IsOwn(const UserCaptureLocation& location);

  // The opening pass: rows paired with locations by position, own locations
  // defended in the simulation (defence entries into the log).
  void AlignAndSimulate(const std::vector<CaptureRankData>& rows);
  // The video pass: other players' locations re-filled, nothing simulated.
  static void RefillAfterVideo(const std::vector<CaptureRankData>& rows);
  // The server's network check when no city controller offers one.
  platform::Routine NetworkCheckRoutine(std::function<void()> action);
  void NetworkCheck(std::function<void()> action);

  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::Label> coinText;
  platform::Ref<platform::Label> diamondText;
  std::vector<platform::Ref<CaptureViewMapDataBox>> boxes;
  platform::Ref<CaptureViewBattleLogHandler> battleLogHandler;
  platform::Ref<CaptureViewDefenderHandler> defenderHandler;
  platform::Ref<CaptureViewTeamHandler> teamHandler;
  platform::Ref<CaptureViewRankHandler> rankHandler;
  std::vector<CaptureRankData> _enemyData;
  // Beside the countdown of a location that cannot be attacked yet.
  std::shared_ptr<platform::Sprite> attackIcon;
  platform::Ref<platform::SceneObject> layerGroup;
  platform::Ref<platform::SceneObject> defenderButton;
  platform::Ref<platform::SceneObject> teamButton;
  platform::Ref<platform::SceneObject> rankButton;
  platform::Ref<platform::SceneObject> pvpWorldButton;
  // The sprite name the world button shows ("Pvp_button" or "Pvp_button_locked").
  std::string pvpWorldButtonSprite;

 private:
  uint64_t _tickId = 0;
};

}  // namespace game
