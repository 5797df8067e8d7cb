#include "rules/Formula.h"

#include <cmath>

#include "platform/Math.h"
#include "profile/GameData.h"

namespace game {
namespace {

int32_t Round(float value) { return platform::Math::RoundHalfEvenToInt(static_cast<double>(value)); }
int32_t Floor(float value) { return platform::Math::FloorToInt(value); }
float Pow(float a, float b) { return std::pow(a, b); }

// a + floor(a x bonus), the product in float.
int64_t WithCoinBonus(int64_t base) {
  return base + Floor(static_cast<float>(base) * GameData::localCoinBonus());
}

}  // namespace

int32_t Formula::getCharacterNextLevelExp() {
  return Round(Pow(static_cast<float>(GameData::level()), 2.55f) + 5.0f);
}

int64_t Formula::getFinishedShopTargetCoin() {
  return WithCoinBonus(static_cast<int64_t>(GameData::currentFloor()) + 7);
}

int64_t Formula::getKilledHumanTargetCoin() { return WithCoinBonus(GameData::currentFloor()); }

int32_t Formula::getVideoOfferCoin() {
  auto shop = static_cast<int32_t>(getFinishedShopTargetCoin());
  auto human = static_cast<int32_t>(getKilledHumanTargetCoin());
  return (shop + human) * 50;
}

int64_t Formula::getUpEquipmentLevelCoinCount(int32_t level) {
  return Floor(Pow(static_cast<float>(level + 1), 1.8f));
}

int32_t Formula::getEquipmentMaxLevel(int32_t quality) { return 50 * quality + 50; }

int64_t Formula::getUpBuddyLevelCoinCount(int32_t level) {
  return Floor(Pow(static_cast<float>(level + 1), 2.5f));
}

int32_t Formula::getCaptureBossDP(int32_t level) { return Round(Pow(static_cast<float>(3 * level), 1.3f)); }

}  // namespace game
