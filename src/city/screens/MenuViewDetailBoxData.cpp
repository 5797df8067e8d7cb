/*
 * Shows one owned item and carries out the actions on it. StartDetail finds the item in the
 * profile's map and keeps the shared pointer in _userTemp, so a raise or re-roll changes the owned
 * item itself and not a copy. The item actions test that pointer and their own conditions before
 * they change anything. Refresh then redraws the box, while MenuManager's RefreshScrollRect
 * redraws the list behind it when levels, ownership or the equipped id change. The battle's
 * player, when there is one, is told to recompute what it takes from equipment.
 */
#include "city/screens/MenuViewDetailBoxData.h"

#include "app/AnalyticsManager.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/ScreenFlyIns.h"
#include "city/world/SmoothCamera.h"
#include "fx/VisualEffectManager.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/MenuManager.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/HumanBodyNode.h"
#include "city/world/HumanController.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/TextFormat.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserItemEquipmentType.h"
#include "rules/EquipmentGeneratorManager.h"
#include "rules/Formula.h"
#include "rules/UnitValue.h"
#include "tables/GameDatabase.h"

namespace game {
namespace {

// Selling opens after this step: 10 is still refused, 11 is allowed.
constexpr int32_t kSellTutorialStep = 10;
constexpr int32_t kAskBeforeSellQuality = 6;
constexpr int32_t kFastLevels = 10;

void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void SetText(const platform::Ref<platform::Label>& l, const std::string& text) {
  if (l) l->SetText(text);
}

void Face(const platform::Ref<platform::Image>& image, InterfaceManager::SpritePtr sprite) {
  if (image) image->SetSprite(std::move(sprite));
}

std::string Num(int64_t v) { return platform::TextFormat::ToText(v); }

// The Item type has no owned map and gives null, which leaves StartDetail without an item and
// stops SellAction.
std::shared_ptr<IntMap<UserItemEquipment>> Owned(EquipmentType type) {
  switch (type) {
    case EquipmentType::Gun: return GameData::localGunMap;
    case EquipmentType::Mask: return GameData::localMaskMap;
    case EquipmentType::Bag: return GameData::localBagMap;
    default: return nullptr;
  }
}

void Toast(int32_t text) {
  if (PopupMessageHandler::instance) PopupMessageHandler::instance->PopupMiniMessage(GameText::LangMap(text));
}

std::string ItemName(EquipmentType type, const UserItemEquipment& item) {
  switch (type) {
    case EquipmentType::Bag: return GameText::LangMap(900001 + item.getIndex());
    case EquipmentType::Mask: return GameText::LangMap(910001 + item.getIndex());
    default: return InterfaceManager::getEquipmentTypeText(type, item.getGunType());
  }
}

}  // namespace

// On false the caller's line is left untouched. A kind in range without a table row still
// succeeds, with an empty name: kind 3 with value 12 reads "+ 12 %" and nothing after it.
bool MenuViewDetailBoxData::EffectLine(int32_t kind, int32_t value, std::string& line) {
  if (kind < 0 || kind > 9) return false;
  auto row = GameDatabase::equirpmentSpecialEffectMap.find(kind);
  const std::string name = row == GameDatabase::equirpmentSpecialEffectMap.end() || !row->second
                               ? std::string()
                               : GameText::LangMap(row->second->getName());
  if (kind <= 6)
    line = "+ <color=cyan>" + Num(value) + "</color> %  " + name;
  else
    line = "+ <color=yellow>" + Num(value) + "</color>  " + name;
  return true;
}

// The id is compared with all three slots, whatever the item's type, so it passes only when no
// slot holds it.
bool MenuViewDetailBoxData::Checking(int32_t id) {
  return id != GameData::getLocalEquipmentId(EquipmentType::Gun) &&
         id != GameData::getLocalEquipmentId(EquipmentType::Bag) &&
         id != GameData::getLocalEquipmentId(EquipmentType::Mask);
}

void MenuViewDetailBoxData::StartDetail(int32_t type, int32_t id) {
  // A scale tween may still be running from the last opening. It is stopped and the scale set back
  // to 1, so that the new punch does not start from a size in between.
  platform::Tweens::KillTarget(transform());
  transform().SetLocalScale({1, 1, 1});
  platform::Tweens::Scale(transform(), 0.2f, 1.0f).SetEase(platform::Ease::Punch);
  // The box is switched on before Refresh, which switches it off again when no item was found. The
  // other order would leave an empty box open.
  object().SetActive(true);
  _equipmentType = static_cast<EquipmentType>(type);
  // Cleared first, so that an id that is not owned cannot leave the previous item in the box.
  _userTemp = nullptr;
  if (auto map = Owned(_equipmentType)) {
    auto it = map->find(id);
    if (it != map->end()) _userTemp = it->second;
  }
  // For an equipped item both buttons get the disabled look but still take presses, which
  // SellButton and EquirpButton answer with a message.
  if (Checking(id)) {
    Face(sellButton, InterfaceManager::getMainMenuSprite("button_red"));
    Face(equipButton, InterfaceManager::getMainMenuSprite("button_a"));
  } else {
    Face(sellButton, InterfaceManager::getEnoughButtonSprite(false));
    Face(equipButton, InterfaceManager::getEnoughButtonSprite(false));
  }
  if (sellButton) sellButton->object().SetActive(GameData::localTutorialIndex() > kSellTutorialStep);
  Refresh();
}

// Redraws everything from _userTemp, so it has to run after each change to the item. Without an
// item the box closes itself, and the code below, RefreshModel included, can rely on the pointer.
void MenuViewDetailBoxData::Refresh() {
  if (!_userTemp) {
    object().SetActive(false);
    return;
  }
  const UserItemEquipment& item = *_userTemp;
  Show(gunGroup, _equipmentType == EquipmentType::Gun);
  SetText(itemName, ItemName(_equipmentType, item));
  Face(starIcon, InterfaceManager::getStarsIcon(item.getQuality()));

  const auto& effects = item.getSpecialEffectMap();
  // A missing effect map counts as no effects.
  const size_t count = effects ? effects->size() : 0;
  if (count > 0) {
    Show(bonusGroup, true);
    for (size_t i = 0; i < bonusFrame.size(); ++i) {
      if (bonusFrame[i]) bonusFrame[i]->object().SetActive(i < count);
      if (i >= count || i >= bonusText.size() || !bonusText[i]) continue;
      // Effects are looked up by the row number as key, so row i shows the effect stored under key
      // i, and keys are expected to run from 0 to count - 1.
      auto e = effects->find(static_cast<int32_t>(i));
      std::string line;
      if (e != effects->end() && e->second && EffectLine(e->second->getSpecialtype(), e->second->getSpecialValue(), line))
        bonusText[i]->SetText(line);
    }
    resetBonusPressable = true;
    Face(resetBonusButton, InterfaceManager::getEnoughButtonSprite(true));
    // Each effect adds 50 to the height value: one gives -230, three give -130. Without effects it
    // is -300.
    if (titleFrame) titleFrame->SetSizeDelta({100, static_cast<float>(count) * 50 - 280});
  } else {
    Show(bonusGroup, false);
    if (titleFrame) titleFrame->SetSizeDelta({100, -300});
    resetBonusPressable = false;
    Face(resetBonusButton, InterfaceManager::getEnoughButtonSprite(false));
  }

  const int32_t level = item.getLevel();
  // The whole ten levels must fit under the cap. With a cap of 30 the offer shows at level 20 and
  // is gone at level 21.
  if (Formula::getEquipmentMaxLevel(item.getQuality()) >= level + kFastLevels) {
    Show(fastLevelupGroup, true);
    SetText(fastLevelUpText, GameText::LangMap(2060) + " Lv." + Num(level + kFastLevels));
    _fastCost = Formula::getUpEquipment10LevelCoinCount(level);
    SetText(fastLevelUpCostText, UnitValue(_fastCost).value());
    Face(fastLevelUpButton, InterfaceManager::getEnoughButtonSprite(GameData::HasEnoughCoin(_fastCost)));
  } else {
    Show(fastLevelupGroup, false);
  }

  SetText(sellCoinText, Num(Formula::getSellEquipmentCoin(level)));
  SetText(resetBonusText, Num(Formula::getResetEquipmentBonusByDiamond(item.getRefreshCount())));
  SetText(itemLevel, "Lv." + Num(level));
  Face(itemType, InterfaceManager::getEquipmentTypeIconSprite(_equipmentType, item.getGunType()));
  SetText(itemValue, Num(Formula::getEquipmentValueByLevel(static_cast<int32_t>(_equipmentType), level)));
  RefreshModel();
  const int32_t title = _equipmentType == EquipmentType::Gun ? 1010 : _equipmentType == EquipmentType::Mask ? 1011 : 1012;
  SetText(titleText, GameText::LangMap(title));
}

// Needs a non-null _userTemp, which Refresh has checked. The old model is destroyed at once, so
// two never stand in the holder together.
void MenuViewDetailBoxData::RefreshModel() {
  if (platform::SceneObject* old = model.get()) platform::DestroyNow(*old);
  model = nullptr;
  const UserItemEquipment& item = *_userTemp;
  platform::SceneObject* copy =
      InterfaceManager::getEquipmentModel(_equipmentType, item.getGunType(), item.getIndex(), kModelLayer);
  if (!copy) return;
  // Stored before the holder is tested, so the next call can destroy this copy even when there was
  // no holder to put it in.
  model = *copy;
  platform::SceneObject* holder = modelGroup.get();
  if (!holder) return;
  copy->transform().SetParent(&holder->transform(), false);
  copy->transform().SetLocalScale({1, 1, 1});
  copy->transform().SetLocalEulerAngles({0, _equipmentType == EquipmentType::Bag ? 270.0f : 90.0f, 0});
  holder->transform().SetEulerAngles({0, 0, 0});
  if (auto* renderer = copy->GetInChildren<platform::MeshRenderer>(true); renderer && renderer->sharedMesh())
    copy->transform().SetLocalPosition(-renderer->sharedMesh()->bounds.center);
  // The holder's last turn is endless and would fight the new one over the same angle, so it is
  // stopped first.
  platform::Tweens::KillTarget(*holder);
  platform::Ref<platform::SceneObject> ref(*holder);
  // One turn takes 8 seconds, which is 45 degrees per second. Linear easing and the match of 360
  // with 0 keep the loop free of a visible jump. Binding it to the holder is what lets CloseButton
  // stop it.
  platform::Tweens::Value(0.0f, 360.0f, 8.0f,
                          [ref](float v) {
                            if (ref) ref->transform().SetLocalEulerAngles({0, v, 0});
                          })
      .SetEase(platform::Ease::Linear)
      .SetLoops(platform::Tween::kEndless)
      .BindTo(*holder);
}

// The body is given just the slot number, so the new equipped id must be stored before this call.
// Outside a battle, or without a player, nothing happens. The weapon is swapped for a gun alone.
void MenuViewDetailBoxData::RefreshPlayer(bool weapon) const {
  BattleManager* battle = BattleManager::instance.get();
  HumanController* player = battle ? battle->player.get() : nullptr;
  if (!player) return;
  if (HumanBodyNode* body = player->bodyNode()) body->RefreshEquipment(static_cast<int32_t>(_equipmentType));
  if (weapon) player->ChangePlayerWeapon();
  player->RefreshEquipmentBonus();
  player->RefreshPlayerAbility();
}

void MenuViewDetailBoxData::LevelUp10Button() {
  if (!_userTemp) return;
  // The raise never passes the cap, also when pressed without its group.
  if (Formula::getEquipmentMaxLevel(_userTemp->getQuality()) < _userTemp->getLevel() + kFastLevels) return;
  // The price is worked out again from the present level, so the payment does not depend on when
  // the box was last drawn.
  _fastCost = Formula::getUpEquipment10LevelCoinCount(_userTemp->getLevel());
  if (!GameData::HasEnoughCoin(_fastCost)) {
    if (PopupMessageHandler::instance) PopupMessageHandler::instance->PopupNotEnoughCoin();
    return;
  }
  SoundHandler::UISmallLevelUpButton();
  GameData::AddCoin(-_fastCost);
  // The shown coin count is lowered together with the real one, so that the two stay in step.
  GameData::displayCoin -= _fastCost;
  _userTemp->setLevel(_userTemp->getLevel() + kFastLevels);
  Refresh();
  // The list holds the same item object, so a refill is enough to show its new level.
  if (MenuManager::instance) MenuManager::instance->RefreshScrollRect();
  BattleManager* battle = BattleManager::instance.get();
  if (HumanController* player = battle ? battle->player.get() : nullptr) player->RefreshPlayerAbility();
}

// The tutorial step is tested here as well as in StartDetail, which just hides the button. Quality
// 5 sells at once, quality 6 asks, and without a message handler to ask with, nothing is sold.
void MenuViewDetailBoxData::SellButton() {
  if (!_userTemp || GameData::localTutorialIndex() <= kSellTutorialStep) return;
  if (!Checking(_userTemp->getId())) {
    Toast(5030);
    return;
  }
  if (_userTemp->getQuality() < kAskBeforeSellQuality) {
    SellAction();
    return;
  }
  if (!PopupMessageHandler::instance) return;
  // The answer can come after this box is gone, so the callback holds a reference it can test and
  // not a bare this.
  platform::Ref<MenuViewDetailBoxData> self(*this);
  PopupMessageHandler::instance->ActionMessage(GameText::LangMap(5036), GameText::LangMap(1043),
                                               GameText::LangMap(1044), [self] {
                                                 if (self) self->SellAction();
                                               });
}

void MenuViewDetailBoxData::SellAction() {
  // The confirm box answers later: sell only what is still owned and not worn.
  if (!_userTemp || !Checking(_userTemp->getId())) return;
  auto map = Owned(_equipmentType);
  if (!map || map->find(_userTemp->getId()) == map->end()) return;
  SoundHandler::SelectButtonSound();
  const std::shared_ptr<UserItemEquipment> item = _userTemp;
  InterfaceManager* hud = InterfaceManager::instance.get();
  // The proceeds are handed to the coin fly-in; this method adds no coins itself. The position is
  // read while the box is still open.
  ScreenFlyIns::Coin(true, sellButton ? sellButton->transform().position() : transform().position(),
                     Formula::getSellEquipmentCoin(item->getLevel()), hud ? hud->uiLayer5.get() : nullptr);
  CloseButton();
  // Erased before the list is refilled, or the sold item would be drawn again. The local pointer
  // keeps the item alive through the erase.
  map->erase(item->getId());
  _userTemp = nullptr;
  if (MenuManager::instance) MenuManager::instance->RefreshScrollRect();
}

void MenuViewDetailBoxData::ResetBonusButton() {
  if (!_userTemp) return;
  SoundHandler::SelectButtonSound();
  const auto& effects = _userTemp->getSpecialEffectMap();
  // Nothing to re-roll without effects: the button is not pressable then.
  if (!effects || effects->empty()) return;
  // The price follows the item's refresh count and is read before the re-roll.
  const int32_t price = Formula::getResetEquipmentBonusByDiamond(_userTemp->getRefreshCount());
  if (!GameData::HasEnoughDiamond(price)) {
    if (PopupMessageHandler::instance) PopupMessageHandler::instance->PopupNotEnoughDiamond();
    return;
  }
  GameData::displayDiamond -= price;
  GameData::AddDiamond(-price);
  EquipmentGeneratorManager::RefreshEquipmentSpecialEffect(_userTemp);
  Refresh();
  BattleManager* battle = BattleManager::instance.get();
  if (HumanController* player = battle ? battle->player.get() : nullptr) player->RefreshEquipmentBonus();
  // Reached only after the diamonds were spent, so refused presses are not reported.
  AnalyticsManager::UserUseDiamondDataEvent(UserUseDiamondDataEventType::ResetEquipment);
}

void MenuViewDetailBoxData::EquirpButton() {
  if (!_userTemp) return;
  if (!Checking(_userTemp->getId())) {
    Toast(5031);
    return;
  }
  SoundHandler::SelectButtonSound();
  // The id is stored before the list and the player are refreshed, because the list compares its
  // cells with it to mark the equipped one.
  GameData::setLocalEquipmentId(_equipmentType, _userTemp->getId());
  CloseButton();
  if (MenuManager::instance) MenuManager::instance->RefreshScrollRect();
  // CloseButton leaves _equipmentType as it was, so it still names the right slot here.
  RefreshPlayer(_equipmentType == EquipmentType::Gun);
}

// The turning tween has no end of its own and is stopped here. The item and the model are kept;
// the next RefreshModel replaces the model.
void MenuViewDetailBoxData::CloseButton() {
  SoundHandler::CloseButtonSound();
  if (modelGroup) platform::Tweens::KillTarget(*modelGroup);
  object().SetActive(false);
}

}  // namespace game
