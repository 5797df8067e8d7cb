/*
 * Builds the story stages with ids 1 to 24. Build picks a builder by id, and that builder calls
 * StoryStageBuilder helpers to choose the map and sky, set the goal kind, place the player and
 * create the actors, then returns the target count for that goal. Stages that use a mission point
 * load it first, because the points, dummies and car stops read afterwards belong to it. Soldiers
 * are described by SoldierDef values, which small helpers prepare and builders adjust before use.
 * An unknown id builds nothing and returns 0.
 */
#include "shooter/scenarios/StoryDramasEarly.h"

#include "fx/texts/GameText.h"
#include "platform/base/Quat.h"
#include "platform/nav/NavAgent.h"
#include "rules/VelkFormula.h"
#include "shooter/actors/BossController.h"
#include "shooter/actors/BossFourController.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/MoiveScript.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/actors/VehicleScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/PlayerController.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/scenarios/StoryStageBuilder.h"

namespace game {

namespace {

using platform::Vec3;
using K = UserKey::StageProgressType;
using B = StoryStageBuilder;
using Arrow = B::Arrow;
using Coins = B::Coins;
using Order = B::Order;
using Side = B::Side;
using SoldierDef = B::SoldierDef;

// Passes the builder's kLookPerGroup constant where other definitions give a fixed look index,
// such as the 4 in Loiterer.
constexpr B::Look kGroupLook{2, B::kLookPerGroup};

// The foot soldiers of the early way-point stages.
SoldierDef PointGuard(NpcStrength kind) {
  // Returned by value, so each stage can add its own reaction flags to a private copy. Drama6 uses
  // it as it is, without any chase flag.
  return {.side = Side::Enemy, .strength = B::Strength{25, 0, kind}, .look = kGroupLook, .coins = Coins::Stay,
          .shown = true};
}

// The crew of a police chase car: a driver and a gunner who cannot be killed.
B::ChaseCar PoliceChaseCar(NpcStrength gunnerKind) {
  SoldierDef driver{.side = Side::Enemy,
                    .strength = B::Strength{30, 0, NpcStrength::SuperRider},
                    .hp = 99999,
                    .warnedShots = true,
                    .hpHidden = true,
                    .canRideShoot = true,
                    .look = B::Look{1, 1},
                    .shown = true};
  // Copying the driver keeps the HP, hidden bar, warned shots and look of both crew members equal.
  // A field added to the driver later reaches the gunner too, unless it is overridden below.
  SoldierDef gunner = driver;
  gunner.strength = B::Strength{30, 0, gunnerKind};
  gunner.canRideShoot = false;
  return {.vehicle = {.strength = VehicleStrength::PoliceCar, .enemy = true, .model = 9},
          .driver = driver,
          .gunner = gunner};
}

// Unlike the PoliceChaseCar crew, this soldier gets no explicit HP and does get a respawn rule and
// flying coins.
void HighwayPolice(const B& b) {
  b.HighwayChase({.strength = VehicleStrength::PoliceCar_Highway, .enemy = true, .model = 9},
                 {.side = Side::Enemy,
                  .strength = B::Strength{30, 0, NpcStrength::HighWayRider},
                  .warnedShots = true,
                  .notFriend = true,
                  .respawn = B::Respawn{8, 1, 4},
                  .look = B::Look{1, 1},
                  .coins = Coins::Fly,
                  .shown = true});
}

// The swarm that runs at the player, fed from one template.
void Swarm(const B& b, SoldierDef def, int32_t preSpawn) {
  NPCScript* tpl = b.CloneSoldier();
  // Without a template there are no runners, yet the stage is still built and keeps its goal and
  // target.
  if (!tpl) return;
  // The template gets its definition and its order before AutoSpawn takes it, so what is spawned
  // from it starts out complete.
  b.Dress(*tpl, def);
  b.GiveOrder(*tpl, Order::Chasing(b.PlayerObject()));
  b.AutoSpawn(*tpl, 1, 40);
  b.PreSpawn(preSpawn);
}

// The map's loiterers: pooled enemies scattered over the ground.
SoldierDef Loiterer() {
  // Leaves side and shown unset, unlike PointGuard, and reacts to damage through
  // chasesPlayerWhenDamaged instead of chasesWhenDamaged.
  return {.strength = B::Strength{25, 0, NpcStrength::Normal},
          .chasesPlayerWhenDamaged = true,
          .randomDirection = true,
          .look = B::Look{2, 4},
          .coins = Coins::Stay};
}

// The player's bodyguard of the late city stages.
NPCScript* Bodyguard(const B& b) {
  // Reads the player's position at the moment of the call, so PlacePlayer has to run first;
  // otherwise the bodyguard would be put where the player stood before the stage.
  return b.RegisteredSoldierAt(b.PlayerPosition(), Order::Protect(b.PlayerObject()),
                               {.side = Side::Ally,
                                .status = B::Status{9999, 10, 40, 1, 0},
                                .hpHidden = true,
                                .bossTwoLook = true});
}

int32_t Drama1(const B& b) {
  b.City(1);
  b.SkyDay();
  b.Goal(K::ClearWayPoint);
  b.LoadMissionPoint(11);
  b.PlacePlayer({.at = b.EdgePoint(), .warp = true, .onFoot = true, .arrow = Arrow::OnNearest});
  B::Music(5000);
  SoldierDef guard = PointGuard(NpcStrength::Normal);
  guard.chasesWhenDamaged = true;
  guard.randomDirection = true;
  // Exactly three points, whatever the template holds.
  for (int32_t k = 0; k < 3; ++k) b.WayPointGroup(k, 3, guard, 12000010);
  b.CrowdEnding(15, 3);
  // Matches the three groups set up by the loop above; change both numbers together.
  return 3;
}

int32_t Drama2(const B& b) {
  b.City(1);
  b.SkyDay();
  b.Goal(K::ClearWayPoint);
  b.LoadMissionPoint(12);
  b.PlacePlayer({.at = b.EdgePoint(), .warp = true, .onFoot = true, .arrow = Arrow::On, .arrowTarget = b.PointObject(0)});
  B::Music(5000);
  SoldierDef guard = PointGuard(NpcStrength::Normal);
  guard.chasesWhenDamaged = true;
  guard.randomDirection = true;
  for (int32_t k = 0; k < b.PointCount(); ++k) b.WayPointGroup(k, 8, guard, 12000012);
  b.WalkersOnly(15);
  // One cleared way point is the whole target, however many points the loop has filled.
  return 1;
}

// A checkpoint run by car: the groups wait hidden until their point opens.
int32_t CheckpointRun(const B& b, int32_t missionPoint, int32_t perPoint, SoldierDef guard, int32_t walkers,
                      int32_t cars, platform::SceneObject* (B::*arrowAt)(int32_t) const) {
  b.Goal(K::ClearTriggerPoint);
  b.LoadMissionPoint(missionPoint);
  // The arrow target comes in as a member function because it can only be looked up after
  // LoadMissionPoint above. A caller passing an object would have to read it before the mission
  // point of this stage is loaded.
  b.PlacePlayer({.at = b.MiddlePoint(), .warp = true, .arrow = Arrow::On, .arrowTarget = (b.*arrowAt)(0)});
  b.GunnerCar(VehicleMode::Driving, B::At(b.CarStop(0)));
  B::Music(5000);
  b.CrowdEndingFlyingCoins(walkers, cars);
  // The false goes with guards whose definition leaves shown unset. Drama20 and Drama21 pass true
  // together with shown soldiers.
  for (int32_t k = 0; k < b.PointCount(); ++k) b.HandOver(k, b.MakeGroup(perPoint, guard, Order::Tower()), false);
  return 1;
}

// Shares CheckpointRun with Drama14. This one has three guards per point, without a chase flag,
// and takes its arrow target from ArrowTarget instead of PointObject.
int32_t Drama3(const B& b) {
  b.City(1);
  b.SkyDay();
  return CheckpointRun(b, 13, 3,
                       {.side = Side::Enemy,
                        .strength = B::Strength{30, 0, NpcStrength::Defender},
                        .warnedShots = true,
                        .look = kGroupLook,
                        .coins = Coins::Fly},
                       15, 3, &B::ArrowTarget);
}

// A police car hunting the player's car; `atEdge` parks its spawner at an edge.
void PoliceHunt(const B& b, NpcStrength gunnerKind, bool atEdge) {
  VehicleScript* v = b.MakeChaseCar(PoliceChaseCar(gunnerKind));
  if (!v) return;
  // Without atEdge the spawner sits at the origin, and only the spawn position handed to
  // CarSpawnTrigger lies on an edge.
  const Vec3 at = atEdge ? b.EdgePoint() : Vec3{};
  TriggerPointScript* spawner = b.CarSpawnTrigger(at, *v, 3, 1, b.EdgePoint(), true);
  if (atEdge && spawner) {
    // The car is moved onto its spawner, and its navigation agent, when it has one, is warped to
    // the same spot so that the two positions agree.
    v->transform().SetPosition(spawner->transform().position());
    if (auto* agent = v->agent.get()) agent->Warp(spawner->transform().position());
  }
}

int32_t Drama4(const B& b) {
  b.City(1);
  b.SkyDay();
  b.Goal(K::Car);
  PoliceHunt(b, NpcStrength::Normal, false);
  // The spawn trigger points the arrow at the car.
  b.PlacePlayer({.at = b.EdgePoint(), .arrow = Arrow::On});
  b.GunnerCar(VehicleMode::AutoMapRun_Smooth);
  b.CrowdEndingFlyingCoins(15, 3);
  B::Music(10000);
  return 2;
}

// The highway chase; the night run does not set the player up again.
int32_t HighwayChaseStage(const B& b, bool night, int32_t target) {
  b.Highway();
  if (night)
    b.SkyNight();
  else
    b.SkyDay();
  b.Goal(K::Car);
  // The night run keeps the player as the last stage left it; a player never
  // set up in this session has no gun yet and is set up after all.
  const PlayerController* p = b.Player();
  // By day this is true for any player. At night it is true only if a player exists and GetWeapon1
  // gives nothing: a player with a gun gives false, and so does a missing player.
  const bool setup = !night || (p && !p->GetWeapon1());
  b.PlacePlayer({.setup = setup, .arrow = Arrow::Off});
  b.HighwayCar();
  B::Music(10000);
  HighwayPolice(b);
  // Build passes 2 for the day run and 3 for the night run.
  return target;
}

int32_t Drama6(const B& b) {
  b.City(2);
  b.SkyNight();
  b.Goal(K::ClearWayPoint);
  b.LoadMissionPoint(16);
  b.PlacePlayer({.at = B::At(b.CarStop(0)), .warp = true, .onFoot = true, .arrow = Arrow::OnNearest});
  B::Music(5000);
  // Point 0 is the start and has no action.
  for (int32_t k = 1; k < b.PointCount(); ++k) b.WayPointGroup(k, 3, PointGuard(NpcStrength::Normal), 12000010);
  b.CrowdEnding(20, 4);
  // Because the loop starts at 1, a template with four points gives groups at 1, 2 and 3, which is
  // as many as this target.
  return 3;
}

// Base definition of the swarm stages 7, 15 and 19. Stages 7 and 19 add close combat and a look to
// their copy; stage 15 uses it unchanged. Drama10 writes its own, faster variant, so a change here
// does not reach it.
SoldierDef MobRunner() {
  return {.strength = B::Strength{5, 0, NpcStrength::Mob},
          .speed = 8,
          .chaseType = B::ChaseType{0, 0},
          .coins = Coins::Stay,
          .coinAmount = 0.34f};
}

int32_t Drama7(const B& b) {
  b.City(2);
  b.SkyNight();
  b.Goal(K::Timer);
  b.PlacePlayer({.at = b.MiddlePoint(), .warp = true, .onFoot = true, .arrow = Arrow::Off});
  B::Music(5000);
  SoldierDef runner = MobRunner();
  runner.closeCombat = true;
  runner.randomLookType = 2;
  // Called after PlacePlayer, so the player already stands in the middle of the map when the first
  // 20 runners are requested.
  Swarm(b, runner, 20);
  return 40;
}

int32_t Drama8(const B& b) {
  b.City(2);
  b.SkyNight();
  b.Goal(K::ClearWayPoint);
  b.LoadMissionPoint(18);
  // The way point is point 0, where the arrow leads, while the player starts on point 1. The 30
  // enemies are scattered at random instead of being handed to a point.
  b.PointAction(0, 12000012, true);
  b.PooledAtRandom(30,
                   {.strength = B::Strength{25, 0, NpcStrength::Normal},
                    .chasesWhenDamaged = true,
                    .look = B::Look{1, 1},
                    .coins = Coins::Stay},
                   Order::Tower());
  b.PlacePlayer(
      {.at = B::At(b.PointObject(1)), .warp = true, .onFoot = true, .arrow = Arrow::On, .arrowTarget = b.PointObject(0)});
  B::Music(10000);
  b.CrowdEnding(20, 4);
  return 1;
}

// A boss on point 1 of the mission point, the player at `start`, facing it.
int32_t BossDuel(const B& b, int32_t missionPoint, const char* boss, bool startOnDummy) {
  b.LoadMissionPoint(missionPoint);
  // The boss is created before the player is placed, since the player is turned towards it
  // afterwards.
  BossController* it = b.BossAt(boss, B::At(b.PointObject(1)));
  platform::SceneObject* start = startOnDummy ? b.Dummy(0, 1) : b.PointObject(0);
  // yaw0 is off because BossFacing sets the facing next. If the boss could not be made, that step
  // is skipped and the goal is still set.
  b.PlacePlayer({.at = B::At(start), .warp = true, .yaw0 = false, .onFoot = true});
  if (it) b.BossFacing(*it);
  b.Goal(K::Boss);
  return 1;
}

int32_t Drama9(const B& b) {
  b.City(2);
  b.SkyNight();
  return BossDuel(b, 19, "BossCon_A", true);
}

int32_t Drama10(const B& b) {
  b.City(2);
  b.SkyNight();
  b.Goal(K::Timer);
  b.LoadMissionPoint(20);
  b.PlacePlayer({.at = B::At(b.Dummy(0, 3)), .warp = true, .onFoot = true, .arrow = Arrow::On});
  B::Music(5000);
  // The dummies of point 0 share out the scene: 0 holds the vehicle, 1 and 2 the allies, and 3 the
  // player's start.
  int32_t id = b.RegisteredVehicle(
      {.hpDefence = std::pair{VelkFormula::GetCurrentCarShield(), 0.0f}, .model = 0, .protect = true},
      B::At(b.Dummy(0, 0)));
  VehicleScript* cargo = b.RegisteredVehicleAt(id);
  // PlacePlayer switched the arrow on without a target, because the vehicle did not exist yet; it
  // gets its target here.
  if (cargo) b.ArrowOn(&cargo->object());
  for (int32_t i = 1; i <= 2; ++i)
    b.RegisteredSoldierAt(B::At(b.Dummy(0, i)), Order::Tower(),
                          {.side = Side::Ally, .allyId = i, .status = B::Status{9999, 5, 25, 1.5f, 0}});
  // The chasers need the vehicle as their quarry, so without it none are made. The allies are
  // already in place by then and the target stays the same.
  if (!cargo) return 50;
  if (NPCScript* tpl = b.CloneSoldier()) {
    b.Dress(*tpl, {.strength = B::Strength{10, 0, NpcStrength::Mob},
                   .speed = 10,
                   .chaseType = B::ChaseType{0, 0},
                   .look = B::Look{1, 1},
                   .coins = Coins::Stay,
                   .coinAmount = 0.34f});
    b.EscortChase(*tpl, *cargo, 1);
  }
  return 50;
}

int32_t Drama11(const B& b) {
  b.City(2);
  b.SkyNight();
  b.Goal(K::Car);
  // With atEdge set, the car waits at its spawner on the map edge, whereas Drama4 leaves the
  // spawner at the origin.
  PoliceHunt(b, NpcStrength::SuperRider, true);
  b.PlacePlayer({.at = b.EdgePoint(), .warp = true, .arrow = Arrow::On});
  b.GunnerCar(VehicleMode::AutoMapRun_Smooth);
  B::Music(10000);
  b.CrowdEndingFlyingCoins(20, 4);
  return 3;
}

int32_t Drama12(const B& b) {
  b.City(2);
  b.SkyNight();
  b.Goal(K::KillVillager);
  b.TimeLimit(120, 12000014);
  b.PlacePlayer({.at = b.EdgePoint(), .warp = true, .arrow = Arrow::Off});
  b.GunnerCar(VehicleMode::AutoMapRun_Smooth);
  B::Music(10000);
  // The civilians are the goal here, so the crowd is larger than elsewhere: 50 walkers and 10
  // cars, against at most 20 and 4 in the other stages that end with a crowd.
  b.CrowdEndingFlyingCoins(50, 10);
  return 200;
}

// Five guards per point instead of Drama3's three, and these also chase when damaged.
int32_t Drama14(const B& b) {
  b.City(3);
  b.SkyDay();
  return CheckpointRun(b, 24, 5,
                       {.side = Side::Enemy,
                        .strength = B::Strength{25, 0, NpcStrength::Defender},
                        .chasesWhenDamaged = true,
                        .warnedShots = true,
                        .look = kGroupLook,
                        .coins = Coins::Fly},
                       20, 4, &B::PointObject);
}

int32_t Drama15(const B& b) {
  b.City(3);
  b.SkyDay();
  b.Goal(K::Timer);
  b.PlacePlayer({.at = b.MiddlePoint(), .warp = true, .onFoot = true, .arrow = Arrow::Off});
  B::Music(5000);
  Swarm(b, MobRunner(), 20);
  return 60;
}

// The player starts on point 0 itself here, while Drama9 starts on a dummy of that point.
int32_t Drama16(const B& b) {
  b.City(3);
  b.SkyDay();
  return BossDuel(b, 26, "BossCon_B", false);
}

int32_t Drama17(const B& b) {
  b.City(2);
  b.SkyDay();
  b.Goal(K::ClearWayPoint);
  b.LoadMissionPoint(27);
  b.PlacePlayer({.at = b.EdgePoint(), .warp = true, .onFoot = true, .arrow = Arrow::OnNearest});
  B::Music(5000);
  b.CrowdEnding(20, 4);
  SoldierDef guard = PointGuard(NpcStrength::Defender);
  guard.chasesWhenDamaged = true;
  // The groups follow the number of points in the template, but the target below is fixed at 3, so
  // the template has to offer at least three points.
  for (int32_t k = 0; k < b.PointCount(); ++k) b.WayPointGroup(k, 5, guard, 12000010);
  return 3;
}

// The sniper's watch: one target walks the scripted sequence.
int32_t Drama18(StageDramaScript& frame, const B& b) {
  b.City(1);
  b.SkyBox(1);
  b.Goal(K::Moive);
  // The sequence is stored in the frame, which is why this builder is the only one to receive it.
  // A mission point without one is reported and the rest of the stage is still built.
  if (MissionPointScript* mp = b.LoadMissionPoint(28)) {
    if (auto* m = mp->moive.get())
      frame.moive = *m;
    else
      B::Missing("mission point 28 has no scripted sequence");
  }
  b.TimeLimit(120, 12000013);
  if (PlayerController* p = b.Player()) {
    // The player is set up by hand so that sniper mode is switched on between Setup and
    // ResetCharacter. PlacePlayer below therefore gets setup = false, or it would set the player
    // up again.
    p->Setup();
    p->SetSniperMode(true);
    p->ResetCharacter();
    p->SwitchNavMesh(true);
  }
  platform::SceneObject* perch = b.Dummy(1, 0);
  b.PlacePlayer({.setup = false,
                 .at = B::At(b.PointObject(2)),
                 .yaw0 = false,
                 .faces = perch,
                 .finish = false,
                 .arrow = Arrow::Off});
  B::Music(5000);
  platform::SceneObject* lookAt = b.Dummy(0, 0);
  // Both the soldier and the perch are needed. If either is null, the target is left out and the
  // walkers still appear.
  if (NPCScript* target = b.CloneSoldier(); target && perch) {
    b.Dress(*target, {.side = Side::Enemy, .strength = B::Strength{25, 0, NpcStrength::Normal}});
    b.GiveOrder(*target, Order::Tower());
    // On the perch first, so it turns from where it stands.
    target->transform().SetParent(&perch->transform());
    // A zero offset after parenting puts the soldier exactly on the perch.
    target->transform().SetLocalPosition({});
    B::Turn(target->object(), B::At(lookAt));
    // The definition above leaves shown unset, so the target is activated here, once it is placed
    // and turned, and then started by hand.
    target->object().SetActive(true);
    target->StartGame();
  }
  b.Walkers(25, {.coins = Coins::Fly, .fixedLook = B::Look{1, 4}, .closeCombat = true});
  return 1;
}

int32_t Drama19(const B& b) {
  b.City(1);
  b.SkyBox(1);
  b.Goal(K::Timer);
  b.PlacePlayer({.at = b.MiddlePoint(), .warp = true, .onFoot = true, .arrow = Arrow::Off});
  SoldierDef runner = MobRunner();
  runner.closeCombat = true;
  runner.look = B::Look{2, 4};
  // Drama7's kind of swarm on another map, with 15 runners requested up front instead of 20 and a
  // fixed look instead of a random one.
  Swarm(b, runner, 15);
  B::Music(5000);
  return 60;
}

// Allies from points 0 to 2 and enemies from 3 to 5 march on points 6 to 8.
int32_t Drama20(const B& b) {
  b.City(3);
  b.SkyBox(1);
  b.Goal(K::Enemy);
  b.LoadMissionPoint(30);
  b.PlacePlayer({.at = B::At(b.PointObject(1)), .warp = true, .onFoot = true, .arrow = Arrow::Off});
  const SoldierDef ally{.side = Side::Ally, .status = B::Status{30, 2, 35, 1, 0}, .look = B::Look{2, 1}, .shown = true};
  const SoldierDef enemy{.side = Side::Enemy,
                         .strength = B::Strength{30, 0, NpcStrength::Normal},
                         .look = B::Look{2, 4},
                         .coins = Coins::Stay,
                         .shown = true};
  // Group k marches on point k + 6, so 0, 1 and 2 head for 6, 7 and 8.
  for (int32_t k = 0; k < 3; ++k)
    b.HandOver(k, b.MakeGroup(5, ally, Order::AttackMove(B::At(b.PointObject(k + 6)))), true);
  // The offset is 3 here, so 3, 4 and 5 also head for 6, 7 and 8. Groups 0 and 3 meet at point 6,
  // 1 and 4 at point 7, 2 and 5 at point 8.
  for (int32_t k = 3; k < 6; ++k)
    b.HandOver(k, b.MakeGroup(5, enemy, Order::AttackMove(B::At(b.PointObject(k + 3)))), true);
  // Three enemy groups of five make 15, so the target covers every enemy created here. Changing
  // the group size or count means changing this number too.
  return 15;
}

int32_t Drama21(const B& b) {
  b.City(3);
  b.SkyBox(1);
  b.Goal(K::Enemy);
  b.LoadMissionPoint(31);
  b.PointAction(0, 12000008, true);
  b.PlacePlayer({.at = b.EdgePoint(), .warp = true, .onFoot = true, .arrow = Arrow::On, .arrowTarget = b.ArrowTarget(0)});
  const SoldierDef guard{.side = Side::Enemy,
                         .strength = B::Strength{35, 0, NpcStrength::Normal},
                         .chasesWhenDamaged = true,
                         .randomDirection = true,
                         .look = B::Look{2, 4},
                         .coins = Coins::Stay,
                         .shown = true};
  for (int32_t k = 0; k < b.PointCount(); ++k) b.HandOver(k, b.MakeGroup(10, guard, Order::Tower()), true);
  b.PooledAtRandom(15, Loiterer(), Order::Tower());
  // Each point brings 10 guards and the map 15 loiterers, so a template with a single point gives
  // exactly 10 + 15 = 25 enemies.
  return 25;
}

int32_t Drama22(const B& b) {
  b.City(4);
  b.SkyBox(1);
  b.Goal(K::Enemy);
  b.PlacePlayer({.at = b.EdgePoint(), .warp = true, .onFoot = true, .arrow = Arrow::Off});
  // Has to follow PlacePlayer, as the bodyguard is put at the player's current position.
  Bodyguard(b);
  b.PooledAtRandom(40, Loiterer(), Order::Tower());
  return 20;
}

// Escort the witness: five chasers start at its side.
int32_t Drama23(const B& b) {
  b.City(4);
  b.SkyBox(1);
  b.Goal(K::ClearWayPoint);
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->OpenBossHp(GameText::LangMap(12000015));
  b.LoadMissionPoint(33);
  b.PointAction(0, 12000009, true);
  b.PlacePlayer(
      {.at = B::At(b.PointObject(1)), .warp = true, .onFoot = true, .arrow = Arrow::On, .arrowTarget = b.ArrowTarget(0)});
  Bodyguard(b);
  NPCScript* escort = b.RegisteredSoldierAt(B::At(b.Dummy(0, 0)), Order::Tower(),
                                            {.side = Side::Ally,
                                             .status = B::Status{500, 0, 0, 99, 0},
                                             .untargetable = true,
                                             .protect = true});
  if (escort) {
    SoldierDef chaser{.strength = B::Strength{25, 0, NpcStrength::Normal}, .look = B::Look{2, 4}, .coins = Coins::Stay};
    // Dummy 0 belongs to the escort, so chaser j takes dummy j + 1, which uses dummies 1 to 5. The
    // chasers are drawn from the pool before the 30 loiterers below and so get first pick.
    for (int32_t j = 0; j < 5; ++j) {
      NPCScript* npc = b.PooledSoldier();
      // An empty pool ends the loop, and the chasers already made stay in play.
      if (!npc) break;
      b.Dress(*npc, chaser);
      Vec3 at = B::At(b.Dummy(0, j + 1));
      npc->transform().SetPosition(at);
      // Turned after the move, because the direction to the escort depends on where the chaser
      // stands.
      B::Turn(npc->object(), escort->transform().position());
      if (auto* agent = npc->agent.get()) agent->Warp(at);
      b.GiveOrder(*npc, Order::Chasing(&escort->object()));
    }
  }
  b.PooledAtRandom(30, Loiterer(), Order::Tower());
  return 1;
}

// The four bosses at once; one of them carries the boss bar.
int32_t Drama24(const B& b) {
  b.City(4);
  b.SkyNight();
  b.Goal(K::Boss);
  b.LoadMissionPoint(34);
  // yaw0 stays off because the player is turned to the first boss once the bosses exist.
  b.PlacePlayer({.at = B::At(b.Dummy(0, 0)), .warp = true, .yaw0 = false, .onFoot = true});
  B::Music(20000);
  BossController* first = nullptr;
  for (int32_t i = 1; i <= 4; ++i) {
    // Boss i is named BossCon_Four1 to BossCon_Four4 and stands on dummy i; dummy 0 is the
    // player's start. The number fixes the place, so a missing boss does not shift the others.
    BossController* boss = b.BossAt("BossCon_Four" + std::to_string(i), B::At(b.Dummy(0, i)));
    if (!boss) continue;
    if (auto* four = boss->object().GetInChildren<BossFourController>(true)) four->SetupStatus();
    b.BossFaces(*boss, b.PlayerPosition());
    // Keeps the first boss that was really made. If number 1 is missing, number 2 becomes the one
    // the player faces and the arrow follows.
    if (!first) first = boss;
  }
  if (first) {
    b.FacePlayerTo(first->transform().position());
    b.ArrowOn(&first->object());
  }
  // The target is 1 although up to four bosses are present.
  return 1;
}

}  // namespace

// Returns the target that the chosen builder reports. Only stage 18 needs the frame, and stages 5
// and 13 share one builder with different arguments.
int32_t StoryDramasEarly::Build(StageDramaScript& frame, StoryStageBuilder& b, int32_t dramaId) {
  switch (dramaId) {
    case 1: return Drama1(b);
    case 2: return Drama2(b);
    case 3: return Drama3(b);
    case 4: return Drama4(b);
    case 5: return HighwayChaseStage(b, false, 2);
    case 6: return Drama6(b);
    case 7: return Drama7(b);
    case 8: return Drama8(b);
    case 9: return Drama9(b);
    case 10: return Drama10(b);
    case 11: return Drama11(b);
    case 12: return Drama12(b);
    case 13: return HighwayChaseStage(b, true, 3);
    case 14: return Drama14(b);
    case 15: return Drama15(b);
    case 16: return Drama16(b);
    case 17: return Drama17(b);
    case 18: return Drama18(frame, b);
    case 19: return Drama19(b);
    case 20: return Drama20(b);
    case 21: return Drama21(b);
    case 22: return Drama22(b);
    case 23: return Drama23(b);
    case 24: return Drama24(b);
    // Every builder above returns a target above zero, so 0 can only mean that the id is not one
    // of these stages.
    default: return 0;
  }
}

}  // namespace game
