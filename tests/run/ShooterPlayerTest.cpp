// The scripted shooter player in a running stage: once the stage has
// started, its choices are read from the player it drives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ContentRegistry.h"
#include "ShooterStageFixture.h"
#include "ScriptedPlayer.h"
#include "ShooterPlayer.h"
#include "platform/base/Math.h"
#include "platform/core/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/nav/NavAgent.h"
#include "platform/device/Clock.h"
#include "platform/device/Http.h"
#include "platform/device/OfflineHttpClient.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "platform/testing/TempFolder.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/BossEController.h"
#include "shooter/run/CollisionReflector_V.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/TreasureBoxScript.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/actors/VehicleScript.h"
#include "shooter/actors/VillagerScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/HeliController.h"
#include "shooter/run/MiniGunScript.h"
#include "shooter/actors/BossBullet.h"
#include "shooter/actors/BossHighwayController.h"
#include "shooter/actors/RandomExplodeScript.h"
#include "shooter/actors/TheHighwayScript.h"
#include "shooter/run/PlayerController.h"
#include "shooter/scenarios/StageDramaScript.h"

namespace {

class ShooterPlayerTest : public testrun::ShooterStageFixture {
 protected:
  ShooterPlayerTest() : ShooterStageFixture("shooter-player") {}
  int64_t Summary(const std::string& key) const {
    for (const auto& line : shooter->SummaryLines())
      if (line.key == key) return std::get<int64_t>(line.value);
    ADD_FAILURE() << "no summary line " << key;
    return -1;
  }
  // The highway stage's road boss, or an empty reference.
  static platform::Ref<game::BossHighwayController> RoadBoss() {
    platform::Ref<game::BossHighwayController> boss;
    if (auto* road = game::TheHighwayScript::GetInstance().get(); road && road->GetRoadBoss())
      boss = *road->GetRoadBoss();
    return boss;
  }
  // A first-aid kit of the profile's, in the first item slot.
  static std::shared_ptr<game::UserWeapon> Medkit(int32_t amount) {
    auto kit = std::make_shared<game::UserWeapon>();
    kit->setId(9601);
    kit->setType(game::UserKey::ItemType::Medicine);
    kit->setIndex(0);
    kit->setAmount(amount);
    (*game::StaticHelper::GetUserProfile()->getUserWeaponMap())[kit->getId()] = kit;
    // Worn in the first item slot, so that its HUD button shows.
    game::StaticHelper::GetUserProfile()->getUserEquiped()->insert_or_assign(3, kit);
    Player().supItem[0] = kit;
    if (auto* hud = game::BattleUIManager::GetInstance().get()) hud->SetItemBtn();
    return kit;
  }
};

// In the car's gunner seat (the highway chase of stage 13) the car's shield
// takes the hits and the medkit's healing: it is the shield that is watched.
TEST_F(ShooterPlayerTest, SeatedItHealsTheCarsShieldWhenThatRunsLow) {
  ASSERT_TRUE(StartStage(13));
  game::PlayerController& p = Player();
  ASSERT_TRUE(p.IsCarSeated());
  auto kit = Medkit(2);
  p.Invincible = true;
  p.Health = 0.2f * p.MaxHealth;  // low health means nothing in the seat
  p.Shield = p.MaxShield;
  Frames(10);
  EXPECT_EQ(kit->getAmount(), 2);
  EXPECT_EQ(Summary("medkitsUsed"), 0);
  p.Shield = 0.35f * p.MaxShield;
  const float before = p.Shield;
  Frames(3);  // the tap on the item's button: down, then up
  EXPECT_EQ(kit->getAmount(), 1);
  EXPECT_GT(p.Shield, before);
  EXPECT_EQ(Summary("medkitsUsed"), 1);
}

// The gunner's finger leaves the fire button while his gun reloads, so he
// ducks into the car (hits count half); with rounds in the magazine he is
// up and firing.
TEST_F(ShooterPlayerTest, AGunnerDucksWhileHisGunReloadsAndIsUpWhileItFires) {
  ASSERT_TRUE(StartStage(13));
  game::PlayerController& p = Player();
  ASSERT_EQ(p.playerMode, game::PlayerController::Mode::Car_Fighter);
  p.Invincible = true;
  int reloadFrames = 0, duckedReloading = 0, firingFrames = 0, upFiring = 0, reloadingFor = 0;
  for (int i = 0; i < 60 * 20; ++i) {
    Frames(1);
    reloadingFor = p.reloading != 0 ? reloadingFor + 1 : 0;
    // Past the 0.3 s a released button takes to duck, and the rise back.
    if (reloadingFor > 30) {
      ++reloadFrames;
      if (p.IsHiding) ++duckedReloading;
    } else if (p.reloading == 0 && p.bullet >= 2 && p.bullet < p.maxBullet) {
      ++firingFrames;
      if (!p.IsHiding) ++upFiring;
    }
  }
  ASSERT_GT(reloadFrames, 0);
  ASSERT_GT(firingFrames, 0);
  EXPECT_EQ(duckedReloading, reloadFrames);
  // Up for most of them (it ducks too while nothing is in reach).
  EXPECT_GT(upFiring, firingFrames / 2);
}

// In the gunner's seat the gun whose damage keeps coming is the one in hand:
// a gun that fires faster shot for shot but holds three rounds a magazine
// (most of a chase spent reloading), left in hand by the stage before, is
// put away for the first gun through the weapon button; with that one spent
// it stays.
TEST_F(ShooterPlayerTest, SeatedItTakesTheGunThatKeepsTheDamageComing) {
  ASSERT_TRUE(StartStage(13));
  game::PlayerController& p = Player();
  ASSERT_EQ(p.playerMode, game::PlayerController::Mode::Car_Fighter);
  ASSERT_TRUE(p.theWeapon1);
  ASSERT_GE(p.theWeapon1->getMaxBullet(), 10);
  ASSERT_LE(p.theWeapon1->getReloadTime(), 3.0);
  p.Invincible = true;
  auto shortGun = std::make_shared<game::UserWeapon>();
  shortGun->copyFrom(p.theWeapon1.get());
  shortGun->setId(9602);
  shortGun->setLevel(1);
  shortGun->setMaxBullet(3);
  shortGun->setReloadTime(4.0);
  shortGun->setShotInterval(0.2);
  // Shot for shot it does more than the first gun.
  shortGun->setDamageBase(2 * p.theWeapon1->getDamageBase() * shortGun->getShotInterval() / p.theWeapon1->getShotInterval());
  (*game::StaticHelper::GetUserProfile()->getUserWeaponMap())[shortGun->getId()] = shortGun;
  struct Case {
    const char* what;
    bool firstRounds;
    int32_t inHand;
  } cases[] = {{"the first gun has rounds", true, 0}, {"the first gun is spent", false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    p.theWeapon2 = shortGun;
    p.weapon2_frontCap = 3;
    p.weapon2_MaxCap = 60;
    if (!c.firstRounds) p.weapon1_frontCap = p.weapon1_MaxCap = 0;
    // The stage before left the short gun in hand.
    while (p.currentWeaponNumber != 1) {
      p.PressSwitchGun();
      FramesAlone(60);
    }
    if (!c.firstRounds) p.weapon1_frontCap = 0;
    const int64_t switches = Summary("gunSwitches");
    Frames(60 * 3);
    EXPECT_EQ(p.currentWeaponNumber, c.inHand);
    if (c.inHand == 0)
      EXPECT_GT(Summary("gunSwitches"), switches);
    else
      EXPECT_EQ(Summary("gunSwitches"), switches);
  }
}

// A gun with nothing left in its magazine or its reserve is put away for the
// next weapon, even while the sight rests on a soldier (the empty reload
// would otherwise start again and again, and no switch is taken during one).
TEST_F(ShooterPlayerTest, AnEmptyGunIsPutAwayForTheNextWeapon) {
  ASSERT_TRUE(StartStage(2));
  game::PlayerController& p = Player();
  p.Invincible = true;
  Frames(60);
  ASSERT_EQ(p.currentWeaponNumber, 0);
  const int64_t switches = Summary("gunSwitches");
  p.bullet = 0;
  p.weapon1_frontCap = p.weapon1_MaxCap = 0;
  for (int i = 0; i < 60 * 10 && p.currentWeaponNumber == 0; ++i) Frames(1);
  EXPECT_NE(p.currentWeaponNumber, 0);
  EXPECT_GT(Summary("gunSwitches"), switches);
}

// A stage that leaves the helicopter standing empty over the ground: the
// player walks under it, where its enter button shows, and boards it.
TEST_F(ShooterPlayerTest, ItWalksUnderAnEmptyHelicopterAndBoardsIt) {
  ASSERT_TRUE(StartStage(145));
  game::PlayerController& p = Player();
  p.Invincible = true;
  ASSERT_FALSE(p.GetIsDrivingHeli());
  for (int i = 0; i < 60 * 30 && !p.GetIsDrivingHeli(); ++i) Frames(1);
  EXPECT_TRUE(p.GetIsDrivingHeli());
  EXPECT_EQ(Summary("boardings"), 1);
}

// A reset keeps the close-combat weapon in hand; a gun with rounds is taken
// back at once, and with every gun spent the hand stays as it is.
TEST_F(ShooterPlayerTest, AfterAResetItTakesAGunWithRoundsBack) {
  ASSERT_TRUE(StartStage(2));
  game::PlayerController& p = Player();
  ASSERT_TRUE(p.theWeapon1);
  struct Case {
    const char* what;
    bool rounds;
  } cases[] = {{"rounds left", true}, {"all spent", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    p.Invincible = true;
    p.SwitchCQB();
    p.currentWeaponNumber = -1;
    FramesAlone(60);  // the hand swap
    ASSERT_FALSE(p.IsSwitchingWeapon);
    if (!c.rounds) p.weapon1_frontCap = p.weapon1_MaxCap = p.weapon2_frontCap = p.weapon2_MaxCap = 0;
    const int64_t switches = Summary("gunSwitches");
    p.ResetCharacter();
    Frames(60);
    if (c.rounds) {
      EXPECT_GE(p.currentWeaponNumber, 0);
      EXPECT_GT(Summary("gunSwitches"), switches);
    } else {
      EXPECT_EQ(p.currentWeaponNumber, -1);
      EXPECT_EQ(Summary("gunSwitches"), switches);
    }
  }
}

// The first gun's burst is fired through the skill button whenever a charge
// is ready and a soldier is in the sight; a hidden button is never pressed.
TEST_F(ShooterPlayerTest, ItFiresTheGunsSkillThroughItsButtonWhenReady) {
  ASSERT_TRUE(StartStage(2));
  game::PlayerController& p = Player();
  p.Invincible = true;
  auto* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_NE(hud->GunSkillBtn.get(), nullptr);
  hud->SwitchWeaponSkill(false);
  Frames(60 * 12);
  EXPECT_EQ(Summary("gunSkills"), 0);
  hud->SwitchWeaponSkill(true);
  int64_t spent = 0;
  // Long enough for the passers-by of its ground to leave the line of fire.
  for (int i = 0; i < 60 * 30; ++i) {
    const int32_t before = p.gunSkillLeft_1;
    Frames(1);
    if (p.currentWeaponNumber == 0 && before == 1 && p.gunSkillLeft_1 == 0) ++spent;
  }
  EXPECT_GE(Summary("gunSkills"), 2);  // a charge comes back every 5 s
  EXPECT_EQ(Summary("gunSkills"), spent);
}

// A fight that never gets on (the squad of stage 18, counted in soldiers
// down, takes no harm) is given up once its progress has stood still for
// 180 s, however busy it is. (Stage 9's soldiers stand by points whose
// clocks the player now runs to, so its progress moves without a kill.)
TEST_F(ShooterPlayerTest, AFightWithoutProgressIsGivenUpAfterThreeMinutes) {
  ASSERT_TRUE(StartStage(18));
  game::PlayerController& p = Player();
  auto* run = game::FPSGameCanter::GetInstance().get();
  p.Invincible = true;
  auto fight = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      p.gunDamage = 0;  // every shot and skill harmless
      Frames(1);
    }
  };
  fight(175);
  EXPECT_TRUE(run->IsGameStarted());
  EXPECT_EQ(Summary("stagesGivenUp"), 0);
  EXPECT_GT(Summary("reloads"), 0);  // it was firing all along
  fight(6);
  EXPECT_FALSE(run->IsGameStarted());
  EXPECT_EQ(Summary("stagesGivenUp"), 1);
  EXPECT_EQ(run->CurrentProgress, 0.0f);
}

// A stage won by staying alive (stage 19: a crowd of close-combat mobs runs
// at the player for 40 s) is played on the move: the player walks away from
// the crowd while its sight stays on the nearest, and the clock wins it.
TEST_F(ShooterPlayerTest, OnAStageWonByStayingAliveItKeepsTheCrowdAtADistance) {
  ASSERT_TRUE(StartStage(19));
  game::PlayerController& p = Player();
  p.Invincible = true;  // the walking is what is looked at, not the level-1 health
  auto* run = game::FPSGameCanter::GetInstance().get();
  int frames = 0, crowded = 0;
  for (int i = 0; i < 60 * 50 && run->IsGameStarted(); ++i) {
    Frames(1);
    if (i < 60 * 3) continue;  // the crowd gathers first
    const platform::Vec3 at = (p.MoveBody.get() ? p.MoveBody->transform() : p.object().transform()).position();
    float nearest = 1e9f;
    for (auto& o : game::EnemyCenter::GetInstance()->GetAliveEnemyList())
      if (o && o->activeInHierarchy()) nearest = std::min(nearest, (o->transform().position() - at).magnitude());
    ++frames;
    if (nearest < 2.0f) ++crowded;
  }
  ASSERT_GT(frames, 0);
  EXPECT_FALSE(run->IsGameStarted());
  EXPECT_TRUE(run->isWin);
  // Standing still, the mobs stand at its side nearly all the time.
  EXPECT_LT(crowded, frames / 4) << crowded << " of " << frames << " frames with a mob within 2 m";
}

// A stage won at a point whose clock runs while the player stands in it
// (stage 22: thirty soldiers over the ground, the point across it) is run
// to with the sight on the nearest soldier, not fought soldier by soldier.
TEST_F(ShooterPlayerTest, APointWhoseClockWinsTheStageIsRunToThroughTheFight) {
  ASSERT_TRUE(StartStage(22));
  game::PlayerController& p = Player();
  p.Invincible = true;
  auto* run = game::FPSGameCanter::GetInstance().get();
  int i = 0;
  for (; i < 60 * 60 && run->IsGameStarted(); ++i) Frames(1);
  EXPECT_TRUE(run->isWin);
  // Its 5 s clock and the walk: well within the time a fight with every
  // soldier on the way takes.
  EXPECT_LT(i, 60 * 30);
}

}  // namespace

