/*
 * Makes the dropped coins and runs each from creation to removal. MakeACoin clones the template
 * and lists the copy, and Setup then starts its life. From there a coin ends by age in OnUpdate or
 * by PickUp, which is reached by touch or at the end of the flight. Both ways take the coin off
 * CoinCenter's list before destroying it.
 */
#include "shooter/run/TheCoinScript.h"

#include "fx/SoundHandler.h"
#include "platform/base/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/tweens/Tweens.h"
#include "rules/StaticHelper.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CoinCenter.h"
#include "shooter/run/PlayerController.h"

namespace game {

TheCoinScript* CoinCenter::MakeACoin() {
  platform::SceneObject* pf = Coin_pf.get();
  if (!pf) {
    // A scene without its coin template drops no coins: said once, not per coin.
    if (!missingTemplateLogged_) platform::Log::Error("CoinCenter: no coin template (Coin_pf); dropped coins are lost");
    missingTemplateLogged_ = true;
    return nullptr;
  }
  platform::SceneObject& copy = platform::Clone(*pf, &object().transform());
  TheCoinScript* coin = copy.Get<TheCoinScript>();
  if (coin) coin_list.emplace_back(*coin);
  return coin;
}

void CoinCenter::RemoveCoin(const TheCoinScript& coin) {
  std::erase_if(coin_list, [&](const platform::Ref<TheCoinScript>& r) { return r.get() == &coin; });
}

void CoinCenter::ClearCoin() {
  for (auto& c : coin_list)
    if (auto* p = c.get()) platform::Destroy(p->object());
  coin_list.clear();
}

// The first coin created while instance is empty takes that role and hides itself; later coins
// skip this.
void TheCoinScript::OnCreate() {
  if (!instance.get()) {
    instance = *this;
    object().SetActive(false);
  }
}

void TheCoinScript::OnUpdate() {
  if (!isAlive) return;
  life_timer -= platform::Time::delta;
  if (life_timer <= 0) {
    isAlive = false;
    if (auto* center = CoinCenter::GetInstance().get()) center->RemoveCoin(*this);
    platform::Destroy(object());
  }
}

void TheCoinScript::OnOverlapBegin(platform::Collider& other) {
  // A flying coin ignores touch, so passing through the player cannot pay it out before the flight
  // ends.
  if (!isAlive || isFlyToPlayer) return;
  if (other.object().name().find("Player") != std::string::npos) PickUp();
}

// The flight starts after 1 second and lasts 0.4, well inside the 10 second life, so the timer
// does not cut it short.
void TheCoinScript::Setup(float _value, bool flyToPlayer) {
  if (auto* glitter = coin_part.get()) glitter->Play();
  value = _value;
  isAlive = true;
  isFlyToPlayer = flyToPlayer;
  life_timer = COIN_LIFE_TIME;
  // A delayed call of this component: it ends with the coin.
  if (flyToPlayer) Schedule("FlyToPlayer", 1.0f, [this] { FlyToPlayer(); });
}

void TheCoinScript::FlyToPlayer() {
  PlayerController* player = PlayerController::GetInstance().get();
  if (!player) {
    PickUp();
    return;
  }
  // The tween may outlive the coin, so its callback goes through a Ref and does nothing once the
  // coin is gone.
  platform::Ref<TheCoinScript> self(*this);
  platform::Tweens::Move(object().transform(), player->object().transform().position(), 0.4f)
      .SetEase(platform::Ease::InCubic)
      .OnComplete([self] {
        if (auto* c = self.get()) c->PickUp();
      });
}

void TheCoinScript::PickUp() {
  // Cleared first, so that OnUpdate and OnOverlapBegin ignore the coin from here on.
  isAlive = false;
  SoundHandler::Play("GetCoin");
  if (auto* center = CoinCenter::GetInstance().get()) center->RemoveCoin(*this);
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->ShootCoin();
  StaticHelper::AddCoinValue_NoSave(value);
  platform::Destroy(object());
}

void TheCoinScript::repos() {
  if (auto* p = parent.get()) object().transform().SetParent(&p->transform());
}

}  // namespace game
