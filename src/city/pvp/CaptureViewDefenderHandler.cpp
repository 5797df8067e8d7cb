/*
 * Lists the capture defenders in a fixed set of boxes and keeps track of the selected one. Refresh
 * refills the boxes from the profile and ends by selecting the same defender again, which also
 * redraws the detail box. A press on a box finds its roster panel and passes on the defender's id,
 * so clicks and redraws share SelectedBoxButton.
 */
#include "city/pvp/CaptureViewDefenderHandler.h"

#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/PvpPanelParts.h"
#include "city/pvp/PvpSprites.h"
#include "fx/SoundHandler.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserUnlockItem.h"

namespace game {

void CaptureViewDefenderBoxData::SelectButton() {
  SoundHandler::SelectButtonSound();
  if (!data) return;
  // Looks for the roster panel above this box first and falls back to the map's panel.
  for (platform::Transform* t = object().transform().parent(); t; t = t->parent())
    if (auto* roster = t->object().Get<CaptureViewDefenderHandler>()) {
      roster->SelectedBoxButton(data->getId());
      return;
    }
  if (CaptureViewHandler* map = CaptureViewHandler::instance.get(); map && map->defenderHandler)
    map->defenderHandler->SelectedBoxButton(data->getId());
}

void CaptureViewDefenderHandler::OpenButton() {
  SoundHandler::SelectButtonSound();
  // Filled before it is shown, so old levels and locks do not appear first.
  Refresh();
  object().SetActive(true);
  if (group) {
    group->SetActive(true);
    PvpPanelParts::Punch(*group, 0.2f, 1.0f);
  }
}

void CaptureViewDefenderHandler::CloseButton() {
  SoundHandler::CloseButtonSound();
  if (group) platform::Tweens::KillTarget(*group);
  object().SetActive(false);
}

void CaptureViewDefenderHandler::Refresh() {
  if (CaptureViewHandler* map = CaptureViewHandler::instance.get()) map->RefreshCoinAndDiamond();
  // Parents are hidden too, so boxes beyond the number of defenders leave no empty frame behind.
  for (auto& box : boxes) {
    if (!box) continue;
    box->object().SetActive(false);
    if (platform::Transform* parent = box->object().transform().parent()) parent->object().SetActive(false);
  }
  size_t i = 0;
  for (const auto& [id, item] : *GameData::localCaptureDefenderMap) {
    if (i >= boxes.size()) break;
    // Boxes are filled by position in the map, while SelectedBoxButton looks them up by id. The
    // two agree as long as the ids run 0, 1, 2 and so on without a gap.
    CaptureViewDefenderBoxData* box = boxes[i++].get();
    if (!box) continue;
    box->object().SetActive(true);
    if (platform::Transform* parent = box->object().transform().parent()) parent->object().SetActive(true);
    box->data = item;
    if (box->iconImage) box->iconImage->SetSprite(PvpSprites::DefenderIcon(id));
    if (box->levelText) box->levelText->SetText(platform::TextFormat::ToText(item->getLevel()));
    if (box->infoGroup) box->infoGroup->SetActive(item->getHasUnlocked());
    if (box->lockedGroup) box->lockedGroup->SetActive(!item->getHasUnlocked());
  }
  SelectedBoxButton(selectedBoxIndex);
}

void CaptureViewDefenderHandler::SelectedBoxButton(int32_t in_index) {
  selectedBoxIndex = in_index;
  if (detailBox) detailBox->Refresh(in_index);
  if (selectedImage && in_index >= 0 && size_t(in_index) < boxes.size() && boxes[size_t(in_index)] &&
      boxes[size_t(in_index)]->selectedLayer) {
    // A single highlight is moved from box to box; its position is zeroed to sit on the new
    // parent.
    selectedImage->transform().SetParent(&boxes[size_t(in_index)]->selectedLayer->transform(), false);
    selectedImage->transform().SetLocalPosition({0, 0, 0});
  }
}

}  // namespace game
