#pragma once
// A stage run's world: the profile and tables, the HUD with the widgets the
// run writes, the world map, the base room, the ads front, the spawner and
// the run controller with its actor templates, over a scenario double that
// answers the run's questions and records what it was told.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AdsManager.h"
#include "data/UserSetting.h"
#include "fx/TextCounter.h"
#include "fx/texts/GameLanguageManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Ads.h"
#include "platform/device/Clock.h"
#include "platform/device/Settings.h"
#include "platform/device/StandInAds.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiGroup.h"
#include "profile/FPSData.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/base/TheBaseScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CoinCenter.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"
#include "shooter/worldmap/WorldMapScript.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

namespace game::testing {

// Answers come from plain public fields, so a test changes the next answer by assigning to one.
// Calls that return nothing are counted or listed instead of acted on.
class ScenarioDouble : public RunScenario {
 public:
  // Returned by all three set-up calls, so it has to be assigned before the run asks for its goal.
  float target = 5;
  int32_t scenarioStage = 1;
  int32_t repeatType = -1;
  int32_t inputStage = 0;
  int32_t challengeId = 3;
  UserKey::StageProgressType::Value kind = UserKey::StageProgressType::Enemy;
  // One entry per call in call order, so a test can check both how often the remaining count was
  // announced and with which values.
  std::vector<int32_t> speeches;
  int32_t starts = 0, ends = 0, clears = 0;
  std::vector<platform::Ref<TriggerPointScript>> missionTriggers;

  float StageIdentifier(int32_t stage) override {
    inputStage = stage;
    return target;
  }
  float SetUpChallenge(int32_t challenge) override {
    // Shares the field that story stages write: after SetUpChallenge(7), GetInputStage answers 7
    // while GetChallengeId still answers 3 unless a test changes challengeId.
    inputStage = challenge;
    return target;
  }
  // Leaves inputStage as the last stage or challenge call set it.
  float SetUpUnlimited() override { return target; }
  int32_t GetStage() const override { return scenarioStage; }
  int32_t GetInputStage() const override { return inputStage; }
  int32_t GetRepeatType() const override { return repeatType; }
  int32_t GetChallengeId() const override { return challengeId; }
  UserKey::StageProgressType::Value GetProgressType() const override { return kind; }
  void SetUpTargetSpeech(int32_t remaining) override { speeches.push_back(remaining); }
  void StartGame() override { ++starts; }
  void EndGame() override { ++ends; }
  void Clear() override { ++clears; }
  std::vector<platform::Ref<TriggerPointScript>> GetMissionPointTriggers() const override { return missionTriggers; }
};

class RunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    // Set before the tables and the profile are created, so code that asks for the persistent path
    // from here on gets the temporary folder.
    platform::App::SetPersistentDataPath(folder.path());
    // The manual clock and the fixed seed keep dates and random draws the same from one execution
    // to the next.
    platform::Clock::UseManual();
    platform::Random::Seed(7);
    platform::Log::Clear();
    platform::Settings::Reset();
    // Static, so entries from an earlier test in the same process would otherwise still be present
    // when the new profile is made.
    StaticHelper::staticDataDictionary.clear();
    GameDatabase::Init();
    VelkDatabase::Init();
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    profile = StaticHelper::GetUserProfile();
    // The fixture keeps its own shared pointer beside the one handed over, so a test can alter
    // answers and read the counters during the run.
    scenario = std::make_shared<ScenarioDouble>();
    FPSGameCanter::UseScenario(scenario);
    ads = std::make_shared<platform::StandInAds>();
    platform::Ads::Use(ads);
    // These must come after Settings::Reset above, which would otherwise wipe them.
    platform::Settings::Set(platform::Settings::kAdsVideoReady, "true");
    platform::Settings::Set(platform::Settings::kAdsResult, "finished");
    // The trailing space is part of the text: stage 4 gives the title "Stage 4", followed on the
    // next line by the text of id 11200001.
    GameLanguageManager::languageMap[10000022] = "Stage ";
    GameLanguageManager::languageMap[11210000] = "Street fight";
    GameLanguageManager::languageMap[11200001] = "The docks";
    GameLanguageManager::languageMap[11500001] = "Beat the gang";
    GameLanguageManager::languageMap[11510002] = "Clear the road";
    GameLanguageManager::languageMap[10000052] = "Challenge";
    GameLanguageManager::languageMap[11900004] = "Hold the line";
    GameLanguageManager::languageMap[10000063] = "Arena";
    GameLanguageManager::languageMap[10000064] = "Survive";

    BuildHud();
    map = &platform::SceneObject::Create("WorldMap").Add<WorldMapScript>();
    mapPage = &platform::SceneObject::Create("WorldMapPage");
    map->page = *mapPage;
    auto& roomObj = platform::SceneObject::Create("Room");
    room = &roomObj.Add<RealRoomScript>();
    // A child of the room, and also linked by hand below because no prefab fills the reference.
    ally = &platform::SceneObject::Create("Tobrin", &roomObj).Add<TobrinSupportScript>();
    room->TobrinSS = *ally;
    base = &platform::SceneObject::Create("Base").Add<TheBaseScript>();
    adsFront = &platform::SceneObject::Create("Ads").Add<AdsManager>();
    spawner = &platform::SceneObject::Create("Spawner").Add<EnemyCenter>();
    coins = &platform::SceneObject::Create("Coins").Add<CoinCenter>();
    player = &platform::SceneObject::Create("Player").Add<PlayerController>();

