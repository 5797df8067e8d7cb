/*
 * Lets the player pick up to four unlocked defenders and writes the choice to the team map on
 * confirm. The choice lives in tempSelectedIndexs, a list of four ids in which -1 marks a free
 * place; Refresh loads it from the saved team, presses edit it, and RefreshOrder closes its gaps
 * and renumbers the cards. Closing clears the list and leaves the team as it was.
 */
#include "city/pvp/CaptureViewTeamSelectHandler.h"

#include <algorithm>

#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/CaptureViewTeamHandler.h"
#include "city/pvp/PvpPanelParts.h"
#include "city/pvp/PvpSprites.h"
#include "city/screens/PopupMessageHandler.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserUnlockItem.h"
#include "tables/CaptureDefenderDatabase.h"
#include "tables/GameDatabase.h"

namespace game {

void CaptureViewTeamSelectBoxData::SelectButton() {
  // The card finds its selector by walking up the scene, so it needs no reference to it; without
  // one above it the press does nothing.
  for (platform::Transform* t = object().transform().parent(); t; t = t->parent())
    if (auto* selector = t->object().Get<CaptureViewTeamSelectHandler>()) {
      selector->SelectButton(index);
      return;
    }
}

void CaptureViewTeamSelectHandler::OpenButton() {
  SoundHandler::SelectButtonSound();
  // The cards are refilled before the panel shows, and the choice restarts from the saved team.
  Refresh();
  object().SetActive(true);
  if (group) {
    group->SetActive(true);
    PvpPanelParts::Punch(*group, 0.2f, 1.0f);
  }
}

void CaptureViewTeamSelectHandler::CloseButton() {
  SoundHandler::CloseButtonSound();
  if (group) platform::Tweens::KillTarget(*group);
  object().SetActive(false);
  tempSelectedIndexs.clear();
}

void CaptureViewTeamSelectHandler::Refresh() {
  // Every card and its parent are hidden first, so those not filled below stay hidden.
  for (auto& box : boxes) {
    if (!box) continue;
    box->object().SetActive(false);
    if (platform::Transform* parent = box->object().transform().parent()) parent->object().SetActive(false);
  }
  // Counts unlocked defenders only, which leaves no gaps between the cards. Defenders beyond the
  // last box are not shown.
  size_t n = 0;
  for (const auto& [id, item] : *GameData::localCaptureDefenderMap) {
    if (!item->getHasUnlocked()) continue;
    if (n >= boxes.size()) break;
    CaptureViewTeamSelectBoxData* box = boxes[n++].get();
    if (!box) continue;
    box->object().SetActive(true);
    if (platform::Transform* parent = box->object().transform().parent()) parent->object().SetActive(true);
    box->index = id;
    if (box->iconImage) box->iconImage->SetSprite(PvpSprites::DefenderIcon(id));
    auto row = GameDatabase::captureDefenderMap.find(id);
    // A defender without a table row is still listed, with 0 DP.
    const int32_t dp = row == GameDatabase::captureDefenderMap.end() ? 0 : row->second->getBaseDp() * item->getLevel();
    if (box->dpText) box->dpText->SetText("Dp " + platform::TextFormat::ToText(dp));
  }
  tempSelectedIndexs.clear();
  // The saved team is taken over in slot order without its empty slots, then padded to four, since
  // CanSelect needs a -1 to find a free place.
  for (const auto& [slot, item] : *GameData::localCaptureDefenderTeamMap)
    if (item->getAssignId() != -1) tempSelectedIndexs.push_back(item->getAssignId());
  while (tempSelectedIndexs.size() < 4) tempSelectedIndexs.push_back(-1);
  RefreshOrder();
}

void CaptureViewTeamSelectHandler::RefreshOrder() {
  for (auto& box : boxes)
    if (box && box->selectedGroup) box->selectedGroup->SetActive(false);
  // Moves the chosen ids to the front and keeps their order: {-1, 7, 2, -1} becomes {7, 2, -1,
  // -1}, so 7 is now number 1 and 2 is number 2.
  std::vector<int32_t> compact;
  for (int32_t id : tempSelectedIndexs)
    if (id != -1) compact.push_back(id);
  while (compact.size() < 4) compact.push_back(-1);
  tempSelectedIndexs = compact;
  for (size_t i = 0; i < tempSelectedIndexs.size(); ++i) {
    if (tempSelectedIndexs[i] == -1) continue;
    // A chosen defender that has no card keeps its place in the order and merely shows no number.
    CaptureViewTeamSelectBoxData* box = getBoxData(tempSelectedIndexs[i]);
    if (!box) continue;
    if (box->selectedGroup) box->selectedGroup->SetActive(true);
    if (box->orderIndexText) box->orderIndexText->SetText(platform::TextFormat::ToText(int32_t(i) + 1));
  }
}

void CaptureViewTeamSelectHandler::SelectButton(int32_t in_index) {
  // A press toggles. With {3, 7, 2, -1}, pressing 7 frees its place and leaves {3, 2, -1, -1} once
  // compacted; pressing 9 next takes the first free place and gives {3, 2, 9, -1}.
  auto it = std::find(tempSelectedIndexs.begin(), tempSelectedIndexs.end(), in_index);
  if (it != tempSelectedIndexs.end()) {
    *it = -1;
  } else if (CanSelect()) {
    *std::find(tempSelectedIndexs.begin(), tempSelectedIndexs.end(), -1) = in_index;
  } else {
    // Four are already chosen: the press is ignored, without a sound, until one of them is
    // released.
    return;
  }
  RefreshOrder();
  SoundHandler::SelectButtonSound();
}

CaptureViewTeamSelectBoxData* CaptureViewTeamSelectHandler::getBoxData(int32_t in_index) const {
  for (const auto& box : boxes)
    if (box && box->index == in_index) return box.get();
  return nullptr;
}

bool CaptureViewTeamSelectHandler::hasSelected(int32_t in_index) const {
  return std::find(tempSelectedIndexs.begin(), tempSelectedIndexs.end(), in_index) != tempSelectedIndexs.end();
}

// The search for -1 in SelectButton is dereferenced at once and relies on this having returned
// true.
bool CaptureViewTeamSelectHandler::CanSelect() const { return hasSelected(-1); }

void CaptureViewTeamSelectHandler::ConfirmButton() {
  // A team needs at least one defender; an empty choice shows a message and leaves both the panel
  // and the saved team unchanged.
  if (std::none_of(tempSelectedIndexs.begin(), tempSelectedIndexs.end(), [](int32_t id) { return id >= 0; })) {
    if (auto* popup = PopupMessageHandler::instance.get()) popup->PopupMiniMessage(GameText::LangMap(5029));
    return;
  }
  for (const auto& [slot, item] : *GameData::localCaptureDefenderTeamMap) {
    const int32_t key = item->getId();
    // The slot's id is the position in the choice, so slot 2 takes the third id; a slot outside
    // the list is emptied.
    item->setAssignId(key >= 0 && size_t(key) < tempSelectedIndexs.size() ? tempSelectedIndexs[size_t(key)] : -1);
  }
  // Hides the panel directly instead of through CloseButton, which would play the closing sound;
  // the list left behind is reloaded on the next opening.
  if (group) platform::Tweens::KillTarget(*group);
  object().SetActive(false);
  SoundHandler::SelectButtonSound();
  CaptureViewTeamHandler* team = teamHandler.get();
  if (!team)
    if (CaptureViewHandler* map = CaptureViewHandler::instance.get()) team = map->teamHandler.get();
  // Comes after the assignments, because the team panel reads its models and DP from them.
  if (team) team->Refresh();
}

}  // namespace game
