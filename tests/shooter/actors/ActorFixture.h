#pragma once
// A stage run's world with the scenario frame (story stages: target 100),
// the content templates of vehicles and civilians, an HP-bar template on
// the HUD, a bullet factory and a map point holder with plain points.
#include <string>

#include "city/CharacterContent.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "profile/UserKey.h"
#include "shooter/ShooterRunContent.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/actors/StageActorsContent.h"
#include "shooter/run/HpBarScript.h"
#include "shooter/run/RunFixture.h"
#include "shooter/scenarios/FixedStory.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/town/MapDataHolder.h"

namespace game::testing {

using K = UserKey::StageProgressType;

class ActorTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    content::RegisterShooterRunTemplates();
    content::RegisterStageActorTemplates();
    content::RegisterCharacterTemplates();
    frame = &platform::SceneObject::Create("Drama").Add<StageDramaScript>();
    story = std::make_shared<FixedStory>(*frame);
    FPSGameCanter::UseScenario(story);
    GameLanguageManager::languageMap[11200002] = "Second story";
    GameLanguageManager::languageMap[11500002] = "Beat them";
    for (int32_t id = StageDramaScript::kTextEnemy; id <= StageDramaScript::kTextSubTarget; ++id)
      GameLanguageManager::languageMap[id] = "<Target> to go";
    auto& bar = platform::SceneObject::Create("HpBar");
    auto& script = bar.Add<HpBarScript>();
    script.HpBar = bar.Add<platform::Image>();
    bar.SetActive(false);
    hud->HpBar_pf = bar;
    bullets = &platform::SceneObject::Create("Bullets").Add<Bullet_Manager>();
    holder = &platform::SceneObject::Create("Map").Add<MapDataHolder>();
    Frames(1);
  }

  // A started stage run whose goal is `kind`.
  void StartStage(UserKey::StageProgressType::Value kind) {
    story->target = storyTarget;
    run->Setup(4, 1, false);
    frame->currentProgressType = kind;
    run->StartGame();
  }
  // An active copy of a content template.
  template <class T>
  T& Copy(std::string_view path) {
    auto& o = platform::Clone(*platform::Assets::LoadTemplate(std::string(path)));
    o.SetActive(true);
    return *o.Get<T>();
  }
  NPCScript& Npc(const std::string& name) {
    auto& n = platform::SceneObject::Create(name).Add<NPCScript>();
    n.Setup_Enemy();
    return n;
  }
  int32_t storyTarget = 100;
  std::shared_ptr<FixedStory> story;
  StageDramaScript* frame = nullptr;
  Bullet_Manager* bullets = nullptr;
  MapDataHolder* holder = nullptr;
};

}  // namespace game::testing
