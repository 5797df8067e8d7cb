// The city player's choices on screens it passes anyway: the new account's
// look, the paid respawns of a boss fight nearly won.
#include <memory>

#include "CityPlayer.h"
#include "bot/BotView.h"
#include "city/screens/DeadAnimationHandler.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/world/BattleManager.h"
#include "city/screens/ShopViewHandler.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "profile/GameData.h"

namespace content {

using platform::SceneObject;
using Status = game::BattleManager::Status;

namespace {

// The look a new account takes: the second skin, the last mask (one step
// back from the first).
constexpr int32_t kSkin = 1, kMask = 3;
// Game seconds the look's steps may take before the name's confirm is used.
constexpr float kLookPatience = 20;
// A boss that kept at most this share of its hit points is worth a respawn
// on the spot (a potion, a video or diamonds) rather than a fresh call.
constexpr double kRespawnBossHpLeft = 0.3;
// Game seconds a respawn video is given to end.
constexpr float kVideoPatience = 6;

template <typename T>
SceneObject* ObjectOf(const platform::Ref<T>& c) {
  T* p = c.get();
  return p ? &p->object() : nullptr;
}

SceneObject* DefeatButton(platform::Ref<platform::Button> game::DeadAnimationHandler::*button) {
  game::DeadAnimationHandler* d = game::DeadAnimationHandler::instance.get();
  return d && BotView::Shown(d->respwaningGroup.get()) ? ObjectOf(d->*button) : nullptr;
}

SceneObject* SetupButton(std::string_view name) {
  game::SetupNewAccountHandler* s = game::SetupNewAccountHandler::instance.get();
  return s ? BotView::ButtonNamed(s->group.get(), name) : nullptr;
}

// Diamonds the potions before a boss call take (the shop's two potions).
int32_t PotionDiamonds() {
  return game::ShopViewHandler::getPurchaseItemDiamondValue(CityPlayer::kPotionShopItems[0]) +
         game::ShopViewHandler::getPurchaseItemDiamondValue(CityPlayer::kPotionShopItems[1]);
}

}  // namespace

void CityPlayer::AddScreenActions() {
  setup_.On("next", [] { return SetupButton("nextButton"); })
      .On("next choice", [] { return SetupButton("nextChoice"); })
      .On("previous choice", [] { return SetupButton("preChoice"); });
  defeat_.On("potion", [] { return DefeatButton(&game::DeadAnimationHandler::freeButton); })
      .On("video", [] { return DefeatButton(&game::DeadAnimationHandler::videoButton); })
      .On("diamonds", [] { return DefeatButton(&game::DeadAnimationHandler::diamondButton); });
}

void CityPlayer::AddScreenGoals() {}

void CityPlayer::ChooseLook() {
  game::SetupNewAccountHandler* setup = game::SetupNewAccountHandler::instance.get();
  if (!setup) return;
  // The last step's next asks to confirm the choices.
  if (confirm_.IsOpen()) {
    confirm_.Press(hands_, "confirm");
    return;
  }
  const float now = BotView::Now();
  if (lookSince_ < 0) lookSince_ = now;
  if (now - lookSince_ >= kLookPatience) {
    setup_.Press(hands_, "confirm");
    return;
  }
  // The steps' buttons take taps once their transition is over.
  if (setup->currentStep == 1 && setup->skinIndex != kSkin) {
    setup_.Press(hands_, "next choice");
    return;
  }
  if (setup->currentStep == 2 && setup->maskIndex != kMask) {
    setup_.Press(hands_, "previous choice");
    return;
  }
  setup_.Press(hands_, "next");
}

bool CityPlayer::PaidRespawn(float now) {
  game::BattleManager* battle = game::BattleManager::instance.get();
  if (!battle || battle->gameMode != game::GameModeStatus::Normal_SinglePlayer ||
      battle->status != Status::StopBossBattle)
    return false;
  // A video tapped: its reward resumes the fight; one that never ends
  // leaves the close.
  if (videoRespawnAt_ >= 0) return now - videoRespawnAt_ < kVideoPatience;
  // Once a boss call: a boss that wins again is called afresh.
  if (paidForCall_ == bossCalledAt_) return false;
  if (battle->enemyMaxHp() <= 0 || battle->enemyHp() / battle->enemyMaxHp() > kRespawnBossHpLeft) return false;
  if (defeat_.Press(hands_, "potion")) {
    respawnTapped_ = defeatTapped_ = true;
    return true;
  }
  if (defeat_.Press(hands_, "video")) {
    videoRespawnAt_ = now;
    respawnTapped_ = defeatTapped_ = true;
    return true;
  }
  // Diamonds as the offer prices them, with the potions' left over.
  game::DeadAnimationHandler* d = game::DeadAnimationHandler::instance.get();
  const int64_t price = d ? BotView::Number(d->diamondCostText.get(), -1) : -1;
  if (price >= 0 && game::GameData::HasEnoughDiamond(static_cast<int32_t>(price) + PotionDiamonds()) &&
      defeat_.Press(hands_, "diamonds")) {
    respawnTapped_ = defeatTapped_ = true;
    return true;
  }
  // A tap still landing, or the offer's buttons growing in: wait for them.
  return respawnTapped_ && (defeat_.Offers("potion") || defeat_.Offers("diamonds"));
}

void CityPlayer::DefeatClosed() {
  // A paid respawn shows as the boss fight going on.
  game::BattleManager* battle = game::BattleManager::instance.get();
  if (respawnTapped_ && battle &&
      (battle->status == Status::NonBossBattle || battle->status == Status::StartBossBattle)) {
    ++paidRespawns_;
    paidForCall_ = bossCalledAt_;
  }
  respawnTapped_ = false;
  videoRespawnAt_ = -1;
}

}  // namespace content
