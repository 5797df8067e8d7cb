#pragma once
// A stage world with the boss templates, a walkable floor, a soldier
// template for summons and the HUD's boss bar; bosses are copies of their
// templates, as the registry makes them.
#include <set>
#include <string>

#include "platform/core/Assets.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMesh.h"
#include "shooter/actors/ActorFixture.h"
#include "shooter/actors/BossContent.h"
#include "shooter/actors/BossController.h"
#include "shooter/actors/SoldierContent.h"

namespace game::testing {

class BossTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    content::RegisterBossTemplates();
    auto& floor = platform::SceneObject::Create("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.Add<platform::NavGeometry>().Set({.role = platform::NavRole::Walkable, .size = {120, 1, 120}});
    ASSERT_TRUE(platform::NavMesh::Build({.agentRadius = 0.5f, .cellSize = 0.5f}));
    spawner->EnemyChar_NPC = content::BuildSoldier(platform::SceneObject::Create("Soldier", &spawner->object()));
    spawner->EnemyChar_NPC->SetActive(false);
    frame->OrderPaper = content::BuildOrderPaper(frame->object());
    for (int32_t id = 12000018; id <= 12000023; ++id)
      GameLanguageManager::languageMap[id] = "Boss " + std::to_string(id);
    // The player stands at local zero under its body node, which walks.
    auto& body = platform::SceneObject::Create("MoveBody");
    player->transform().SetParent(&body.transform(), false);
    player->MoveBody = body;
  }
  // A copy of the template "BossCon_" + name, placed and registered.
  template <class T>
  T& Boss(const std::string& name, platform::Vec3 at = {}) {
    auto tpl = platform::Assets::LoadTemplate(content::BossTemplatePath("BossCon_" + name));
    auto& o = platform::Clone(*tpl, &spawner->transform());
    o.transform().SetPosition(at);
    o.SetActive(true);
    T& b = *o.template Get<T>();
    spawner->boss_list.emplace_back(b);
    b.Setup();
    return b;
  }
  // Hostile bullets made so far: sampled every frame, as a bullet that
  // reaches the player leaves the list at once.
  size_t Hostile() {
    Sample();
    return fired_.size();
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      Sample();
    }
  }
  void Wait(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
  void PlayerAt(platform::Vec3 p) { player->MoveBody->transform().SetPosition(p); }

 private:
  void Sample() {
    for (auto& b : bullets->BulletList_Enemy)
      if (auto* p = b.get()) fired_.insert(p->objectId().index * 4294967296ull + p->objectId().generation);
  }
  std::set<uint64_t> fired_;
};

}  // namespace game::testing
