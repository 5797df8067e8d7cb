/*
 * Settles a finished capture battle and plays its result panel. StartAnimation fills both players'
 * sides, adds the score, updates the captured location and refreshes the map at once; only the
 * panel's growth and fade run afterwards. The _isDone flag ties it together: it is cleared at the
 * start and set again when the fade ends, and until then neither a new start nor a close is
 * accepted.
 */
#include "city/pvp/CapturePvpResultHandler.h"

#include "city/pvp/CaptureMapPvpData.h"
#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/PvpPanelParts.h"
#include "city/pvp/PvpSprites.h"
#include "city/world/GameController.h"
#include "fx/SoundHandler.h"
#include "fx/VisualEffectManager.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/GameData.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserProfile.h"
#include "rules/Formula.h"
#include "rules/StaticHelper.h"

namespace game {

void CapturePvpResultHandler::StartAnimation(bool isWin) {
  // A second call during the animation would add the score and log the battle twice.
  if (!_isDone) return;
  _isDone = false;
  if (canvasGroup) canvasGroup->SetAlpha(0);
  if (frame) frame->SetSizeDelta({frame->sizeDelta().x, 0});
  if (winGroup) winGroup->SetActive(isWin);
  if (loseGroup) loseGroup->SetActive(!isWin);
  auto profile = StaticHelper::GetUserProfile();
  if (playerIcon) playerIcon->SetSprite(PvpSprites::CharacterIcon(PvpPanelParts::OwnIcon()));
  if (playerName) playerName->SetText(profile ? profile->getUserDisplayName() : std::string());
  if (playerLevel) playerLevel->SetText("Lv. " + platform::TextFormat::ToText(GameData::level()));
  // Without a snapshot an empty one stands in, with id 0 and defense power 0, so the code below
  // needs no null tests.
  auto pvp = GameData::capturePvpLocationData ? GameData::capturePvpLocationData : std::make_shared<CaptureMapPvpData>();
  if (enemyIcon) enemyIcon->SetSprite(PvpSprites::CharacterIcon(pvp->playerIcon));
  if (enemyName) enemyName->SetText(pvp->playerName);
  if (enemyLevel) enemyLevel->SetText("Lv. " + platform::TextFormat::ToText(pvp->level));
  const int32_t score = Formula::getCaptureAttackScoreByDP(isWin, pvp->defensePower);
  if (rewardText) rewardText->SetText(Formula::IntToScoreFormatString(score));
  // Added for a defeat as well as a win; isWin only enters through the formula.
  GameData::AddCaptureAttackPoint(score);
  CaptureViewHandler* map = CaptureViewHandler::instance.get();
  auto it = GameData::localCaptureLocation->find(pvp->id);
  if (it == GameData::localCaptureLocation->end() || !it->second) {
    // The panel still plays when the location is not found; the log entry and the change of owner
    // are left out.
    platform::Log::Errorf("CapturePvpResultHandler: no capture location {}", pvp->id);
  } else {
    UserCaptureLocation& location = *it->second;
    // Logged before the location changes hands: the entry names the defender.
    if (map && map->battleLogHandler) map->battleLogHandler->AddBattleLog(location, true, isWin, score);
    // A win writes the player's data over the location and starts its reset and reward times. A
    // defeat leaves the defender in place and sets only the time of the next attack.
    if (isWin) {
      SoundHandler::PvpWinSound();
      CaptureViewHandler::CopyPlayerDataToUserCaptureLocation(location);
      location.setNextResetTime(Formula::getCaptureLocationPlayerResetTime(GameData::TotalCaptureTeamDp()));
      location.setRewardTime(Formula::getCaptureRewardTime());
    } else {
      SoundHandler::PvpLoseSound();
      location.setNextAttackTime(Formula::getCaptureAttackTime());
    }
  }
  // Comes after the location has changed, so that the map draws the new state.
  if (map) map->Refresh(true);
  if (group) group->SetActive(true);
  const platform::Ref<CapturePvpResultHandler> self(this);
  // The frame grows from 0 to 400 in 0.8 seconds; OutElastic swings past 400 before it settles, so
  // the height is briefly larger.
  platform::Tweens::Value(0.0f, 400.0f, 0.8f,
                          [self](float v) {
                            if (self && self->frame) self->frame->SetSizeDelta({self->frame->sizeDelta().x, v});
                          })
      .SetEase(platform::Ease::OutElastic)
      .OnComplete([self, isWin] {
        if (!self) return;
        if (isWin)
          if (VisualEffectManager* fx = VisualEffectManager::instance.get(); fx && self->vsText)
            fx->PSVisualEffect(UIParticleSystemType::BigSuccess, self->vsText->transform().position());
        // With no canvas group there is no fade to wait for, and without setting the flag here the
        // panel could never be closed.
        if (!self->canvasGroup) {
          self->_isDone = true;
          return;
        }
        platform::Tweens::Fade(*self->canvasGroup, 1.0f, 0.5f).OnComplete([self] {
          if (self) self->_isDone = true;
        });
      })
      .BindTo(object());
}

void CapturePvpResultHandler::CloseButton() {
  // Taps are ignored until the fade is over, so the switch back to the normal map cannot cut the
  // animation short.
  if (!_isDone) return;
  if (group) group->SetActive(false);
  if (GameController* city = GameController::instance.get()) city->SwitchBackToNormalMap();
}

}  // namespace game
