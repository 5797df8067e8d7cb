/*
 * Lists the unlocked buddies that no seat row holds, one to a box, for the teammate screen to
 * offer when an empty seat is viewed. Each opening refills the boxes from the profile before the
 * group is shown, and a tapped box then works from the table row stored in its data.
 */
#include "city/screens/TeammateViewSelectBuddyHandler.h"

#include "city/screens/InterfaceManager.h"
#include "fx/SoundHandler.h"
#include "platform/base/TextFormat.h"
#include "profile/GameData.h"
#include "profile/UserBuddy.h"
#include "data/UserSetting.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

// A box and the parent it is shown with.
void ShowBox(TeammateViewBoxData& box, bool on) {
  box.object().SetActive(on);
  // The parent is switched too, as a box inside a hidden parent would not be seen.
  if (auto* parent = box.object().transform().parent()) parent->object().SetActive(on);
}

}  // namespace

bool TeammateViewSelectBuddyHandler::HasSelectedBuddy(int32_t id) {
  // Row 3 counts although the screen shows seats 0 to 2, so a buddy held there is not offered.
  for (const auto& [seat, row] : *GameData::localCurrentTeammateMap)
    if (seat >= 0 && seat <= 3 && row && row->getIntValue() == id) return true;
  return false;
}

void TeammateViewSelectBuddyHandler::StartButton() {
  SoundHandler::SelectButtonSound();
  object().SetActive(true);
  Refresh();
  if (group) group->SetActive(true);
}

void TeammateViewSelectBuddyHandler::CloseButton() {
  SoundHandler::CloseButtonSound();
  if (group) group->SetActive(false);
  object().SetActive(false);
}

void TeammateViewSelectBuddyHandler::Refresh() {
  // Boxes left over from a longer list must not stay visible.
  for (auto& box : boxes)
    if (box) ShowBox(*box, false);
  size_t n = 0;
  for (const auto& [id, buddy] : *GameData::localBuddyMap) {
    if (!buddy || !buddy->getHasUnlocked() || HasSelectedBuddy(id)) continue;
    auto row = GameDatabase::buddyMap.find(id);
    if (row == GameDatabase::buddyMap.end()) continue;
    // More candidates than boxes: the extra ones are not listed.
    if (n >= boxes.size()) break;
    if (TeammateViewBoxData* box = boxes[n].get()) {
      ShowBox(*box, true);
      box->data = row->second;
      if (box->level) box->level->SetText("Lv." + platform::TextFormat::ToText(buddy->getLevel()));
      if (box->teammateIcon) box->teammateIcon->SetSprite(InterfaceManager::getBuddyIconSprite(id));
      if (box->starIcon) box->starIcon->SetSprite(InterfaceManager::getStarsIcon(row->second->getQuality()));
    }
    ++n;
  }
  if (selectBuddyText) selectBuddyText->object().SetActive(n > 0);
  if (noAnyBuddyText) noAnyBuddyText->object().SetActive(n == 0);
}

}  // namespace game
