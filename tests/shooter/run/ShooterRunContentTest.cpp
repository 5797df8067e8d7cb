// The stand-in templates: a copy of the stage HUD and of the player is
// wired, so the run and the player drive what a player would see.
#include "RunFixture.h"
#include "PlayerInput.h"
#include "platform/ui/UiEvents.h"
#include "platform/core/Assets.h"
#include "platform/base/Math.h"
#include "platform/physics/Physics.h"
#include "shooter/ShooterRunContent.h"
#include "shooter/actors/TheHighwayScript.h"
#include "shooter/actors/TreasureBoxScript.h"
#include "city/world/MapBuildingManager.h"
#include "platform/nav/NavMesh.h"
#include "platform/render/MeshRenderer.h"
#include "world/StageGrounds.h"

namespace game {
namespace {

class RunContent : public testing::RunTest {};

TEST_F(RunContent, TheHudAndPlayerCopiesAreWired) {
  content::RegisterShooterRunTemplates();
  platform::DestroyNow(hud->object());
  platform::DestroyNow(player->object());
  auto hudPf = platform::Assets::LoadTemplate(std::string(content::kStageHudTemplate));
  ASSERT_NE(hudPf.get(), nullptr);
  platform::SceneObject& hudObj = platform::Clone(*hudPf);
  hudObj.SetActive(true);
  auto* theHud = BattleUIManager::GetInstance().get();
  ASSERT_EQ(theHud, hudObj.Get<BattleUIManager>());
  platform::SceneObject& playerObj = platform::Clone(*platform::Assets::LoadTemplate(std::string(content::kPlayerTemplate)));
  playerObj.SetActive(true);
  auto* thePlayer = PlayerController::GetInstance().get();
  ASSERT_NE(thePlayer, nullptr);
  EXPECT_EQ(thePlayer->TheCam->transform().parent()->object().name(), "RotateBody");
  EXPECT_FALSE(thePlayer->RPG->activeSelf());
  Frames(1);

  run->Setup(4, 1, false);
  EXPECT_TRUE(theHud->Stage_UI->activeSelf());
  EXPECT_EQ(theHud->Stage_word->text(), "Stage 4\nThe docks");
  thePlayer->SetHP(120);
  EXPECT_EQ(theHud->NewHpBarNum->text(), "HP:" + std::to_string(static_cast<int>(thePlayer->MaxHealth)));
  theHud->BeingDamged_Circle(270);
  EXPECT_EQ(theHud->moon_list.size(), 1u);
  for (int i = 0; i < content::kCarModels; ++i)
    EXPECT_NE(platform::Assets::LoadTemplate("Prefabs/Car/car_" + std::to_string(i)).get(), nullptr);
  EXPECT_NE(platform::Assets::LoadTemplate(std::string(content::kTreasureBoxTemplate))->Get<TreasureBoxScript>(), nullptr);
}

// The player's sight turns about its eye: looking down does not swing the
// eye forward, so an enemy a step away (a body's breadth from the player's
// feet) is still found by the sight at any pitch that points at it.
TEST_F(RunContent, TheSightTurnsAboutTheEyeAndFindsAnEnemyAStepAway) {
  content::RegisterShooterRunTemplates();
  platform::DestroyNow(player->object());
  platform::SceneObject& playerObj = platform::Clone(*platform::Assets::LoadTemplate(std::string(content::kPlayerTemplate)));
  playerObj.SetActive(true);
  auto* p = PlayerController::GetInstance().get();
  ASSERT_NE(p, nullptr);
  Frames(1);
  p->theWeapon1 = profile->getUserEquiped()->at(1);
  p->currentWeaponNumber = 0;
  auto& rotate = p->RotateBody->transform();
  auto eyeOverFeet = [&] { return p->TheCam->transform().position() - playerObj.transform().position(); };
  const platform::Vec3 level = eyeOverFeet();
  struct Case {
    float ahead;  // metres from the player's feet to the enemy's middle
    float height;
  };
  for (const Case c : {Case{1.0f, 0.9f}, Case{1.3f, 0.5f}, Case{3.0f, 1.0f}}) {
    auto& enemy = platform::SceneObject::Create("EnemyChar_NPC_enemy");
    enemy.transform().SetPosition(playerObj.transform().position() + platform::Vec3{0, c.height, c.ahead});
    platform::Physics::AddBox(enemy, {.size = {0.6f, 0.6f, 0.6f}});
    // The pitch (downwards positive) from the eye to the enemy's middle.
    const platform::Vec3 to = enemy.transform().position() - p->TheCam->transform().position();
    const float pitch = platform::Math::Atan2(-to.y, to.z) * platform::Math::Rad2Deg;
    rotate.SetLocalEulerAngles({pitch, 0, 0});
    EXPECT_LT((eyeOverFeet() - level).magnitude(), 1e-3f) << "ahead " << c.ahead;
    Frames(1);
    EXPECT_EQ(p->aimTarget.get(), &enemy) << "ahead " << c.ahead << ", pitch " << pitch;
    platform::DestroyNow(enemy);
  }
}

// The content's stage HUD in place of the fixture's own.
BattleUIManager* HudFromTemplate(BattleUIManager& old) {
  content::RegisterShooterRunTemplates();
  platform::DestroyNow(old.object());
  platform::Clone(*platform::Assets::LoadTemplate(std::string(content::kStageHudTemplate))).SetActive(true);
  return BattleUIManager::GetInstance().get();
}

// A new HUD hides its covers, panels and itself until a run switches it on.
TEST_F(RunContent, TheHudResetsItselfAtCreation) {
  BattleUIManager* theHud = HudFromTemplate(*hud);
  ASSERT_NE(theHud, nullptr);
  for (auto* o : {theHud->BarInfoBox.get(), theHud->Stage_UI.get(), theHud->Close_UI.get(), theHud->Exit_UI.get(),
                  theHud->Boss_UI.get(), theHud->Die_UI.get(), theHud->FlyCoin_pf.get(), theHud->GunSkillBtn.get(),
                  theHud->EnterCarBtn.get(), theHud->CarHead.get(), &theHud->Black->object(),
                  &theHud->Reload_Circle->object()})
    EXPECT_FALSE(o->activeSelf()) << o->name();
  EXPECT_TRUE(theHud->ManHead->activeSelf());
  // A HUD made on an active object switches itself off until SwitchOn.
  auto& fresh = platform::SceneObject::Create("FreshHud");
  BattleUIManager& freshHud = fresh.Add<BattleUIManager>();
  EXPECT_FALSE(fresh.activeSelf());
  freshHud.SwitchOn();
  EXPECT_TRUE(fresh.activeSelf());
}

// A stand's offer is taken by a tap on its button; the screen-edge
// warnings over the HUD only tint and let taps through.
TEST_F(RunContent, TheStandsOfferTakesATapAndTheEdgeWarningsLetTapsThrough) {
  BattleUIManager* theHud = HudFromTemplate(*hud);
  ASSERT_NE(theHud, nullptr);
  theHud->SwitchOn();
  ASSERT_FALSE(theHud->NPCInter_UI->activeSelf());
  int taken = 0;
  theHud->SwitchNPCInterUI(true);
  theHud->SetNPCInterDes("Gun shop", "Enter");
  theHud->SetNPCInterReaction([&taken] { ++taken; });
  EXPECT_EQ(theHud->NPCInter_Des->text(), "Gun shop");
  EXPECT_EQ(theHud->NPCInter_BtnDes->text(), "Enter");
  platform::Transform* button = theHud->NPCInter_UI->transform().Find("NPCInter_Btn");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(content::PlayerInput::PressButton(button->object()));
  Frames(2);
  EXPECT_EQ(taken, 1);
  theHud->SwitchNPCInterUI(false);
  EXPECT_FALSE(content::PlayerInput::PressButton(button->object()));
  // Whatever a tap meets, it is never a warning.
  for (platform::Vec2 at : {platform::Vec2{10, 10}, platform::Vec2{667, 375}, platform::Vec2{1300, 700}}) {
    platform::SceneObject* hit = platform::UiEvents::PickUi(at);
    EXPECT_NE(hit, &theHud->Health_caution->object());
    EXPECT_NE(hit, &theHud->Shield_caution->object());
  }
}

// Every stage ground copies into a walkable, visible map with the city
// world's parts; the highway brings its controller.
TEST_F(RunContent, StageGroundsAreWalkableSeenAndCarryTheCityParts) {
  content::RegisterStageGrounds();
  for (int id : {1, 10}) {
    run->CreateCity(id);
    ASSERT_NE(run->CurrentCity.get(), nullptr) << id;
    EXPECT_EQ(run->CurrentCity->name(), "City_" + std::to_string(id));
    EXPECT_GE(run->CurrentCity->GetAllInChildren<platform::MeshRenderer>(false).size(), 7u);
    EXPECT_NE(run->CurrentCity->GetInChildren<MapBuildingManager>(false), nullptr);
    platform::NavPath path;
    EXPECT_TRUE(platform::NavMesh::FindPath({-40, 0, 0}, {40, 0, 0}, path)) << id;
    run->KillGround();
    Frames(1);
    EXPECT_FALSE(platform::NavMesh::built());
  }
  run->CreateHighWay();
  ASSERT_NE(run->highway.get(), nullptr);
  EXPECT_EQ(run->highway->RoadList.size(), 8u);
  run->CreateCity(11);  // no such ground: logged, no map
  EXPECT_EQ(run->CurrentCity.get(), nullptr);
}

}  // namespace
}  // namespace game
