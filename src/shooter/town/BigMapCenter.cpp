#include "shooter/town/BigMapCenter.h"

#include <string>

#include "data/UserSetting.h"
#include "platform/device/Clock.h"
#include "profile/UserKey.h"
#include "profile/UserShop.h"
#include "rules/StaticHelper.h"
#include "profile/UserCity.h"
#include "profile/UserProfile.h"
#include "fx/texts/GameText.h"

namespace game {

void BigMapCenter::CheckCityUnlockLv() {
  const UserProfile& up = *StaticHelper::GetUserProfile();
  for (size_t edge = 0; edge < edgeCityIds.size(); ++edge) {
    int32_t cityId = edgeCityIds[edge];
    if (cityId <= 0) {
      if (auto* label = edgeLabels[edge].get()) label->SetText("");
      continue;
    }
    int32_t need = At(*up.getUserCityMap(), cityId, "userCityMap")->getUnlockLevel();
    bool locked = up.getUserLevel() < need;
    if (auto* label = edgeLabels[edge].get()) {
      label->SetText(locked ? "Lv." + std::to_string(need) + "\n" + GameText::LangMap(kLockedTextId)
                            : GameText::GetCityName(cityId));
    }
    if (auto* block = edgeBlocks[edge].get()) block->SetActive(locked);
  }
}

// ---- building income ------------------------------------------------------------------------

namespace {

constexpr const char* kMoneyCall = "moneyPeriod";
constexpr int32_t kTowns = 10, kBuildings = 5;

UserSetting& IncomeClock() { return *StaticHelper::GetUserSetting(UserKey::LastRecoverFuelTime_Id); }

}  // namespace

void BigMapCenter::calPeriodMoney(platform::DateTime _lastTime) {
  const platform::DateTime now = platform::Clock::Now();
  const double span = (now - _lastTime).TotalSeconds();
  const UserProfile& up = *StaticHelper::GetUserProfile();
  for (int32_t town = 1; town <= kTowns; ++town) {
    auto it = up.getUserCityMap()->find(town);
    if (it == up.getUserCityMap()->end() || !it->second) continue;
    const auto& buildings = *it->second->getBuildingMap();
    for (int32_t slot = 0; slot < kBuildings; ++slot) {
      auto b = buildings.find(slot);
      if (b == buildings.end() || !b->second) continue;
      UserShop& shop = *b->second;
      if (shop.getLevel() < 1) continue;
      double stored = shop.getStoredCoin() + shop.getFinishTime() * span / 3600.0;
      if (stored > 3 * shop.getFinishTime()) stored = 3 * shop.getFinishTime();
      shop.setStoredCoin(stored);
    }
  }
  StaticHelper::AddUserSettingDouble(UserKey::Time_HourGone, span);
  IncomeClock().setDoubleValue(now.ToOADate());
}

void BigMapCenter::moneyPeriod() { calPeriodMoney(platform::DateTime::FromOADate(IncomeClock().getDoubleValue())); }

void BigMapCenter::veryBeginingCalMoney() {
  if (IncomeClock().getDoubleValue() <= 0) IncomeClock().setDoubleValue(platform::Clock::Now().ToOADate());
  moneyPeriod();
}

void BigMapCenter::startMakeMoney() {
  veryBeginingCalMoney();
  if (IsScheduled(kMoneyCall)) Unschedule(kMoneyCall);
  Schedule(kMoneyCall, _income_period, [this] { moneyPeriod(); });
}

}  // namespace game
