#include "city/world/TalentButtonData.h"

#include <cmath>
#include <string>

#include "city/screens/InterfaceManager.h"
#include "city/world/BattleManager.h"
#include "city/world/HumanController.h"
#include "city/world/TalentLaunchManager.h"
#include "data/UserSetting.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/core/Time.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

const TalentDatabase* Row(int32_t id) {
  auto it = GameDatabase::talentMap.find(id);
  return it == GameDatabase::talentMap.end() ? nullptr : it->second.get();
}

}  // namespace

int64_t TalentButtonData::ShownTenths(float seconds) {
  // As the formatter does it: the float to 7 significant digits, half away
  // from zero on its exact value, then those digits to one decimal, half
  // away from zero. A float times 10^n (n <= 12) is exact in a double.
  const double v = seconds;
  if (!(v >= 0 && v < 100)) return kNoShownTenths;
  if (v < 1e-6) return 0;
  int n = 5;
  double scale = 1e5;
  while (v * scale < 1e6) {
    ++n;
    scale *= 10;
  }
  const auto digits = static_cast<int64_t>(std::round(v * scale));
  int64_t unit = 1;
  for (int i = 1; i < n; ++i) unit *= 10;
  return (digits + unit / 2) / unit;
}

std::string TalentButtonData::TenthsText(int64_t tenths) {
  std::string text = std::to_string(tenths / 10);
  text += '.';
  text += static_cast<char>('0' + tenths % 10);
  return text;
}

int32_t TalentButtonData::talentIndex() const {
  auto it = GameData::localCurrentTalentIndexMap->find(index);
  if (it == GameData::localCurrentTalentIndexMap->end() || !it->second) return index;  // the new-profile default
  return it->second->getIntValue();
}

void TalentButtonData::RefreshLook(bool withName) {
  const int32_t id = talentIndex();
  const TalentDatabase* row = Row(id);
  if (!row) {
    platform::Log::Error(platform::TextFormat::Format("talent slot {0} holds unknown talent {1}", {index, id}));
    return;
  }
  if (talentIcon) talentIcon->SetSprite(InterfaceManager::getTalentIcon(id));
  if (talentFrame)
    talentFrame->SetSprite(
        InterfaceManager::getMainMenu2Sprite("talent_box_" + platform::TextFormat::ToText(row->getTalentType())));
  if (withName && nameText) nameText->SetText(GameText::LangMap(row->getName()));
}

void TalentButtonData::RefreshTalent() { RefreshLook(true); }

void TalentButtonData::SelectButton() {
  BattleManager* battle = BattleManager::instance.get();
  const int32_t id = talentIndex();
  if (battle && BattleManager::IsFighting(battle->status)) {
    if (battle->enemyHp() <= 0 && battle->policeHp() <= 0) return;
    if (_currentCDTime > 0) return;
  } else if (id != 3 && id != 9) {
    // Outside a fight only the two coin talents cast, with no cooldown test.
    return;
  }
  const TalentDatabase* row = Row(id);
  HumanController* player = battle ? battle->player() : nullptr;
  if (!row || !player) return;
  player->talentManager()->Launching(id);
  // The lock follows every cast, also one that found no target.
  _hasCDDone = false;
  if (talentButton) talentButton->interactable = false;
  RefreshLook(false);
  _totalTime = _currentCDTime = static_cast<float>(row->getCdTime());
}

void TalentButtonData::OnUpdate() {
  if (_currentCDTime > 0) {
    // The counter shows the value before this frame's step: "5.0" first. It
    // is formatted only when the tenth it shows changes.
    if (timeText) {
      const int64_t tenths = ShownTenths(_currentCDTime);
      if (tenths == kNoShownTenths)
        timeText->SetText(platform::TextFormat::Format("{0:F1}", {_currentCDTime}));
      else if (tenths != _shownTenths)
        timeText->SetText(TenthsText(tenths));
      _shownTenths = tenths;
    }
    _currentCDTime -= platform::Time::delta;
    if (blockImage) blockImage->SetFillAmount(_totalTime > 0 ? _currentCDTime / _totalTime : 0);
  } else if (!_hasCDDone) {
    if (talentButton) talentButton->interactable = true;
    if (timeText) timeText->SetText("");
    _shownTenths = kNoShownTenths;
    if (blockImage) blockImage->SetFillAmount(0);
    _hasCDDone = true;
    ResetTalentTime(true);
  }
}

void TalentButtonData::ResetTalentTime(bool hasEffect) {
  _currentCDTime = 0;
  if (!hasEffect || !frameEffect) return;
  platform::Tweens::KillTarget(frameEffect->object());
  const platform::Ref<platform::Image> flash = frameEffect;
  platform::Tweens::Value(0.85f, 0.0f, 0.5f,
                          [flash](float a) {
                            if (flash) flash->SetColor({1, 1, 1, a});
                          })
      .BindTo(frameEffect->object());
}

}  // namespace game
