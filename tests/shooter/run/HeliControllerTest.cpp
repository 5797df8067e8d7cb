// The player helicopter: models and rotors, boarding and landing, the flight
// model, the chain gun and rockets; the mini gun and the stage rotor loop.
#include "shooter/run/HeliController.h"

#include <gtest/gtest.h>

#include "platform/core/Assets.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tweens/Tweens.h"
#include "shooter/HeliContent.h"
#include "shooter/actors/Bullet_Manager.h"
#include "shooter/run/HeliAni.h"
#include "shooter/run/MiniGunScript.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "platform/physics/Collider.h"
#include "shooter/run/RunFixture.h"
#include "shooter/town/MapDataHolder.h"

namespace game::testing {
namespace {

// Puts a bullet manager, the player's helicopter and a map node with the player's body into the
// run's world. Templates are registered before the helicopter is placed, because models are
// fetched by name. Shots are then counted through the bullet manager's list.
class HeliTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    content::RegisterHeliTemplates();
    bullets = &platform::SceneObject::Create("Bullets").Add<Bullet_Manager>();
    auto& root = platform::SceneObject::Create("Stage");
    content::PlacePlayerHeli(root);
    // The player moves a body under the map node.
    auto& mapNode = platform::SceneObject::Create("MapNode");
    player->MapParent = mapNode;
    player->MoveBody = platform::SceneObject::Create("PlayerBody", &mapNode);
    heli = HeliController::GetInstance().get();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a null
    // helicopter.
    ASSERT_NE(heli, nullptr);
  }
  // Piloting at once, as after the boarding tween.
  void Pilot(int32_t type) {
    heli->Setup(type);
    heli->EnterHeli();
    Seconds(1.6f);
    ASSERT_TRUE(heli->isStartDriving);
  }
  // Angles come back between 0 and 360, so a pitch of -20 reads as 340.
  float Pitch() const { return heli->PartalPos.get()->transform().localEulerAngles().x; }

  Bullet_Manager* bullets = nullptr;
  HeliController* heli = nullptr;
};

// The builders' plain set-up flies the model the current map names; without
// a map it is the transport.
TEST_F(HeliTest, ThePlainSetUpFliesTheCurrentMapsModel) {
  MapDataHolder::instance = nullptr;
  heli->Setup();
  EXPECT_EQ(heli->heliType, 0);
  EXPECT_FALSE(heli->WillUseMini());
  auto& map = platform::SceneObject::Create("Map").Add<MapDataHolder>();
  map.heliType = 1;
  // Nothing assigns the holder by hand here: adding it to the scene is enough for the plain set-up
  // to find its heliType.
  heli->Setup();
  EXPECT_EQ(heli->heliType, 1);
  EXPECT_TRUE(heli->WillUseMini());
  EXPECT_EQ(heli->Body.get()->transform().localScale().x, 0.8f);
  map.heliType = 0;
  heli->Setup();
  EXPECT_EQ(heli->heliType, 0);
  // The instance is static and would outlast this test, so it is cleared to keep a later plain
  // set-up from reading this map.
  MapDataHolder::instance = nullptr;
}

TEST_F(HeliTest, ModelsLoadOnceAndFindTheirRotors) {
  heli->Setup(0);
  auto* first = heli->Body.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform().localScale().x, 0.6f);
  EXPECT_NE(heli->MainRotor.get(), nullptr);
  EXPECT_NE(heli->TailRotor.get(), nullptr);
  heli->Setup(0);
  // Setting up the same type again keeps the loaded model. A reload would leave pointers such as
  // the rotors aimed at the old one.
  EXPECT_EQ(heli->Body.get(), first);
  heli->Setup(1);
  ASSERT_NE(heli->Body.get(), nullptr);
  // The old pointer is only compared and never followed, since its model may be gone after the
  // change.
  EXPECT_NE(heli->Body.get(), first);
  EXPECT_EQ(heli->Body.get()->transform().localScale().x, 0.8f);
  EXPECT_EQ(heli->Body.get()->transform().localPosition().z, -2.5f);
  EXPECT_TRUE(heli->WillUseMini());

  // A model without named rotors leaves them unset, and nothing spins.
  platform::Assets::RegisterTemplate("Prefabs/Car/Heli_7", [](platform::SceneObject& r) {
    platform::SceneObject::Create("Hull", &r);
  });
  // The type number is part of the template's name, so type 7 picks Heli_7 registered above.
  heli->Setup(7);
  // The rotors found in the type 1 model must not carry over: unset fields show that the search
  // starts afresh with each model.
  EXPECT_EQ(heli->MainRotor.get(), nullptr);
  EXPECT_EQ(heli->TailRotor.get(), nullptr);
  Frames(3);
}

