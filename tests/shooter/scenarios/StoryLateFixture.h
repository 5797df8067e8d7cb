/*
 * Builds a complete shooter stage for a test and hands it plain pointers to the parts the stage
 * placed. SetUp keeps a strict order: engine, device and static state are reset, tables and a new
 * profile are filled, templates are registered, and then the scene is placed and its frame looked
 * up or added. Build turns a drama id into a world-map stage and sends it through the frame, as
 * the run does. Errors counts from the end of SetUp, where the log is cleared last.
 */
#pragma once
// The shooter stage scene as the game places it (run, player, car,
// helicopter, registry, HUD, world map), with the scenario frame and its
// templates, for building late story stages through the real dispatch.
#include <gtest/gtest.h>

#include <string>

#include "ContentRegistry.h"
#include "GameSceneParts.h"
#include "data/UserSetting.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"
#include "platform/nav/NavAgent.h"
#include "platform/testing/TempFolder.h"
#include "profile/FPSData.h"
#include "rules/StaticHelper.h"
#include "shooter/ShooterStage.h"
#include "shooter/actors/BossController.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/StageActorsContent.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/scenarios/StoryStageBuilder.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game::testing {

class StoryLateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    platform::App::SetPersistentDataPath(folder.path());
    platform::Clock::UseManual();
    // A fixed seed makes random draws repeat from one run to the next.
    platform::Random::Seed(11);
    platform::Log::Clear();
    platform::Settings::Reset();
    // The dictionary is static and outlives a test, so it is emptied before the tables load again.
    StaticHelper::staticDataDictionary.clear();
    GameDatabase::Init();
    VelkDatabase::Init();
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    for (int32_t id : {12000000, 12000001, 12000006, 12000007, 12000010, 12000012})
      GameLanguageManager::languageMap[id] = "Stand here";
    content::RegisterAll();
    // A boss whose own template is not in the content yet stands in as a
    // plain boss with a navigation agent.
    for (const char* name : {"BossCon_D", "BossCon_G", "BossCon_J"}) {
      std::string path = std::string("Prefabs/Velk/Boss/") + name;
      if (!platform::Assets::HasTemplate(path))
        platform::Assets::RegisterTemplate(path, [](platform::SceneObject& r) {
          r.Add<BossController>();
          r.Add<platform::NavAgent>();
        });
    }
    content::AddSceneServices();
    content::PlaceShooterStage();
    // A frame that came with the placed stage is kept; a second one is not added beside it.
    if (!StageDramaScript::GetInstance()) AddFrame();
    frame = StageDramaScript::GetInstance().get();
    StoryStageBuilder::Install();
    run = FPSGameCanter::GetInstance().get();
    player = PlayerController::GetInstance().get();
    center = EnemyCenter::GetInstance().get();
    Frames(1);
    platform::Log::Clear();
  }

  // The frame and its templates, as the stage scene holds them.
  void AddFrame() {
    auto* c = EnemyCenter::GetInstance().get();
    auto& o = platform::SceneObject::Create("StageDramaScript");
    auto& f = o.Add<StageDramaScript>();
    f.OrderPaper = c->OrderPaper;
    f.EnemyChar_NPC = c->EnemyChar_NPC;
    f.Vehicle_pf = c->Vehicle_pf;
    // A missing template gives an empty reference instead of a failure. A found one is cloned
    // under the frame's object and switched off, so it serves as a pattern and does not act in the
    // scene.
    auto copy = [&o](std::string_view path) -> platform::Ref<platform::SceneObject> {
      auto pf = platform::Assets::LoadTemplate(std::string(path));
      if (!pf.get()) return {};
      auto& x = platform::Clone(*pf, &o.transform());
      x.SetActive(false);
      return x;
    };
    f.Villager_pf = copy(content::kVillagerTemplate);
    f.VillagerCar_pf = copy(content::kVillagerCarTemplate);
    auto& trig = platform::SceneObject::Create("Trigger_pf", &o);
    trig.Add<TriggerPointScript>();
    trig.SetActive(false);
    f.Trigger_pf = trig;
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) platform::Engine::Step(1.0f / 60.0f);
  }
  // Drama 25 is stage 3 * 24 + 1 = 73. The tutorial id has no case of its own here.
  static int32_t WorldStage(int32_t drama) { return 3 * (drama - 1) + 1; }
  int32_t Build(int32_t drama) { return frame->StageIdentifier(WorldStage(drama)); }
  static int64_t Errors() { return platform::Log::Count(platform::LogLevel::Error); }

  platform::TempFolder folder{"story-late"};
  // Borrowed from the scene and set in SetUp; the fixture does not own them.
  StageDramaScript* frame = nullptr;
  FPSGameCanter* run = nullptr;
  PlayerController* player = nullptr;
  EnemyCenter* center = nullptr;
};

}  // namespace game::testing