namespace {

// Grenades of the profile's, worn in the second item slot.
std::shared_ptr<game::UserWeapon> Grenades(int32_t amount) {
  auto& bombs = (*game::StaticHelper::GetUserProfile()->getUserWeaponMap())[2001];
  bombs->setLevel(1);
  bombs->setAmount(amount);
  game::StaticHelper::GetUserProfile()->getUserEquiped()->insert_or_assign(4, bombs);
  return bombs;
}

}  // namespace

// A bomb is thrown through its item button into a crowd: stage 18's squad
// stands in a group, and with the sight on one of them the grenade goes; a
// lone soldier is not worth one.
TEST_F(ShooterPlayerTest, ItThrowsABombThroughItsButtonAtACrowd) {
  ASSERT_TRUE(StartStage(18));
  game::PlayerController& p = Player();
  p.Invincible = true;
  auto bombs = Grenades(3);
  p.supItem[1] = bombs;
  if (auto* hud = game::BattleUIManager::GetInstance().get()) hud->SetItemBtn();
  int32_t crowdAtThrow = 0;
  for (int i = 0; i < 60 * 60 && Summary("bombsThrown") == 0; ++i) {
    Frames(1);
    if (Summary("bombsThrown") > 0) {
      // How many stood round the target as it went.
      const auto* target = p.aimTarget.get();
      if (auto* center = game::EnemyCenter::GetInstance().get(); target && center)
        for (auto& o : center->GetAliveEnemyList())
          if (o && (o->transform().position() - target->transform().position()).magnitude() < 15.0f) ++crowdAtThrow;
    }
  }
  ASSERT_EQ(Summary("bombsThrown"), 1);
  Frames(2);
  EXPECT_EQ(bombs->getAmount(), 2) << "the button's press used no grenade";
  EXPECT_GE(crowdAtThrow, 3);
}

