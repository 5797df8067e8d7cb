/*
 * Drives the leaderboard panel through a chain of exchanges: submit the board's score, wait for
 * the reply, ask for the list, fill the boxes, and ask for the player's own rank if the list lacks
 * it. The painting and request steps share currentView (world or country) and currentSubView (the
 * board). The spinner doubles as a lock, since both tab handlers return early while IsLoading() is
 * true. The waiting routines carry the board they began with, so SetupData can tell a late list
 * from the board now shown.
 */
#include "city/pvp/SettingViewRankHandler.h"

#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/CaptureViewRankHandler.h"
#include "city/pvp/PvpPanelParts.h"
#include "city/pvp/PvpSprites.h"
#include "city/pvp/ScoreServerProtocol.h"
#include "fx/SoundHandler.h"
#include "platform/base/TextFormat.h"
#include "profile/GameData.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"

namespace game {

using P = ScoreServerProtocol;

void SettingViewRankHandler::StartButton() {
  SoundHandler::SelectButtonSound();
  // Activation comes before Refresh: the waiting routine that Refresh starts belongs to this
  // object, and deactivating the object is how CloseButton ends it.
  object().SetActive(true);
  if (group) group->transform().SetLocalScale({1, 1, 1});
  Refresh();
  if (group) PvpPanelParts::Punch(*group, 0.3f, 1.0f);
}

void SettingViewRankHandler::CloseButton() {
  // Stopped here because the routines that would otherwise stop the spinner end with the
  // deactivation below.
  DisableLoading();
  SoundHandler::CloseButtonSound();
  object().SetActive(false);  // ends the waiting routines
}

void SettingViewRankHandler::Refresh() {
  RefreshPlayerData();
  PaintViewButtons();
  PaintSubViewButtons();
  EnableLoading();
  HideRows();
  if (currentSubView < 0 || currentSubView >= P::kBoardCount) {
    DisableLoading();
    return;
  }
  ConnectDatabaseToSendRankData(currentSubView, true);
}

void SettingViewRankHandler::PressedViewButton(int32_t in_view) {
  // A press during loading is dropped, not queued. The view has to stay put meanwhile, because
  // ConnectDatabaseToLoadRankData reads currentView only after the submit has been answered.
  if (IsLoading()) return;
  SoundHandler::SelectButtonSound();
  currentView = in_view;
  PaintViewButtons();
  HideRows();
  EnableLoading();
  RefreshPlayerData();
  if (currentSubView < 0 || currentSubView >= P::kBoardCount) return DisableLoading();
  ConnectDatabaseToSendRankData(currentSubView, true);
}

void SettingViewRankHandler::PressedSubViewButton(int32_t in_subView) {
  if (IsLoading()) return;
  SoundHandler::SelectButtonSound();
  currentSubView = in_subView;
  PaintSubViewButtons();
  HideRows();
  EnableLoading();
  RefreshPlayerData();
  if (currentSubView < 0 || currentSubView >= P::kBoardCount) return DisableLoading();
  ConnectDatabaseToSendRankData(currentSubView, true);
}

void SettingViewRankHandler::PaintViewButtons() {
  for (size_t i = 0; i < viewButtons.size(); ++i)
    if (viewButtons[i] && int32_t(i) != currentView) viewButtons[i]->SetColor(disableColor);
  const bool world = currentView == 0;
  if (currentView >= 0 && size_t(currentView) < viewButtons.size() && viewButtons[size_t(currentView)])
    viewButtons[size_t(currentView)]->SetColor(world ? globleColor : LocalColor);
  if (frameBackground) frameBackground->SetColor(world ? bgGlobleColor : bgLocalColor);
  if (backgroundImage) backgroundImage->SetSprite(PvpSprites::MainMenu(world ? "frame_c" : "frame_b"));
}

void SettingViewRankHandler::PaintSubViewButtons() {
  for (size_t i = 0; i < supButtons.size(); ++i) {
    if (!supButtons[i]) continue;
    // A selected button without an entry in subColors is painted as unselected: with the default
    // four colours that applies from index 4 on.
    const bool on = int32_t(i) == currentSubView && i < subColors.size();
    supButtons[i]->SetColor(on ? subColors[i] : disableColor);
  }
}

void SettingViewRankHandler::HideRows() {
  for (auto& box : boxes)
    if (box) box->object().SetActive(false);
}

// Returned as 64 bits, so 5,000,000,000 appears in full in the player's row, while the score of a
// listed row is an int32_t and cannot hold it.
int64_t SettingViewRankHandler::OwnValue(int32_t board) {
  switch (board) {
    case 0: return GameData::getCountingData(CountingDataType::HighestCityLevel);
    case 1: return GameData::level();
    case 2:
      return GameData::getCountingData(CountingDataType::StockRevenue) +
             GameData::getCountingData(CountingDataType::SicBoGameRevenue) +
             GameData::getCountingData(CountingDataType::SlotMachineRevenue);
    case 3: return GameData::getCountingData(CountingDataType::MaximunDamage);
    default: return 0;
  }
}

void SettingViewRankHandler::RefreshPlayerData() {
  SettingViewTopRankBoxData* own = playerData.get();
  if (!own) return;
  auto profile = StaticHelper::GetUserProfile();
  // Placeholder until SetupData finds the player in the list or the own-rank reply arrives; it
  // stays if that request fails.
  if (own->rankText) own->rankText->SetText(std::string(P::kNoRank));
  if (own->nameText) own->nameText->SetText(profile ? profile->getUserDisplayName() : std::string());
  if (own->IconImage) own->IconImage->SetSprite(PvpSprites::CharacterIcon(PvpPanelParts::OwnIcon()));
  if (own->valueText) own->valueText->SetText(platform::TextFormat::ToText(OwnValue(currentSubView)));
}

void SettingViewRankHandler::EnableLoading() {
  if (loadingImage) PvpPanelParts::StartSpinner(*loadingImage);
}

void SettingViewRankHandler::DisableLoading() {
  if (loadingImage) PvpPanelParts::StopSpinner(*loadingImage);
}

void SettingViewRankHandler::ConnectDatabaseToSendRankData(int32_t board, bool wait) {
  auto request = P::SendLeaderboardSubmit(board);
  // Without wait the reply is ignored and no list follows; LoginRefreshRanking submits this way.
  if (wait && request) StartRoutine(WaitForRequest(request, board));
}

// Both parameters are taken by value: the suspended routine keeps its share of the request, and
// board remains the one submitted even if currentSubView changes.
platform::Routine SettingViewRankHandler::WaitForRequest(std::shared_ptr<platform::HttpRequest> request,
                                                         int32_t board) {
  co_await request;
  if (!P::ReplyText(*request)) {
    DisableLoading();
    co_return;
  }
  // The player moved to another board meanwhile: its own refresh lists it.
  if (board != currentSubView) co_return;
  co_await ConnectDatabaseToLoadRankData(board);
}

platform::Routine SettingViewRankHandler::ConnectDatabaseToLoadRankData(int32_t board) {
  auto request = P::SendLeaderboardList(board, currentView);
  if (!request) co_return;
  co_await request;
  // A failed exchange becomes an empty text here, which SetupData answers by stopping the spinner
  // and leaving the boxes untouched.
  SetupData(P::ReplyText(*request).value_or(std::string()), board);
}

platform::Routine SettingViewRankHandler::ConnectDatabaseToLoadMyRankData(int32_t board) {
  auto request = P::SendLeaderboardMyRank(board, currentView);
  if (!request) co_return;
  co_await request;
  auto text = P::ReplyText(*request);
  if (text && playerData && playerData->rankText) playerData->rankText->SetText(P::MyRankText(*text));
}

std::string SettingViewRankHandler::getPlayerRank(const std::vector<TopRankData>& rows) {
  return P::getPlayerRank(rows, P::PlayerId());
}

void SettingViewRankHandler::SetupData(const std::string& text, int32_t board) {
  if (text.empty()) {
    DisableLoading();
    return;
  }
  std::vector<TopRankData> rows = P::InitTopRankData(text);
  if (board == currentSubView) {
    const int64_t me = P::PlayerId();
    // Stops at the shorter of the two: 50 rows with 20 boxes fill 20, and 5 rows leave the other
    // 15 as HideRows left them.
    for (size_t i = 0; i < rows.size() && i < boxes.size(); ++i) {
      SettingViewTopRankBoxData* box = boxes[i].get();
      if (!box) continue;
      if (box->frame) box->frame->SetColor(rows[i].id == me ? yourFrameColor : platform::Color::white());
      box->object().SetActive(true);
      box->id = rows[i].id;
      if (box->nameText) box->nameText->SetText(rows[i].name);
      if (box->valueText) box->valueText->SetText(platform::TextFormat::ToText(rows[i].score));
      if (box->rankText) box->rankText->SetText(platform::TextFormat::ToText(int32_t(i) + 1));
      if (box->IconImage) box->IconImage->SetSprite(PvpSprites::CharacterIcon(rows[i].icon));
    }
    // Searches the whole parsed list, not just the rows with a box, so a player in row 30 still
    // gets a rank when there are 20 boxes.
    const std::string rank = getPlayerRank(rows);
    if (playerData && playerData->rankText) playerData->rankText->SetText(rank);
    // Not awaited: the spinner stops below while this request is still running, and the rank text
    // is filled in when its reply comes.
    if (rank == P::kNoRank) StartRoutine(ConnectDatabaseToLoadMyRankData(board));
  }
  DisableLoading();
}

void SettingViewRankHandler::StartSelectCharacterIconButton() {
  if (selectCharacterIconView) selectCharacterIconView->SetActive(true);
  if (selectCharacterIconGroup) PvpPanelParts::Punch(*selectCharacterIconGroup, 0.2f, 0.3f);
}

void SettingViewRankHandler::ChangeCharacterIconButton(int32_t in_icon) {
  PvpPanelParts::SetOwnIcon(in_icon);
  auto sprite = PvpSprites::CharacterIcon(in_icon);
  if (playerData && playerData->IconImage) playerData->IconImage->SetSprite(sprite);
  const int64_t me = P::PlayerId();
  // The list is not fetched again; the box whose id, stored by SetupData, matches the player gets
  // the new sprite directly.
  for (auto& box : boxes)
    if (box && box->id == me && box->IconImage) box->IconImage->SetSprite(sprite);
  if (selectCharacterIconView) selectCharacterIconView->SetActive(false);
}

void SettingViewRankHandler::LoginRefreshRanking() {
  // Step 17 sends nothing; step 18 goes on to the submits.
  if (GameData::localTutorialIndex() < P::kLoginTutorialIndex) return;
  for (int32_t board = 0; board < P::kBoardCount; ++board) ConnectDatabaseToSendRankData(board, false);
  CaptureViewHandler* map = CaptureViewHandler::instance.get();
  // The capture panel's handler makes the capture submit if it exists; otherwise the protocol is
  // called directly, so login does not depend on that panel.
  if (map && map->rankHandler) map->rankHandler->InitCaptureRank();
  else P::InitCaptureRank();
}

}  // namespace game
