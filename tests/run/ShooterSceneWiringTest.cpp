// The runner's shooter scene as content builds it, with a stage started by
// the scripted player from the cover: the objects the stage's parts need are
// placed, and what a player does with them works. Acts through the input
// system where a player would (stick, taps, the view pad).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ContentRegistry.h"
#include "PlayerInput.h"
#include "ScriptedPlayer.h"
#include "ShooterStageFixture.h"
#include "ShooterPlayer.h"
#include "data/UserSetting.h"
#include "platform/base/Log.h"
#include "platform/core/Time.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/device/Clock.h"
#include "platform/device/Http.h"
#include "platform/device/OfflineHttpClient.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/Button.h"
#include "platform/base/Rect.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "shooter/actors/BossController.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/RedRingScript.h"
#include "shooter/actors/TreasureBoxScript.h"
#include "shooter/run/HpBarScript.h"
#include "shooter/base/DailyBonusScript.h"
#include "shooter/base/IAPShopScript.h"
#include "shooter/base/ShopUpgradeScript.h"
#include "shooter/worldmap/OptionScript.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/HpBarScript.h"
#include "shooter/run/CarController.h"
#include "shooter/run/CoinCenter.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/FPSInputter.h"
#include "shooter/run/MiniMap.h"
#include "shooter/run/PlayerController.h"
#include "shooter/run/TheCoinScript.h"
#include "shooter/scenarios/StageDramaScript.h"

namespace {

class ShooterSceneWiring : public testrun::ShooterStageFixture {
 protected:
  ShooterSceneWiring() : ShooterStageFixture("shooter-wiring") {}
  // `stage` started and its target reached at once: the win's cover comes in.
  bool StartStageAndWin(int stage) {
    if (!StartStage(stage) || !game::BattleUIManager::GetInstance().get()) return false;
    game::FPSGameCanter* run = game::FPSGameCanter::GetInstance().get();
    run->AddProgress(run->CurrentTarget);
    return run->isWin;
  }
  // One live soldier of the stage's, standing still 8 m ahead with the sight
  // on the middle of his box (he stands on the ground, 2 m tall); the others
  // leave the line of fire. The guns are loaded and both skills ready.
  static game::NPCScript* SoldierInSight() {
    game::PlayerController& p = Player();
    game::NPCScript* target = nullptr;
    for (game::NPCScript* n : platform::FindAll<game::NPCScript>())
      if (n->isAlive && n->object().tag() == "Enemy") {
        if (!target) target = n;
        else n->object().SetActive(false);
      }
    platform::SceneObject* cam = p.TheCam.get();
    if (!target || !cam) return nullptr;
    target->Stop();
    platform::Vec3 ahead = cam->transform().forward();
    ahead.y = 0;
    ahead = ahead.normalized();
    const platform::Vec3 at = cam->transform().position() + ahead * 8.0f;
    target->transform().SetPosition({at.x, 0, at.z});
    p.gunSkillLeft_1 = p.gunSkillLeft_2 = 3;
    p.bullet = 30;
    p.reloading = 0;
    FramesAlone(2);
    const platform::Vec3 middle = target->transform().position() + platform::Vec3{0, 1, 0};
    platform::Transform& turn = p.RotateBody->transform();
    turn.LookAt(turn.position() + (middle - cam->transform().position()));
    FramesAlone(1);
    return target;
  }
  static platform::SceneObject& Body() {
    game::PlayerController& p = Player();
    return p.MoveBody.get() ? *p.MoveBody.get() : p.object();
  }
  // The errors logged so far, for a failure's message.
  static std::string Errors() {
    std::string all;
    for (const auto& e : platform::Log::Entries())
      if (e.level == platform::LogLevel::Error) all += "\n  " + e.text;
    return all;
  }
  static int64_t Coins() { return static_cast<int64_t>(game::StaticHelper::GetUserProfile()->getUserCoins()); }

};

// A story stage from the world map is built by its recipe through the
// scene's stage frame: the drama's number, its mission point and a target.
TEST_F(ShooterSceneWiring, AStoryStageIsBuiltByItsRecipe) {
  ASSERT_TRUE(StartStage(4));
  game::StageDramaScript* frame = game::StageDramaScript::GetInstance().get();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(game::StageDramaScript::GetStage(), 2);
  EXPECT_EQ(frame->GetRepeatType(), -1);
  EXPECT_NE(frame->GetMissionPoint(), nullptr);
  EXPECT_GT(game::FPSGameCanter::GetInstance()->CurrentTarget, 0);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0) << Errors();
}

// The registry holds its single-boss template: MakeBossD puts a live boss
// from it into the stage.
TEST_F(ShooterSceneWiring, TheRegistryMakesTheSingleBossFromItsTemplate) {
  ASSERT_TRUE(StartStage(2));
  game::EnemyCenter* center = game::EnemyCenter::GetInstance().get();
  ASSERT_NE(center, nullptr);
  ASSERT_TRUE(center->BossD);
  EXPECT_FALSE(center->BossD->activeSelf());
  center->MakeBossD();
  ASSERT_NE(center->theBoss.get(), nullptr);
  EXPECT_TRUE(center->theBoss->object().activeInHierarchy());
  EXPECT_NE(&center->theBoss->object(), center->BossD.get());
  Frames(30);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0) << Errors();
}

// A coin made from the scene's template lies where it was dropped until the
// player walks onto it; then it is paid (truncated) and goes.
TEST_F(ShooterSceneWiring, ADroppedCoinLiesInTheStreetAndIsPickedUpByWalkingOntoIt) {
  ASSERT_TRUE(StartStage(2));
  Player().Invincible = true;
  game::CoinCenter* center = game::CoinCenter::GetInstance().get();
  ASSERT_NE(center, nullptr);
  ASSERT_NE(center->Coin_pf.get(), nullptr);
  EXPECT_FALSE(center->Coin_pf->activeSelf());  // the template hid itself
  EXPECT_EQ(game::TheCoinScript::GetInstance().get(), center->Coin_pf->Get<game::TheCoinScript>());

  // Dropped as a dying actor's burst drops it: 3 m ahead of the player.
  game::TheCoinScript* coin = center->MakeACoin();
  ASSERT_NE(coin, nullptr);
  platform::Ref<game::TheCoinScript> ref(*coin);
  coin->object().SetActive(true);
  coin->Setup(2.7f, false);
  platform::Transform& turn = Player().RotateBody.get() ? Player().RotateBody->transform() : Body().transform();
  platform::Vec3 ahead = turn.forward();
  ahead.y = 0;
  ahead = ahead.normalized();
  coin->transform().SetPosition(Body().transform().position() + ahead * 3.0f + platform::Vec3{0, 0.5f, 0});
  FramesAlone(30);
  ASSERT_TRUE(ref.get()) << "the coin went before it was touched";
  EXPECT_EQ(center->coin_list.size(), 1u);

  const int64_t before = Coins();
  content::PlayerInput hands;
  for (int i = 0; i < 240 && ref.get(); ++i) {
    hands.HoldStick("JoyStick", {0, 0.5f});
    FramesAlone(1);
  }
  hands.ReleaseStick();
  EXPECT_FALSE(ref.get()) << "walking over the coin did not pick it up";
  EXPECT_EQ(Coins(), before + 2);
  EXPECT_TRUE(center->coin_list.empty());
}

