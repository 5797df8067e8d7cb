/*
 * Fills the detail panel for one owned buddy and sells it levels. SetDetailData does the drawing,
 * and LevelUpBuddyButton runs it again after a purchase, so it has to stand repeated calls: the
 * model, its turn and the attack count carry on from where they are, while the two bars grow again
 * from zero. The seat acted on is not stored here but read from the teammate screen's currentView.
 */
#include "city/screens/TeammateViewDetailData.h"

#include <cmath>

#include "city/screens/InterfaceManager.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/screens/TeammateViewHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/HumanBodyNode.h"
#include "city/world/HumanController.h"
#include "fx/SoundHandler.h"
#include "fx/VisualEffectManager.h"
#include "fx/texts/GameText.h"
#include "platform/core/Assets.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserBuddy.h"
#include "rules/Formula.h"
#include "rules/UnitValue.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

UserBuddy* Owned(int32_t id) {
  auto it = GameData::localBuddyMap->find(id);
  return it == GameData::localBuddyMap->end() ? nullptr : it->second.get();
}

void Width(platform::UiRect* bar, float to) {
  if (!bar) return;
  // An earlier growth still running would fight the new one over the width, so it is stopped
  // before the reset to zero.
  platform::Tweens::KillTarget(*bar);
  bar->SetSizeDelta({0, bar->sizeDelta().y});
  platform::Tweens::Value(0.0f, to, 0.3f, [bar](float w) { bar->SetSizeDelta({w, bar->sizeDelta().y}); })
      .SetEase(platform::Ease::Linear)
      .BindTo(*bar);
}

}  // namespace

// Gives -1 both for an empty seat and when there is no teammate screen, so callers need one check.
int32_t TeammateViewDetailData::_currentBuddyId() const {
  const TeammateViewHandler* screen = TeammateViewHandler::instance.get();
  return screen ? TeammateViewHandler::Seated(screen->currentView) : -1;
}

void TeammateViewDetailData::SetDetailData(int32_t id) {
  auto rowIt = GameDatabase::buddyMap.find(id);
  UserBuddy* owned = Owned(id);
  // Both the table row and the owned entry are needed; without either the panel keeps what it
  // showed before.
  if (rowIt == GameDatabase::buddyMap.end() || !owned) return;
  const BuddyDatabase& row = *rowIt->second;
  const BuddyClass stats = Formula::getBuddyClass(id);
  const int32_t level = owned->getLevel();
  const int32_t maxLevel = Formula::getBuddyMaxLevel(row.getQuality());
  if (buddyName) buddyName->SetText(GameText::LangMap(row.getName()));
  if (gunTypeIcon) gunTypeIcon->SetSprite(InterfaceManager::getGunTypeSprite(row.getGunType()));
  // Gun names sit at consecutive text ids, so gun type 2 reads text 100003.
  if (gunTypeText) gunTypeText->SetText(GameText::LangMap(100001 + row.getGunType()));
  if (starIcon) starIcon->SetSprite(InterfaceManager::getStarsIcon(row.getQuality()));
  if (buddyLevel)
    buddyLevel->SetText("Lv." + platform::TextFormat::ToText(level) + " / " + platform::TextFormat::ToText(maxLevel));
  if (levelupCostText) levelupCostText->SetText(UnitValue(Formula::getUpBuddyLevelCoinCount(level)).value());

  if (attackText) {
    platform::Tweens::KillTarget(attackText->object());
    const std::string extra = platform::TextFormat::ToText(stats.extraAttack);
    // The count starts at the number last shown, which _attack follows at each step, so a call
    // during a count goes on from there. Rounding up means a count from 10 to 20 shows 11 as soon
    // as it passes 10.
    platform::Tweens::Value(static_cast<float>(_attack), static_cast<float>(stats.baseAttack), 0.3f,
                            [this, extra](float v) {
                              _attack = static_cast<int32_t>(std::ceil(v));
                              attackText->SetText(platform::TextFormat::ToText(_attack) + " + " + extra);
                            })
        .SetEase(platform::Ease::Linear)
        .BindTo(attackText->object());
  }
  // The model is rebuilt only for a different buddy. The id is remembered even when no template
  // loads, so a failed load is not tried again until another buddy has been shown.
  if (_tempModelId != id) {
    if (model) platform::Destroy(*model);
    model = {};
    const auto tmpl = platform::Assets::LoadTemplate(std::string(HumanBodyNode::kCharacterTemplatePrefix) + "buddy_" +
                                                     platform::TextFormat::ToText(id));
    if (tmpl && rotatePoint) {
      platform::SceneObject& copy = platform::Clone(*tmpl, &rotatePoint->transform());
      InterfaceManager::Change3DModelLayerMask(copy, kModelLayer);
      copy.transform().SetLocalPosition({0, 0, 0});
      copy.transform().SetLocalEulerAngles({0, 180, 0});
      copy.transform().SetLocalScale({1, 1, 1});
      model = copy;
    }
    _tempModelId = id;
  }
  // One turn takes 8 seconds. A running turn is left alone, since restarting it on a level-up
  // would snap the model back to angle 0.
  if (rotatePoint && !platform::Tweens::IsTweening(*rotatePoint)) {
    platform::SceneObject* turn = rotatePoint.get();
    platform::Tweens::Value(0.0f, 360.0f, 8.0f, [turn](float v) { turn->transform().SetLocalEulerAngles({0, v, 0}); })
        .SetEase(platform::Ease::Linear)
        .SetLoops(platform::Tween::kEndless)
        .BindTo(*turn);
  }
  // A base attack of 450 fills the 164 width, so 225 gives 82.
  Width(baseBar.get(), kBaseBarWidth * (static_cast<float>(row.getBaseAttack()) / 450.0f));
  // Here 100 fills the 36 width, so an ability of 25 gives 9.
  Width(extraBar.get(),
        kExtraBarWidth * (static_cast<float>(Formula::getBuddyAbilityByLevel(row.getBaseAttack(), level)) / 100.0f));
  if (levelUpButton) levelUpButton->object().SetActive(level < maxLevel);
}

