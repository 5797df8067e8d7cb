/*
 * Runs the talent screen, where the player picks a slot and then a talent to put into it. Choosing
 * a slot and tapping a list box both end in SetDetailInfo, which shows the talent, stores it in
 * the slot when allowed, and redraws the slots and the list. The slot being edited is currentView,
 * and it decides which talents count as free. Slot contents and "new" flags live in the profile,
 * while the badges are drawn from a copy taken when the screen opens.
 */
#include "city/screens/TalentViewHandler.h"

#include <string>

#include "city/screens/InterfaceManager.h"
#include "city/screens/ScreenFlyIns.h"
#include "city/world/SmoothCamera.h"
#include "fx/VisualEffectManager.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/TopMenuFrame.h"
#include "city/screens/TopUIViewType.h"
#include "data/UserSetting.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserUnlockItem.h"
#include "rules/Formula.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

// Returns null for an id the table lacks. The table keeps ownership of the row.
const TalentDatabase* Row(int32_t id) {
  auto it = GameDatabase::talentMap.find(id);
  return it == GameDatabase::talentMap.end() ? nullptr : it->second.get();
}

UserSetting* Slot(int32_t slot) {
  auto it = GameData::localCurrentTalentIndexMap->find(slot);
  return it == GameData::localCurrentTalentIndexMap->end() ? nullptr : it->second.get();
}

// The new-profile default for a slot missing from the map is its own number.
int32_t SlotTalent(int32_t slot) {
  const UserSetting* s = Slot(slot);
  return s ? s->getIntValue() : slot;
}

// Joins a prefix and the talent's type, so type 2 with "talent_box_" gives "talent_box_2".
std::string TypeSprite(const char* prefix, const TalentDatabase& row) {
  return prefix + platform::TextFormat::ToText(row.getTalentType());
}

void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// Puts `marker` under `anchor` at its origin, scale one.
void MoveMarker(platform::SceneObject* marker, platform::SceneObject* anchor) {
  // With either object missing the marker stays where it was.
  if (!marker || !anchor) return;
  marker->transform().SetParent(&anchor->transform(), false);
  marker->transform().SetLocalPosition({0, 0, 0});
  marker->transform().SetLocalScale({1, 1, 1});
}

// The object is activated before its clip is played, and switching the badge off also stops the
// clip.
void Badge(const TalentViewBoxData& box, bool on) {
  platform::ClipPlayer* a = box.newAnimator.get();
  if (!a) return;
  a->object().SetActive(on);
  if (on) a->Play("newIcon");
  else a->Stop();
}

}  // namespace

int32_t TalentViewHandler::viewTalentIndex() const { return SlotTalent(currentView); }

// The edited slot is left out of the search, so its own talent counts as free. With slot 1 being
// edited and talent 3 in slot 0, talent 3 is not free, but whatever slot 1 holds is, unless
// another slot holds it too.
bool TalentViewHandler::IsFree(int32_t in_index) const {
  for (int32_t s = 0; s < kSlots; ++s)
    if (s != currentView && SlotTalent(s) == in_index) return false;
  return true;
}

// Searches by the row each box was last given, so it finds a talent only after Refresh has filled
// the list.
platform::SceneObject* TalentViewHandler::getSelectedPosition(int32_t in_index) const {
  for (const auto& box : boxes)
    if (box && box->data && box->data->getId() == in_index) return box->selectedPosition.get();
  return nullptr;
}

void TalentViewHandler::OnCreate() {
  instance = platform::Ref<TalentViewHandler>(this);
}

