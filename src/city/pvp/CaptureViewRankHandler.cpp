/*
 * Runs the capture leaderboard: currentView and currentSubView choose the list, and each change
 * repaints the buttons, hides the rows and fills the player's own row from local data. Then the
 * own result is submitted, and only after a good reply is the list requested and handed to
 * SetupData. When the player is not in that list, one more request fetches the rank alone. The
 * spinner doubles as a lock, since view buttons are ignored while it runs.
 */
#include "city/pvp/CaptureViewRankHandler.h"

#include "city/pvp/PvpPanelParts.h"
#include "city/pvp/PvpSprites.h"
#include "city/pvp/ScoreServerProtocol.h"
#include "fx/SoundHandler.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserProfile.h"
#include "profile/UserUnlockItem.h"
#include "rules/StaticHelper.h"

namespace game {

using P = ScoreServerProtocol;

// The object is activated before Refresh, which starts a routine on it. The scale is reset so that
// the punch begins from full size.
void CaptureViewRankHandler::StartButton() {
  SoundHandler::SelectButtonSound();
  object().SetActive(true);
  if (group) group->transform().SetLocalScale({1, 1, 1});
  Refresh();
  if (group) PvpPanelParts::Punch(*group, 0.3f, 1.0f);
}

void CaptureViewRankHandler::CloseButton() {
  if (selectCharacterIconView) selectCharacterIconView->SetActive(false);
  DisableLoading();
  SoundHandler::CloseButtonSound();
  // Ends the waiting routines: a later reply changes nothing.
  object().SetActive(false);
}

void CaptureViewRankHandler::Refresh() {
  PaintViewButtons();
  PaintSubViewButtons();
  HideRows();
  EnableLoading();
  RefreshPlayerData();
  ConnectDatabaseToSendCaptureRankData(true);
}

// A press during loading is dropped, so a reply cannot land in a list chosen after its request was
// sent.
void CaptureViewRankHandler::PressedViewButton(int32_t in_view) {
  if (IsLoading()) return;
  SoundHandler::SelectButtonSound();
  currentView = in_view;
  PaintViewButtons();
  HideRows();
  EnableLoading();
  RefreshPlayerData();
  ConnectDatabaseToSendCaptureRankData(true);
}

void CaptureViewRankHandler::PressedSubViewButton(int32_t in_subView) {
  if (IsLoading()) return;
  SoundHandler::SelectButtonSound();
  currentSubView = in_subView;
  PaintSubViewButtons();
  HideRows();
  EnableLoading();
  RefreshPlayerData();
  ConnectDatabaseToSendCaptureRankData(true);
}

void CaptureViewRankHandler::PaintViewButtons() {
  for (size_t i = 0; i < viewButtons.size(); ++i)
    if (viewButtons[i] && int32_t(i) != currentView) viewButtons[i]->SetColor(disableColor);
  const bool world = currentView == 0;
  // A view without a button lights none. View 0 gets the world colour and frames, every other
  // value the local ones.
  if (currentView >= 0 && size_t(currentView) < viewButtons.size() && viewButtons[size_t(currentView)])
    viewButtons[size_t(currentView)]->SetColor(world ? globleColor : LocalColor);
  if (frameBackground) frameBackground->SetSprite(PvpSprites::MainMenu(world ? "frame_a" : "frame_b"));
  if (playerData && playerData->frame)
    playerData->frame->SetSprite(PvpSprites::MainMenu(world ? "frame_blue" : "item_frame"));
}

void CaptureViewRankHandler::PaintSubViewButtons() {
  for (size_t i = 0; i < supButtons.size(); ++i) {
    if (!supButtons[i]) continue;
    // A button needs a colour at its own index to light up; with two colours, index 2 stays in
    // disableColor even when selected.
    const bool on = int32_t(i) == currentSubView && i < subColors.size();
    supButtons[i]->SetColor(on ? subColors[i] : disableColor);
  }
}

void CaptureViewRankHandler::HideRows() {
  for (auto& box : boxes)
    if (box) box->object().SetActive(false);
}

// Needs no server reply, so the own row is readable while the list loads. The rank starts as
// kNoRank and is replaced when the rows or the single rank arrive.
void CaptureViewRankHandler::RefreshPlayerData() {
  CaptureViewRankBoxData* own = playerData.get();
  if (!own) return;
  auto profile = StaticHelper::GetUserProfile();
  if (own->rankText) own->rankText->SetText(std::string(P::kNoRank));
  if (own->nameText) own->nameText->SetText(profile ? profile->getUserDisplayName() : std::string());
  if (own->iconImage) own->iconImage->SetSprite(PvpSprites::CharacterIcon(PvpPanelParts::OwnIcon()));
  if (own->levelText) own->levelText->SetText("Lv. " + platform::TextFormat::ToText(GameData::level()));
  if (own->attackerGroup) own->attackerGroup->SetActive(currentSubView == 0);
  if (own->defenderGroup) own->defenderGroup->SetActive(currentSubView == 1);
  if (currentSubView == 0 && own->attackText)
    own->attackText->SetText(platform::TextFormat::ToText(GameData::captureAttackPoint()));
  if (currentSubView == 1) {
    if (own->dpText) own->dpText->SetText("Dp: " + platform::TextFormat::ToText(GameData::TotalCaptureTeamDp()));
    size_t i = 0;
    // Icons are filled in map order and the slot key is not used. A missing icon still uses up its
    // position, so the later defenders stay in their places; -1 marks an empty slot and hides the
    // icon.
    for (const auto& [slot, item] : *GameData::localCaptureDefenderTeamMap) {
      if (i >= own->defenderIcons.size()) break;
      platform::Image* icon = own->defenderIcons[i++].get();
      if (!icon) continue;
      const int32_t id = item->getAssignId();
      icon->SetEnabled(id != -1);
      if (id != -1) icon->SetSprite(PvpSprites::DefenderIcon(id));
    }
  }
}

void CaptureViewRankHandler::EnableLoading() {
  if (loadingImage) PvpPanelParts::StartSpinner(*loadingImage);
}

void CaptureViewRankHandler::DisableLoading() {
  if (loadingImage) PvpPanelParts::StopSpinner(*loadingImage);
}

void CaptureViewRankHandler::InitCaptureRank() { P::InitCaptureRank(); }

// With wait false the result is sent and the reply ignored: no list is loaded and no row changes.
void CaptureViewRankHandler::ConnectDatabaseToSendCaptureRankData(bool wait) {
  auto request = P::SendCaptureSubmit();
  if (wait) StartRoutine(WaitForRequest(request));
}

// Submitting comes first so that the list is asked for after the server has answered the new
// result. If that fails, the list is not requested and the rows stay hidden.
platform::Routine CaptureViewRankHandler::WaitForRequest(std::shared_ptr<platform::HttpRequest> request) {
  co_await request;
  if (!P::ReplyText(*request)) {
    DisableLoading();
    co_return;
  }
  co_await ConnectDatabaseToLoadCaptureRankData();
}

platform::Routine CaptureViewRankHandler::ConnectDatabaseToLoadCaptureRankData() {
  co_await platform::FrameEnd();
  auto request = P::SendCaptureList(currentSubView, currentView);
  co_await request;
  // A failed list is not read as rows: the spinner stops, nothing is shown.
  SetupData(P::ReplyText(*request).value_or(std::string()));
}

// Runs after the rows are shown and without the spinner. On a failed reply the rank text stays as
// SetupData left it.
platform::Routine CaptureViewRankHandler::ConnectDatabaseToLoadMyRankData(int32_t subView) {
  auto request = P::SendCaptureMyRank(subView, currentView);
  co_await request;
  auto text = P::ReplyText(*request);
  if (text && playerData && playerData->rankText) playerData->rankText->SetText(P::MyRankText(*text));
}

std::vector<CaptureRankData> CaptureViewRankHandler::InitRankData(const std::string& text) {
  return P::InitRankData(text);
}

std::string CaptureViewRankHandler::getPlayerRank(const std::vector<CaptureRankData>& rows) {
  return P::getPlayerRank(rows, P::PlayerId());
}

// Empty text stands for a failed or empty reply and leaves the rows hidden. Otherwise boxes and
// rows are paired by index up to the shorter of the two; boxes beyond the rows stay hidden from
// HideRows.
void CaptureViewRankHandler::SetupData(const std::string& text) {
  if (text.empty()) {
    DisableLoading();
    return;
  }
  _captureRankData = InitRankData(text);
  const int64_t me = P::PlayerId();
  for (size_t i = 0; i < _captureRankData.size() && i < boxes.size(); ++i) {
    CaptureViewRankBoxData* box = boxes[i].get();
    if (!box) continue;
    const CaptureRankData& row = _captureRankData[i];
    // The colour is set in both cases because boxes are reused and may still carry the highlight
    // of an earlier list.
    if (box->frame) box->frame->SetColor(row.id == me ? yourFrameColor : platform::Color::white());
    box->object().SetActive(true);
    box->id = row.id;
    if (box->nameText) box->nameText->SetText(row.name);
    // The rank is the position in the reply, not a field of the row: index 0 shows 1. A missing
    // box is skipped without shifting the numbers after it.
    if (box->rankText) box->rankText->SetText(platform::TextFormat::ToText(int32_t(i) + 1));
    if (box->levelText) box->levelText->SetText("Lv. " + platform::TextFormat::ToText(row.level));
    if (box->iconImage) box->iconImage->SetSprite(PvpSprites::CharacterIcon(row.icon));
    if (box->attackerGroup) box->attackerGroup->SetActive(currentSubView == 0);
    if (box->defenderGroup) box->defenderGroup->SetActive(currentSubView == 1);
    if (currentSubView == 1) {
      if (box->dpText) box->dpText->SetText("Dp: " + platform::TextFormat::ToText(row.defensepower));
      for (size_t k = 0; k < 4 && k < row.teamIds.size(); ++k) {
        platform::Image* icon = box->defenderIcons[k].get();
        if (!icon) continue;
        icon->SetEnabled(row.teamIds[k] >= 0);
        if (row.teamIds[k] >= 0) icon->SetSprite(PvpSprites::DefenderIcon(row.teamIds[k]));
      }
    } else if (box->attackText) {
      box->attackText->SetText(platform::TextFormat::ToText(row.attackpoint));
    }
  }
  // Searches all loaded rows, not just those with a box, so with 50 rows and 20 boxes a player in
  // row 35 is still found.
  const std::string rank = getPlayerRank(_captureRankData);
  if (playerData && playerData->rankText) playerData->rankText->SetText(rank);
  if (rank == P::kNoRank) StartRoutine(ConnectDatabaseToLoadMyRankData(currentSubView));
  DisableLoading();
}

void CaptureViewRankHandler::StartSelectCharacterIconButton() {
  SoundHandler::SelectButtonSound();
  if (selectCharacterIconView) selectCharacterIconView->SetActive(true);
  if (selectCharacterIconGroup) PvpPanelParts::Punch(*selectCharacterIconGroup, 0.2f, 0.3f);
}

// Updates the icon in place, in the own row and in the list row with the player's id, so no reload
// is needed.
void CaptureViewRankHandler::ChangeCharacterIconButton(int32_t in_icon) {
  SoundHandler::SelectButtonSound();
  PvpPanelParts::SetOwnIcon(in_icon);
  auto sprite = PvpSprites::CharacterIcon(in_icon);
  if (playerData && playerData->iconImage) playerData->iconImage->SetSprite(sprite);
  const int64_t me = P::PlayerId();
  for (auto& box : boxes)
    if (box && box->id == me && box->iconImage) box->iconImage->SetSprite(sprite);
  if (selectCharacterIconView) selectCharacterIconView->SetActive(false);
}

void CaptureViewRankHandler::CloseSelectCharacterButton() {
  // Stops a punch still running on the group before its view is hidden.
  if (selectCharacterIconGroup) platform::Tweens::KillTarget(*selectCharacterIconGroup);
  SoundHandler::CloseButtonSound();
  if (selectCharacterIconView) selectCharacterIconView->SetActive(false);
}

}  // namespace game