void TeammateViewDetailData::LevelUpBuddyButton() {
  const int32_t id = _currentBuddyId();
  if (id == -1) return;
  UserBuddy* owned = Owned(id);
  if (!owned) return;
  auto row = GameDatabase::buddyMap.find(id);
  const int32_t quality = row == GameDatabase::buddyMap.end() ? 1 : row->second->getQuality();
  // The handler keeps the cap itself, not only the hidden button.
  if (owned->getLevel() >= Formula::getBuddyMaxLevel(quality)) return;
  // Must be read before the level goes up, or the next level's price would be taken.
  const int64_t price = Formula::getUpBuddyLevelCoinCount(owned->getLevel());
  if (!GameData::HasEnoughCoin(price)) {
    if (PopupMessageHandler::instance) PopupMessageHandler::instance->PopupNotEnoughCoin();
    return;
  }
  TeammateViewHandler* screen = TeammateViewHandler::instance.get();
  if (VisualEffectManager::instance && modelImage && screen && screen->group)
    VisualEffectManager::instance->TextEffect(modelImage->transform().position(), GameText::LangMap(1052),
                                              platform::Color{0, 1, 0, 1}, *screen->group, 90, 30);
  SoundHandler::UISmallLevelUpButton();
  GameData::displayCoin -= price;
  GameData::AddCoin(-price);
  owned->setLevel(owned->getLevel() + 1);
  SetDetailData(id);
  if (BattleManager* battle = BattleManager::instance.get()) {
    // Fighter indices run one ahead of seats: seat 0 is players[1], seat 2 is players[3].
    const size_t fighter = static_cast<size_t>(screen ? screen->currentView : 0) + 1;
    if (fighter < battle->players.size() && battle->players[fighter]) battle->players[fighter]->RefreshBuddyAbility(id);
  }
}

void TeammateViewDetailData::RemoveButton() {
  TeammateViewHandler* screen = TeammateViewHandler::instance.get();
  if (!screen) return;
  // The row stays and holds -1; the switch below then finds the seat empty and Refresh opens the
  // buddy selector.
  TeammateViewHandler::Seat(screen->currentView, -1);
  screen->SwitchViewButton(screen->currentView);
}

// Stops the turn only; the next SetDetailData starts it again.
void TeammateViewDetailData::CloseButton() {
  if (rotatePoint) platform::Tweens::KillTarget(*rotatePoint);
}

}  // namespace game