TEST_F(HeliTest, BoardingSeatsThePilotAndOnlyTypeOneShowsRockets) {
  hud->Heli_Rocket[0] = platform::SceneObject::Create("Rocket", &hud->object()).Add<platform::Image>();
  hud->Heli_Rocket[0].get()->object().SetActive(false);
  heli->MoveMapReplace(heli->object());
  Pilot(0);
  EXPECT_TRUE(player->GetIsDrivingHeli());
  EXPECT_EQ(player->MoveBody.get()->transform().parent(), &heli->PlayerPos.get()->transform());
  // The rods are hidden in flight and come back when the pilot leaves.
  EXPECT_FALSE(heli->Rods.get()->activeSelf());
  EXPECT_FALSE(hud->Heli_Rocket[0].get()->object().activeSelf());
  // Unlike ExitHeli, this leaves at once without probing the ground, so it works here where no
  // navigation mesh exists.
  heli->ExitHeliNow();
  EXPECT_FALSE(heli->isStartDriving);
  EXPECT_TRUE(heli->Rods.get()->activeSelf());
  Pilot(1);
  EXPECT_TRUE(hud->Heli_Rocket[0].get()->object().activeSelf());
}

TEST_F(HeliTest, AStageCleanUpSetsAPilotStillAboardDownBeforeItPutsTheHelicopterAway) {
  auto& frame = platform::SceneObject::Create("Drama").Add<StageDramaScript>();
  Pilot(0);
  ASSERT_TRUE(player->GetIsDrivingHeli());
  // The pilot's body hangs under the helicopter while flying. Hiding the helicopter first would
  // hide the player with it, hence the order in the test's name.
  frame.CleanUp();
  EXPECT_FALSE(heli->object().activeSelf());
  EXPECT_FALSE(player->GetIsDrivingHeli());
  EXPECT_EQ(player->playerMode, PlayerController::Mode::Walking);
  // Back under the map, not inside the hidden helicopter.
  EXPECT_EQ(player->MoveBody.get()->transform().parent(), &player->MapParent.get()->transform());
  // Looks through the parents as well, because the body's own flag would still be on inside a
  // hidden helicopter.
  EXPECT_TRUE(player->MoveBody.get()->activeInHierarchy());
}

TEST_F(HeliTest, ItsBoardingAreaIsATriggerOnTheGroundUnderIt) {
  platform::Transform* enter = heli->PlayerLandPos.get()->transform().Find("HeliEnterColl");
  ASSERT_NE(enter, nullptr);
  auto* box = enter->object().Get<platform::Collider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger());
  // The player's trigger test by name offers the helicopter's enter button.
  auto& button = platform::SceneObject::Create("EnterCarBtn", &hud->object());
  hud->EnterCarBtn = button;
  button.SetActive(false);
  // Called directly, so the test depends on the object's name and not on physics bringing the two
  // together.
  player->identify_Enter(enter->object());
  EXPECT_TRUE(button.activeSelf());
  EXPECT_TRUE(hud->enterIsHeli);
}

TEST_F(HeliTest, LandingNeedsWalkableGroundBelow) {
  hud->OnTopText = platform::SceneObject::Create("Top", &hud->object()).Add<platform::Label>();
  Pilot(0);
  Frames(2);
  // No navigation mesh here: the probe is off the walkable area.
  heli->ExitHeli();
  // A refused landing changes nothing but the message: the pilot stays in control and can try
  // elsewhere.
  EXPECT_TRUE(heli->isStartDriving);
  EXPECT_EQ(hud->OnTopText.get()->text(), HeliController::kCannotLand);
}

