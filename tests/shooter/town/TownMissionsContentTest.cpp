// The town missions' stand-in content: the ten boss arenas with their two
// places, and the placement of the director, the banners and the guide line.
#include "shooter/town/TownMissionsContent.h"

#include <gtest/gtest.h>

#include "platform/core/Assets.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/run/RunFixture.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/town/CutSceneScript.h"
#include "shooter/town/MapGuideLine.h"

namespace game::testing {
namespace {

// Needs only the run's scene and the registered town mission templates, so content is checked
// without the larger mission fixture.
class TownMissionsContent : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    content::RegisterTownMissions();
  }
};

TEST_F(TownMissionsContent, EveryTownHasABossArenaWithTheBossAndThePlayerApart) {
  for (int32_t town = 1; town <= 10; ++town) {
    auto pf = platform::Assets::LoadTemplate(CityMissionScript::BossArenaPath(town));
    ASSERT_NE(pf.get(), nullptr) << town;
    auto* mp = pf->Get<MissionPointScript>();
    ASSERT_NE(mp, nullptr) << town;
    // Exactly two points are needed because a boss fight reads them by index: 0 places the boss
    // and 1 the player. They must lie more than 10 units apart.
    ASSERT_EQ(mp->GetPointLength(), 2) << town;
    EXPECT_GT(platform::Vec3::Distance(mp->triggerPoint[0]->transform().position(),
                                       mp->triggerPoint[1]->transform().position()),
              10.0f)
        << town;
  }
  // The town number is padded to three digits, so 7 becomes 007 and 10 becomes 010. A plain number
  // would name a template that is not there.
  EXPECT_EQ(CityMissionScript::BossArenaPath(7), "Prefabs/Mission/MissionPoint_MapBoss007");
  EXPECT_EQ(CityMissionScript::MissionTemplatePath(10), "Prefabs/Mission/MissionPoint_R010");
}

TEST_F(TownMissionsContent, ThePlacementBringsTheDirectorBannersAndGuideLine) {
  auto& soldier = platform::SceneObject::Create("EnemyChar_NPC", &spawner->object());
  // Set before the placement, because the new director takes its soldier from the spawner.
  spawner->EnemyChar_NPC = soldier;
  auto& root = platform::SceneObject::Create("Shooter");
  content::PlaceTownMissions(root);
  Frames(1);
  auto* director = CityMissionScript::GetInstance().get();
  ASSERT_NE(director, nullptr);
  EXPECT_EQ(director->EnemyChar_NPC.get(), &soldier);
  auto* cut = CutSceneScript::GetInstance().get();
  ASSERT_NE(cut, nullptr);
  // The canvas root is on while its four panels are off: a panel can then be shown by itself, and
  // none covers the screen before a mission.
  EXPECT_TRUE(cut->Scaler.get()->object().activeSelf());
  for (auto* panel : {&cut->MapRunner_UI, &cut->MissionStarter_UI, &cut->MissionEnder_UI, &cut->BossHead_UI})
    EXPECT_FALSE(panel->get()->object().activeSelf());
  auto* line = MapGuideLine::GetInstance().get();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->line_pool.size(), static_cast<size_t>(MapGuideLine::kPoolSize));
  // The line must follow the player's own agent, so identity is checked, not mere presence.
  EXPECT_EQ(line->playerAgent.get(), player->nma.get());
}

}  // namespace
}  // namespace game::testing
