#include "city/screens/OfflineRewardHandler.h"

#include "platform/base/Math.h"
#include "profile/GameData.h"
#include "rules/Formula.h"

namespace game {

void OfflineRewardHandler::Compute(int32_t sec) {
  int32_t minutes = sec / 60;
  _exp = GameData::currentFloor() * (minutes / 4);
  int64_t base = Formula::getKilledHumanTargetCoin() * minutes;
  _coins = base + platform::Math::FloorToInt(static_cast<float>(base) * GameData::localOfflineCoinBonus());
}

void OfflineRewardHandler::GetRewardDirectly(int32_t sec) {
  if (sec > kMaxSeconds) sec = kMaxSeconds;
  if (sec < kMinSeconds) return;
  Compute(sec);
  // The fly-ins belong to the effects; until they exist the reward lands at
  // once, the HUD counter following the coins.
  GameData::AddCoin(_coins);
  GameData::displayCoin += _coins;
  GameData::AddExp(_exp);
}

}  // namespace game
