/*
 * Fills an information panel with one box per gun class, where a box's position in gunInfoBoxes is
 * the class number. StartButton opens the panel and calls Refresh, which rebuilds the texts from
 * the language and gun tables on each opening.
 */
#include "city/screens/MenuViewGuninfoHandler.h"

#include "city/screens/InterfaceManager.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

void SetText(const platform::Ref<platform::Label>& l, const std::string& text) {
  if (l) l->SetText(text);
}

// The damage rating of gun classes 0 to 3.
int32_t RatingText(int32_t gunClass) {
  // Classes 0 and 3 share text 2003.
  switch (gunClass) {
    case 1: return 1037;
    case 2: return 1038;
    default: return 2003;
  }
}

}  // namespace

void MenuViewGuninfoHandler::StartButton() {
  SoundHandler::SelectButtonSound();
  platform::Tweens::KillTarget(transform());
  // Undoes the scale left by a punch that was cut short by a quick reopening.
  transform().SetLocalScale({1, 1, 1});
  platform::Tweens::Scale(transform(), 0.2f, 1.0f).SetEase(platform::Ease::Punch);
  object().SetActive(true);
  Refresh();
}

void MenuViewGuninfoHandler::CloseButton() {
  SoundHandler::CloseButtonSound();
  object().SetActive(false);
}

void MenuViewGuninfoHandler::Refresh() {
  for (size_t n = 0; n < gunInfoBoxes.size(); ++n) {
    GunInfoBoxData* box = gunInfoBoxes[n].get();
    // An empty slot is skipped without shifting the class numbers of the boxes after it.
    if (!box) continue;
    const auto i = static_cast<int32_t>(n);
    if (box->gunImage) box->gunImage->SetSprite(InterfaceManager::getEquipmentTypeIconSprite(EquipmentType::Gun, i));
    // Boxes from index 4 on get no rating text.
    if (i <= 3) SetText(box->damageText, GameText::LangMap(1036) + ": " + GameText::LangMap(RatingText(i)));
    SetText(box->gunNameText, InterfaceManager::getEquipmentTypeText(EquipmentType::Gun, i));
    SetText(box->recommendText, GameText::LangMap(2045) + ": " + InterfaceManager::getGunRecommendText(i));
    auto row = GameDatabase::gunInformationMap.find(i);
    // Picture, name and recommendation are set by now, so a class without a table row misses just
    // the speed, bullet and target texts.
    if (row == GameDatabase::gunInformationMap.end() || !row->second) continue;
    const GunInformationDatabase& g = *row->second;
    SetText(box->speedText, GameText::LangMap(1032) + ": " + platform::TextFormat::ToText(g.getHitTime()) + " S");
    SetText(box->bulletText, GameText::LangMap(1034) + ": " + platform::TextFormat::ToText(g.getBulletCount()));
    SetText(box->targetText, GameText::LangMap(1035) + ": " + platform::TextFormat::ToText(g.getTargets()));
  }
}

}  // namespace game
