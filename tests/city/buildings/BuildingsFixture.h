#pragma once
// A new city player over fresh tables with the stand-in tower screen built,
// every text id reading "t" and its number, and the popups, fly-ins and
// battle calls recorded.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "city/buildings/BuildingsContent.h"
#include "city/buildings/CityScreenCalls.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/HumanController.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "profile/FPSData.h"
#include "profile/GameData.h"
#include "profile/SaveDataManager.h"
#include "profile/UserUnlockItem.h"
#include "rules/StaticHelper.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game::testing {

class Buildings : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    platform::Settings::Reset();
    platform::App::SetPersistentDataPath(folder.path());
    clock = platform::Clock::UseManual();
    platform::Random::Seed(1234);
    platform::Log::Clear();
    StaticHelper::staticDataDictionary.clear();
    GameDatabase::Init();
    VelkDatabase::Init();
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    GameData::LoadSave();
    for (int32_t id = 1000; id < 100000; ++id) GameLanguageManager::languageMap[id] = "t" + std::to_string(id);
    ResetCityScreenCalls();
    PopupCalls::miniMessage = [this](const std::string& t) { toasts.push_back(t); };
    PopupCalls::notEnough = [this](int32_t id) { notEnough.push_back(id); };
    PopupCalls::actionMessage = [this](const std::string& content, int32_t, int32_t, std::function<void()> action,
                                       std::vector<ActionPrice> prices) {
      confirmText = content;
      confirm = std::move(action);
      confirmPrices = std::move(prices);
    };
  }
  void TearDown() override {
    ResetCityScreenCalls();
    SaveDataManager::WaitForWriters();
  }

  TowerViewHandler& View() {
    if (!tower) tower = &content::BuildTowerScreen(platform::SceneObject::Create("scene"));
    return *tower;
  }
  static void Money(int64_t coin, int32_t sp = 0, int32_t diamond = 0) {
    GameData::AddCoin(coin - GameData::coin());
    GameData::displayCoin = coin;
    GameData::AddSpecialPoint(sp - GameData::specialPoint());
    GameData::displaySpecialPoint = sp;
    GameData::AddDiamond(diamond - GameData::diamond());
    GameData::displayDiamond = diamond;
  }
  static std::shared_ptr<UserUnlockItem> Floor(int32_t id) { return GameData::localTowerMap->at(id); }
  // Buys floors 0 .. n-1 without the animation.
  static void BuyFloors(int32_t n) {
    for (int32_t i = 0; i < n; ++i) Floor(i)->setHasUnlocked(true);
  }
  static void Step(float seconds) {
    for (int32_t i = 0, n = static_cast<int32_t>(seconds * 60.0f + 0.5f); i < n; ++i)
      platform::Engine::Step(1.0f / 60.0f);
  }
  // A battle director with the player, whose bonuses the formulas read.
  static void Battle() {
    if (!BattleManager::instance) {
      auto& battle = platform::SceneObject::Create("battle").Add<BattleManager>();
      battle.players = {platform::Ref<HumanController>(platform::SceneObject::Create("player").Add<HumanController>())};
    }
  }

  platform::TempFolder folder{"buildings"};
  std::shared_ptr<platform::ManualClock> clock;
  TowerViewHandler* tower = nullptr;
  std::vector<std::string> toasts;
  std::vector<int32_t> notEnough;
  std::string confirmText;
  std::function<void()> confirm;
  std::vector<ActionPrice> confirmPrices;
};

}  // namespace game::testing
