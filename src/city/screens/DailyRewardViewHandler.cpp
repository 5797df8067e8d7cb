/*
 * Shows the reward ladder and grants the next step as part of opening it. OpenButton calls
 * Refresh, which paints the boxes from the saved day and then calls GetReward; that pays only when
 * the saved wait is not above zero, and books UnlockAnimation to mark the box a second later. The
 * saved day counts the steps already taken, so it is also the index of the next one. Once no step
 * is left, opening goes straight to CloseButton, which starts the run.
 */
#include "city/screens/DailyRewardViewHandler.h"

#include "city/screens/InterfaceManager.h"
#include "city/world/GameController.h"
#include "fx/VisualEffectManager.h"

#include <cmath>
#include <string>

#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/UiRect.h"
#include "profile/GameData.h"
#include "rules/EquipmentGeneratorManager.h"
#include "rules/Formula.h"
#include "rules/TimeManager.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

// A saved day equal to this count means the ladder is finished: with 28 rows the days run from 0
// to 27.
int32_t Rows() { return static_cast<int32_t>(GameDatabase::dailyRewardMap.size()); }

// The currency icon of reward types 0 to 2.
InterfaceManager::SpritePtr ValueSprite(int32_t type) {
  if (type == 0) return InterfaceManager::getCoinSprite();
  if (type == 1) return InterfaceManager::getDiamondSprite();
  return InterfaceManager::getSpecialPointSprite();
}

// The equipment icon of reward types 3 to 8: four gun types, a mask, a bag.
InterfaceManager::SpritePtr ItemSprite(int32_t type) {
  if (type == 7) return InterfaceManager::getEquipmentTypeIconSprite(EquipmentType::Mask, 0);
  if (type == 8) return InterfaceManager::getEquipmentTypeIconSprite(EquipmentType::Bag, 0);
  // Types 3 to 6 map to gun types 0 to 3, so type 5 asks for gun icon 2.
  return InterfaceManager::getEquipmentTypeIconSprite(EquipmentType::Gun, type - 3);
}

}  // namespace

void DailyRewardViewHandler::OpenButton() {
  if (GameData::localDailyRewardDay() >= Rows()) {
    CloseButton();
    return;
  }
  // A second press while the ladder is up must not replay the sound and the punch.
  if (group && group->activeSelf()) return;
  Refresh();
  RefreshTimeText();
  SoundHandler::PopupMessageSound();
  if (group) group->SetActive(true);
  if (frame) {
    platform::Tweens::KillTarget(*frame);
    // A punch killed halfway would leave the frame at an odd size, so the scale is reset before
    // the next one starts.
    frame->transform().SetLocalScale({1, 1, 1});
    platform::Tweens::Scale(frame->transform(), 0.3f, 1.0f).SetEase(platform::Ease::Punch).BindTo(*frame);
  }
}

void DailyRewardViewHandler::CloseButton() {
  SoundHandler::CloseButtonSound();
  if (group) group->SetActive(false);
  // Closing starts the city run.
  if (GameController* city = GameController::Required()) city->GameStart();
}

void DailyRewardViewHandler::Refresh() {
  const int32_t day = GameData::localDailyRewardDay();
  float d = static_cast<float>(day);
  if (d > 13) d = 13;
  // The list moves 160 units for every four steps: day 6 gives floor(1.5) = 1, so 160, and day 13
  // or later stops at floor(3.25) = 3, so 480.
  if (scrollRect && scrollRect->content)
    scrollRect->content->object().transform().SetPosition({-150, 160.0f * std::floor(d * 0.25f), 0});
  // Everything is hidden first, so boxes beyond the end of the table stay hidden.
  for (auto& box : boxes)
    if (box) box->object().SetActive(false);
  const bool numberFirst = GameData::localGameLanguage() == 1 || GameData::localGameLanguage() == 2;
  int32_t r = 0;
  // Boxes are filled by position in the map while GetReward looks its row up by key, so the keys
  // must run from 0 without gaps for the two to agree.
  for (const auto& [key, row] : GameDatabase::dailyRewardMap) {
    if (r >= static_cast<int32_t>(boxes.size())) break;
    auto* box = boxes[static_cast<size_t>(r)].get();
    if (box) {
      const std::string n = platform::TextFormat::ToText(r + 1);
      if (box->dayText) box->dayText->SetText(numberFirst ? n + " " + GameText::LangMap(1072) : GameText::LangMap(1072) + " " + n);
      if (box->uiValueGroup) box->uiValueGroup->SetActive(false);
      if (box->uiItemGroup) box->uiItemGroup->SetActive(false);
      box->object().SetActive(true);
      // The day is read before the claim below, so today's box still shows as not taken until
      // UnlockAnimation turns its mark on.
      if (box->gotGroup) box->gotGroup->SetActive(r < day);
      // Steps 7, 14, 21 and so on get the special colour.
      if (box->titleImage) box->titleImage->SetColor((r + 1) % 7 == 0 ? specialDayColor : normalDayColor);
      const int32_t type = row->getRewardType();
      const std::string value = platform::TextFormat::ToText(row->getRewardValue());
      // A type outside 0 to 8 leaves both groups hidden, so its box shows the day alone.
      if (type >= 0 && type <= 2) {
        if (box->uiValueGroup) box->uiValueGroup->SetActive(true);
        if (box->valueIcon) box->valueIcon->SetSprite(ValueSprite(type));
        if (box->valueText) box->valueText->SetText((type == 0 ? "$ " : "x ") + value);
      } else if (type >= 3 && type <= 8) {
        if (box->uiItemGroup) box->uiItemGroup->SetActive(true);
        if (box->itemIcon) box->itemIcon->SetSprite(ItemSprite(type));
        // For equipment the reward value picks the stars icon, not an amount.
        if (box->itemStarsIcon) box->itemStarsIcon->SetSprite(InterfaceManager::getStarsIcon(row->getRewardValue()));
      }
    }
    ++r;
  }
  // The claim comes last because it advances the saved day that the painting above depends on.
  GetReward();
}

