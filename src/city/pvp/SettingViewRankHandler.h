#pragma once
// The four leaderboards of the settings screen (city level, player level,
// gambler, maximum damage), world-wide or by country. Every refresh submits
// the board's score first, then lists it. A failed exchange stops the
// spinner and writes nothing; a reply after the panel closed is ignored, and
// a list of a board no longer shown is not drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "city/pvp/SettingViewTopRankBoxData.h"
#include "city/pvp/TopRankData.h"
#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/HttpRequest.h"
#include "platform/ui/Image.h"

namespace game {

class SettingViewRankHandler : public platform::Component {
 public:
  void StartButton();
  void CloseButton();
  void PressedViewButton(int32_t in_view);
  void PressedSubViewButton(int32_t in_subView);
  void StartSelectCharacterIconButton();
  void ChangeCharacterIconButton(int32_t in_icon);
  void LoginRefreshRanking();

  void ConnectDatabaseToSendRankData(int32_t board, bool wait);
  void ConnectDatabaseToSendCityLevelRankData(bool wait) { ConnectDatabaseToSendRankData(0, wait); }
  void ConnectDatabaseToSendPlayerLevelRankData(bool wait) { ConnectDatabaseToSendRankData(1, wait); }
  void ConnectDatabaseToSendGamblerRankData(bool wait) { ConnectDatabaseToSendRankData(2, wait); }
  void ConnectDatabaseToSendMaxDamageRankData(bool wait) { ConnectDatabaseToSendRankData(3, wait); }
  platform::Routine WaitForRequest(std::shared_ptr<platform::HttpRequest> request, int32_t board);
  platform::Routine ConnectDatabaseToLoadRankData(int32_t board);
  platform::Routine ConnectDatabaseToLoadCityLevelRankData() { return ConnectDatabaseToLoadRankData(0); }
  platform::Routine ConnectDatabaseToLoadPlayerLevelRankData() { return ConnectDatabaseToLoadRankData(1); }
  platform::Routine ConnectDatabaseToLoadGamblerRankData() { return ConnectDatabaseToLoadRankData(2); }
  platform::Routine ConnectDatabaseToLoadMaxDamageRankData() { return ConnectDatabaseToLoadRankData(3); }
  platform::Routine ConnectDatabaseToLoadMyRankData(int32_t board);
  void SetupData(const std::string& text, int32_t board);
  static std::string getPlayerRank(const std::vector<TopRankData>& rows);
  // The player's own value on a board, the full 64 bits.
  static int64_t OwnValue(int32_t board);
  bool IsLoading() const { return loadingImage && loadingImage->object().activeSelf(); }

  platform::Ref<platform::SceneObject> group;
  platform::Color globleColor = platform::Color::white();
  platform::Color LocalColor = platform::Color::white();
  platform::Color disableColor = platform::Color::black();
  platform::Color bgGlobleColor = platform::Color::white();
  platform::Color bgLocalColor = platform::Color::white();
  std::vector<platform::Color> subColors = std::vector<platform::Color>(4, platform::Color::white());
  platform::Color yourFrameColor = platform::Color::white();
  platform::Ref<platform::Image> backgroundImage;
  platform::Ref<platform::Image> frameBackground;
  int32_t currentView = 0;
  int32_t currentSubView = 0;
  std::vector<platform::Ref<platform::Image>> viewButtons;
  std::vector<platform::Ref<platform::Image>> supButtons;
  std::vector<platform::Ref<SettingViewTopRankBoxData>> boxes;
  platform::Ref<SettingViewTopRankBoxData> playerData;
  platform::Ref<platform::Image> loadingImage;
  platform::Ref<platform::SceneObject> selectCharacterIconView;
  platform::Ref<platform::SceneObject> selectCharacterIconGroup;

 private:
  void Refresh();
  void RefreshPlayerData();
  void PaintViewButtons();
  void PaintSubViewButtons();
  void HideRows();
  void EnableLoading();
  void DisableLoading();
};

}  // namespace game
