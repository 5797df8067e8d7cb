#include "city/screens/OfflineRewardHandler.h"

#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/ScreenFlyIns.h"
#include "city/screens/TreasureBoxRewardHandler.h"
#include "city/world/GameController.h"
#include "data/SceneWiring.h"
#include "platform/base/Math.h"
#include "platform/base/Random.h"
#include "profile/GameData.h"
#include "rules/Formula.h"

namespace game {
namespace {

// The login goes on to the daily reward screen. A scene without one is a
// wiring fault: it is logged and the game starts, so the city still runs.
void OpenDailyReward() {
  if (DailyRewardViewHandler* daily = DailyRewardViewHandler::Required())
    daily->OpenButton();
  else if (GameController* city = GameController::Required())
    city->GameStart();
}

}  // namespace

void OfflineRewardHandler::Compute(int32_t minutes) {
  _exp = GameData::currentFloor() * (minutes / 4);
  int64_t base = Formula::getKilledHumanTargetCoin() * minutes;
  _coins = base + platform::Math::FloorToInt(static_cast<float>(base) * GameData::localOfflineCoinBonus());
}

void OfflineRewardHandler::Grant() const {
  ScreenFlyIns::ShopCoin(true, {}, _coins);
  ScreenFlyIns::Exp({}, _exp, 8);
}

void OfflineRewardHandler::StartButton(int32_t sec) {
  if (GameController::instance) GameController::instance->offlineTime = 0;
  sec = Capped(sec);
  if (sec < kMinSeconds) {
    OpenDailyReward();
    return;
  }
  const int32_t minutes = sec / 60;
  Compute(minutes);
  // 0 .. 3 x level - 1 more guards; Random.IntRange excludes its top.
  const int32_t level = GameData::level();
  const int32_t killed = minutes + (level > 0 ? platform::Random::IntRange(0, 3 * level) : 0);
  if (TreasureBoxRewardHandler* popup =
          SceneWiring::Need(TreasureBoxRewardHandler::instance, "TreasureBoxRewardHandler")) {
    popup->OfflineReward(_coins, _exp, killed);
    return;
  }
  // Without the popup (logged) the reward still lands and the day goes on.
  Grant();
  OpenDailyReward();
}

void OfflineRewardHandler::GetRewardDirectly(int32_t sec) {
  sec = Capped(sec);
  if (sec < kMinSeconds) return;
  for (auto* count : {killedGuardCount.get(), shopRobbetyCount.get(), expCount.get()})
    if (count) count->SetText("0");
  for (auto* bar : {killedGuardBar.get(), shopRobbetyBar.get(), expBar.get()})
    if (bar) bar->SetFillAmount(0);
  Compute(sec / 60);
  Grant();
}

void OfflineRewardHandler::CloseButton() {
  if (!_hasDone) return;
  if (group) group->SetActive(false);
  Grant();
  OpenDailyReward();
}

}  // namespace game
