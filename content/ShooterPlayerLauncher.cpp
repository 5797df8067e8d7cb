// The stage player's heavy shots: the rocket launcher's rockets worn in an
// item slot and fired on foot at a boss or an enemy vehicle through their
// item button; and, seated as the car's gunner, the road boss's missiles
// shot down.
#include "ShooterPlayer.h"

#include "platform/core/SceneObject.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/actors/BossBullet.h"
#include "shooter/actors/BossHighwayController.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/TheHighwayScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/PlayerController.h"

namespace content {

namespace {

// The launcher's rockets are the bomb shop's fourth kind: their item button
// takes the launcher out, and once it shows fires a rocket.
constexpr int32_t kRockets = 3;

bool IsRockets(const game::UserWeapon& w) {
  return w.getType() == game::UserKey::ItemType::Bomb && w.getIndex() == kRockets;
}

}  // namespace

bool ShooterPlayer::RocketsToWear(int32_t& id, int32_t& slot) {
  auto profile = game::StaticHelper::GetUserProfile();
  // Once the level opens them, in stock or not: the bomb shop keeps what is
  // worn in stock.
  id = 0;
  for (const auto& [key, w] : *profile->getUserWeaponMap())
    if (w && IsRockets(*w) && w->getLevel() >= 1 && profile->getUserLevel() >= game::VelkFormula::GetWeaponUnlockLv(*w))
      id = key;
  if (id == 0) return false;
  // An empty slot, else one whose item is used up, else the shield kit's
  // (on foot it mends nothing); a kit or a bomb in stock keeps its slot.
  slot = SlotFor([](const std::shared_ptr<game::UserWeapon>& w) -> int32_t {
    if (w && IsRockets(*w)) return -1;
    return !w ? 3 : w->getAmount() < 1 ? 2 : w->getType() == game::UserKey::ItemType::Medicine && !Heals(*w) ? 1 : 0;
  });
  if (slot <= 0) id = slot = 0;
  return slot != 0;
}

void ShooterPlayer::FireLauncher(const game::PlayerController& p, const platform::SceneObject& target, float distance) {
  auto* hud = game::BattleUIManager::GetInstance().get();
  if (!hud || p.playerMode != game::PlayerController::Mode::Walking) return;
  // Only with the sight on the target: the rocket flies where it looks.
  if (p.aimTarget.get() != &target && !(p.aimTarget.get() && p.aimTarget->transform().IsChildOf(target.transform())))
    return;
  // Never so close that the blast would take the thrower too.
  if (distance < kBombNear) return;
  bool big = IsBoss(target);
  if (auto* center = game::EnemyCenter::GetInstance().get())
    for (auto& o : center->GetAliveCarList()) big = big || o.get() == &target;
  if (!big) return;
  size_t slot = p.supItem.size();
  for (size_t s = 0; s < p.supItem.size() && s < hud->SupItem_UI.size(); ++s)
    if (const auto& item = p.supItem[s]; item && IsRockets(*item) && item->getAmount() > 0) slot = s;
  if (slot == p.supItem.size()) return;
  launcherWantedAt_ = Now();
  // The launcher is taken out, then fired once it shows, with no switch or
  // reload running (a reload follows each rocket).
  if (p.IsSwitchingWeapon || p.reloading != 0 || Now() - launcherAt_ < kLauncherGap) return;
  const bool shown = p.IsRPGShown();
  if (hands_.Tap(hud->SupItem_UI[slot].get())) {
    launcherAt_ = Now();
    if (shown) ++rocketsLaunched_;
  }
}

void ShooterPlayer::PutLauncherAway(const game::PlayerController& p) {
  if (!p.IsRPGShown() || Now() - launcherWantedAt_ < kLauncherGap || Now() - launcherAt_ < kLauncherGap) return;
  if (p.IsSwitchingWeapon || p.reloading != 0) return;
  auto* hud = game::BattleUIManager::GetInstance().get();
  if (hud && hud->SwitchGunBtn && hands_.Tap(&hud->SwitchGunBtn->object())) {
    launcherAt_ = Now();
    ++gunSwitches_;
  }
}

platform::SceneObject* ShooterPlayer::MissileToShoot(const game::PlayerController& p, float& distance) {
  if (p.playerMode != game::PlayerController::Mode::Car_Fighter) return nullptr;
  auto* road = game::TheHighwayScript::GetInstance().get();
  auto* boss = road ? road->GetRoadBoss() : nullptr;
  if (!boss) return nullptr;
  const platform::SceneObject* eye = p.TheCam.get() ? p.TheCam.get() : &p.object();
  const platform::Vec3 from = eye->transform().position();
  platform::SceneObject* missile = nullptr;
  for (auto& ref : boss->bulletList) {
    game::BossBullet* b = ref.get();
    if (!b || !b->isAlive || !b->canBeDestroyed || !b->object().activeInHierarchy() || !InSight(p, b->object())) continue;
    const float d = (AimPoint(b->object()) - from).magnitude();
    if (!missile || d < distance) {
      missile = &b->object();
      distance = d;
    }
  }
  return missile;
}

}  // namespace content