void DailyRewardViewHandler::GetReward() {
  if (GameData::localDailyRewardTime() > 0 || GameData::localDailyRewardDay() >= Rows()) return;
  const int32_t k = GameData::localDailyRewardDay();
  // Kept apart from the saved day, which moves on just below; the delayed animation needs the
  // index that was claimed.
  _dailyRewardDay = k;
  const platform::Ref<DailyRewardViewHandler> self(this);
  platform::Tweens::DelayedCall(1.0f, [self] {
    if (self) self->UnlockAnimation();
  }).BindTo(object());
  // The step is used up and the 86400 second (24 hour) wait is set before the row is looked up, so
  // a day without a row is still consumed and pays nothing.
  GameData::setLocalDailyRewardDay(k + 1);
  GameData::setLocalDailyRewardTime(86400);
  RefreshTimeText();
  auto it = GameDatabase::dailyRewardMap.find(k);
  if (it == GameDatabase::dailyRewardMap.end()) return;
  const int32_t type = it->second->getRewardType();
  const int32_t value = it->second->getRewardValue();
  // Currencies are paid at once and fly from the claimed box's icon to the
  // HUD counter, which rises when they land; without effects, at once.
  VisualEffectManager* fx = VisualEffectManager::instance.get();
  // The handler's own position is the start point when the claimed box or its icon is missing.
  platform::Vec3 from = transform().position();
  if (k < static_cast<int32_t>(boxes.size()) && boxes[static_cast<size_t>(k)] &&
      boxes[static_cast<size_t>(k)]->itemIcon)
    from = boxes[static_cast<size_t>(k)]->itemIcon->transform().position();
  platform::SceneObject* layer = frame ? frame.get() : nullptr;
  switch (type) {
    case 0:
      if (fx && layer) {
        fx->BigCoinReward(true, from, static_cast<int64_t>(value), *layer);
      } else {
        // The balance and the displayed figure are separate values, so without the flying effect
        // both are raised here.
        GameData::AddCoin(value);
        GameData::displayCoin += value;
      }
      break;
    case 1:
      if (fx && layer) {
        fx->BigDiamondReward(true, from, value, *layer);
      } else {
        GameData::AddDiamond(value);
        GameData::displayDiamond += value;
      }
      break;
    case 2:
      if (fx && layer) {
        fx->BigSpecialPointReward(true, from, value, *layer);
      } else {
        GameData::AddSpecialPoint(value);
        GameData::displaySpecialPoint += value;
      }
      break;
    case 3:
    case 4:
    case 5:
    // Same offset as in ItemSprite; the reward value goes in as the first argument.
    case 6: EquipmentGeneratorManager::RandomCustomEquipment(value, type - 3, EquipmentType::Gun); break;
    case 7: EquipmentGeneratorManager::RandomCustomEquipment(value, 0, EquipmentType::Mask); break;
    case 8: EquipmentGeneratorManager::RandomCustomEquipment(value, 0, EquipmentType::Bag); break;
    default: break;
  }
}

void DailyRewardViewHandler::UnlockAnimation() {
  SoundHandler::SmallSuccessSound();
  // The table may have more rows than there are boxes; such a step is still paid but has nothing
  // to animate.
  if (_dailyRewardDay < 0 || _dailyRewardDay >= static_cast<int32_t>(boxes.size())) return;
  auto* box = boxes[static_cast<size_t>(_dailyRewardDay)].get();
  if (!box) return;
  if (box->gotGroup) box->gotGroup->SetActive(true);
  if (box->tickIcon) {
    platform::Tweens::KillTarget(*box->tickIcon);
    platform::Tweens::Scale(box->tickIcon->transform(), 0.3f, 2.0f).SetEase(platform::Ease::Punch).BindTo(*box->tickIcon);
  }
}

void DailyRewardViewHandler::RefreshTimeText() {
  if (timeText)
    timeText->SetText(GameText::LangMap(1074) + ": " + TimeManager::SecToStringTime(GameData::localDailyRewardTime()));
}

}  // namespace game
