/*
 * Draws one location of the map and runs its two actions, collecting a diamond or starting an
 * attack. StateOf derives the state from owner and remaining times, Draw stores it in status, and
 * ActionButton checks that drawn status against the live data before it pays. An attack passes
 * through the popup, the map's network check and StartToBattle, which copies the location into
 * GameData for the battle. The box shares its UserCaptureLocation through data, so the times set
 * here change the shared location itself, and without data nothing happens.
 */
#include "city/pvp/CaptureViewMapDataBox.h"

#include "city/buildings/tower/TowerViewHandler.h"
#include "city/pvp/CaptureMapPvpData.h"
#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/PvpSprites.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/GameController.h"
#include "city/world/SmoothCamera.h"
#include "city/world/TransportHandler.h"
#include "fx/SoundHandler.h"
#include "fx/VisualEffectManager.h"
#include "fx/texts/GameText.h"
#include "platform/base/Random.h"
#include "platform/base/TextFormat.h"
#include "profile/GameData.h"
#include "profile/UserCaptureLocation.h"
#include "rules/Formula.h"
#include "rules/TimeManager.h"

namespace game {

// The owner picks which timer counts: an own location looks only at the reward time, a foreign one
// only at the next attack time. An own location with 300 left is Owner_WaitingForDiamond, and at 0
// it turns into Owner.
CaptureViewMapDataBox::Status CaptureViewMapDataBox::StateOf(const UserCaptureLocation& location) {
  if (CaptureViewHandler::IsOwn(location))
    return location.getRewardTime() > 0 ? Status::Owner_WaitingForDiamond : Status::Owner;
  return location.getNextAttackTime() > 0 ? Status::OtherPlayer_WaitingForAttack : Status::OtherPlayer;
}

void CaptureViewMapDataBox::Draw(bool force) {
  if (!data) return;
  const Status state = StateOf(*data);
  const bool waiting = state == Status::Owner_WaitingForDiamond || state == Status::OtherPlayer_WaitingForAttack;
  // Means something only while waiting; in the other two states the value is never shown.
  const int32_t countdown =
      state == Status::Owner_WaitingForDiamond ? data->getRewardTime() : data->getNextAttackTime();
  // A countdown going from 61 to 60 keeps the state, so just the text is rewritten. At 0 the state
  // differs from status and the whole box is drawn. A new player in the same state does not show
  // here, so refilled data needs force.
  if (!force && state == status) {
    if (waiting && timeText) timeText->SetText(TimeManager::SecToStringTime(countdown));
    return;
  }
  // ActionButton relies on this stored value, so it must follow what is on screen.
  status = state;
  const bool own = state == Status::Owner || state == Status::Owner_WaitingForDiamond;
  if (ownerGroup) ownerGroup->SetActive(own);
  if (otherPlayerGroup) otherPlayerGroup->SetActive(!own);
  if (mapImage) mapImage->object().SetActive(own);
  if (timeGroup) timeGroup->SetActive(waiting);
  if (actionButtonAttack) actionButtonAttack->SetActive(state == Status::OtherPlayer);
  if (actionButtonDiamond) actionButtonDiamond->SetActive(state == Status::Owner);
  if (state == Status::Owner) object().SetActive(true);
  if (!own) {
    if (playerIcon) playerIcon->SetSprite(PvpSprites::CharacterIcon(data->getPlayerIcon()));
    if (nameText) nameText->SetText(data->getPlayerName());
    if (levelText) levelText->SetText("Lv. " + platform::TextFormat::ToText(data->getLevel()));
    if (defensePowerText) defensePowerText->SetText("DP: " + platform::TextFormat::ToText(data->getDefensePower()));
  }
  if (waiting) {
    if (timeImage) {
      CaptureViewHandler* map = CaptureViewHandler::instance.get();
      // The attack icon belongs to the map handler, so with no map the image gets a null sprite.
      timeImage->SetSprite(state == Status::Owner_WaitingForDiamond ? InterfaceManager::getDiamondSprite()
                           : map                                    ? map->attackIcon
                                                                    : nullptr);
    }
    if (timeText) timeText->SetText(TimeManager::SecToStringTime(countdown));
  }
}

// Ownership is read from the location at the moment of the press, not from which button was
// pressed.
void CaptureViewMapDataBox::ActionButton() {
  if (!data) return;
  if (!CaptureViewHandler::IsOwn(*data)) {
    SoundHandler::SelectButtonSound();
    // The popup answers later, so the callback holds a Ref and tests it again before using the
    // box.
    const platform::Ref<CaptureViewMapDataBox> self(this);
    if (auto* popup = PopupMessageHandler::instance.get())
      popup->ActionMessage(GameText::LangMap(5026), GameText::LangMap(1014), GameText::LangMap(1015), [self] {
        if (self) self->StartCapture();
      });
    return;
  }
  if (status != Status::Owner || data->getRewardTime() > 0) return;  // a stale button
  CaptureViewHandler* map = CaptureViewHandler::instance.get();
  if (auto* fx = VisualEffectManager::instance.get(); fx && actionButtonDiamond && map && map->layerGroup)
    fx->TextEffect(actionButtonDiamond->transform().position(), "+ 1", platform::Color::white(), *map->layerGroup,
                   50.0f);
  // The stored and the displayed diamond counts are raised together by the same 1.
  GameData::AddDiamond(1);
  GameData::displayDiamond += 1;
  if (actionButtonAttack) actionButtonAttack->SetActive(false);
  if (actionButtonDiamond) actionButtonDiamond->SetActive(false);
  // Restarts the wait before the redraw, which would otherwise find Owner again. While the time is
  // above 0, the check above turns down a second press.
  data->setRewardTime(Formula::getCaptureRewardTime());
  data->setNextResetTime(platform::Random::IntRange(600, 1200));
  if (map) {
    map->Refresh(true);
    map->RefreshCoinAndDiamond();
  } else {
    Draw(true);
  }
  SoundHandler::SmallSuccessSound();
}

// The battle starts from the callback of the map's network check; with no map instance the
// confirmed attack does nothing.
void CaptureViewMapDataBox::StartCapture() {
  const platform::Ref<CaptureViewMapDataBox> self(this);
  auto go = [self] {
    if (self) self->StartToBattle();
  };
  if (CaptureViewHandler* map = CaptureViewHandler::instance.get()) map->NetworkCheck(go);
}

// Takes a snapshot of the location first, then checks the team, and only then touches timers,
// screens and game mode.
void CaptureViewMapDataBox::StartToBattle() {
  if (!data) return;
  auto pvp = std::make_shared<CaptureMapPvpData>();
  pvp->id = data->getId();
  pvp->playerId = data->getPlayerId();
  pvp->playerName = data->getPlayerName();
  pvp->defensePower = data->getDefensePower();
  pvp->attackScore = data->getAttackScore();
  pvp->playerIcon = data->getPlayerIcon();
  pvp->countryId = data->getCountryId();
  pvp->level = data->getLevel();
  pvp->teamIds = Formula::StringToIntList(data->getTeamIds());
  pvp->teamLevels = Formula::StringToIntList(data->getTeamLevels());
  pvp->bossLevel = data->getBossLevel();
  pvp->equipmentIds = Formula::StringToIntList(data->getEquipmentIds());
  // An unusable stored team refuses the attack before anything changes.
  CaptureMapPvpData check = *pvp;
  // Works on a copy, so whatever the check does to its argument, pvp keeps the team as stored.
  if (!BattleManager::ValidateCaptureTeam(check)) {
    if (auto* popup = PopupMessageHandler::instance.get()) popup->PopupMiniMessage(GameText::LangMap(5028));
    return;
  }
  // Negative ids are empty places and 0 is a real defender: 3, -1, 0, 7 gives 3 defenders, which
  // also becomes the target count.
  int32_t defenders = 0;
  for (int32_t id : pvp->teamIds)
    if (id >= 0) ++defenders;
  pvp->defenderCount = defenders;
  // The wait begins when the battle starts, so it runs whatever the outcome is.
  data->setNextAttackTime(Formula::getCaptureAttackTime());
  CaptureViewHandler* map = CaptureViewHandler::instance.get();
  if (map && map->group) map->group->SetActive(false);
  if (auto* hud = InterfaceManager::instance.get()) hud->SwitchInterface(InterfaceType::Battle);
  if (SmoothCamera* camera = SmoothCamera::instance.get()) camera->EnableCamera();
  if (TowerViewHandler* tower = TowerViewHandler::instance.get(); tower && tower->group) tower->group->SetActive(false);
  GameData::capturePvpLocationData = pvp;
  if (TransportHandler* traffic = TransportHandler::instance.get()) traffic->object().SetActive(false);
  if (auto* hud = InterfaceManager::instance.get()) hud->ShowCityExtras(false);
  if (BattleManager* battle = BattleManager::instance.get()) battle->gameMode = GameModeStatus::CaptureMap_PvpEmemy;
  GameData::setTargetShopCount(defenders);
  // Comes last, when the location data, the game mode and the target count are already set.
  if (GameController* city = GameController::instance.get()) city->SwitchCaptureMap();
}

}  // namespace game