// The boxes of the convoy's hold-out (stage 28, counted by the second):
// one walked into with the stick and left before 3 s stays and counts
// nothing; stood in for 3 s it counts one progress beside the clock's and
// shrinks away.
TEST_F(ShooterSceneWiring, AStagesTreasureBoxIsPackedByStandingInItThreeSeconds) {
  ASSERT_TRUE(StartStage(28));
  Player().Invincible = true;
  game::FPSGameCanter* run = game::FPSGameCanter::GetInstance().get();
  const float progress = run->CurrentProgress;
  int frames = 0;
  auto step = [&](int n) {
    FramesAlone(n);
    frames += n;
  };
  // What the run counts beyond the clock's one a second, read half way
  // between two of its ticks.
  auto beyondClock = [&] {
    while (frames % 60 != 30) step(1);
    return run->CurrentProgress - progress - static_cast<float>(frames / 60);
  };
  game::TreasureBoxScript* box = nullptr;
  for (game::TreasureBoxScript* b : platform::FindAll<game::TreasureBoxScript>())
    if (b->object().activeInHierarchy() && !b->isOpened) box = b;
  ASSERT_NE(box, nullptr) << "the stage holds no treasure box";
  EXPECT_NE(box->object().name().find("TreasureBox"), std::string::npos);
  ASSERT_NE(box->theBox.get(), nullptr) << "no box model" << Errors();
  platform::Ref<game::TreasureBoxScript> ref(*box);
  // Set 3 m ahead, where the stick walks.
  platform::Transform& turn = Player().RotateBody.get() ? Player().RotateBody->transform() : Body().transform();
  platform::Vec3 ahead = turn.forward();
  ahead.y = 0;
  ahead = ahead.normalized();
  const platform::Vec3 start = Body().transform().position();
  box->transform().SetPosition({start.x + ahead.x * 3.0f, 0, start.z + ahead.z * 3.0f});
  step(2);
  ASSERT_FALSE(Player().IsStatusing);
  EXPECT_EQ(beyondClock(), 0.0f);
  content::PlayerInput hands;
  auto walkIn = [&] {
    for (int i = 0; i < 240 && !Player().IsStatusing; ++i) {
      hands.HoldStick("JoyStick", {0, 0.5f});
      step(1);
    }
    hands.ReleaseStick();
    step(1);
  };
  walkIn();
  ASSERT_TRUE(Player().IsStatusing) << "walking into the box started no hold";
  EXPECT_EQ(Player().targetingStatusObject.get(), &box->object());
  // Two seconds in, then out again: the hold is lost.
  step(120);
  EXPECT_TRUE(Player().IsStatusing);
  for (int i = 0; i < 240 && Player().IsStatusing; ++i) {
    hands.HoldStick("JoyStick", {0, -0.5f});
    step(1);
  }
  hands.ReleaseStick();
  EXPECT_FALSE(Player().IsStatusing) << "stepping out kept the hold";
  step(240);
  ASSERT_TRUE(ref.get());
  EXPECT_FALSE(box->isOpened);
  EXPECT_EQ(beyondClock(), 0.0f) << "a box left early counted";
  // In again, from the start, and stood in 3 s.
  walkIn();
  ASSERT_TRUE(Player().IsStatusing);
  step(150);
  EXPECT_TRUE(ref.get() && !box->isOpened) << "packed before 3 s";
  step(45);
  EXPECT_TRUE(!ref.get() || box->isOpened) << "not packed after 3 s";
  EXPECT_FALSE(Player().IsStatusing);
  step(45);
  EXPECT_FALSE(ref.get()) << "the packed box is still there";
  ASSERT_TRUE(run->IsGameStarted());
  EXPECT_EQ(beyondClock(), 1.0f) << "the packed box did not count once";
}

// A gun-skill burst, fired through its HUD button, hits a soldier 8 m
// ahead, 0.8 m deep: the distance-set bullets fly 3.3 m a frame.
TEST_F(ShooterSceneWiring, AGunSkillBurstFromItsButtonHitsASoldierAhead) {
  ASSERT_TRUE(StartStage(2));
  game::PlayerController& p = Player();
  p.Invincible = true;
  // A live soldier of the stage's; the others leave the line of fire.
  game::NPCScript* target = SoldierInSight();
  ASSERT_NE(target, nullptr);
  const float health = target->health;
  ASSERT_GT(health, 0.0f);

  game::BattleUIManager* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->GunSkillBtn);
  hud->GunSkillBtn->SetActive(true);
  ASSERT_TRUE(content::PlayerInput::IsOnTop(*hud->GunSkillBtn));
  ASSERT_TRUE(content::PlayerInput::PressButton(*hud->GunSkillBtn));
  FramesAlone(40);
  EXPECT_LT(target->health, health) << "no bullet of the burst hit the soldier";
}

// A shot that lands flashes the hit mark over the aimer; half a second
// after the last hit it has faded and is hidden again.
TEST_F(ShooterSceneWiring, AHitOnASoldierFlashesTheAimersHitMarkUntilItFadesAway) {
  ASSERT_TRUE(StartStage(2));
  game::PlayerController& p = Player();
  p.Invincible = true;
  game::NPCScript* target = SoldierInSight();
  ASSERT_NE(target, nullptr);
  const float health = target->health;
  game::BattleUIManager* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->DamageLine) << "the HUD has no hit mark";
  ASSERT_TRUE(hud->DamageLine_Cri) << "the HUD has no critical hit mark";
  platform::SceneObject& mark = hud->DamageLine->object();
  EXPECT_FALSE(mark.activeSelf()) << "the hit mark shows before any hit";
  EXPECT_FALSE(hud->DamageLine_Cri->object().activeSelf());
  EXPECT_TRUE(hud->Aimmer && hud->Aimmer->activeInHierarchy());
  // The marks never take a tap meant for the screen's middle.
  EXPECT_FALSE(platform::UiGroup::AllowsPointer(*hud->DamageLine));

  ASSERT_TRUE(hud->GunSkillBtn);
  hud->GunSkillBtn->SetActive(true);
  ASSERT_TRUE(content::PlayerInput::PressButton(*hud->GunSkillBtn));
  int frames = 0;
  for (; frames < 40 && target->health >= health; ++frames) FramesAlone(1);
  ASSERT_LT(target->health, health) << "no bullet of the burst hit the soldier";
  EXPECT_TRUE(mark.activeInHierarchy()) << "a hit showed no mark";
  EXPECT_GT(hud->DamageLine->alpha(), 0.5f);
  // The burst's last shot leaves 0.2 s after its first.
  FramesAlone(60);
  EXPECT_FALSE(mark.activeSelf()) << "the hit mark stayed";
  EXPECT_EQ(Errors(), "");
}

