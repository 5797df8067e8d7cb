/*
 * Animates a health display: a bar with its percentage, and a separate "current / maximum" text.
 * RefreshBar tweens the bar through Step and also starts RefreshHpValue, which can be called alone
 * when only the numbers change. The two tweens are bound to different widgets, so restarting one
 * leaves the other running.
 */
#include "city/screens/InterfaceInfoData.h"

#include <cmath>

#include "city/world/BattleManager.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"

namespace game {

void InterfaceInfoData::Play(const char* state) {
  // States the animator lacks are skipped, so displays without these clips can share the code.
  if (animator && animator->HasState(0, state)) animator->Play(state);
}

void InterfaceInfoData::Step(float v) {
  if (roleType == RoleType::Player) {
    // The player's low-health clip runs above 0 and up to 0.3. _isAni remembers that it is on, so
    // a bar falling from 0.35 to 0.1 starts it once and not at each step.
    if (v <= 0) {
      _isAni = false;
      Play("PlayerInfo_idle");
    } else if (v <= 0.3f) {
      if (!_isAni) {
        Play("PlayerInfo");
        _isAni = true;
      }
    } else if (_isAni) {
      _isAni = false;
      Play("PlayerInfo_idle");
    }
  }
  if (hpBar) hpBar->SetFillAmount(v);
  const float fill = hpBar ? hpBar->fillAmount() : v;
  // Rounded up, so a sliver such as 0.004 reads 1 % and only an empty bar reads 0 %.
  if (hpValue)
    hpValue->SetText(platform::TextFormat::ToText(static_cast<int32_t>(std::ceil(fill * 100.0f))) + " %");
}

void InterfaceInfoData::RefreshBar(double value) {
  // Starts from the fill now on screen, so a hit during a running tween carries on without a jump.
  const float from = hpBar ? hpBar->fillAmount() : 0.0f;
  if (hpBar) platform::Tweens::KillTarget(hpBar->object());
  const platform::Ref<InterfaceInfoData> self(this);
  auto tween = platform::Tweens::Value(from, static_cast<float>(value), 0.3f, [self](float v) {
    if (self) self->Step(v);
  });
  if (hpBar) tween.BindTo(hpBar->object());
  else tween.BindTo(object());
  RefreshHpValue();
}

void InterfaceInfoData::RefreshHpValue() {
  if (!hpTotalValue) return;
  platform::Tweens::KillTarget(hpTotalValue->object());
  const BattleManager* battle = BattleManager::instance.get();
  HumanController* p = battle ? battle->player.get() : nullptr;
  if (!p) return;
  const platform::Ref<InterfaceInfoData> self(this);
  const platform::Ref<HumanController> player(p);
  // Counts from the last number shown, which _currentValue keeps between calls.
  platform::Tweens::Value(_currentValue, static_cast<float>(p->currentHp()), 0.3f,
                          [self, player](float v) {
                            if (!self || !player || !self->hpTotalValue) return;
                            self->_currentValue = std::floor(v);
                            // Anything below 1, or a dead player, is shown as 0 whatever the tween
                            // has reached.
                            if (self->_currentValue < 1 || player->status == HumanController::Status::Dead)
                              self->_currentValue = 0;
                            self->hpTotalValue->SetText(platform::TextFormat::ToText(self->_currentValue) + " / " +
                                                        platform::TextFormat::ToText(player->maxHp()));
                          })
      .BindTo(hpTotalValue->object());
}

void InterfaceInfoData::StopAnimation() {
  _isAni = false;
  // Idle is played before the animator is switched off, so the display does not freeze in the
  // middle of the low-health clip.
  Play("PlayerInfo_idle");
  if (animator) animator->SetEnabled(false);
}

}  // namespace game
