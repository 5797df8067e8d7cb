#pragma once
// A fresh profile loaded into the live state, the engine reset, texts for the
// ids the screens show.
#include <gtest/gtest.h>

#include <string>

#include "city/fx/CityFxContent.h"
#include "city/pvp/SettingViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/world/SmoothCamera.h"
#include "fx/BaseBoxData.h"
#include "fx/TextEffectBoxData.h"
#include "fx/VisualEffectManager.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/render/Camera.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "profile/FPSData.h"
#include "profile/GameData.h"
#include "profile/SaveDataManager.h"
#include "rules/StaticHelper.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game::testing {

class ScreensFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    platform::Settings::Reset();
    platform::App::SetPersistentDataPath(folder.path());
    platform::Clock::UseManual();
    StaticHelper::staticDataDictionary.clear();
    GameDatabase::Init();
    VelkDatabase::Init();
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    GameData::LoadSave();
    for (int32_t id : {1001, 1002, 1003, 1043, 1044, 1045, 1099, 2051, 2057, 2058, 2059, 2060, 2061, 2062, 5001, 5002, 5003,
                       5036, 5039, 7001, 7002, 7003, 7004, 7005, 100001, 100002, 100003, 100004})
      GameLanguageManager::languageMap[id] = "t" + std::to_string(id);
    for (const auto& [id, row] : GameDatabase::talentMap) Name(row->getName());
    for (const auto& [id, row] : GameDatabase::buddyMap) Name(row->getName());
    for (const auto& [id, row] : GameDatabase::carMap) Name(row->getName());
  }
  static void Name(int32_t id) { GameLanguageManager::languageMap[id] = "name" + std::to_string(id); }
  void TearDown() override {
    SaveDataManager::WaitForWriters();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::Engine::Step(1.0f / 60.0f);
  }
  static void Floor(int32_t f) { GameData::AddCurrentFloor(f - GameData::currentFloor()); }
  // The parts a top screen reaches beside it, as the city scene holds them:
  // the HUD with its empty-screen catcher, the city camera whose viewport
  // edge the screens raise, and the settings screen (the simplest other top
  // screen; its group starts hidden).
  InterfaceManager& Hud() {
    if (!hud) {
      auto& o = platform::SceneObject::Create("hud");
      hud = &o.Add<InterfaceManager>();
      hud->emptyScreenButton = platform::SceneObject::Create("emptyScreenButton", &o);
      hud->emptyScreenButton->SetActive(false);
      auto& camera = platform::SceneObject::Create("Main Camera");
      camera.Add<platform::Camera>();
      camera.Add<SmoothCamera>();
      auto& settings = platform::SceneObject::Create("settings").Add<SettingViewHandler>();
      settings.group = platform::SceneObject::Create("settingsGroup", &settings.object());
      settings.group->SetActive(false);
    }
    return *hud;
  }
  // The city camera's viewport edge (0 with no screen open).
  static float CameraEdge() { return SmoothCamera::mainCamera->rect().y; }
  static platform::SceneObject& SettingsGroup() { return *SettingViewHandler::instance->group; }
  // The effect manager that draws the reward fly-ins.
  VisualEffectManager& Effects() {
    if (!VisualEffectManager::instance) {
      content::RegisterCityFxContent();  // the fly-ins' pictures
      content::BuildVisualEffectManager(platform::SceneObject::Create("effects"));
    }
    return *VisualEffectManager::instance;
  }
  // The experience pieces flying to the HUD, as the effect manager shows them.
  static int32_t ExpPiecesShown() { return PiecesShown("EXP_green"); }
  // The fly-in pieces showing the given sprite.
  static int32_t PiecesShown(const std::string& sprite) {
    int32_t n = 0;
    if (VisualEffectManager* fx = VisualEffectManager::instance.get(); fx && fx->boxGroup)
      for (platform::Transform* child : fx->boxGroup->transform().children()) {
        auto* box = child->object().Get<TextEffectBoxData>();
        if (box && child->object().activeSelf() && box->image && box->image->sprite() &&
            box->image->sprite()->name == sprite)
          ++n;
      }
    return n;
  }
  template <typename T>
  static T& Make(const char* name) {
    return platform::SceneObject::Create(name).Add<T>();
  }

  InterfaceManager* hud = nullptr;
  platform::TempFolder folder{"screens"};
};

}  // namespace game::testing