// A soldier off to one side of the player who warns of his shot lights the
// danger arrow at that edge of the screen while he aims, never the other;
// once nobody aims, it is off again.
TEST_F(ShooterSceneWiring, AWarnedShotFromASideLightsThatSidesDangerArrow) {
  for (const float side : {-1.0f, 1.0f}) {
    SCOPED_TRACE(side < 0 ? "left" : "right");
    ASSERT_TRUE(StartStage(2));
    game::PlayerController& p = Player();
    p.Invincible = true;
    game::BattleUIManager* hud = game::BattleUIManager::GetInstance().get();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->LeftCaution && hud->RightCaution) << "the HUD has no danger arrows";
    platform::SceneObject& lit = side < 0 ? *hud->LeftCaution : *hud->RightCaution;
    platform::SceneObject& other = side < 0 ? *hud->RightCaution : *hud->LeftCaution;
    game::NPCScript* shooter = nullptr;
    for (game::NPCScript* n : platform::FindAll<game::NPCScript>())
      if (n->isAlive && n->object().tag() == "Enemy") {
        if (!shooter) shooter = n;
        else n->object().SetActive(false);
      }
    ASSERT_NE(shooter, nullptr);
    // The player stands at the street's west end: it faces north for a
    // soldier on its right and south for one on its left, so that he
    // stands in the street, 12 m off, beyond the 7 m lane the arrows leave.
    p.transform().SetRotation(platform::Quat::LookRotation({0, 0, side < 0 ? -1.0f : 1.0f}));
    const platform::Vec3 at = p.transform().TransformPoint({12 * side, 0, 2});
    shooter->transform().SetPosition({at.x, 0, at.z});
    if (platform::NavAgent* walker = shooter->agent.get()) walker->Warp({at.x, 0, at.z});
    FramesAlone(1);
    ASSERT_GT(side * p.transform().InverseTransformPoint(shooter->transform().position()).x, 7.0f)
        << "the soldier does not stand on that side";
    shooter->SetTimeCrsis();
    bool shown = false;
    for (int i = 0; i < 60 * 60 && !shown; ++i) {
      FramesAlone(1);
      if (!shooter->redRing) continue;
      shown = lit.activeSelf();
      EXPECT_FALSE(other.activeSelf()) << "the other side's arrow lit";
    }
    EXPECT_TRUE(shown) << "a warned shot from the side lit no arrow";
    shooter->object().SetActive(false);
    FramesAlone(2);
    EXPECT_FALSE(lit.activeSelf()) << "the arrow stayed after the soldier went";
  }
}

// A story stage that guides the player to its first point shows the guide
// arrow, and the arrow turns with the target's bearing from the sight.
TEST_F(ShooterSceneWiring, TheGuideArrowPointsAtTheStagesTargetFromWhereThePlayerLooks) {
  ASSERT_TRUE(StartStage(4));
  game::PlayerController& p = Player();
  p.Invincible = true;
  game::BattleUIManager* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->Arrow && hud->ArrowPointer) << "the HUD has no guide arrow";
  ASSERT_TRUE(p.Compass) << "the player has no compass";
  ASSERT_TRUE(p.isUsingArrow);
  platform::SceneObject* target = p.ArrowTarget.get();
  ASSERT_NE(target, nullptr);
  EXPECT_TRUE(hud->Arrow->activeInHierarchy()) << "the guide arrow is not shown";
  platform::Transform& turn = p.RotateBody->transform();
  platform::Vec3 to = target->transform().position() - turn.position();
  to.y = 0;
  ASSERT_GT(to.magnitude(), 1.0f);
  const auto yaw = [&hud] {
    const float y = hud->ArrowPointer->transform().localEulerAngles().y;
    return std::fmod(y + 360.0f, 360.0f);
  };
  // Facing the target the arrow points straight up the screen; with the
  // target on the right, to the right (a quarter turn).
  const struct {
    float offset, expected;
  } cases[] = {{0, 0}, {-90, 90}, {90, 270}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    turn.SetRotation(platform::Quat::AngleAxis(c.offset, platform::Vec3::up()) *
                     platform::Quat::LookRotation(to.normalized()));
    FramesAlone(1);
    const float d = std::fabs(yaw() - c.expected);
    EXPECT_LT(std::min(d, 360.0f - d), 3.0f) << "the arrow points at " << yaw();
  }
}

// A grenade thrown through its item button goes off where it lands on the
// stage's ground: a soldier beside the line of its flight, whom it never
// touches, is caught in the blast.
TEST_F(ShooterSceneWiring, AThrownGrenadeGoesOffWhereItLandsOnTheStagesGround) {
  ASSERT_TRUE(StartStage(2));
  game::PlayerController& p = Player();
  p.Invincible = true;
  game::NPCScript* soldier = SoldierInSight();
  ASSERT_NE(soldier, nullptr);
  // Off the flight's line by 4 m, a little beyond where the sight looks.
  platform::SceneObject* cam = p.TheCam.get();
  ASSERT_NE(cam, nullptr);
  platform::Vec3 ahead = cam->transform().forward();
  ahead.y = 0;
  ahead = ahead.normalized();
  const platform::Vec3 side{ahead.z, 0, -ahead.x};
  const platform::Vec3 at = Body().transform().position() + ahead * 12.0f + side * 4.0f;
  soldier->transform().SetPosition({at.x, 0, at.z});
  // The sight level ahead, not at the soldier.
  platform::Transform& turn = p.RotateBody->transform();
  turn.LookAt(turn.position() + ahead);
  const float health = soldier->health;
  auto& bombs = (*game::StaticHelper::GetUserProfile()->getUserWeaponMap())[2001];
  ASSERT_TRUE(bombs);
  bombs->setLevel(1);
  bombs->setAmount(1);
  game::StaticHelper::GetUserProfile()->getUserEquiped()->insert_or_assign(3, bombs);
  p.supItem[0] = bombs;
  game::BattleUIManager* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_NE(hud, nullptr);
  hud->SetItemBtn();
  FramesAlone(1);
  ASSERT_TRUE(hud->SupItem_UI[0]);
  ASSERT_TRUE(content::PlayerInput::PressButton(*hud->SupItem_UI[0]));
  FramesAlone(4 * 60);
  EXPECT_EQ(bombs->getAmount(), 0);
  EXPECT_LT(soldier->health, health) << "the grenade did not go off on the ground";
}

