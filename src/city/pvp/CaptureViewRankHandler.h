/*
 * Declares a component that sends its HTTP exchanges through methods and routines, and keeps the
 * parsed rows, the chosen view and sub view and the scene references it draws with. Listing the
 * board and asking for the player's own rank are separate routines, while the submit is a plain
 * call with a wait flag.
 */
#pragma once
// The capture leaderboard: attackers and defenders, world-wide or by
// country. Every refresh submits the player's capture row first, then lists.
// A failed exchange stops the spinner and writes nothing; a reply that comes
// after the panel closed is never handled (its routine ended with it).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "city/pvp/CaptureRankData.h"
#include "city/pvp/CaptureViewRankBoxData.h"
#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/HttpRequest.h"
#include "platform/ui/Image.h"

namespace game {

class CaptureViewRankHandler : public platform::Component {
 public:
  void StartButton();
  void CloseButton();
  void PressedViewButton(int32_t in_view);
  void PressedSubViewButton(int32_t in_subView);
  void StartSelectCharacterIconButton();
  void ChangeCharacterIconButton(int32_t in_icon);
  void CloseSelectCharacterButton();
  void InitCaptureRank();

  void ConnectDatabaseToSendCaptureRankData(bool wait);
  // The shared pointer is taken by value, so the call holds its own share of the request and does
  // not depend on the caller keeping one.
  platform::Routine WaitForRequest(std::shared_ptr<platform::HttpRequest> request);
  platform::Routine ConnectDatabaseToLoadCaptureRankData();
  platform::Routine ConnectDatabaseToLoadMyRankData(int32_t subView);
  static std::vector<CaptureRankData> InitRankData(const std::string& text);
  void SetupData(const std::string& text);
  static std::string getPlayerRank(const std::vector<CaptureRankData>& rows);
  // The spinner object's own active flag is the loading state, so there is no second flag to keep
  // in step; without an image this reads false.
  bool IsLoading() const { return loadingImage && loadingImage->object().activeSelf(); }

  platform::Ref<platform::SceneObject> group;
  std::vector<platform::Ref<CaptureViewRankBoxData>> boxes;
  platform::Ref<CaptureViewRankBoxData> playerData;
  std::vector<CaptureRankData> _captureRankData;
  platform::Color globleColor = platform::Color::white();
  platform::Color LocalColor = platform::Color::white();
  // One colour per sub view button; the two defaults allow for indexes 0 and 1.
  std::vector<platform::Color> subColors = {platform::Color::white(), platform::Color::white()};
  platform::Color disableColor = platform::Color::black();
  platform::Color yourFrameColor = platform::Color::white();
  platform::Ref<platform::Image> loadingImage;
  platform::Ref<platform::Image> frameBackground;
  // ScoreServerProtocol::Scope turns a view number into the country filter of a request.
  int32_t currentView = 0;
  int32_t currentSubView = 0;
  std::vector<platform::Ref<platform::Image>> viewButtons;
  std::vector<platform::Ref<platform::Image>> supButtons;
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
