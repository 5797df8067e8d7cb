#pragma once
// A shooter stage scene for the story stages: the run, the registry and the
// scenario frame with real soldier, vehicle and civilian templates, the stage
// HUD and player copies, the player's car and helicopter, the tutorial script,
// the grounds, the story mission points (which install the story builder) and
// stand-in boss templates.
#include <cmath>
#include <string>
#include <vector>

#include "city/CharacterContent.h"
#include "city/fx/CityFxContent.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/render/Material.h"
#include "shooter/HeliContent.h"
#include "shooter/PlayerCarContent.h"
#include "shooter/actors/PoliceContent.h"
#include "shooter/ShooterRunContent.h"
#include "shooter/actors/BossController.h"
#include "shooter/actors/BulletContent.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/actors/SoldierContent.h"
#include "shooter/actors/StageActorsContent.h"
#include "shooter/base/TutorScript.h"
#include "shooter/run/CarController.h"
#include "shooter/run/HeliController.h"
#include "shooter/run/RunFixture.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/scenarios/StoryMissionPoints.h"
#include "shooter/scenarios/StoryStageBuilder.h"
#include "world/StageGrounds.h"

namespace game::testing {

class StoryTest : public RunTest {
 protected:
  static constexpr const char* kBossNames[] = {"BossCon_A",     "BossCon_B",     "BossCon_Four1",
                                               "BossCon_Four2", "BossCon_Four3", "BossCon_Four4"};

  void SetUp() override {
    RunTest::SetUp();
    content::RegisterShooterRunTemplates();
    content::RegisterStageActorTemplates();
    content::RegisterCharacterTemplates();
    content::RegisterSoldierTemplates();
    content::RegisterHeliTemplates();
    content::RegisterStageGrounds();
    content::RegisterStoryMissionPoints();
    content::RegisterCityFxContent();  // the guns and bags the player wears
    for (int i = 0; i < 4; ++i) map->TheSky.push_back(std::make_shared<platform::Material>("Skybox", "Sky"));
    // What the builder asks of a boss: an object with its agent.
    for (const char* name : kBossNames)
      platform::Assets::RegisterTemplate(std::string("Prefabs/Velk/Boss/") + name, [](platform::SceneObject& r) {
        r.Add<platform::NavAgent>();
        r.Add<BossController>();
      });

    platform::DestroyNow(hud->object());
    auto& hudObj = platform::Clone(*platform::Assets::LoadTemplate(std::string(content::kStageHudTemplate)));
    hudObj.SetActive(true);
    hud = hudObj.Get<BattleUIManager>();
    platform::DestroyNow(player->object());
    auto& rig = platform::SceneObject::Create("PlayerRig");
    auto& playerObj = platform::Clone(*platform::Assets::LoadTemplate(std::string(content::kPlayerTemplate)));
    playerObj.transform().SetParent(&rig.transform(), false);
    playerObj.SetActive(true);
    player = playerObj.Get<PlayerController>();
    player->MoveBody = rig;

    auto& root = platform::SceneObject::Create("Shooter");
    content::PlacePlayerHeli(root);
    content::PlacePlayerCar(root);
    content::PlacePoliceCar(&root);  // the scene's police car the highway copies
    auto& bullets = platform::SceneObject::Create("Bullet_Manager").Add<Bullet_Manager>();
    auto& hostile = platform::SceneObject::Create("bullet_enemy_pf", &bullets.object());
    content::BuildBullet(hostile, content::BulletKind::Hostile);
    bullets.bullet_enemy_pf = hostile;
    auto& friendly = platform::SceneObject::Create("bullet_pf", &bullets.object());
    content::BuildBullet(friendly, content::BulletKind::Friendly);
    bullets.bullet_pf = friendly;

    spawner->EnemyChar_NPC = Soldier(spawner->object());
    spawner->OrderPaper = content::BuildOrderPaper(spawner->object());
    spawner->EnemyChar_NPC->Get<NPCScript>()->OrderPaper = spawner->OrderPaper;
    spawner->Vehicle_pf = Inactive(content::kVehicleTemplate, spawner->object());
    run->NPC_pf = Soldier(run->object());

    auto& dramaObj = platform::SceneObject::Create("Drama");
    frame = &dramaObj.Add<StageDramaScript>();
    frame->EnemyChar_NPC = Soldier(dramaObj);
    frame->OrderPaper = content::BuildOrderPaper(dramaObj);
    frame->EnemyChar_NPC->Get<NPCScript>()->OrderPaper = frame->OrderPaper;
    frame->Vehicle_pf = Inactive(content::kVehicleTemplate, dramaObj);
    frame->Villager_pf = Inactive(content::kVillagerTemplate, dramaObj);
    frame->VillagerCar_pf = Inactive(content::kVillagerCarTemplate, dramaObj);
    tutor = &platform::SceneObject::Create("Tutor").Add<TutorScript>();

    // The stage cover's title and goal of every story stage and of the negative ones.
    for (int32_t n = 0; n <= StoryStageBuilder::kLastId; ++n) {
      GameLanguageManager::languageMap[GameText::stageName_prefix + n] = "Story " + std::to_string(n);
      GameLanguageManager::languageMap[GameText::win_prefix + n] = "Win " + std::to_string(n);
    }
    GameLanguageManager::languageMap[GameText::win_repeat_prefix - 1] = "Win";
    for (int32_t id = 12000008; id <= 12000017; ++id) GameLanguageManager::languageMap[id] = "Caption " + std::to_string(id);
    GameLanguageManager::languageMap[12000024] = "Road boss";  // the road boss's bar
    for (int32_t id = StageDramaScript::kTextEnemy; id <= StageDramaScript::kTextSubTarget; ++id)
      GameLanguageManager::languageMap[id] = "<Target> to go";
    Frames(1);
    platform::Log::Clear();
  }

  static platform::SceneObject& Soldier(platform::SceneObject& parent) {
    auto& o = content::BuildSoldier(platform::SceneObject::Create("EnemyChar_NPC", &parent));
    o.SetActive(false);
    return o;
  }
  static platform::SceneObject& Inactive(std::string_view path, platform::SceneObject& parent) {
    auto& o = platform::Clone(*platform::Assets::LoadTemplate(std::string(path)), &parent.transform());
    o.SetActive(false);
    return o;
  }
  static std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (auto& e : platform::Log::Entries())
      if (e.level == platform::LogLevel::Error) out.push_back(e.text);
    return out;
  }
  // The same place on the ground: an agent warped there stands on the
  // navigation mesh, a few centimetres up.
  static bool SameSpot(platform::Vec3 a, platform::Vec3 b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.z - b.z) < 1e-3f && std::abs(a.y - b.y) < 0.2f;
  }
  // The world-map stage of a drama id.
  static int32_t WorldStage(int32_t drama) { return drama == -110 ? -110 : 3 * (drama - 1) + 1; }
  platform::Vec3 PlayerAt() const { return player->MoveBody->transform().position(); }
  CarController* Car() const { return CarController::GetInstance().get(); }
  HeliController* Heli() const { return HeliController::GetInstance().get(); }

  StageDramaScript* frame = nullptr;
  TutorScript* tutor = nullptr;
};

}  // namespace game::testing