// A hurt soldier shows his hit-point bar on the stage HUD: the bar is a copy
// of the HUD's template under the HUD, its fill his share of hit points.
TEST_F(ShooterSceneWiring, AHurtSoldierShowsAHitPointBarOnTheHud) {
  ASSERT_TRUE(StartStage(2));
  Player().Invincible = true;
  game::NPCScript* target = nullptr;
  for (game::NPCScript* n : platform::FindAll<game::NPCScript>())
    if (n->isAlive && n->object().tag() == "Enemy" && n->health > 2.0f) target = n;
  ASSERT_NE(target, nullptr);
  game::BattleUIManager* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_NE(hud, nullptr);
  ASSERT_EQ(target->HpBar.get(), nullptr);
  target->BeingHit(1.0f);
  ASSERT_NE(target->HpBar.get(), nullptr) << Errors();
  EXPECT_TRUE(target->HpBar->transform().IsChildOf(hud->transform()));
  ASSERT_NE(target->HpBar->HpBar.get(), nullptr);
  EXPECT_FLOAT_EQ(target->HpBar->HpBar->fillAmount(), target->health / target->health_Max);
  // A bar only shows: a tap on a HUD button under it still reaches the button.
  EXPECT_FALSE(target->HpBar->HpBar->pointerTarget);
  EXPECT_EQ(Errors(), "");
}

// The street HUD's minimap follows the player: its camera stays over him as
// he walks, and the stage's soldiers get icons.
TEST_F(ShooterSceneWiring, TheStreetMiniMapFollowsThePlayerAndMarksTheSoldiers) {
  ASSERT_TRUE(StartStage(2));
  Player().Invincible = true;
  game::BattleUIManager* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->MiniMap);
  auto* map = hud->MiniMap->Get<game::MiniMap>();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->player.get(), &Player().object());
  ASSERT_TRUE(map->miniMap_Camera);
  auto over = [&] {
    const platform::Vec3 cam = map->miniMap_Camera->transform().position();
    const platform::Vec3 me = Player().object().transform().position();
    return std::hypot(cam.x - me.x, cam.z - me.z) < 0.01f && cam.y > me.y + 100.0f;
  };
  FramesAlone(2);
  EXPECT_TRUE(over());
  const platform::Vec3 start = Player().object().transform().position();
  content::PlayerInput hands;
  for (int i = 0; i < 90; ++i) {
    hands.HoldStick("JoyStick", {0, 0.5f});
    FramesAlone(1);
  }
  hands.ReleaseStick();
  FramesAlone(1);
  const platform::Vec3 end = Player().object().transform().position();
  EXPECT_GT(std::hypot(end.x - start.x, end.z - start.z), 1.0f) << "the stick did not walk the player";
  EXPECT_TRUE(over());
  int soldierIcons = 0;
  for (const auto& icon : map->TakeIconList()) {
    auto* sprite = icon ? icon->Get<platform::SpriteRenderer>() : nullptr;
    if (sprite && sprite->sprite() && sprite->sprite()->name.find("-Enemy") != std::string::npos) ++soldierIcons;
  }
  EXPECT_GT(soldierIcons, 0);
}

// A drag on the view pad, on the right of the screen, turns the view; a
// press on a button there is the button's.
TEST_F(ShooterSceneWiring, ADragOnTheViewPadTurnsTheView) {
  ASSERT_TRUE(StartStage(2));
  game::PlayerController& p = Player();
  p.Invincible = true;
  game::FPSInputter* pad = game::FPSInputter::GetInstance().get();
  ASSERT_NE(pad, nullptr);
  auto* rect = pad->object().Get<platform::UiRect>();
  ASSERT_NE(rect, nullptr);
  const platform::Rect r = rect->screenRect();
  // A free spot of the pad, right of the screen's middle.
  const platform::Vec2 from{r.x + r.width * 0.6f, r.y + r.height * 0.55f};
  ASSERT_GT(from.x, static_cast<float>(platform::App::screenWidth) / 2.0f);
  ASSERT_EQ(platform::UiEvents::PickUi(from), &pad->object());
  game::BattleUIManager* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->GunSkillBtn);
  hud->GunSkillBtn->SetActive(true);
  EXPECT_TRUE(content::PlayerInput::IsOnTop(*hud->GunSkillBtn));

  platform::Transform& turn = p.RotateBody->transform();
  const float yaw = turn.localEulerAngles().y;
  platform::Input::PressTouch(content::PlayerInput::kTapFinger, from);
  FramesAlone(2);
  EXPECT_TRUE(pad->isPressing);
  for (int i = 1; i <= 10; ++i) {
    platform::Input::MoveTouch(content::PlayerInput::kTapFinger, {from.x + 8.0f * static_cast<float>(i), from.y});
    FramesAlone(1);
  }
  platform::Input::ReleaseTouch(content::PlayerInput::kTapFinger);
  FramesAlone(2);
  EXPECT_FALSE(pad->isPressing);
  float turned = std::fmod(turn.localEulerAngles().y - yaw + 360.0f, 360.0f);
  if (turned > 180.0f) turned -= 360.0f;
  EXPECT_GT(std::abs(turned), 1.0f) << "the drag did not turn the view";
  // Without a finger on it the view stays.
  const float after = turn.localEulerAngles().y;
  FramesAlone(10);
  EXPECT_NEAR(turn.localEulerAngles().y, after, 0.001f);
}