TEST_F(HeliTest, ThrustAndSpeedAreCappedAndFade) {
  Pilot(0);
  const float height = heli->transform().position().y;
  // 600 frames are 10 s of full thrust. The thrust is checked right after GiveForce, as it is
  // capped inside the call, and the speed after the frame that moves it.
  for (int i = 0; i < 600; ++i) {
    heli->GiveForce({1, 0, 1});
    EXPECT_LE(std::abs(heli->momentum.x), 0.4f);
    EXPECT_LE(std::abs(heli->momentum.z), 0.4f);
    Frames(1);
    EXPECT_LE(std::abs(heli->momentumII.x), 0.5f);
    EXPECT_LE(std::abs(heli->momentumII.z), 0.5f);
  }
  // The push has no vertical part, so the height must match exactly, without drift over the whole
  // flight.
  EXPECT_EQ(heli->transform().position().y, height);
  // Let go at full speed on one axis: 0.1 per second takes 5 s.
  heli->momentumII = {0.5f, 0, 0};
  Seconds(4.9f);
  // After 4.9 s about 0.5 - 0.49 = 0.01 should be left, so 0.005 leaves room for rounding.
  EXPECT_GT(heli->momentumII.x, 0.005f);
  Seconds(0.2f);
  // The decay is not stopped at 0: what is left flickers within one step.
  EXPECT_LE(std::abs(heli->momentumII.x), 0.1f / 60.0f + 1e-6f);
}

TEST_F(HeliTest, TheBoardStopsTheHelicopterOnOneAxis) {
  auto& holder = platform::SceneObject::Create("Map").Add<MapDataHolder>();
  auto& board = platform::SceneObject::Create("Board");
  auto& mesh = board.Add<platform::MeshRenderer>();
  // Centred on the origin and 20 by 200 wide, so the edges lie at 10 on x and 100 on z.
  mesh.SetLocalBounds(platform::Bounds({0, 0, 0}, {20, 1, 200}));
  holder.BoardMesh = mesh;
  Pilot(0);
  for (int i = 0; i < 300; ++i) {
    // The speed is set anew each frame because it would otherwise fade before the edge is reached.
    heli->momentumII = {0.5f, 0, 0.2f};
    Frames(1);
  }
  auto p = heli->transform().position();
  // Each axis is limited by itself: x halts at the edge while z travels on. A stop on both would
  // make the helicopter stick to the border.
  EXPECT_NEAR(p.x, 10.0f, 1e-3f);
  EXPECT_GT(p.z, 10.0f);
}

TEST_F(HeliTest, PitchStaysBetweenMinusTwentyAndForty) {
  Pilot(0);
  heli->Rotate({90, 0, 0});
  EXPECT_NEAR(Pitch(), 40.0f, 1e-3f);
  // Levels the nose again, so the second turn starts from 0 and not from the 40 limit.
  heli->PartalPos.get()->transform().SetLocalEulerAngles({0, 0, 0});
  heli->Rotate({-90, 0, 0});
  EXPECT_NEAR(Pitch(), 340.0f, 1e-3f);
}

TEST_F(HeliTest, RocketsReloadOneEveryThreeSecondsUpToFive) {
  hud->Heli_Rocket_Amount = platform::SceneObject::Create("Count", &hud->object()).Add<platform::Label>();
  heli->UseRocket();  // none ready
  EXPECT_TRUE(bullets->BulletList.empty());
  Pilot(1);
  EXPECT_EQ(heli->rocketAmount, 1.0f);  // the first on the first piloting frame
  Seconds(3.05f);
  EXPECT_EQ(heli->rocketAmount, 2.0f);
  // Three more rockets need 9 s. The rest of the 12.1 s passes with a full rack and must not add a
  // sixth.
  Seconds(12.1f);
  EXPECT_EQ(heli->rocketAmount, 5.0f);
  // The cooldown stands still while the rack is full and resumes after the next shot, as the last
  // check shows.
  const float held = heli->rocketCD;
  Seconds(1.0f);
  EXPECT_EQ(heli->rocketCD, held);  // no reload while full
  heli->UseRocket();
  EXPECT_EQ(heli->rocketAmount, 4.0f);
  EXPECT_EQ(hud->Heli_Rocket_Amount.get()->text(), "4");
  ASSERT_EQ(bullets->BulletList.size(), 1u);
  auto* rocket = bullets->BulletList[0].get();
  EXPECT_EQ(rocket->damage, 1000.0f);
  EXPECT_EQ(rocket->area_radius, 8.0f);
  Seconds(0.5f);
  EXPECT_LT(heli->rocketCD, held);
}

