/*
 * Keeps a fighter's bar over its head and ties its visibility to the state of the battle. A change
 * of hit points shows the group and eases the fill to the new ratio, while the frame update moves
 * the group along with the fighter. In normal mode that update also hides the bar once no fight is
 * running.
 */
#include "city/world/HumanHpBar.h"

#include "city/world/BattleManager.h"
#include "platform/tweens/Tweens.h"

namespace game {
namespace {

bool Fighting() {
  const BattleManager* b = BattleManager::instance.get();
  return b && BattleManager::IsFighting(b->status);
}

GameModeStatus Mode() {
  const BattleManager* b = BattleManager::instance.get();
  return b ? b->gameMode : GameModeStatus::Normal_SinglePlayer;
}

}  // namespace

void HumanHpBar::Follow() {
  if (!hpBarGroup || !human) return;
  auto& t = hpBarGroup->transform();
  t.SetPosition(human->getHeadNodePosition() + platform::Vec3{0, 0.3f, 0});
  platform::Vec3 local = t.localPosition();
  // One local axis is pinned after the world placement: y at 150 for enemies, z at 0 for the
  // others.
  if (isEnemy) local.y = 150;
  else local.z = 0;
  t.SetLocalPosition(local);
}

void HumanHpBar::OnUpdate() {
  if (!hpBarGroup || !hpBarGroup->activeInHierarchy()) return;
  Follow();
  if (Mode() == GameModeStatus::Normal_SinglePlayer && !Fighting()) DisableHpBar();
}

void HumanHpBar::RefreshHpBar(double ratio) {
  if (!Fighting() && Mode() != GameModeStatus::CaptureMap_PvpEmemy) return;
  Follow();
  if (hpBarGroup) hpBarGroup->SetActive(true);
  if (!hpBar) return;
  // Ends a fill still easing from the previous change, so that two tweens don't drive the same
  // image.
  platform::Tweens::KillTarget(hpBar->object());
  const platform::Ref<HumanHpBar> self(this);
  platform::Tweens::Fill(*hpBar, static_cast<float>(ratio), 0.3f)
      .OnComplete([self] {
        if (self && !Fighting()) self->DisableHpBar();
      })
      .BindTo(hpBar->object());
}

void HumanHpBar::DisableHpBar(bool force) {
  if (!force) {
    const GameModeStatus mode = Mode();
    if (mode == GameModeStatus::CaptureMap_PvpSelf) return;
    // In this mode the bar stays only while its own object is active in the scene.
    if (mode == GameModeStatus::CaptureMap_PvpEmemy && object().activeInHierarchy()) return;
  }
  if (!hpBarGroup) return;
  platform::Tweens::KillTarget(*hpBarGroup);
  hpBarGroup->SetActive(false);
}

}  // namespace game