// The stage HUD's controls take a player's touches: the scope and jump
// buttons a tap, the fire button a hold (down presses the fire, up releases
// it), the enter button boards the car the stage offers, and the exit button
// opens the exit panel whose cancel goes on playing and whose confirm leaves
// the stage for the base room (a new profile meets the room's tutorial there).
TEST_F(ShooterSceneWiring, TheStageHudsControlsTakeTapsAndHoldsThroughTheInputSystem) {
  ASSERT_TRUE(StartStage(2));
  game::PlayerController& p = Player();
  p.Invincible = true;
  game::BattleUIManager* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_NE(hud, nullptr);
  auto tap = [](platform::SceneObject* button) {
    if (!button || !content::PlayerInput::IsOnTop(*button)) return false;
    const bool sent = content::PlayerInput::PressButton(*button);
    FramesAlone(3);
    return sent;
  };
  auto centre = [](platform::SceneObject& o) {
    const platform::Rect r = o.Get<platform::UiRect>()->screenRect();
    return platform::Vec2{r.x + r.width / 2, r.y + r.height / 2};
  };

  // Scope: the view narrows to 30 degrees and back.
  ASSERT_TRUE(hud->ScopeButton);
  ASSERT_TRUE(p.MainCamera);
  hud->ScopeButton->SetActive(true);  // shown for a scoped rifle
  const float fov = p.MainCamera->fieldOfView;
  ASSERT_EQ(fov, 60.0f);
  ASSERT_TRUE(tap(hud->ScopeButton.get()));
  EXPECT_EQ(p.MainCamera->fieldOfView, 30.0f);
  ASSERT_TRUE(tap(hud->ScopeButton.get()));
  EXPECT_EQ(p.MainCamera->fieldOfView, 60.0f);

  // Jump: shown on foot; the player rises and lands within a second.
  ASSERT_TRUE(hud->JumpBtn);
  ASSERT_TRUE(hud->JumpBtn->activeInHierarchy());
  ASSERT_TRUE(tap(hud->JumpBtn.get()));
  EXPECT_TRUE(p.IsJumping);
  FramesAlone(60);
  EXPECT_FALSE(p.IsJumping);

  // Fire: at a sniper's post the button shows and fires while held.
  p.SetSniperMode(true);
  ASSERT_TRUE(hud->FireBtn);
  ASSERT_TRUE(hud->FireBtn->activeInHierarchy());
  ASSERT_EQ(platform::UiEvents::PickUi(centre(*hud->FireBtn)), hud->FireBtn.get());
  platform::Input::PressTouch(2, centre(*hud->FireBtn));
  FramesAlone(3);
  EXPECT_TRUE(p.IsPressingToShot);
  EXPECT_TRUE(p.autoShoot);
  FramesAlone(20);
  EXPECT_TRUE(p.IsPressingToShot) << "the held button let go by itself";
  platform::Input::ReleaseTouch(2);
  FramesAlone(3);
  EXPECT_FALSE(p.IsPressingToShot);
  EXPECT_FALSE(p.autoShoot);
  p.SetSniperMode(false);
  p.SetWalkMode(true);

  // Enter: the car of the stage, once its zone shows the button.
  game::CarController* car = game::CarController::GetInstance().get();
  ASSERT_NE(car, nullptr);
  car->object().SetActive(true);
  hud->SwitchEnterCarUI(true);
  ASSERT_TRUE(tap(hud->EnterCarBtn.get()));
  EXPECT_TRUE(car->GetIsPlayerDrivingCar());
  EXPECT_TRUE(p.GetIsDrivingCar());
  EXPECT_FALSE(hud->EnterCarBtn->activeInHierarchy());
  car->GetDownCar();
  FramesAlone(30);

  // Exit: the panel opens; its cancel goes on, its confirm leaves the stage.
  game::FPSGameCanter* run = game::FPSGameCanter::GetInstance().get();
  ASSERT_TRUE(hud->ExitBtn);
  ASSERT_TRUE(hud->Exit_UI);
  ASSERT_TRUE(tap(hud->ExitBtn.get()));
  ASSERT_TRUE(hud->Exit_UI->activeInHierarchy());
  platform::Transform* cancel = hud->Exit_UI->transform().Find("ExitCancel");
  platform::Transform* confirm = hud->Exit_UI->transform().Find("ExitConfirm");
  ASSERT_NE(cancel, nullptr);
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(tap(&cancel->object()));
  EXPECT_FALSE(hud->Exit_UI->activeInHierarchy());
  EXPECT_TRUE(run->IsGameStarted());
  ASSERT_TRUE(tap(hud->ExitBtn.get()));
  ASSERT_TRUE(tap(&confirm->object()));
  EXPECT_FALSE(run->IsGameStarted());
  EXPECT_FALSE(hud->Exit_UI->activeInHierarchy());
  FramesAlone(120);  // the HUD's fade to black and the way back
  auto* room = game::RealRoomScript::GetInstance().get();
  ASSERT_NE(room, nullptr);
  // The room's screen, or (a new profile's first way back) its tutorial over it.
  const bool roomShown = room->page.get() && room->page->activeInHierarchy();
  const bool tutorShown = room->tutor.get() && room->tutor->object().activeInHierarchy();
  EXPECT_TRUE(roomShown || tutorShown) << "the base room did not come back";
  EXPECT_FALSE(hud->object().activeInHierarchy());
}

// A fall in a stage: the death cover's button closes the cover and leaves
// the stage as lost, so that the next stage's cover is not hidden under it.
TEST_F(ShooterSceneWiring, TheDeathCoversButtonLeavesTheLostStageAndClosesTheCover) {
  ASSERT_TRUE(StartStage(2));
  game::PlayerController& p = Player();
  game::BattleUIManager* hud = game::BattleUIManager::GetInstance().get();
  game::FPSGameCanter* run = game::FPSGameCanter::GetInstance().get();
  ASSERT_NE(hud, nullptr);
  p.Die();
  FramesAlone(90);  // the fall's camera turn
  ASSERT_TRUE(hud->Die_UI->activeInHierarchy());
  EXPECT_TRUE(run->IsGameStarted()) << "a fall alone does not end the stage";
  platform::Transform* exit = hud->Die_UI->transform().Find("Die_Scaler/DieExit");
  ASSERT_NE(exit, nullptr);
  // Once the cover has come in.
  for (int i = 0; i < 600 && !content::PlayerInput::IsOnTop(exit->object()); ++i) FramesAlone(1);
  ASSERT_TRUE(content::PlayerInput::IsOnTop(exit->object()));
  ASSERT_TRUE(content::PlayerInput::PressButton(exit->object()));
  FramesAlone(90);
  EXPECT_FALSE(run->IsGameStarted());
  EXPECT_FALSE(run->isWin);
  EXPECT_FALSE(hud->Die_UI->activeInHierarchy());
}

// A fall after the stage was won (a late shot while the black of the
// complete cover's next comes in) does not outlive the stage: leaving it
// takes its death cover down too, so nothing of it lies over the next
// stage's cover.
TEST_F(ShooterSceneWiring, AFallAfterAWonStageLeavesNoDeathCoverOverTheNextStage) {
  ASSERT_TRUE(StartStageAndWin(2));
  game::PlayerController& p = Player();
  game::BattleUIManager* hud = game::BattleUIManager::GetInstance().get();
  game::FPSGameCanter* run = game::FPSGameCanter::GetInstance().get();
  platform::SceneObject* next = hud->Close_NextStage.get();
  ASSERT_NE(next, nullptr);
  for (int i = 0; i < 600 && !(next->activeInHierarchy() && content::PlayerInput::IsOnTop(*next)); ++i) FramesAlone(1);
  ASSERT_TRUE(content::PlayerInput::PressButton(*next));
  FramesAlone(10);
  p.Die();  // under the black
  FramesAlone(120);
  EXPECT_FALSE(run->isStageRun) << "the stage was left";
  EXPECT_FALSE(hud->Die_UI->activeSelf()) << "the death cover stayed for the next stage";
}