void TalentViewHandler::OpenMenuButton() {
  if (!isOpen()) {
    // The "new" flags are copied before SelectTalentButton runs, because SetDetailInfo clears the
    // flag of the talent it shows. Badges therefore stay until the screen is next opened, even for
    // talents already viewed.
    _tempIsNewList.clear();
    // This local is the profile's talent map and hides the member of the same name, which holds
    // the slot boxes.
    const auto& talents = *GameData::localTalentMap;
    for (int32_t i = 0; i < static_cast<int32_t>(talents.size()); ++i) {
      auto it = talents.find(i);
      // Position i in the list stands for talent id i, so an id without an entry still pushes
      // false to keep later positions aligned.
      _tempIsNewList.push_back(it != talents.end() && it->second && it->second->getIsNew());
    }
    SoundHandler::SelectButtonSound();
    SelectTalentButton(currentView);
    Refresh();
    if (InterfaceManager::IsOpenedTopUI()) {
      // Another top screen was open: this one takes its place at full height.
      Show(group, true);
      TopMenuFrame::SetHeight(frame.get(), kFrameHeight);
    } else {
      TopMenuFrame::SlideOpen(*this, frame, group, kFrameHeight, 0.5f);
    }
  }
  if (InterfaceManager* hud = InterfaceManager::Required()) hud->CloseTopUIInterface(TopUIViewType::Talent);
}

void TalentViewHandler::CloseMenuButton() {
  if (!isOpen()) return;
  SoundHandler::CloseButtonSound();
  TopMenuFrame::SlideClosed(*this, frame, group, kFrameHeight, 0.5f);
}

// The range check keeps currentView a valid index into the slot boxes, which ChangedTalentEffect
// relies on without checking again.
void TalentViewHandler::SelectTalentButton(int32_t in_index) {
  if (in_index < 0 || in_index >= kSlots) {
    platform::Log::Error(platform::TextFormat::Format("talent slot {0} does not exist", {in_index}));
    return;
  }
  SoundHandler::SelectButtonSound();
  currentView = in_index;
  const BaseBoxData* slot = talents[static_cast<size_t>(in_index)].get();
  MoveMarker(selectedBoxImageTop.get(), slot && slot->baseImage ? &slot->baseImage->object() : nullptr);
  // Passes the slot's own talent, so picking a slot shows what it holds and does not change its
  // contents.
  SetDetailInfo(viewTalentIndex());
}

// An unknown id is logged and leaves the screen and profile untouched. A talent above the player's
// level is still described, but it is not stored and keeps its "new" flag.
void TalentViewHandler::SetDetailInfo(int32_t in_index) {
  const TalentDatabase* row = Row(in_index);
  if (!row) {
    platform::Log::Error(platform::TextFormat::Format("no talent {0} in the talent table", {in_index}));
    return;
  }
  if (nameText) nameText->SetText(GameText::LangMap(row->getName()));
  if (description) description->SetText(GameText::LangMap(row->getDescription()));
  if (talentIcon) talentIcon->SetSprite(InterfaceManager::getMainMenu2Sprite(TypeSprite("talent_type_", *row)));
  if (GameData::level() >= row->getUnlockedLevel()) {
    // A talent held by another slot stays there: no swap.
    if (IsFree(in_index))
      if (UserSetting* s = Slot(currentView)) s->setIntValue(in_index);
    if (auto it = GameData::localTalentMap->find(in_index); it != GameData::localTalentMap->end() && it->second)
      it->second->setIsNew(false);
  }
  // All slots are redrawn after the possible store above, so the edited one shows its new talent.
  // A slot whose id has no table row keeps its old pictures.
  for (int32_t s = 0; s < kSlots; ++s) {
    BaseBoxData* box = talents[static_cast<size_t>(s)].get();
    const int32_t id = SlotTalent(s);
    const TalentDatabase* t = Row(id);
    if (!box || !t) continue;
    if (box->baseImage_3) box->baseImage_3->SetSprite(InterfaceManager::getMainMenu2Sprite(TypeSprite("talent_frame_", *t)));
    if (box->baseImage_4) box->baseImage_4->SetSprite(InterfaceManager::getMainMenu2Sprite(TypeSprite("talent_box_", *t)));
    if (box->baseImage) box->baseImage->SetSprite(InterfaceManager::getTalentIcon(id));
    if (box->baseText) box->baseText->SetText(GameText::LangMap(t->getName()));
    if (box->baseText_2)
      box->baseText_2->SetText(GameText::LangMap(2010) + ": " + platform::TextFormat::ToText(t->getCdTime()));
  }
  if (InterfaceManager* hud = InterfaceManager::instance.get()) hud->RefreshTalentButtonIcon();
  Refresh();
  // Must follow Refresh, which assigns the rows that getSelectedPosition searches.
  MoveMarker(selectedBoxImageBottom.get(), getSelectedPosition(in_index));
}

