#include "shooter/town/BigMapCenter.h"

#include <string>

#include "data/UserSetting.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "platform/device/Clock.h"
#include "profile/UserCity.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "rules/StaticHelper.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"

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

// ---- the town start ------------------------------------------------------------------------

void BigMapCenter::InitPlayer() {
  if (auto* player = PlayerController::GetInstance().get()) {
    player->Setup();
    player->SetWalkMode(true);
    player->ResetCharacter();
    player->SwitchNavMesh(true);
    player->SwitchArrow(false);
  }
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->SetProgress("");
}

namespace {

void BuildTown(BigMapCenter& center, int32_t city) {
  center.CurrentCityId = city;
  if (auto* run = FPSGameCanter::GetInstance().get()) run->CreateCity(city);
}

}  // namespace

void BigMapCenter::BornInTown() {
  int32_t city = StaticHelper::GetUserSetting(UserKey::LastStayCity)->getIntValue();
  if (city < 1 || city > 10) {
    platform::Log::Errorf("BigMapCenter: no town {} to stay in; town 1", city);
    city = 1;
  }
  BuildTown(*this, city);
}

void BigMapCenter::TutorTown() { BuildTown(*this, 1); }

void BigMapCenter::BuildShipYard() {
  if (shipYard.get()) return;
  auto pf = platform::Assets::Load<platform::SceneObject>(kShipYardTemplate);
  if (!pf.get()) return;  // logged by Assets
  auto& copy = platform::Clone(*pf.get());
  copy.SetActive(true);
  shipYard = copy;
}

void BigMapCenter::DestroyShipYard() {
  if (auto* yard = shipYard.get()) platform::Destroy(*yard);
  shipYard = nullptr;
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