// A fall once the won stage was left (a shot still on its way as the run
// closed) opens the death cover over the base room: the next run's set-up
// takes it down, so nothing of it lies over that run (a stage's start, or
// here the base tutorial's fight, which has no cover of its own).
TEST_F(ShooterSceneWiring, AFallAfterTheStageWasLeftLeavesNoDeathCoverOverTheNextRun) {
  ASSERT_TRUE(StartStageAndWin(2));
  game::PlayerController& p = Player();
  game::BattleUIManager* hud = game::BattleUIManager::GetInstance().get();
  game::FPSGameCanter* run = game::FPSGameCanter::GetInstance().get();
  // The scripted player presses the complete cover's next; the run is left under the black.
  int frame = 0;
  for (; frame < 60 * 30 && run->isStageRun; ++frame) Frames(1);
  ASSERT_FALSE(run->isStageRun) << "the won stage was never left";
  p.Die();
  FramesAlone(1);
  ASSERT_TRUE(hud->Die_UI->activeSelf());
  // The player plays on through the base into the next run.
  bool started = false;
  for (frame = 0; frame < 60 * 300 && !started; ++frame) {
    Frames(1);
    started = run->IsGameStarted();
  }
  EXPECT_TRUE(started) << "the next run never started" << Errors();
  EXPECT_FALSE(hud->Die_UI->activeSelf()) << "the death cover lay over the next run";
  EXPECT_TRUE(p.IsAlive);
}

// The player's body stands whatever knocks it: its rotation is held, so the
// sight, turned on its own node above the body, stays where it was put.
TEST_F(ShooterSceneWiring, AKnockMovesThePlayersBodyButNeverTipsItOver) {
  ASSERT_TRUE(StartStage(2));
  game::PlayerController& p = Player();
  p.Invincible = true;
  auto* body = p.object().Get<platform::Body>();
  ASSERT_NE(body, nullptr);
  body->SetAngularVelocity({6, 0, 4});
  body->SetVelocity({3, 0, 0});
  FramesAlone(30);
  const platform::Vec3 up = p.object().transform().up();
  EXPECT_GT(up.y, 0.999f) << "the body tipped: up is (" << up.x << ", " << up.y << ", " << up.z << ")";
}

// The base room's login bonus: due on a new day, it pays and slides in over
// the room when the room checks its tutorial; its exit takes a tap and the
// popup goes.
TEST_F(ShooterSceneWiring, TheLoginBonusShowsOnANewDayAndClosesThroughItsExit) {
  ASSERT_TRUE(StartStage(2));
  game::RealRoomScript* room = game::RealRoomScript::GetInstance().get();
  ASSERT_NE(room, nullptr);
  ASSERT_TRUE(room->DailyBonusS);
  platform::Ref<game::DailyBonusScript> bonus = room->DailyBonusS;
  ASSERT_EQ(game::DailyBonusScript::GetInstance().get(), bonus.get());
  ASSERT_FALSE(bonus->Scaler->object().activeSelf());
  // Past the base tutorial; the last claim a day ago.
  game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->setDoubleValue(1000);
  game::StaticHelper::GetUserSetting(game::UserKey::LastLoginDay)
      ->setDoubleValue(platform::Clock::Now().AddDays(-1).ToOADate());
  game::StaticHelper::GetUserSetting(game::UserKey::LoginDay)->setDoubleValue(0);
  room->Switch(true);
  const int64_t before = Coins();
  room->TutorCheck();
  EXPECT_EQ(Coins(), before + 500);
  EXPECT_EQ(game::StaticHelper::GetUserSetting(game::UserKey::LoginDay)->getDoubleValue(), 1);
  FramesAlone(60);  // the page slides in
  ASSERT_TRUE(bonus);
  EXPECT_TRUE(bonus->Scaler->object().activeInHierarchy());
  EXPECT_TRUE(bonus->Tick[0]->object().activeSelf());
  EXPECT_FALSE(bonus->Tick[1]->object().activeSelf());
  platform::SceneObject* exit = content::PlayerInput::FindByPath("DailyBonusExit");
  ASSERT_NE(exit, nullptr);
  ASSERT_TRUE(content::PlayerInput::IsOnTop(*exit));
  ASSERT_TRUE(content::PlayerInput::PressButton(*exit));
  FramesAlone(60);
  EXPECT_FALSE(bonus) << "the popup stayed after its exit";
  EXPECT_EQ(Coins(), before + 500);
}

// The base room's upgrade popup, coin shop and options come from their
// templates when the room asks for them.
TEST_F(ShooterSceneWiring, TheBaseRoomsUpgradeShopAndOptionPagesComeFromTheirTemplates) {
  ASSERT_TRUE(StartStage(2));
  game::RealRoomScript* room = game::RealRoomScript::GetInstance().get();
  ASSERT_NE(room, nullptr);
  room->Switch(true);
  const int64_t errors = platform::Log::Count(platform::LogLevel::Error);
  room->PressOption();
  EXPECT_TRUE(room->optionScript);
  room->PressAddRes(0);
  ASSERT_TRUE(room->iAPShopScript);
  EXPECT_TRUE(room->iAPShopScript->object().activeInHierarchy());
  room->PressShopUpgrade(game::UserKey::Shop::Weapon);
  EXPECT_TRUE(room->shopUpgradeScript);
  FramesAlone(30);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), errors);
}