    auto& runObj = platform::SceneObject::Create("Run");
    run = &runObj.Add<FPSGameCanter>();
    auto& npc = platform::SceneObject::Create("NPC", &runObj);
    npc.Add<NPCScript>();
    // The three actor templates are switched off once their component is added, so the templates
    // themselves do not count as live actors in the scene.
    npc.SetActive(false);
    run->NPC_pf = npc;
    auto& veh = platform::SceneObject::Create("Vehicle", &runObj);
    veh.Add<VehicleScript>();
    veh.SetActive(false);
    run->Vehicle_pf = veh;
    auto& tp = platform::SceneObject::Create("Trigger", &runObj);
    tp.Add<TriggerPointScript>();
    tp.SetActive(false);
    run->TriggerPoint_pf = tp;
    run->OrderPaper = platform::SceneObject::Create("Order", &runObj).Add<NPCorder>();
    run->NPC_parent = platform::SceneObject::Create("Actors");
    // One step with everything in place, so each test begins in a world that has already been
    // through a frame.
    Frames(1);
  }
  // The hook is static and would otherwise carry this test's double over into tests that use
  // another fixture.
  void TearDown() override { FPSGameCanter::UseScenario(nullptr); }

  // Builds the widgets by hand under one HUD object. The panels start switched off, so a test that
  // finds one active knows that something showed it.
  void BuildHud() {
    auto& o = platform::SceneObject::Create("HUD");
    hud = &o.Add<BattleUIManager>();
    o.SetActive(true);  // the HUD hides itself at creation; a run switches it on
    auto label = [&](const char* name) -> platform::Label& {
      return platform::SceneObject::Create(name, &o).Add<platform::Label>();
    };
    hud->Progress = label("Progress");
    auto& bag = label("CoinBag");
    // The counter is added to the same object as the label, whose text already reads zero by then.
    bag.SetText("0");
    hud->CoinBag = bag.object().Add<TextCounter>();
    auto& cover = platform::SceneObject::Create("Stage_UI", &o);
    cover.SetActive(false);
    hud->Stage_UI = cover;
    hud->Stage_bg = cover.Add<platform::UiGroup>();
    hud->Stage_word = platform::SceneObject::Create("Title", &cover).Add<platform::Label>();
    hud->WinCond_text = platform::SceneObject::Create("Goal", &cover).Add<platform::Label>();
    auto& complete = platform::SceneObject::Create("Close_UI", &o);
    complete.SetActive(false);
    hud->Close_UI = complete;
    // Fills all five result slots, Counter0 to Counter4, under the closing panel, so they are
    // hidden and shown with it.
    for (int i = 0; i < 5; ++i) {
      auto& c = platform::SceneObject::Create("Counter" + std::to_string(i), &complete);
      c.Add<platform::Label>().SetText("0");
      hud->Close_Score_total[i] = c.Add<TextCounter>();
    }
    auto& next = platform::SceneObject::Create("Next", &complete);
    hud->Close_NextStage = next;
    auto& dying = platform::SceneObject::Create("Die_UI", &o);
    dying.SetActive(false);
    hud->Die_UI = dying;
    auto& boss = platform::SceneObject::Create("Boss_UI", &o);
    boss.SetActive(false);
    hud->Boss_UI = boss;
    // The health bar image sits on the boss panel itself and the name on a child, so switching the
    // panel off hides both.
    hud->Boss_Hp = boss.Add<platform::Image>();
    hud->Boss_Name = platform::SceneObject::Create("BossName", &boss).Add<platform::Label>();
  }

  // Steps the engine n times with the same dt; zero or a negative n does nothing.
  static void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) platform::Engine::Step(dt);
  }
  // Adding a half rounds to the nearest frame: 0.5 seconds gives 30.5, cut to 30 frames. A plain
  // cast would lose a frame whenever the product fell just below a whole number.
  static void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

  void UseCar(int32_t gunType) {
    StaticHelper::GetUserCurentCar()->setGunType(gunType);
  }
  void MoneyBoost(bool on) {
    // The boost is stored as an end date, so on means one day ahead of the manual clock and off
    // means a day already past.
    auto when = platform::Clock::Now().AddDays(on ? 1 : -1);
    StaticHelper::GetUserSetting(UserKey::MoneyBoost)->setDoubleValue(when.ToOADate());
  }
  static UserSetting& Tutor() { return *StaticHelper::GetUserSetting(UserKey::TutorStatus); }

  // A member, so the folder exists before SetUp asks for its path and stays until the fixture is
  // destroyed.
  platform::TempFolder folder{"run"};
  std::shared_ptr<UserProfile> profile;
  std::shared_ptr<ScenarioDouble> scenario;
  std::shared_ptr<platform::StandInAds> ads;
  // The scene owns the objects behind these raw pointers. After a test destroys one, its pointer
  // must not be used again.
  BattleUIManager* hud = nullptr;
  WorldMapScript* map = nullptr;
  platform::SceneObject* mapPage = nullptr;
  RealRoomScript* room = nullptr;
  TobrinSupportScript* ally = nullptr;
  TheBaseScript* base = nullptr;
  AdsManager* adsFront = nullptr;
  EnemyCenter* spawner = nullptr;
  CoinCenter* coins = nullptr;
  PlayerController* player = nullptr;
  FPSGameCanter* run = nullptr;
};

}  // namespace game::testing
