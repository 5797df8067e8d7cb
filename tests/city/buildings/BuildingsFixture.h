#pragma once
// A new city player over fresh tables with the stand-in tower screen built,
// every text id reading "t" and its number, and the scene's real popup layer
// and effect manager beside it; tests read what they show.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "city/buildings/BuildingsContent.h"
#include "city/CityWorldScene.h"
#include "city/fx/CityFxContent.h"
#include "city/screens/PopupMessageBoxData.h"
#include "city/screens/PopupMessageHandler.h"
#include "fx/BaseBoxData.h"
#include "fx/VisualEffectManager.h"
#include "platform/tweens/Tweens.h"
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
    platform::SceneObject& layer = platform::SceneObject::Create("popups");
    content::BuildPopupMessages(layer);
    popup = PopupMessageHandler::instance.get();
    fx = &content::BuildVisualEffectManager(platform::SceneObject::Create("effects"));
  }
  void TearDown() override { SaveDataManager::WaitForWriters(); }

  // The toast the popup shows once it has grown in ("" when none opened
  // since the last look); the look takes it down.
  std::string Toast() {
    Step(0.25f);
    if (!popup || !popup->miniGroup->activeSelf()) return "";
    std::string text = popup->messageText->text();
    platform::Tweens::KillTarget(popup->frame->object());
    platform::Tweens::KillTarget(popup->canvasGroup->object());
    popup->messageText->SetText("");
    popup->miniGroup->SetActive(false);
    return text;
  }
  bool ConfirmShown() const { return popup && popup->IsActionMessageOpen(); }
  std::string ConfirmText() const { return popup->actionMessage->contant->text(); }
  // The price lines the confirm box shows, in order.
  std::vector<std::string> ConfirmPrices() const {
    const PopupMessageBoxData& box = *popup->actionMessage;
    if (box.singleValueImage->object().activeSelf()) return {box.singleValueText->text()};
    std::vector<std::string> prices;
    for (size_t i = 0; i < box.valueImage.size(); ++i)
      if (box.valueImage[i]->object().activeSelf()) prices.push_back(box.valueText[i]->text());
    return prices;
  }
  // The confirm box's yes (its button's handler); false when it is not open.
  bool Confirm() {
    if (!ConfirmShown()) return false;
    popup->ActionMessageCallBack(true);
    return true;
  }
  // The floating texts the effect manager shows under an object, in order.
  static std::vector<std::string> FloatingTexts(platform::SceneObject& layer) {
    std::vector<std::string> texts;
    for (platform::Transform* child : layer.transform().children())
      if (BaseBoxData* cell = child->object().Get<BaseBoxData>(); cell && cell->object().activeSelf() && cell->baseText)
        texts.push_back(cell->baseText->text());
    return texts;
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
  PopupMessageHandler* popup = nullptr;
  VisualEffectManager* fx = nullptr;
};

}  // namespace game::testing