// The base room's screen takes taps: its option button opens the older
// option page, whose panels slide in over their covers: the main panel, the
// language panel from its button, the cloud profile's box; and its loading
// dots run.
TEST_F(ShooterSceneWiring, TheBaseRoomsOptionPageOpensFromATapAndSlidesItsPanels) {
  ASSERT_TRUE(StartStage(2));
  game::RealRoomScript* room = game::RealRoomScript::GetInstance().get();
  ASSERT_NE(room, nullptr);
  // In the base the stage HUD is off.
  game::BattleUIManager::GetInstance()->SwitchOff();
  room->Switch(true);
  FramesAlone(2);
  const int64_t errors = platform::Log::Count(platform::LogLevel::Error);
  platform::Transform* option = room->OverLookUI->transform().Find("OptionBtn");
  ASSERT_NE(option, nullptr);
  ASSERT_TRUE(content::PlayerInput::IsOnTop(option->object()));
  ASSERT_TRUE(content::PlayerInput::PressButton(option->object()));
  FramesAlone(3);
  game::OptionScript* menu = room->optionScript.get();
  ASSERT_NE(menu, nullptr) << "the tap opened no option page";
  ASSERT_TRUE(menu->Scaler && menu->ScalerII && menu->ScalerIII);
  ASSERT_TRUE(menu->BlackI && menu->BlackII && menu->BlackIII);
  ASSERT_TRUE(menu->Load_UI && menu->Load_Text && menu->Stage_icon);
  EXPECT_FALSE(menu->ScalerII->object().activeSelf());
  EXPECT_FALSE(menu->Load_UI->activeSelf());
  FramesAlone(60);  // the 0.6 s slide
  EXPECT_NEAR(menu->Scaler->anchoredPosition().y, 0.0f, 1e-3f);
  EXPECT_NEAR(menu->BlackI->color().a, 0.4f, 1e-3f);

  platform::Transform* language = menu->Scaler->transform().Find("LanguageBtn");
  ASSERT_NE(language, nullptr);
  ASSERT_TRUE(content::PlayerInput::PressButton(language->object()));
  FramesAlone(60);
  EXPECT_TRUE(menu->ScalerIII->object().activeInHierarchy());
  EXPECT_NEAR(menu->ScalerIII->anchoredPosition().y, 0.0f, 1e-3f);
  platform::Transform* english = menu->ScalerIII->transform().Find("EnglishBtn");
  ASSERT_NE(english, nullptr);
  EXPECT_TRUE(content::PlayerInput::IsOnTop(english->object()));
  platform::Transform* close = menu->ScalerIII->transform().Find("LanguageExit");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(content::PlayerInput::PressButton(close->object()));
  FramesAlone(60);
  EXPECT_FALSE(menu->BlackIII->object().activeSelf());

  menu->CallLoadSaveMenu(*game::StaticHelper::GetUserProfile());
  FramesAlone(60);
  EXPECT_TRUE(menu->ScalerII->object().activeInHierarchy());
  EXPECT_NEAR(menu->ScalerII->anchoredPosition().y, 0.0f, 1e-3f);
  for (const auto& line : menu->Content) {
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->text().empty());
  }
  menu->OpenLoading();
  FramesAlone(30);
  EXPECT_TRUE(menu->Load_UI->activeInHierarchy());
  EXPECT_NE(menu->Load_Text->text().find(" ."), std::string::npos);
  menu->CloseLoading();
  EXPECT_FALSE(menu->Load_UI->activeSelf());
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), errors);
}

// The stage HUD holds its covers' words, the fly text, the revive offer and
// the vehicles' controls, and the player its heal glow: each shows and works
// as the HUD drives it, and the offer's and the leave controls take taps.
TEST_F(ShooterSceneWiring, TheStageHudsWordsReviveOfferAndRideControlsArePlaced) {
  ASSERT_TRUE(StartStage(2));
  game::BattleUIManager* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->Complete_Word && hud->Die_Word && hud->OnTopText && hud->ReviveCover);
  ASSERT_TRUE(hud->DownCarBtn && hud->CarDrivingBtn && hud->Car_Step && hud->Car_Brake);
  ASSERT_TRUE(hud->Heli_Rocket[0] && hud->Heli_Rocket[1] && hud->Heli_Rocket_Amount);
  const int64_t errors = platform::Log::Count(platform::LogLevel::Error);
  for (platform::SceneObject* hidden : {hud->ReviveCover.get(), hud->DownCarBtn.get(), hud->CarDrivingBtn.get(),
                                        &hud->Heli_Rocket[0]->object(), &hud->OnTopText->object()})
    EXPECT_FALSE(hidden->activeSelf()) << hidden->name();

  hud->ShowFlyText("Well done", 1.0f);
  FramesAlone(2);
  EXPECT_TRUE(hud->OnTopText->object().activeInHierarchy());
  EXPECT_EQ(hud->OnTopText->text(), "Well done");
  FramesAlone(70);
  EXPECT_FALSE(hud->OnTopText->object().activeSelf());

  // The revive offer pauses the game; its cancel takes the tap and resumes.
  hud->OpenGoingToDieCover();
  EXPECT_EQ(platform::Time::scale, 0.0f);
  platform::Transform* cancel = hud->ReviveCover->transform().Find("CancelRevive");
  ASSERT_NE(cancel, nullptr);
  ASSERT_TRUE(content::PlayerInput::PressButton(cancel->object()));
  FramesAlone(3);
  EXPECT_FALSE(hud->ReviveCover->activeSelf());
  EXPECT_EQ(platform::Time::scale, 1.0f);

  hud->SwitchDownCarBtn(true);
  EXPECT_TRUE(content::PlayerInput::IsOnTop(*hud->DownCarBtn));
  hud->SwitchDownCarBtn(false);
  hud->SwitchDrivingCarUI(true);
  EXPECT_TRUE(hud->Car_Step->activeInHierarchy());
  hud->StepTheCar(true);
  EXPECT_FLOAT_EQ(hud->Car_Step->transform().localScale().x, 0.9f);
  hud->StepTheCar(false);
  hud->SwitchDrivingCarUI(false);
  hud->ShowHeli_Rocket();
  EXPECT_TRUE(hud->Heli_Rocket[0]->object().activeInHierarchy());
  EXPECT_TRUE(hud->Heli_Rocket[1]->object().activeInHierarchy());
  hud->SetHeli_Rocket_Amount(3);
  hud->SetHeli_Rocket_CD(0.5f);
  EXPECT_EQ(hud->Heli_Rocket_Amount->text(), "3");
  EXPECT_FLOAT_EQ(hud->Heli_Rocket[1]->fillAmount(), 0.5f);
  hud->HideHeli_Rocket();

  ASSERT_TRUE(Player().Effect_Heal);
  EXPECT_FALSE(Player().Effect_Heal->isPlaying());
  Player().Skill_Healing();
  EXPECT_TRUE(Player().Effect_Heal->isPlaying());

  // The covers' words rise to the top after their 2 s pause.
  hud->OpenCompleteCover({1, 2, 3, 4, 5});
  FramesAlone(160);
  EXPECT_TRUE(hud->Complete_Word->object().activeInHierarchy());
  EXPECT_NEAR(hud->Complete_Word->anchoredPosition().y, 225.0f, 1e-3f);
  hud->CloseCompleteCover();
  hud->OpenDyingCover();
  FramesAlone(160);
  EXPECT_NEAR(hud->Die_Word->anchoredPosition().y, 161.0f, 1e-3f);
  hud->CloseDyingCover();
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), errors);
}

}  // namespace