void TalentViewHandler::Refresh() {
  for (const auto& box : boxes) {
    if (!box) continue;
    // Every box and its holder is hidden first, so boxes beyond the number of talents stay hidden.
    box->object().SetActive(false);
    if (platform::Transform* holder = box->object().transform().parent()) holder->object().SetActive(false);
  }
  size_t n = 0;
  for (const auto& entry : GameDatabase::talentMap) {
    const std::shared_ptr<TalentDatabase>& row = entry.second;
    if (!row) continue;
    if (n >= boxes.size()) {
      platform::Log::Error("talent screen has fewer list boxes than talents");
      break;
    }
    // The counter advances even when the box is null, so that talent is left out and the next one
    // uses the next box.
    TalentViewBoxData* box = boxes[n++].get();
    if (!box) continue;
    const bool free = IsFree(row->getId());
    box->object().SetActive(true);
    if (platform::Transform* holder = box->object().transform().parent()) holder->object().SetActive(true);
    if (box->talentIcon) box->talentIcon->SetSprite(InterfaceManager::getTalentIcon(row->getId()));
    if (box->talentFrame) box->talentFrame->SetSprite(InterfaceManager::getMainMenu2Sprite(TypeSprite("talent_box_", *row)));
    box->data = row;
    if (box->coldDownText) box->coldDownText->SetText(platform::TextFormat::ToText(row->getCdTime()));
    const size_t at = static_cast<size_t>(row->getId());
    // Ids outside the copied list show no badge, and the range test also keeps a negative id from
    // indexing it.
    Badge(*box, row->getId() >= 0 && at < _tempIsNewList.size() && _tempIsNewList[at]);
    if (free) {
      Show(box->SelectedGroup, false);
      // At level 4, a talent unlocked at 5 gets the lock cover with "Lv.5", and the badge set just
      // above is switched off again.
      if (GameData::level() < row->getUnlockedLevel()) {
        Show(box->blockGroup, true);
        if (box->unlockLevel) box->unlockLevel->SetText(platform::TextFormat::Format("Lv.{0}", {row->getUnlockedLevel()}));
        Badge(*box, false);
      } else {
        Show(box->blockGroup, false);
      }
    } else {
      Show(box->SelectedGroup, true);
    }
  }
}

void TalentViewHandler::ChangedTalentEffect() {
  const BaseBoxData* slot = talents[static_cast<size_t>(currentView)].get();
  if (!slot || !slot->baseImage_2) return;
  platform::Image& flash = *slot->baseImage_2;
  // Ends a flash still running from an earlier tap, so two tweens don't set the alpha of the same
  // image at once.
  platform::Tweens::KillTarget(flash.object());
  // The tween outlives this call, so it holds a Ref and tests it on each step instead of keeping
  // the plain reference.
  const platform::Ref<platform::Image> ref(flash);
  platform::Tweens::Value(1.0f, 0.0f, 0.3f,
                          [ref](float a) {
                            if (ref) ref->SetColor(Formula::ChangeSpriteAlphaColor(ref->color(), a));
                          })
      .BindTo(flash.object());
}

void TalentViewBoxData::SelectButton() {
  SoundHandler::SelectButtonSound();
  TalentViewHandler* screen = TalentViewHandler::instance.get();
  if (!screen || !data) return;
  const int32_t id = data->getId();
  // The comparison must come before SetDetailInfo, which may write this id into the slot and make
  // the two equal. Tapping the talent the slot already holds gives no flash.
  if (GameData::level() >= data->getUnlockedLevel() && screen->viewTalentIndex() != id) screen->ChangedTalentEffect();
  screen->SetDetailInfo(id);
}

}  // namespace game