// The smoke and the flash bomb a profile carries are thrown as the grenade
// is, and their clouds reach the crowd: soldiers in the smoke miss more,
// those in the flash stop shooting, each for the bomb's own time.
TEST_F(ShooterPlayerTest, ItThrowsTheSmokeAndFlashBombsItCarriesAndTheirCloudsTakeTheCrowd) {
  struct Case {
    int32_t id;
    bool game::NPCScript::* flag;
    const char* name;
  };
  for (const Case& c : {Case{2002, &game::NPCScript::isSmoked, "smoke"}, Case{2003, &game::NPCScript::isStunned, "flash"}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(StartStage(18));
    game::PlayerController& p = Player();
    p.Invincible = true;
    auto& bombs = (*game::StaticHelper::GetUserProfile()->getUserWeaponMap())[c.id];
    ASSERT_TRUE(bombs);
    bombs->setLevel(1);
    bombs->setAmount(2);
    game::StaticHelper::GetUserProfile()->getUserEquiped()->insert_or_assign(4, bombs);
    p.supItem[1] = bombs;
    if (auto* hud = game::BattleUIManager::GetInstance().get()) hud->SetItemBtn();
    for (int i = 0; i < 60 * 60 && Summary("bombsThrown") == 0; ++i) Frames(1);
    ASSERT_EQ(Summary("bombsThrown"), 1);
    // The soldiers there as it went (some may fall to the gun meanwhile).
    std::vector<platform::Ref<game::NPCScript>> crowd;
    if (auto* center = game::EnemyCenter::GetInstance().get())
      for (auto& o : center->GetAliveEnemyList())
        if (auto* n = o ? o->Get<game::NPCScript>() : nullptr) crowd.emplace_back(*n);
    auto caught = [&] {
      int32_t k = 0;
      for (auto& r : crowd)
        if (auto* n = r.get(); n && n->*c.flag) ++k;
      return k;
    };
    // The bomb flies about 3 s; the cloud then holds the soldiers in it.
    int32_t most = 0;
    for (int i = 0; i < 5 * 60 && most == 0; ++i) {
      FramesAlone(1);
      most = std::max(most, caught());
    }
    EXPECT_EQ(bombs->getAmount(), 1) << "the button's press used no bomb";
    EXPECT_GE(most, 1) << "no soldier in the cloud";
    // The flash wears off after its 5 s, the smoke after its 12 s.
    FramesAlone(13 * 60);
    EXPECT_EQ(caught(), 0);
    player.reset();
  }
}

namespace {

// The car the arrow points at while the stage is lost with it.
game::VehicleScript* Protected() {
  auto* arrow = game::PlayerController::GetInstance()->ArrowTarget.get();
  auto* v = arrow ? arrow->Get<game::VehicleScript>() : nullptr;
  return v && v->isProtectTarget && v->GetIsAlive() ? v : nullptr;
}

}  // namespace

// Stage 28 is lost with the car the arrow points at (its hit points are the
// player's car shield) while mobs run at it from every side: the player
// fights beside it, where those that shoot at it come closest, and does not
// keep the crowd at a distance as on a stage that is only lived through.
TEST_F(ShooterPlayerTest, OnAnEscortItFightsBesideTheCarItProtects) {
  ASSERT_TRUE(StartStage(28));
  game::PlayerController& p = Player();
  p.Invincible = true;
  // The stage's boxes are taken away: the trips to them are watched below.
  for (game::TreasureBoxScript* b : platform::FindAll<game::TreasureBoxScript>()) b->object().SetActive(false);
  auto* run = game::FPSGameCanter::GetInstance().get();
  ASSERT_NE(Protected(), nullptr) << "the arrow shows no car to protect";
  int frames = 0, beside = 0;
  for (int i = 0; i < 60 * 30 && run->IsGameStarted() && Protected(); ++i) {
    Frames(1);
    if (i < 60 * 3 || !Protected()) continue;  // the walk to its side first
    const platform::Vec3 at = (p.MoveBody.get() ? p.MoveBody->transform() : p.object().transform()).position();
    ++frames;
    if ((Protected()->transform().position() - at).magnitude() <= content::ShooterPlayer::kGuardDistance + 1.0f) ++beside;
  }
  ASSERT_GT(frames, 60 * 5) << "the car fell within seconds";
  EXPECT_GT(beside, frames * 9 / 10) << beside << " of " << frames << " frames beside the car";
  EXPECT_GT(Summary("kills"), 0);
}

// On the same escort the boxes by the roads are packed while the mobs are
// still far from the car and the player: the player walks to one and
// stands in it, the sight on the nearest mob, and is back at the car's side
// once it is packed, with the car still standing.
TEST_F(ShooterPlayerTest, OnTheEscortABoxIsPackedWhileTheMobsAreFarAndTheCarsSideTakenAgain) {
  ASSERT_TRUE(StartStage(28));
  game::PlayerController& p = Player();
  p.Invincible = true;
  auto* run = game::FPSGameCanter::GetInstance().get();
  ASSERT_NE(Protected(), nullptr);
  size_t boxes = 0;
  for (game::TreasureBoxScript* b : platform::FindAll<game::TreasureBoxScript>())
    if (b->object().activeInHierarchy()) ++boxes;
  ASSERT_EQ(boxes, 3u) << "the convoy's hold-out lays out three boxes";
  bool firedInBox = false;
  for (int i = 0; i < 60 * 30 && run->IsGameStarted() && Summary("boxesPacked") == 0; ++i) {
    Frames(1);
    if (p.IsStatusing && p.aimTarget.get()) firedInBox = true;
  }
  ASSERT_EQ(Summary("boxesPacked"), 1) << "no box packed in 30 s";
  size_t opened = 0;
  for (game::TreasureBoxScript* b : platform::FindAll<game::TreasureBoxScript>()) opened += b->isOpened ? 1 : 0;
  EXPECT_EQ(opened, 1u);
  EXPECT_TRUE(firedInBox) << "the sight rested on no mob while the box was packed";
  ASSERT_NE(Protected(), nullptr) << "the car fell while the player was away";
  bool back = false;
  for (int i = 0; i < 60 * 8 && !back && Protected(); ++i) {
    Frames(1);
    const platform::Vec3 at = (p.MoveBody.get() ? p.MoveBody->transform() : p.object().transform()).position();
    back = (Protected()->transform().position() - at).magnitude() <= content::ShooterPlayer::kGuardDistance + 1.0f;
  }
  EXPECT_TRUE(back) << "not back at the car's side within 8 s";
}

// Stage 18's squad stands over the ground, each soldier shooting no farther
// than his reach (25 m) while the player's gun reaches 30 m: the player
// shoots from just beyond the nearest one's reach, so the squad comes on a
// man or two at a time, not all at once.
TEST_F(ShooterPlayerTest, ASquadIsShotAtFromBeyondItsSoldiersReach) {
  ASSERT_TRUE(StartStage(18));
  game::PlayerController& p = Player();
  p.Invincible = true;
  auto* run = game::FPSGameCanter::GetInstance().get();
  int frames = 0, crowded = 0;
  for (int i = 0; i < 60 * 30 && run->IsGameStarted(); ++i) {
    Frames(1);
    const platform::Vec3 at = (p.MoveBody.get() ? p.MoveBody->transform() : p.object().transform()).position();
    int inReach = 0;
    for (auto& o : game::EnemyCenter::GetInstance()->GetAliveEnemyList())
      if (auto* n = o ? o->Get<game::NPCScript>() : nullptr;
          n && o->activeInHierarchy() && (o->transform().position() - at).magnitude() <= n->attack_Range)
        ++inReach;
    ++frames;
    if (inReach >= 3) ++crowded;
  }
  ASSERT_GT(frames, 60 * 10);
  EXPECT_GT(Summary("kills"), 0);
  // Walked up to 12 m, three or more are in reach a fifth of the time.
  EXPECT_LT(crowded, frames / 6) << crowded << " of " << frames << " frames with three or more soldiers in reach";
}

namespace {

platform::Vec3 BodyAt(const game::PlayerController& p) {
  return (p.MoveBody.get() ? p.MoveBody->transform() : p.object().transform()).position();
}

}  // namespace

// Far off a long burst throws its rounds away as the spread opens up: at
// stage 18's squad the gun pauses once its spread throws a round more than
// kSettleWidth to the side at the target's distance, and fires again when
// it has closed, so almost no far shot leaves much wider than that, and
// soldiers still go down.
TEST_F(ShooterPlayerTest, AFarTargetIsShotInBurstsThatLetTheSpreadSettle) {
  ASSERT_TRUE(StartStage(18));
  game::PlayerController& p = Player();
  p.Invincible = true;
  auto* run = game::FPSGameCanter::GetInstance().get();
  int farShots = 0, wideShots = 0;
  int32_t bulletBefore = p.bullet, weaponBefore = p.currentWeaponNumber;
  float spreadBefore = p.GetSpreadRatio();
  const auto wide = [&p](float ratio, float distance) {
    return distance * std::tan(p.spreadMaxEffect * ratio * platform::Math::Deg2Rad);
  };
  for (int i = 0; i < 60 * 40 && run->IsGameStarted(); ++i) {
    platform::SceneObject* aimed = p.aimTarget.get();
    const float distance = aimed ? (aimed->transform().position() - BodyAt(p)).magnitude() : 0.0f;
    Frames(1);
    // A round gone from the magazine of the same gun is a shot; the sight
    // takes a frame or two to leave the target, a shot or two more.
    if (p.currentWeaponNumber == weaponBefore && weaponBefore != -1 && p.bullet < bulletBefore && aimed &&
        distance > 15) {
      ++farShots;
      if (wide(spreadBefore, distance) > content::ShooterPlayer::kSettleWidth + wide(2 * p.spreadSpeed, distance))
        ++wideShots;
    }
    bulletBefore = p.bullet;
    weaponBefore = p.currentWeaponNumber;
    spreadBefore = p.GetSpreadRatio();
  }
  ASSERT_GT(farShots, 20);
  EXPECT_GT(Summary("kills"), 0);
  EXPECT_LT(wideShots, farShots / 20) << wideShots << " of " << farShots << " far shots at a wide spread";
}

// Stage 18's squad holds its posts until hurt, then comes on at the player.
// Each one who comes on is stepped back from, so that he stays just beyond
// his reach while the gun (which reaches farther) works on him: frames with
// a soldier within his own reach stay rare, and soldiers still go down.
TEST_F(ShooterPlayerTest, ASoldierWhoComesOnIsKeptBeyondHisReach) {
  ASSERT_TRUE(StartStage(18));
  game::PlayerController& p = Player();
  p.Invincible = true;
  auto* run = game::FPSGameCanter::GetInstance().get();
  int frames = 0, inReach = 0;
  for (int i = 0; i < 60 * 40 && run->IsGameStarted(); ++i) {
    Frames(1);
    // The close-combat weapon has to walk up; only a gun in hand is looked at.
    if (p.currentWeaponNumber == -1 || i < 60 * 3) continue;
    const platform::Vec3 at = BodyAt(p);
    bool reached = false;
    for (auto& o : game::EnemyCenter::GetInstance()->GetAliveEnemyList())
      if (auto* n = o ? o->Get<game::NPCScript>() : nullptr;
          n && o->activeInHierarchy() && (o->transform().position() - at).magnitude() <= n->attack_Range)
        reached = true;
    ++frames;
    if (reached) ++inReach;
  }
  ASSERT_GT(frames, 60 * 10);
  EXPECT_GE(Summary("kills"), 3);
  EXPECT_LT(inReach, frames / 10) << inReach << " of " << frames << " frames within a soldier's reach";
}

// The last soldier of stage 18's squad stands behind a house, out of the
// player's sight: the player goes round the house after him instead of
// waiting for him to show, and the stage is won.
TEST_F(ShooterPlayerTest, ASoldierOutOfSightIsGoneAfter) {
  ASSERT_TRUE(StartStage(18));
  game::PlayerController& p = Player();
  p.Invincible = true;
  auto* run = game::FPSGameCanter::GetInstance().get();
  auto* center = game::EnemyCenter::GetInstance().get();
  std::vector<game::NPCScript*> squad;
  for (auto& o : center->GetAliveEnemyList())
    if (auto* n = o ? o->Get<game::NPCScript>() : nullptr; n && n->isAlive) squad.push_back(n);
  ASSERT_GE(squad.size(), 2u);
  for (size_t i = 1; i < squad.size(); ++i) squad[i]->Die();
  // The house farthest from the player, and the last soldier on its far side.
  const platform::Vec3 at = BodyAt(p);
  platform::SceneObject* house = nullptr;
  for (int q = 1; q <= 4; ++q)
    if (auto* h = platform::FindByName("house_" + std::to_string(q) + "_block");
        h && (!house || (h->transform().position() - at).magnitude() > (house->transform().position() - at).magnitude()))
      house = h;
  ASSERT_NE(house, nullptr);
  platform::Vec3 away = house->transform().position() - at;
  away.y = 0;
  const platform::Vec3 behind = house->transform().position() + away / away.magnitude() * 12.0f;
  game::NPCScript& last = *squad[0];
  last.transform().SetPosition(behind);
  if (last.agent.get()) last.agent->Warp(behind);
  Frames(30);
  ASSERT_TRUE(last.isAlive);
  for (int i = 0; i < 60 * 50 && run->IsGameStarted(); ++i) Frames(1);
  EXPECT_FALSE(last.isAlive) << "the soldier behind the house still stands";
  EXPECT_TRUE(run->isWin);
}

// On the highway chase of stage 13 a warning ring shows 0.6 s before a
// police gunner's warned shot: one that hits the car only, at half, whether
// the gunner is down or up. Ducking under it would only stop his gun, so he
// stays up and fires through the rings while his gun has rounds.
TEST_F(ShooterPlayerTest, AGunnerStaysUpAndFiresUnderAWarnedShot) {
  ASSERT_TRUE(StartStage(13));
  game::PlayerController& p = Player();
  ASSERT_EQ(p.playerMode, game::PlayerController::Mode::Car_Fighter);
  p.Invincible = true;
  auto* hud = game::BattleUIManager::GetInstance().get();
  std::map<const platform::SceneObject*, int> shownAt;
  int ringFrames = 0, up = 0, shots = 0;
  int32_t bulletBefore = p.bullet;
  for (int i = 0; i < 60 * 30; ++i) {
    Frames(1);
    bool ringDue = false;
    for (auto& r : hud->caution_list) {
      const platform::SceneObject* o = r.get();
      if (!o || !o->activeInHierarchy()) continue;
      const int age = i - shownAt.try_emplace(o, i).first->second;
      // Past the 0.3 s a released button would take to duck, before the shot.
      if (age > 21 && age < 36) ringDue = true;
    }
    // With rounds in the gun and a police car in reach, nothing else puts him down.
    if (ringDue && p.reloading == 0 && p.bullet >= 2 && p.aimTarget.get()) {
      ++ringFrames;
      if (!p.IsHiding) ++up;
      if (p.bullet < bulletBefore) ++shots;
    }
    bulletBefore = p.bullet;
  }
  ASSERT_GT(ringFrames, 0) << "no warned shot came in 30 s";
  EXPECT_GT(up, ringFrames * 9 / 10) << up << " of " << ringFrames << " frames up under a warning ring";
  EXPECT_GT(shots, 0) << "no round fired under a warning ring";
}

// Down to its last hit points (not while it cannot be hurt), the HUD offers
// the revive: the player watches its video and stands again with half its
// hit points; the run then allows no other revive for a while.
TEST_F(ShooterPlayerTest, NearItsEndItWatchesTheReviveOffersVideo) {
  ASSERT_TRUE(StartStage(2));
  game::PlayerController& p = Player();
  auto* hud = game::BattleUIManager::GetInstance().get();
  auto* run = game::FPSGameCanter::GetInstance().get();
  ASSERT_TRUE(hud->ReviveCover);
  p.Invincible = true;
  p.Health = 0.1f * p.MaxHealth;
  Frames(30);
  EXPECT_FALSE(hud->ReviveCover->activeSelf());
  p.Invincible = false;
  Frames(2);
  ASSERT_TRUE(hud->ReviveCover->activeSelf());
  EXPECT_EQ(platform::Time::scale, 0.0f);
  for (int i = 0; i < 60 * 5 && hud->ReviveCover->activeSelf(); ++i) Frames(1);
  EXPECT_FALSE(hud->ReviveCover->activeSelf());
  EXPECT_EQ(platform::Time::scale, 1.0f);
  EXPECT_EQ(Summary("revivesWatched"), 1);
  EXPECT_EQ(Summary("revivesRefused"), 0);
  EXPECT_GE(p.Health, 0.5f * p.MaxHealth - 1e-3f);  // the revive's 2 s without harm
  EXPECT_FALSE(run->GetCanReveieNow());
  p.Invincible = true;
  p.Health = 0.1f * p.MaxHealth;
  Frames(30);
  EXPECT_FALSE(hud->ReviveCover->activeSelf());
}

// On foot with health kits at hand that mend at least what the revive gives
// back, the offer is refused through its cancel: the game runs again, the
// run allows no revive for a while, and a kit goes at once. Kits that mend
// less leave the video watched.
TEST_F(ShooterPlayerTest, NearItsEndItRefusesTheReviveWhileItsKitsMendAsMuch) {
  struct Case {
    const char* what;
    int32_t kits;
    double mends;  // each, as the shop's panel shows it at level 1
    bool refused;
  };
  for (const Case& c : {Case{"three kits of 25", 3, 25, true}, Case{"one kit of 5", 1, 5, false}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(StartStage(2));
    game::PlayerController& p = Player();
    auto* hud = game::BattleUIManager::GetInstance().get();
    auto* run = game::FPSGameCanter::GetInstance().get();
    auto kit = Medkit(c.kits);
    kit->setLevel(1);
    kit->setDamageBase(c.mends);
    // What the revive gives back: half the hit points, less the tenth left.
    p.MaxHealth = 150;
    p.Health = 0.1f * p.MaxHealth;
    Frames(2);
    ASSERT_TRUE(hud->ReviveCover->activeSelf());
    for (int i = 0; i < 60 * 5 && hud->ReviveCover->activeSelf(); ++i) Frames(1);
    EXPECT_FALSE(hud->ReviveCover->activeSelf());
    EXPECT_EQ(platform::Time::scale, 1.0f);
    EXPECT_EQ(Summary("revivesRefused"), c.refused ? 1 : 0);
    EXPECT_EQ(Summary("revivesWatched"), c.refused ? 0 : 1);
    EXPECT_FALSE(run->GetCanReveieNow());
    if (c.refused) {
      Frames(30);
      EXPECT_LT(kit->getAmount(), c.kits) << "no kit used after the refusal";
      EXPECT_GT(Summary("medkitsUsed"), 0);
    } else {
      EXPECT_GE(p.Health, 0.5f * p.MaxHealth - 1e-3f);
    }
    TearDown();
  }
}

// On foot at a boss its sight rests on, the rockets' item button takes the
// launcher out and fires it; with no rocket left the weapon button puts the
// launcher away and the gun fires again.
TEST_F(ShooterPlayerTest, AtABossItFiresTheRocketLauncherAndThenPutsItAway) {
  ASSERT_TRUE(StartStage(25));
  game::PlayerController& p = Player();
  p.Invincible = true;
  auto rockets = game::StaticHelper::GetUserProfile()->getUserWeaponMap()->at(2004);
  rockets->setLevel(1);
  rockets->setAmount(20);
  game::StaticHelper::GetUserProfile()->getUserEquiped()->insert_or_assign(3, rockets);
  p.supItem[0] = rockets;
  game::BattleUIManager::GetInstance()->SetItemBtn();
  bool shown = false;
  for (int i = 0; i < 60 * 60 && Summary("rocketsLaunched") < 2; ++i) {
    Frames(1);
    shown = shown || p.IsRPGShown();
  }
  EXPECT_TRUE(shown) << "the launcher was never taken out";
  EXPECT_GE(Summary("rocketsLaunched"), 2);
  EXPECT_LT(rockets->getAmount(), 20);
  rockets->setAmount(0);
  for (int i = 0; i < 60 * 10 && p.IsRPGShown(); ++i) Frames(1);
  EXPECT_FALSE(p.IsRPGShown()) << "the launcher was not put away";
}

// Seated as the car's gunner in the road boss's chase, the boss's slow
// missiles are shot at rather than ducked from: one at least is brought down
// by the gun's bullets before it reaches the car.
TEST_F(ShooterPlayerTest, TheCarsGunnerShootsTheRoadBossMissilesDown) {
  ASSERT_TRUE(StartStage(106));
  game::PlayerController& p = Player();
  p.Invincible = true;
  auto* road = game::TheHighwayScript::GetInstance().get();
  ASSERT_NE(road, nullptr);
  // A missile leaves the boss's list as it dies; it lingers a while after.
  std::vector<platform::Ref<game::BossBullet>> seen;
  bool shotDown = false;
  for (int i = 0; i < 60 * 90 && !shotDown; ++i) {
    // The car holds out until the boss's missiles come, and so does the
    // boss, which the gunner also shoots at.
    p.Shield = p.MaxShield;
    if (auto* boss = road->GetRoadBoss()) boss->HP = boss->MaxHP;
    Frames(1);
    if (auto* boss = road->GetRoadBoss())
      for (auto& ref : boss->bulletList)
        if (game::BossBullet* b = ref.get(); b && b->canBeDestroyed) seen.emplace_back(*b);
    for (auto& ref : seen)
      if (const game::BossBullet* b = ref.get(); b && b->hp <= 0) shotDown = true;
  }
  ASSERT_FALSE(seen.empty()) << "no missile came in 90 s";
  EXPECT_TRUE(shotDown) << "no missile was shot down";
}

// The road boss shoots at the car from beside the road: the gunner shoots
// back at its hit box until it falls, which wins the stage, and its wreck's
// explosions go off one after another.
TEST_F(ShooterPlayerTest, TheCarsGunnerShootsTheRoadBossDownAndItsWreckExplodes) {
  ASSERT_TRUE(StartStage(106));
  game::PlayerController& p = Player();
  p.Invincible = true;
  ASSERT_NE(game::TheHighwayScript::GetInstance().get(), nullptr);
  platform::Ref<game::BossHighwayController> boss = RoadBoss();
  ASSERT_TRUE(boss);
  const float full = boss->MaxHP;
  for (int i = 0; i < 60 * 60 && boss && boss->GetIsAlive(); ++i) {
    p.Shield = p.MaxShield;
    Frames(1);
  }
  ASSERT_TRUE(boss);
  EXPECT_FALSE(boss->GetIsAlive()) << "the road boss stood 60 s of the gunner's fire";
  EXPECT_LT(boss->HP, full);
  ASSERT_FALSE(boss->randomExplode.empty()) << "the road boss has no explosion areas";
  // The first blast of each area goes off at once, the next ones 0.4 s apart.
  Frames(30);
  ASSERT_TRUE(boss) << "the wreck was gone at once";
  size_t blasts = 0;
  for (auto& ref : boss->randomExplode)
    if (game::RandomExplodeScript* zone = ref.get())
      for (platform::Transform* child : zone->transform().children())
        blasts += child->object().Get<platform::ParticleEmitter>() ? 1 : 0;
  EXPECT_GE(blasts, boss->randomExplode.size()) << "the wreck did not explode";
  for (int i = 0; i < 60 * 30 && Summary("stagesWon") < 1; ++i) Frames(1);
  EXPECT_EQ(Summary("stagesWon"), 1);
  EXPECT_EQ(Summary("bossesBeaten"), 1);
  EXPECT_EQ(Summary("bossWatches"), 0) << "the fire was held with no watch asked for";
}

// Told to watch the road boss for 8 s, the gunner keeps his finger off the
// fire button at it for that long, ducked under its burst: its hit points
// stay full through the burst and its first jump, and the missile rain from
// where it lands comes while it still stands. The missiles are shot down or
// reach the car, the gunner then brings the boss down, none of its
// projectiles is left, and the stage is won.
TEST_F(ShooterPlayerTest, ToldToWatchTheRoadBossTheGunnerHoldsFireUntilItHasJumpedAndRainedMissiles) {
  LoadStage(106);
  platform::Settings::Set(content::ShooterPlayer::kWatchBossSetting, "8");
  ASSERT_TRUE(PlayToStart());
  game::PlayerController& p = Player();
  ASSERT_EQ(p.playerMode, game::PlayerController::Mode::Car_Fighter);
  ASSERT_NE(game::TheHighwayScript::GetInstance().get(), nullptr);
  platform::Ref<game::BossHighwayController> boss = RoadBoss();
  ASSERT_TRUE(boss);
  const float full = boss->MaxHP;
  const float watch = 7.5f;  // of the 8 s, from the frame the stage started
  float t = 0, fullUntil = 0;
  int watchFrames = 0, ducked = 0;
  bool jumped = false, landed = false;
  std::vector<platform::Ref<game::BossBullet>> missiles;
  for (int i = 0; i < 60 * 60 && boss && boss->GetIsAlive(); ++i) {
    Frames(1);
    t += 1.0f / 60;
    if (boss->HP >= full) fullUntil = t;
    // Past the 0.3 s a released button takes to duck.
    if (t > 0.5f && t < watch) {
      ++watchFrames;
      if (p.IsHiding) ++ducked;
    }
    jumped = jumped || boss->isSpecialAction;
    landed = landed || (jumped && !boss->isSpecialAction);
    for (auto& ref : boss->bulletList)
      if (game::BossBullet* b = ref.get(); b && b->GetBulletType() == game::BossBulletType::Missile &&
                                           std::none_of(missiles.begin(), missiles.end(),
                                                        [b](const auto& m) { return m.get() == b; }))
        missiles.emplace_back(*b);
  }
  EXPECT_GE(fullUntil, watch) << "the watched boss was hit";
  EXPECT_EQ(ducked, watchFrames) << "the gunner was up while he watched";
  EXPECT_TRUE(jumped) << "the boss never jumped";
  EXPECT_TRUE(landed) << "the boss stayed in the air";
  EXPECT_GE(missiles.size(), 5u) << "no missile rain came";
  ASSERT_TRUE(boss);
  EXPECT_FALSE(boss->GetIsAlive()) << "the road boss stood 60 s of fire after the watch";
  EXPECT_TRUE(boss->bulletList.empty());
  for (auto& ref : missiles) EXPECT_TRUE(!ref.get() || !ref->isAlive) << "a missile outlived the boss";
  for (int i = 0; i < 60 * 30 && Summary("stagesWon") < 1; ++i) Frames(1);
  EXPECT_EQ(Summary("stagesWon"), 1);
  EXPECT_EQ(Summary("bossWatches"), 1);
}

// A stage won on the frame the offer opened: the offer goes, the game runs
// again, the complete cover counts up and the player leaves by its next.
TEST_F(ShooterPlayerTest, AReviveOfferOpenWhenTheStageEndsIsClosedAndTheStageLeft) {
  ASSERT_TRUE(StartStage(2));
  game::PlayerController& p = Player();
  auto* hud = game::BattleUIManager::GetInstance().get();
  auto* run = game::FPSGameCanter::GetInstance().get();
  p.Health = 0.1f * p.MaxHealth;
  Frames(2);
  ASSERT_TRUE(hud->ReviveCover->activeSelf());
  ASSERT_EQ(platform::Time::scale, 0.0f);
  run->StageComplete();
  Frames(2);
  EXPECT_FALSE(hud->ReviveCover->activeSelf());
  EXPECT_EQ(platform::Time::scale, 1.0f);
  for (int i = 0; i < 60 * 30 && Summary("stagesWon") < 1; ++i) Frames(1);
  EXPECT_EQ(Summary("stagesWon"), 1);
  for (int i = 0; i < 60 * 30 && hud->object().activeInHierarchy(); ++i) Frames(1);
  EXPECT_FALSE(hud->object().activeInHierarchy()) << "the stage's HUD was never left";
}

// Seated, it is the car's shield that decides: low hit points in the gunner's
// seat bring no offer, a shield at its end does.
TEST_F(ShooterPlayerTest, SeatedTheReviveOfferWaitsForTheCarsShield) {
  ASSERT_TRUE(StartStage(13));
  game::PlayerController& p = Player();
  ASSERT_TRUE(p.IsCarSeated());
  auto* hud = game::BattleUIManager::GetInstance().get();
  p.Health = 0.1f * p.MaxHealth;
  p.Shield = p.MaxShield;
  Frames(5);
  EXPECT_FALSE(hud->ReviveCover->activeSelf());
  p.Shield = 0.1f * p.MaxShield;
  Frames(2);
  EXPECT_TRUE(hud->ReviveCover->activeSelf());
  for (int i = 0; i < 60 * 5 && hud->ReviveCover->activeSelf(); ++i) Frames(1);
  EXPECT_GE(p.Shield, 0.5f * p.MaxShield - 1e-3f);
  EXPECT_EQ(Summary("revivesWatched"), 1);
}

// Flying the helicopter it keeps off its target by about its height (the
// sight tips down only so far); with both guns spent it lands, leaves the
// helicopter by its leave button and does not board it again (the
// transport: map 1's, without guns of its own).
TEST_F(ShooterPlayerTest, FlyingItStandsOffAndWithSpentGunsItLeavesTheHelicopter) {
  ASSERT_TRUE(StartStage(145));
  game::PlayerController& p = Player();
  p.Invincible = true;
  for (int i = 0; i < 60 * 40 && !p.GetIsDrivingHeli(); ++i) Frames(1);
  ASSERT_TRUE(p.GetIsDrivingHeli());
  const int64_t kills = Summary("kills");
  Frames(60 * 15);
  EXPECT_GT(Summary("kills"), kills) << "nothing shot from the air in 15 s";
  p.bullet = 0;
  p.weapon1_frontCap = p.weapon1_MaxCap = p.weapon2_frontCap = p.weapon2_MaxCap = 0;
  for (int i = 0; i < 60 * 40 && p.GetIsDrivingHeli(); ++i) Frames(1);
  EXPECT_FALSE(p.GetIsDrivingHeli());
  EXPECT_GE(Summary("heliLeaves"), 1);
  const int64_t boardings = Summary("boardings");
  Frames(60 * 10);
  EXPECT_FALSE(p.GetIsDrivingHeli());
  EXPECT_EQ(Summary("boardings"), boardings);
}

// The late map's helicopter stage of squads (149: the transport, with no
// guns of its own) spends a new profile's rounds in the air. The pilot taps
// the leave button (again where the ground below takes no landing) and
// climbs down straight under the helicopter; once the climb is over it
// stands on the ground with the HUD on foot (the leave button gone, the
// jump button back), and what is left of the stage is won on the ground.
TEST_F(ShooterPlayerTest, ItsRoundsSpentInTheAirItClimbsDownAndWinsOnFoot) {
  ASSERT_TRUE(StartStage(149));
  game::PlayerController& p = Player();
  p.Invincible = true;
  auto* hud = game::BattleUIManager::GetInstance().get();
  auto* heli = game::HeliController::GetInstance().get();
  ASSERT_NE(heli, nullptr);
  EXPECT_FALSE(heli->WillUseMini());
  for (int i = 0; i < 60 * 40 && !p.GetIsDrivingHeli(); ++i) Frames(1);
  ASSERT_TRUE(p.GetIsDrivingHeli());
  ASSERT_TRUE(hud->DownCarBtn->activeSelf());
  ASSERT_FALSE(hud->JumpBtn->activeSelf());
  // Nothing is written into the guns: the squads use up their rounds.
  for (int i = 0; i < 60 * 120 && p.GetIsDrivingHeli(); ++i) Frames(1);
  ASSERT_FALSE(p.GetIsDrivingHeli()) << "still flying after two minutes";
  EXPECT_GE(Summary("heliLeaves"), 1);
  EXPECT_FALSE(p.theWeapon1 && p.weapon1_frontCap + p.weapon1_MaxCap > 0);
  EXPECT_FALSE(p.theWeapon2 && p.weapon2_frontCap + p.weapon2_MaxCap > 0);
  platform::Transform& body = p.MoveBody->transform();
  const float ground = heli->PlayerLandPos->transform().position().y;
  const float seat = body.position().y;
  // On the way down, over the landing point: the leave button is gone, the
  // HUD is the one on foot already.
  Frames(45);
  EXPECT_TRUE(heli->IsBoarding());
  EXPECT_LT(body.position().y, seat);
  EXPECT_GT(body.position().y, ground);
  EXPECT_NEAR(body.position().x, heli->PlayerLandPos->transform().position().x, 1e-3f);
  EXPECT_NEAR(body.position().z, heli->PlayerLandPos->transform().position().z, 1e-3f);
  EXPECT_FALSE(hud->DownCarBtn->activeSelf());
  EXPECT_TRUE(hud->JumpBtn->activeSelf());
  EXPECT_EQ(Summary("heliLandings"), 0);
  // The climb's 1.5 s are over: standing on the ground where it landed.
  Frames(60);
  EXPECT_FALSE(heli->IsBoarding());
  EXPECT_FALSE(heli->isStartDriving);
  EXPECT_EQ(p.playerMode, game::PlayerController::Mode::Walking);
  EXPECT_FALSE(hud->DownCarBtn->activeSelf());
  EXPECT_TRUE(hud->JumpBtn->activeSelf());
  EXPECT_TRUE(heli->Rods->activeSelf());
  EXPECT_EQ(body.parent(), &p.MapParent->transform());
  EXPECT_NEAR(body.position().y, heli->PlayerLandPos->transform().position().y, 1e-3f);
  EXPECT_EQ(Summary("heliLandings"), 1);
  const int64_t boardings = Summary("boardings");
  auto* run = game::FPSGameCanter::GetInstance().get();
  for (int i = 0; i < 60 * 90 && !run->isWin; ++i) Frames(1);
  EXPECT_TRUE(run->isWin) << run->CurrentProgress << " of " << run->CurrentTarget;
  EXPECT_FALSE(p.GetIsDrivingHeli());
  EXPECT_EQ(Summary("boardings"), boardings);
}

// Seated at the helicopter's side gun (stage 151), it holds the fire button
// at whatever it sees: the mini gun mounted beside its eye spins up and the
// crowd falls.
TEST_F(ShooterPlayerTest, AtTheSideGunItHoldsFireAndTheMiniGunShoots) {
  ASSERT_TRUE(StartStage(151));
  game::PlayerController& p = Player();
  p.Invincible = true;
  ASSERT_EQ(p.playerMode, game::PlayerController::Mode::Heli_MiniGun);
  ASSERT_TRUE(p.miniGun);
  bool fired = false;
  for (int i = 0; i < 60 * 20 && !fired; ++i) {
    Frames(1);
    fired = p.miniGun && p.miniGun->firing;
  }
  EXPECT_TRUE(fired);
  for (int i = 0; i < 60 * 30 && Summary("kills") < 5; ++i) Frames(1);
  EXPECT_GE(Summary("kills"), 5);
  // The helicopter shows its model, and its rotors turn.
  auto* heli = game::HeliController::GetInstance().get();
  ASSERT_NE(heli->MainRotor.get(), nullptr);
  const auto before = heli->MainRotor->transform().localRotation();
  Frames(2);
  EXPECT_NE(heli->MainRotor->transform().localRotation(), before);
}

// Map 5's helicopter stage flies the gunship: its chain gun fires by itself
// at what the sight rests on, its rockets go by their button while the count
// shows one ready, and with the player's own guns spent it is not left.
TEST_F(ShooterPlayerTest, InTheGunshipItFiresTheChainGunAndRocketsAndStaysAboard) {
  ASSERT_TRUE(StartStage(148));
  game::PlayerController& p = Player();
  p.Invincible = true;
  auto* heli = game::HeliController::GetInstance().get();
  ASSERT_NE(heli, nullptr);
  EXPECT_EQ(heli->heliType, 1);
  for (int i = 0; i < 60 * 40 && !p.GetIsDrivingHeli(); ++i) Frames(1);
  ASSERT_TRUE(p.GetIsDrivingHeli());
  auto* hud = game::BattleUIManager::GetInstance().get();
  ASSERT_TRUE(hud->Heli_Rocket[0]->object().activeInHierarchy());
  p.bullet = 0;
  p.weapon1_frontCap = p.weapon1_MaxCap = p.weapon2_frontCap = p.weapon2_MaxCap = 0;
  const int64_t kills = Summary("kills");
  for (int i = 0; i < 60 * 30 && Summary("heliRockets") < 2; ++i) Frames(1);
  EXPECT_GE(Summary("heliRockets"), 2);
  for (int i = 0; i < 60 * 40 && Summary("kills") == kills; ++i) Frames(1);
  EXPECT_GT(Summary("kills"), kills) << "nothing shot by the chain gun and rockets";
  EXPECT_TRUE(p.GetIsDrivingHeli());
  EXPECT_EQ(Summary("heliLeaves"), 0);
}

// The sniper's watch opens with passers-by down; far ones are looked at
// through the scope, which comes down again when none is in view.
TEST_F(ShooterPlayerTest, AtTheSnipersPostItShootsPassersByThroughTheScope) {
  ASSERT_TRUE(StartStage(52));
  game::PlayerController& p = Player();
  ASSERT_EQ(p.playerMode, game::PlayerController::Mode::Sniper);
  ASSERT_TRUE(p.MainCamera);
  p.Invincible = true;
  bool zoomed = false;
  for (int i = 0; i < 60 * 30; ++i) {
    Frames(1);
    zoomed = zoomed || p.MainCamera->fieldOfView == 30.0f;
  }
  EXPECT_GT(Summary("kills"), 0);
  EXPECT_TRUE(zoomed);
  EXPECT_GE(Summary("scopeTaps"), 2);
}

// Once the passers-by the sniper's watch asks for are down, its soldier
// shows on his perch, and only his fall ends the watch: from then on the
// sight goes to him, however near the passers-by come, and the watch is won
// well inside its two minutes.
TEST_F(ShooterPlayerTest, OnTheSnipersWatchTheSoldierOnHisPerchGoesBeforeThePassersBy) {
  ASSERT_TRUE(StartStage(52));
  game::PlayerController& p = Player();
  ASSERT_EQ(p.playerMode, game::PlayerController::Mode::Sniper);
  p.Invincible = true;
  // The perch stands farther off than a new profile's gun reaches.
  ASSERT_TRUE(p.GetWeapon1());
  p.GetWeapon1()->setShotRange(45);
  auto* run = game::FPSGameCanter::GetInstance().get();
  int shown = 0, onHim = 0;
  for (int i = 0; i < 60 * 100 && run->IsGameStarted(); ++i) {
    Frames(1);
    game::NPCScript* soldier = nullptr;
    for (game::NPCScript* n : platform::FindAll<game::NPCScript>())
      if (n->isAlive && n->isEnemy && n->object().activeInHierarchy()) soldier = n;
    if (!soldier) continue;
    // Frames with a passer-by nearer than him (the fight past its first
    // aiming at him).
    const platform::Vec3 at = BodyAt(p);
    const float his = (soldier->transform().position() - at).magnitude();
    bool nearer = false;
    for (auto& r : game::EnemyCenter::GetInstance()->villager_list)
      if (auto* v = r.get(); v && v->isAlive && v->object().activeInHierarchy() &&
                             (v->transform().position() - at).magnitude() < his)
        nearer = true;
    if (!nearer) continue;
    ++shown;
    if (p.aimTarget.get() == &soldier->object()) ++onHim;
  }
  EXPECT_TRUE(run->isWin) << "the watch was not won in 100 s";
  // He shows with passers-by round the post: the sight is on him nearly
  // throughout.
  ASSERT_GT(shown, 0) << "the soldier never showed with a passer-by nearer";
  EXPECT_GT(onHim, shown / 2) << onHim << " of " << shown << " frames on him";
}

// Stage 142's fortress closes its body at three quarters of its health and
// opens four towers: the player turns its sight onto a tower (the towers'
// hit boxes are ones the sight locks on) and beats the boss in that form.
TEST_F(ShooterPlayerTest, TheFortressIsBeatenThroughItsTowersInItsSecondForm) {
  ASSERT_TRUE(StartStage(142));
  game::PlayerController& p = Player();
  p.Invincible = true;
  auto* center = game::EnemyCenter::GetInstance().get();
  ASSERT_NE(center, nullptr);
  ASSERT_EQ(center->GetAliveBossList().size(), 1u);
  platform::Ref<game::BossEController> fortress(center->GetAliveBossList()[0]->Get<game::BossEController>());
  ASSERT_TRUE(fortress.get()) << "stage 142's boss is no fortress";
  bool lockedOnTower = false;
  for (int i = 0; i < 60 * 60 && fortress.get() && fortress->GetIsAlive(); ++i) {
    Frames(1);
    if (const auto* aimed = p.aimTarget.get(); aimed && fortress.get())
      for (auto& tower : fortress->CannonCollider)
        lockedOnTower = lockedOnTower || (tower.get() && &tower->object() == aimed);
  }
  ASSERT_TRUE(fortress.get());
  EXPECT_FALSE(fortress->GetIsAlive()) << "the fortress stands after a minute, health " << fortress->HP;
  EXPECT_EQ(fortress->currentMode, 1) << "not beaten in its second form";
  EXPECT_TRUE(lockedOnTower) << "the sight never locked on a tower";
}

// Boss A's shots are aimed at where the player stands as they leave (stage
// 25, its duel, made to last): stood still the player takes them; fought
// by the scripted player, who steps side to side across their line of
// fire, most fly past while its own shots still hit the boss.
TEST_F(ShooterPlayerTest, ABossIsFoughtOnTheMoveAndMostOfItsAimedShotsFlyPast) {
  ASSERT_TRUE(StartStage(25));
  game::PlayerController& p = Player();
  auto* center = game::EnemyCenter::GetInstance().get();
  ASSERT_NE(center, nullptr);
  ASSERT_EQ(center->GetAliveBossList().size(), 1u);
  platform::Ref<game::BossController> boss(center->GetAliveBossList()[0]->Get<game::BossController>());
  ASSERT_TRUE(boss.get());
  boss->MaxHP = boss->HP = 1e6f;
  p.MaxHealth = p.Health = 1e6f;
  const float before = p.Health;
  FramesAlone(60 * 20);
  const float standing = before - p.Health;
  ASSERT_GT(standing, 30.0f) << "the boss hardly hit a player standing still";
  const float health = p.Health, bossHealth = boss->HP;
  Frames(60 * 20);
  const float moving = health - p.Health;
  EXPECT_LT(moving, standing / 2) << "on the move " << moving << ", standing " << standing;
  EXPECT_LT(boss->HP, bossHealth) << "the boss was not hit";
  EXPECT_GE(Summary("bossStrafes"), 5);
}

// Stage 72 (the secret guy's): the guide arrow points at the friend to reach
// and protect; the player pushes the stick on its first frame beside him,
// walks the 60 m to his side and the stage is won there.
TEST_F(ShooterPlayerTest, ItWalksToTheFriendItProtectsAndWinsTheStage) {
  ASSERT_TRUE(StartStage(72));
  game::PlayerController& p = Player();
  p.Invincible = true;
  platform::SceneObject* friendly = p.ArrowTarget.get();
  ASSERT_NE(friendly, nullptr);
  const auto* n = friendly->Get<game::NPCScript>();
  ASSERT_TRUE(n && n->isProtectTarget) << "the arrow shows no one to protect";
  const platform::Vec3 friendAt = friendly->transform().position();
  auto at = [&] { return (p.MoveBody.get() ? p.MoveBody->transform() : p.object().transform()).position(); };
  const float far = (friendAt - at()).magnitude();
  ASSERT_GT(far, 30.0f);
  float nearest = far;
  auto* run = game::FPSGameCanter::GetInstance().get();
  for (int i = 0; i < 60 * 60 && run->IsGameStarted(); ++i) {
    Frames(1);
    nearest = std::min(nearest, (friendAt - at()).magnitude());
  }
  EXPECT_LT(nearest, content::ShooterPlayer::kGuardDistance + 1.0f) << "from " << far << " m it came to " << nearest;
  // The result cover is looked at before the stage counts.
  for (int i = 0; i < 60 * 10 && Summary("stagesWon") + Summary("stagesLost") == 0; ++i) Frames(1);
  EXPECT_EQ(Summary("stagesWon"), 1);
  EXPECT_EQ(Summary("stagesLost"), 0);
}

// Stage 61 is won by 25 soldiers down; its one point, with a squad of ten
// round it, has a clock that counts for nothing there. The player fights
// the squad down rather than running into the point through its fire.
TEST_F(ShooterPlayerTest, WhereWhatFallsWinsThePointsClockIsNotRunTo) {
  ASSERT_TRUE(StartStage(61));
  game::PlayerController& p = Player();
  p.Invincible = true;
  platform::SceneObject* point = p.ArrowTarget.get();
  ASSERT_NE(point, nullptr);
  ASSERT_NE(point->Get<game::TriggerPointScript>(), nullptr) << "the arrow shows no point";
  const platform::Vec3 pointAt = point->transform().position();
  auto at = [&] { return (p.MoveBody.get() ? p.MoveBody->transform() : p.object().transform()).position(); };
  auto* run = game::FPSGameCanter::GetInstance().get();
  ASSERT_GT((pointAt - at()).magnitude(), 20.0f);
  float downOnArrival = -1;
  for (int i = 0; i < 60 * 30 && run->IsGameStarted() && downOnArrival < 0; ++i) {
    Frames(1);
    if ((pointAt - at()).magnitude() < content::ShooterPlayer::kGuardDistance + 1.0f) downOnArrival = run->CurrentProgress;
  }
  EXPECT_GT(run->CurrentProgress, 5.0f) << "few soldiers down in 30 s";
  if (downOnArrival >= 0) {
    EXPECT_GE(downOnArrival, 10.0f) << "in the point with the squad still up";
  }
}

// Rounds that a wall's corner takes leave the target's health bar where it
// was: after a dozen such rounds the player walks up to the target rather
// than spending the rest from where it stands (here one soldier of the stage
// 56 squad, held where he stands, shrugs its hits off; the others are gone).
TEST_F(ShooterPlayerTest, ATargetItsRoundsNeverHurtIsWalkedUpTo) {
  ASSERT_TRUE(StartStage(56));
  game::PlayerController& p = Player();
  p.Invincible = true;
  auto* center = game::EnemyCenter::GetInstance().get();
  ASSERT_NE(center, nullptr);
  auto at = [&] { return (p.MoveBody.get() ? p.MoveBody->transform() : p.object().transform()).position(); };
  game::NPCScript* soldier = nullptr;
  for (auto& o : center->GetAliveEnemyList()) {
    auto* n = o.get() ? o->Get<game::NPCScript>() : nullptr;
    if (!n) continue;
    const float d = (o->transform().position() - at()).magnitude();
    if (!soldier && d > 15.0f && d < 30.0f)
      soldier = n;
    else
      o->SetActive(false);
  }
  ASSERT_NE(soldier, nullptr) << "no soldier 15 to 30 m off";
  platform::Ref<game::NPCScript> held(*soldier);
  const platform::Vec3 stands = soldier->transform().position();
  const int64_t rounds = p.bullet + p.weapon1_MaxCap + p.weapon2_MaxCap;
  float closest = 1e9f;
  // While the guns still hold rounds: spent, close combat walks up anyway.
  auto left = [&] { return p.bullet + p.weapon1_MaxCap + p.weapon2_MaxCap; };
  for (int i = 0; i < 60 * 30 && held.get() && left() > rounds / 3 && p.currentWeaponNumber != -1; ++i) {
    held->health = held->health_Max;
    held->transform().SetPosition(stands);
    Frames(1);
    closest = std::min(closest, (stands - at()).magnitude());
  }
  ASSERT_TRUE(held.get());
  ASSERT_LT(left(), rounds - 12) << "hardly a round fired";
  EXPECT_LT(closest, 4.0f) << "it kept " << closest << " m off";
}

// Stage 110 is won by downing soldiers, among passers-by who count for
// nothing; the game's sight fires on a passer-by as on a soldier, and its
// rounds stop in the first body on their way. The player keeps its sight
// off a soldier with a passer-by in the line of fire: the soldiers go
// down, the sight seldom rests on a passer-by, and few fall.
TEST_F(ShooterPlayerTest, OnAStageOfSoldiersThePassersByAreNotShotAt) {
  ASSERT_TRUE(StartStage(110));
  game::PlayerController& p = Player();
  p.Invincible = true;
  auto* frame = game::StageDramaScript::GetInstance().get();
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->GetProgressType(), game::UserKey::StageProgressType::Enemy);
  auto* run = game::FPSGameCanter::GetInstance().get();
  // Round after round is wanted for a long fight: the guns are kept filled.
  std::vector<const game::VillagerScript*> downed;
  bool passersBy = false;
  int frames = 0, onPasserBy = 0;
  for (int i = 0; i < 60 * 60 && run->IsGameStarted(); ++i) {
    if (i % 60 == 0) {
      p.weapon1_MaxCap = std::max(p.weapon1_MaxCap, 200);
      p.weapon2_MaxCap = std::max(p.weapon2_MaxCap, 200);
    }
    Frames(1);
    ++frames;
    if (const auto* aimed = p.aimTarget.get(); aimed && aimed->Get<game::VillagerScript>()) ++onPasserBy;
    for (auto& r : game::EnemyCenter::GetInstance()->villager_list)
      if (const auto* v = r.get()) {
        passersBy = true;
        if (!v->isAlive && std::find(downed.begin(), downed.end(), v) == downed.end()) downed.push_back(v);
      }
  }
  ASSERT_TRUE(passersBy) << "stage 110 shows no passer-by";
  EXPECT_GE(run->CurrentProgress, 10.0f);
  // The sight crosses a passer-by now and then on its way; it does not stay.
  EXPECT_LT(onPasserBy, frames / 100) << onPasserBy << " of " << frames << " frames with the sight on a passer-by";
  EXPECT_LE(downed.size() * 10, static_cast<size_t>(run->CurrentProgress))
      << downed.size() << " passers-by down for " << run->CurrentProgress << " soldiers";
}

// The win flag of the run before (a challenge won just before the next map
// stage) is still up when a stage is set up: the new stage, its progress at
// 0, is played rather than counted won in its set-up.
TEST_F(ShooterPlayerTest, AWinLeftFromTheRunBeforeDoesNotEndTheNextStage) {
  LoadStage(18);
  bool flagged = false, started = false;
  for (int frame = 0; frame < 60 * 60 && !started; ++frame) {
    auto* run = game::FPSGameCanter::GetInstance().get();
    // Up before the stage is set up, as a won run leaves it.
    if (run && !run->isStageRun && !flagged) {
      run->isWin = true;
      flagged = true;
    }
    Frames(1);
    started = run && run->IsGameStarted() && game::PlayerController::GetInstance().get();
  }
  ASSERT_TRUE(flagged);
  ASSERT_TRUE(started) << "stage 18 never started";
  EXPECT_EQ(Summary("stagesWon"), 0);
  EXPECT_EQ(Summary("stagesPlayed"), 0);
}