namespace {

// A soldier hit by the player's shot gets an HP bar from the HUD's
// template: a copy under the HUD's bar parent, filled to the soldier's HP
// and placed over him on the canvas, not parked off it.
TEST_F(ShooterSceneWiring, AHitSoldierShowsAnHpBarOverHimFilledToHisHp) {
  ASSERT_TRUE(StartStage(2));
  game::PlayerController& p = Player();
  p.Invincible = true;
  game::NPCScript* target = SoldierInSight();
  ASSERT_NE(target, nullptr);
  target->SetHp(100000);  // the burst leaves him standing
  game::BattleUIManager* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_TRUE(hud && hud->GunSkillBtn);
  EXPECT_FALSE(target->HpBar) << "a bar before any hit";
  hud->GunSkillBtn->SetActive(true);
  ASSERT_TRUE(content::PlayerInput::PressButton(*hud->GunSkillBtn));
  for (int i = 0; i < 60 && !target->HpBar; ++i) FramesAlone(1);
  ASSERT_LT(target->health, target->health_Max) << "no bullet hit the soldier";
  ASSERT_TRUE(target->HpBar) << "the HUD made no HP bar for the hit soldier";
  FramesAlone(2);
  game::HpBarScript& bar = *target->HpBar;
  ASSERT_TRUE(hud->HpBar_parent);
  EXPECT_EQ(bar.object().transform().parent(), &hud->HpBar_parent->transform());
  EXPECT_NE(&bar.object(), hud->HpBar_pf.get());
  ASSERT_TRUE(bar.HpBar && bar.rectT);
  EXPECT_NE(&bar.HpBar->object(), &hud->HpBar_pf->transform().GetChild(0).object()) << "the copy fills the template's bar";
  if (target->isAlive) {
    EXPECT_NEAR(bar.HpBar->fillAmount(), target->health / target->health_Max, 1e-4f);
  }
  EXPECT_LT(bar.HpBar->fillAmount(), 1.0f);
  // Over the soldier: inside the 1334 x 750 canvas, not at its parking place.
  const platform::Vec2 shown = bar.rectT->anchoredPosition();
  EXPECT_LT(std::fabs(shown.x), 667.0f);
  EXPECT_LT(std::fabs(shown.y), 375.0f);
  EXPECT_TRUE(bar.object().activeInHierarchy());
}

// A soldier whose shots are warned shows a warning ring from the HUD's
// template before he fires: a copy under the HUD's caution parent that
// shrinks and is gone once its fade ends.
TEST_F(ShooterSceneWiring, AWarnedShotIsHeraldedByARingThatShrinksAndGoes) {
  ASSERT_TRUE(StartStage(2));
  game::PlayerController& p = Player();
  p.Invincible = true;
  std::vector<game::NPCScript*> soldiers;
  for (game::NPCScript* n : platform::FindAll<game::NPCScript>())
    if (n->isAlive && n->object().tag() == "Enemy") {
      n->SetTimeCrsis();
      soldiers.push_back(n);
    }
  ASSERT_FALSE(soldiers.empty());
  game::BattleUIManager* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_TRUE(hud && hud->Caution_parent && hud->Caution_pf);
  platform::SceneObject* ring = nullptr;
  for (int i = 0; i < 60 * 60 && !ring; ++i) {
    FramesAlone(1);
    for (game::NPCScript* n : soldiers)
      if (n->redRing) ring = n->redRing.get();
  }
  ASSERT_NE(ring, nullptr) << "no warned shot showed a ring";
  EXPECT_NE(ring, hud->Caution_pf.get());
  EXPECT_EQ(ring->transform().parent(), &hud->Caution_parent->transform());
  EXPECT_NE(ring->Get<game::RedRingScript>(), nullptr);
  const platform::Ref<platform::SceneObject> held(*ring);
  FramesAlone(18);
  ASSERT_TRUE(held);
  EXPECT_LT(held->transform().localScale().x, 1.0f) << "the ring does not shrink";
  FramesAlone(60);
  EXPECT_FALSE(held) << "the ring stays after its fade";
}

}  // namespace

namespace {

// The stage HUD's and the base room's canvases are laid out for 1334 x 750
// and scale with the screen: on a screen twice as large every control is
// drawn twice as large, twice as far from the centre, and a tap at its new
// centre still reaches it.
TEST_F(ShooterSceneWiring, TheShootersCanvasesScaleWithTheScreen) {
  ASSERT_TRUE(StartStage(2));
  game::BattleUIManager* hud = game::BattleUIManager::GetInstance().get();
  game::RealRoomScript* room = game::RealRoomScript::GetInstance().get();
  ASSERT_TRUE(hud && hud->FireBtn && hud->JumpBtn && room && room->page);
  const int width = platform::App::screenWidth, height = platform::App::screenHeight;
  ASSERT_EQ(width, 1334);
  ASSERT_EQ(height, 750);
  struct Case {
    const char* name;
    platform::SceneObject* control;
  };
  std::vector<Case> cases{{"fire button", hud->FireBtn.get()}, {"jump button", hud->JumpBtn.get()}};
  for (platform::Button* b : room->page->GetAllInChildren<platform::Button>(true)) {
    cases.push_back({"base room button", &b->object()});
    break;
  }
  ASSERT_EQ(cases.size(), 3u);
  for (const Case& c : cases) {
    const platform::UiRect& rect = *c.control->Get<platform::UiRect>();
    platform::App::screenWidth = width;
    platform::App::screenHeight = height;
    const platform::Rect small = rect.screenRect();
    platform::App::screenWidth = width * 2;
    platform::App::screenHeight = height * 2;
    const platform::Rect large = rect.screenRect();
    EXPECT_NEAR(large.width, small.width * 2, 0.01f) << c.name;
    EXPECT_NEAR(large.height, small.height * 2, 0.01f) << c.name;
    const float cx = small.x + small.width / 2 - width / 2.0f, cy = small.y + small.height / 2 - height / 2.0f;
    EXPECT_NEAR(large.x + large.width / 2, width + cx * 2, 0.01f) << c.name;
    EXPECT_NEAR(large.y + large.height / 2, height + cy * 2, 0.01f) << c.name;
  }
  // The jump button, on the large screen, takes a tap at its new centre.
  platform::App::screenWidth = width;
  platform::App::screenHeight = height;
  ASSERT_TRUE(content::PlayerInput::IsOnTop(*hud->JumpBtn));
  platform::App::screenWidth = width * 2;
  platform::App::screenHeight = height * 2;
  EXPECT_TRUE(content::PlayerInput::IsOnTop(*hud->JumpBtn));
  platform::App::screenWidth = width;
  platform::App::screenHeight = height;
}

}  // namespace