TEST_F(HeliTest, TheChainGunFiresAtMostTenShotsASecond) {
  Pilot(1);
  int shots = 0;
  for (int i = 0; i < 60; ++i) {
    size_t before = bullets->BulletList.size();
    heli->UseChainGun();
    // Measured only around the call, so bullets that leave the list during the frame don't disturb
    // the count.
    shots += static_cast<int>(bullets->BulletList.size() - before);
    Frames(1);
  }
  // One shot per 0.1 s gives about 10 in these 60 frames, and the band of one either way absorbs
  // frame rounding.
  EXPECT_GE(shots, 9);
  EXPECT_LE(shots, 11);
  EXPECT_EQ(bullets->BulletList[0].get()->damage, 20.0f);
  EXPECT_TRUE(bullets->BulletList[0].get()->canSeeBullet);
}

TEST_F(HeliTest, TheMiniGunSpinsUpBeforeItFiresAndRunsOnAfterRelease) {
  auto pf = platform::Assets::Load<platform::SceneObject>(content::kMiniGunTemplate);
  ASSERT_NE(pf.get(), nullptr);
  auto& gunObj = platform::Clone(*pf.get());
  gunObj.SetActive(true);
  auto* gun = gunObj.Get<MiniGunScript>();
  gun->StartFire();
  // No bullet after 3 s of holding and at least one by 3.25 s, which puts the end of the spin-up
  // between the two.
  Seconds(3.0f);
  EXPECT_TRUE(bullets->BulletList.empty());
  Seconds(0.25f);
  EXPECT_FALSE(bullets->BulletList.empty());
  Seconds(2.0f);
  gun->StopFire();
  // The gun fires on for 0.25 s after release, so 0.2 s later there must be more bullets. From 0.3
  // s on the count has to stand still.
  const size_t atRelease = bullets->BulletList.size();
  Seconds(0.2f);
  EXPECT_GT(bullets->BulletList.size(), atRelease);
  Seconds(0.1f);  // past the 0.25 s of run-on
  const size_t afterRunOn = bullets->BulletList.size();
  Seconds(0.3f);
  EXPECT_EQ(bullets->BulletList.size(), afterRunOn);
  // Still spinning fast: a new press fires at once.
  gun->rotateSpeed = 960;
  // With the speed set high and the cooldown cleared, the first frame fires exactly one bullet. A
  // leftover cooldown could swallow that shot.
  gun->mgCD = 0;
  gun->StartFire();
  Frames(1);
  EXPECT_EQ(bullets->BulletList.size(), afterRunOn + 1);
  gun->StopFire();
  Seconds(6.0f);
  // Slowing down ends at exactly 0, unlike the helicopter's speed, which keeps flickering around
  // it.
  EXPECT_EQ(gun->rotateSpeed, 0.0f);
}

TEST_F(HeliTest, StageRotorsStopAfterTheirHalfTurnAndADestroyedHelicopterEndsQuietly) {
  auto& o = platform::SceneObject::Create("EnemyHeli");
  auto& ani = o.Add<HeliAni>();
  ani.MainRotor = platform::SceneObject::Create("main", &o);
  ani.TailRotor = platform::SceneObject::Create("tail", &o);
  Frames(2);
  EXPECT_TRUE(platform::Tweens::IsTweening(*ani.MainRotor.get()));
  // The half turn in progress may finish, but no new one may follow, so a short wait comes before
  // the check.
  ani.StopEngine();
  Seconds(0.3f);
  EXPECT_FALSE(platform::Tweens::IsTweening(*ani.MainRotor.get()));
  auto& other = platform::SceneObject::Create("EnemyHeli2");
  auto& ani2 = other.Add<HeliAni>();
  ani2.MainRotor = platform::SceneObject::Create("main", &other);
  Frames(2);
  // The rotor is still turning when its helicopter goes. The 0.5 s afterwards gives a leftover
  // tween time to touch the destroyed objects, which would show up in the error count.
  platform::Destroy(other);
  Seconds(0.5f);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

}  // namespace
}  // namespace game::testing
