/*
 * Sets up the story stages with drama ids 25 to 54 and returns the number each stage's goal is
 * measured against. Build picks a recipe by id; stages with the same shape share a parameterised
 * one, such as ChaseStage or EscortStageBuild, and the rest have a function of their own. The
 * recipes keep no state: they act through the builder and through singletons for the run, the
 * player's car, the helicopter and the bosses. A mission point has to be loaded before its trigger
 * points are looked up, and the player placed before anything reads the player's position.
 * Soldiers are dressed first, then given their Extra, then their order. Missing scene parts are
 * mostly reported or skipped, and the rest of the stage is still built.
 */
#include "shooter/scenarios/StoryDramasLate.h"

#include <optional>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "rules/VelkUtils.h"
#include "shooter/actors/BossController.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/TheHighwayScript.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/actors/VehicleScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CarController.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/HeliController.h"
#include "shooter/run/PlayerController.h"
#include "shooter/scenarios/RandomMissionScript.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/scenarios/StoryStageBuilder.h"
#include "shooter/town/MapDataHolder.h"

namespace game {

namespace {

using K = UserKey::StageProgressType;
using B = StoryStageBuilder;
using platform::SceneObject;
using platform::Vec3;
using Arrow = B::Arrow;
using Coins = B::Coins;
using Order = B::Order;
using Side = B::Side;
using SoldierDef = B::SoldierDef;

// An integer from lo to hi, both included.
int32_t Draw(int32_t lo, int32_t hi) { return platform::Random::IntRange(lo, hi + 1); }

// What the late stages add to a soldier's dress, applied after it: a look
// index drawn anew for each soldier, no coins at all (value 0, 0 coins), and
// whether an ally shoots the boss.
struct Extra {
  // Kept apart from SoldierDef's look because a squad shares one SoldierDef, while this pair is
  // drawn again in each Finish call.
  std::optional<std::pair<int32_t, int32_t>> lookEach;  // drawn lo to hi
  // Read only when lookEach is set; on its own it changes nothing.
  int32_t lookType = 0;
  bool noCoins = false;
  // Three states: empty leaves the soldier's setting untouched, while true or false overwrites it.
  std::optional<bool> shootsBoss;
};

// Has to run after Dress, since both can set the look and the coins and the later call is the one
// meant to stay. An empty Extra makes no calls at all.
void Finish(NPCScript& npc, const Extra& x) {
  if (x.lookEach) npc.SetOutLook(x.lookType, Draw(x.lookEach->first, x.lookEach->second));
  if (x.noCoins) npc.SetDropCoin(0, 0, false);
  if (x.shootsBoss) npc.SetShootBoss(*x.shootsBoss);
}

// LookEach(3, 4, 5), for example, gives each soldier look type 3 with index 4 or 5, as Draw
// includes both ends.
Extra LookEach(int32_t type, int32_t lo, int32_t hi) { return {.lookEach = std::make_pair(lo, hi), .lookType = type}; }

// One dressed clone running its order; null without a soldier template.
NPCScript* Soldier(const B& b, const SoldierDef& def, const Extra& x, const Order& order) {
  // The clone belongs to the scene, not to the caller; the pointer is only for handing it on to a
  // group, a spawner or a crew.
  NPCScript* npc = b.CloneSoldier();
  if (!npc) return nullptr;
  b.Dress(*npc, def);
  Finish(*npc, x);
  b.GiveOrder(*npc, order);
  return npc;
}

// `count` such clones; a per-group look is drawn once for all of them.
B::Group Squad(const B& b, int32_t count, SoldierDef def, const Extra& x, const Order& order) {
  // The marker is swapped for a real index before the loop, in this function's own copy of def.
  // Drawing inside the loop would give each soldier a different look, and the caller's def keeps
  // the marker for its next squad.
  if (def.look && def.look->index == B::kLookPerGroup) def.look->index = B::DrawGroupLook();
  B::Group group;
  for (int32_t i = 0; i < count; ++i)
    if (NPCScript* npc = Soldier(b, def, x, order)) group.emplace_back(*npc);
  // Clones that could not be made are left out, so the group can be shorter than `count`, or
  // empty.
  return group;
}

// n of the registry's soldiers at random ground points, each dressed (with
// its own look drawn) and ordered.
void PooledOnGround(const B& b, int32_t n, const SoldierDef& def, const Extra& x, const Order& order) {
  for (int32_t i = 0; i < n; ++i) {
    NPCScript* npc = b.PooledSoldier();
    // An empty pool ends the whole loop rather than skipping one soldier; those already placed
    // stay.
    if (!npc) return;
    b.Dress(*npc, def);
    // Transform and navigation agent are both moved to the same point. Moving only the transform
    // would leave the agent at its old place, and it could pull the soldier back there.
    Vec3 at = b.GenPoint();
    npc->transform().SetPosition(at);
    if (auto* a = npc->agent.get()) a->Warp(at);
    Finish(*npc, x);
    b.GiveOrder(*npc, order);
  }
}

// Trigger point k of the mission point spawns copies of `tpl`, `perWave` at
// a time, from the start of the stage.
void SpawnMen(const B& b, int32_t k, NPCScript* tpl, float interval, int32_t limit, int32_t perWave, Vec3 at) {
  // The template is built by the caller before this check, so a null template or a missing point
  // simply means that no spawner is set up.
  TriggerPointScript* p = b.Point(k);
  if (!p || !tpl) return;
  // `at` is passed separately from the point's own position, so a spawner can send its men out
  // elsewhere: Drama39 has point 8 release its men at point 0.
  p->SetSpwanMan(*tpl, interval, limit, at);
  p->SetSpwawnAtStart(true);
  p->SetNumbOfSpwan(perWave);
}

Vec3 PointAt(const B& b, int32_t k) { return B::At(b.PointObject(k)); }

// The helicopter 15 over `at`: empty (the player stays on foot) or with the
// player at its side gun.
HeliController* HeliOver(Vec3 at, bool sideGun) {
  auto* heli = HeliController::GetInstance().get();
  // Callers that go on to turn the helicopter must test the result for null.
  if (!heli) {
    B::Missing("no player helicopter");
    return nullptr;
  }
  if (sideGun)
    heli->Setup_SideGun();
  else
    heli->Setup();
  // Clears any rotation left on the helicopter; a caller that wants a heading sets it afterwards,
  // as Drama50 does.
  heli->transform().SetLocalRotation(platform::Quat::identity());
  heli->transform().SetPosition(at + Vec3{0, 15, 0});
  return heli;
}

// Falls back to a default Vec3 when the map holder or its centre object is absent, so callers get
// a usable value but not a real centre.
Vec3 MapCentre() {
  auto* h = MapDataHolder::GetInstance().get();
  if (h && h->MapCenter.get()) return h->MapCenter->transform().position();
  B::Missing("no map centre");
  return {};
}

// The first boss of the registry's list, the one the recipes place.
BossController* FirstBoss() {
  auto* c = EnemyCenter::GetInstance().get();
  // The list is checked before front() is called, because front() on an empty list is undefined.
  if (!c || c->GetTheBossList().empty()) return nullptr;
  return c->GetTheBossList().front().get();
}

// The builder's MakeBoss returns nothing that is used here, so the boss is fetched back from the
// registry's list. This relies on the new boss being the first entry. The result is null when the
// list is still empty, and callers test for that.
BossController* MakeBossAt(const B& b, const char* name, Vec3 at) {
  b.MakeBoss(name);
  BossController* boss = FirstBoss();
  if (boss) b.PutBoss(*boss, at);
  return boss;
}

// Every trigger point a 5 s stand that does nothing, then one drawn point
// the stand that counts.
void OneCountingStand(const B& b, int32_t textId) {
  int32_t n = b.PointCount();
  for (int32_t i = 0; i < n; ++i) b.PointAction(i, textId, false);
  // The second call on the drawn point replaces its earlier "does not count" setting, so it must
  // come after the loop. The upper bound is exclusive: with 4 points the draw gives 0 to 3.
  // Without points nothing is drawn.
  if (n > 0) b.PointAction(platform::Random::IntRange(0, n), textId, true);
}

// ---- shared shapes of several late stages --------------------------------------------------------

// A police car chasing the player from a spawn trigger at an edge point, its
// driver and gunner hard to kill; the guide arrow follows each arriving car.
enum class ChaseModel { None, Car9, Heli };
// ChaseModel::None still produces a chasing car; it just keeps the default model from VehicleDef.
// Car9 picks model 9, and Heli turns the copied vehicle into a helicopter after it is made.
void ChaseCar(const B& b, ChaseModel model, B::Look look) {
  B::VehicleDef car{.strength = VehicleStrength::PoliceCar, .enemy = true};
  if (model == ChaseModel::Car9) car.model = 9;
  VehicleScript* v = b.VehicleCopy(car);
  if (!v) return;
  if (model == ChaseModel::Heli) v->SetupHeli();
  // Driver and gunner share this definition. The huge hit points, with their display hidden, push
  // the player to stop the vehicle instead of shooting the crew.
  const SoldierDef crew{.side = Side::Enemy,
                        .strength = B::Strength{30, 0, NpcStrength::SuperRider},
                        .hp = 99999,
                        .warnedShots = true,
                        .hpHidden = true,
                        .look = look,
                        .shown = true};
  SoldierDef driver = crew;
  // Changed on a copy so that the gunner, who is built from `crew` below, does not get the flag.
  driver.canRideShoot = true;
  b.Crew(*v, true, driver, Order::Chasing(b.PlayerObject()));
  // The gunner gets no order of its own, while the driver is told to chase the player.
  b.Crew(*v, false, crew, std::nullopt);
  // The car waits at the trigger; each copy comes from another edge point.
  Vec3 at = b.EdgePoint();
  // The trigger may not come into being; then the vehicle stays where it was made. The trigger is
  // made first because the car takes its position from it.
  if (TriggerPointScript* t = b.CarSpawnTrigger(at, *v, 3, 1, b.EdgePoint(), true)) {
    v->transform().SetPosition(t->transform().position());
    if (auto* a = v->agent.get()) a->Warp(t->transform().position());
  }
}

// 27, 34 (and 42), 35: the chase on the map from the gunner's seat; 53 in the
// tank cart. The goal is stored last, after every actor.
int32_t ChaseStage(const B& b, ChaseModel model, B::Look look, bool tankCart, int32_t target) {
  b.City(tankCart ? 7 : 4);
  b.SkyNight();
  ChaseCar(b, model, look);
  b.PlacePlayer({.at = b.EdgePoint(), .warp = true, .arrow = Arrow::On});
  if (tankCart) {
    // The tank cart is switched on by hand, since GunnerCar sets up the ordinary car. The object
    // is activated before its set-up and its mode.
    if (auto* car = CarController::GetInstance().get()) {
      car->object().SetActive(true);
      car->Setup_TankCart();
      car->SetMode(VehicleMode::AutoMapRun_Smooth);
    } else {
      B::Missing("no player car");
    }
    // Opened here because this branch does not go through GunnerCar. It runs even when no car was
    // found.
    if (auto* hud = BattleUIManager::GetInstance().get()) hud->OpenCarHp();
  } else {
    b.GunnerCar(VehicleMode::AutoMapRun_Smooth);
  }
  B::Music(10000);
  b.CrowdEndingFlyingCoins(20, 4);
  b.Goal(K::Car);
  return target;
}

// 33 and 41: hold out against an endless crowd of weak chasers.
int32_t SurviveStage(const B& b, bool night, int32_t randomLook) {
  b.City(4);
  if (night) b.SkyNight();
  else b.SkyDay();
  // The goal is the timer, so the crowd has no kill count to reach; the 70 returned below is the
  // timer's target.
  b.Goal(K::Timer);
  b.PlacePlayer({.at = b.MiddlePoint(), .warp = true, .onFoot = true, .arrow = Arrow::Off});
  B::Music(5000);
  // This soldier is the template for the automatic spawner, not one of a counted group. Only the
  // look type differs between the two stages: 2 in drama 33 and 1 in drama 41.
  NPCScript* tpl = Soldier(b,
                           {.side = Side::Enemy,
                            .strength = B::Strength{5, 0, NpcStrength::Mob},
                            .randomLookType = randomLook,
                            .speed = 8,
                            .chaseType = B::ChaseType{0, 0},
                            .coins = Coins::Stay,
                            .coinAmount = 0.34f},
                           {}, Order::Chasing(b.PlayerObject()));
  // Without a template there is nothing to copy, so the automatic spawner is left off; PreSpawn is
  // called either way.
  if (tpl) b.AutoSpawn(*tpl, 1, 40);
  b.PreSpawn(20);
  return 70;
}

// 29 and 46: checkpoints by car, the player at the gun riding from a middle
// point to trigger point 0's stop; each point hides a squad.
int32_t CheckpointStage(const B& b, int32_t city, int32_t mission, int32_t perPoint, int32_t walkers, int32_t cars) {
  b.City(city);
  b.SkyDay();
  b.Goal(K::ClearTriggerPoint);
  b.LoadMissionPoint(mission);
  b.PlacePlayer({.at = b.MiddlePoint(), .warp = true, .arrow = Arrow::On, .arrowTarget = b.ArrowTarget(0)});
  SceneObject* stop = b.CarStop(0);
  // When point 0 has no stop, the car is set up without a target position instead of with a
  // made-up one.
  b.GunnerCar(VehicleMode::Driving, stop ? std::optional<Vec3>(B::At(stop)) : std::nullopt);
  B::Music(5000);
  b.CrowdEndingFlyingCoins(walkers, cars);
  const SoldierDef def{.side = Side::Enemy,
                       .strength = B::Strength{30, 0, NpcStrength::Defender},
                       .warnedShots = true,
                       .look = B::Look{2, B::kLookPerGroup},
                       .coins = Coins::Fly};
  // MakeGroup is called once per point, so the per-group look can differ from one checkpoint to
  // the next. Drama 29 puts five soldiers at each point, drama 46 three.
  for (int32_t k = 0; k < b.PointCount(); ++k) b.HandOver(k, b.MakeGroup(perPoint, def, Order::Tower()), false);
  return 1;
}

// 38 and 40: forty guards spread over the ground, each holding its place.
void Guards(const B& b, float range, const B::Look* look, const Extra& x) {
  // No side is named, so the guards take SoldierDef's default. Their order is to hold position,
  // and chasesWhenDamaged is what lets a wounded guard leave it.
  SoldierDef def{.strength = B::Strength{range, 0, NpcStrength::Normal}, .chasesWhenDamaged = true, .coins = Coins::Stay};
  if (look) def.look = *look;
  // Without a per-soldier look the builder places the guards by itself and the rest of `x` is not
  // used. A new Extra field that guards need must therefore be passed with lookEach, or this
  // branch has to apply it.
  if (!x.lookEach) b.PooledAtRandom(40, def, Order::Tower());
  else PooledOnGround(b, 40, def, x, Order::Tower());
}

int32_t GuardsStage(const B& b, int32_t city, const B::Look* look, const Extra& x) {
  b.City(city);
  b.SkyNight();
  b.Goal(K::Enemy);
  Guards(b, 35, look, x);
  b.PlacePlayer({.at = b.EdgePoint(), .warp = true, .onFoot = true, .arrow = Arrow::Off});
  B::Music(10000);
  b.CrowdEnding(20, 4);
  // Equal to the forty guards that Guards places, because the goal counts enemies; change the two
  // numbers together.
  return 40;
}

// 30, 43, 44 with the escort to reach on point 0, and 52 without: through a
// map full of guards to point 0's stand.
struct EscortStage {
  // Build fills this struct by position, so reordering or inserting a field silently shifts the
  // values there. Drama 30's {4, 40, 12000000, false, 25, ...} reads as city 4, mission point 40,
  // that text, no drawn stand, guard range 25.
  int32_t city, mission, textId;
  bool oneCountingStand;  // every point a stand, one drawn point counts
  float guardRange;
  std::optional<B::Look> guardLook;  // else each guard draws (3, 0-2)
  bool fromEdge;                     // else from point 1, the arrow on point 0
  bool escort;
};

// Call this after the player has been placed, as it reads the player's position to turn the two
// toward each other.
void Escort(const B& b) {
  int32_t id = b.RegisteredSoldier();
  NPCScript* escort = b.Registered(id);
  if (!escort) return;
  Vec3 at = PointAt(b, 0);
  // The registered soldier is moved through the run by its id, and the lines below read its
  // transform for the result.
  if (auto* run = FPSGameCanter::GetInstance().get()) run->LocalNPC(id, at.x, at.y, at.z);
  b.OrderRegistered(id, Order::Tower());
  Vec3 player = b.PlayerPosition();
  // The player's height is replaced with the escort's, so the turn is purely sideways and the
  // escort does not lean up or down.
  player.y = escort->transform().position().y;
  // Skips the turn when the two stand on practically the same spot (closer than 0.0001 units),
  // where there is no direction to look in.
  if ((player - escort->transform().position()).sqrMagnitude() > 1e-8f) escort->transform().LookAt(player);
  b.Dress(*escort,
          {.side = Side::Ally, .status = B::Status{500, 0, 0, 99, 0}, .untargetable = true, .protect = true});
  // The player turns last, once the escort stands in its final place.
  b.FacePlayerTo(escort->transform().position());
}

int32_t EscortStageBuild(const B& b, const EscortStage& s) {
  b.City(s.city);
  b.SkyNight();
  b.Goal(K::ClearWayPoint);
  b.LoadMissionPoint(s.mission);
  if (s.oneCountingStand) OneCountingStand(b, s.textId);
  else b.PointAction(0, s.textId, true);
  // The pointer leads into `s`, which outlives the call, and Guards copies the look. With no look
  // given, each guard draws index 0, 1 or 2 of type 3.
  if (s.guardLook) Guards(b, s.guardRange, &*s.guardLook, {});
  else Guards(b, s.guardRange, nullptr, LookEach(3, 0, 2));
  if (s.fromEdge)
    b.PlacePlayer({.at = b.EdgePoint(), .warp = true, .onFoot = true, .arrow = Arrow::OnNearest});
  else
    b.PlacePlayer({.at = PointAt(b, 1), .warp = true, .onFoot = true, .arrow = Arrow::On, .arrowTarget = b.PointObject(0)});
  B::Music(10000);
  if (s.escort) Escort(b);
  b.CrowdEnding(20, 4);
  return 1;
}

// ---- the recipes -----------------------------------------------------------------------------------------

int32_t Drama25(const B& b) {
  b.City(4);
  b.SkyNight();
  b.Goal(K::ClearWayPoint);
  b.LoadMissionPoint(35);
  OneCountingStand(b, 12000007);
  b.PlacePlayer({.at = b.EdgePoint(), .warp = true, .onFoot = true, .arrow = Arrow::OnNearest});
  B::Music(5000);
  NPCScript* tpl = Soldier(b,
                           {.side = Side::Enemy,
                            .strength = B::Strength{35, 0, NpcStrength::Mob},
                            .chasesWhenDamaged = true,
                            .speed = 8,
                            .chaseType = B::ChaseType{0, 0},
                            .look = B::Look{1, 1},
                            .coins = Coins::Stay,
                            .coinAmount = 0.34f},
                           {}, Order::Chasing(b.PlayerObject()));
  if (tpl) b.AutoSpawn(*tpl, 4, 100);
  b.WalkersOnly(15);
  return 1;
}

// Survive on the timer as in SurviveStage, but with three bodyguards at the player's side and a
// fixed look for the crowd.
int32_t Drama26(const B& b) {
  b.City(3);
  b.SkyDay();
  b.Goal(K::Timer);
  b.PlacePlayer({.at = b.MiddlePoint(), .warp = true, .onFoot = true, .arrow = Arrow::Off});
  B::Music(5000);
  // Three bodyguards on the player; the first wears the boss-II look.
  for (int32_t i = 0; i < 3; ++i) {
    int32_t id = b.RegisteredSoldier();
    NPCScript* guard = b.Registered(id);
    // Running out of registered soldiers ends the bodyguards only; the crowd below is still set
    // up.
    if (!guard) break;
    // All three start on the player's own position, so the player must already be placed.
    Vec3 at = b.PlayerPosition();
    if (auto* run = FPSGameCanter::GetInstance().get()) run->LocalNPC(id, at.x, at.y, at.z);
    b.OrderRegistered(id, Order::Protect(b.PlayerObject()));
    SoldierDef def{.side = Side::Ally, .status = B::Status{9999, 10, 40, 1, 0}, .hpHidden = true};
    if (i == 0) def.bossTwoLook = true;
    else def.look = B::Look{2, 1};
    b.Dress(*guard, def);
  }
  NPCScript* tpl = Soldier(b,
                           {.side = Side::Enemy,
                            .strength = B::Strength{5, 0, NpcStrength::Mob},
                            .speed = 8,
                            .chaseType = B::ChaseType{0, 0},
                            .look = B::Look{2, 4},
                            .coins = Coins::Stay,
                            .coinAmount = 0.34f},
                           {}, Order::Chasing(b.PlayerObject()));
  if (tpl) b.AutoSpawn(*tpl, 1, 40);
  b.PreSpawn(20);
  return 70;
}

int32_t Drama28(const B& b) {
  b.Highway();
  b.SkyNight();
  b.Goal(K::Car);
  // The highway seats the player itself: no set-up, no placement. A player
  // not yet set up in this session has no weapons loaded, so it is set up.
  PlayerController* p = b.Player();
  // `p &&` comes first so that a missing player is never asked for its weapon; in that case no
  // set-up is requested.
  b.PlacePlayer({.setup = p && !p->GetWeapon1(), .arrow = Arrow::Off});
  b.HighwayCar();
  B::Music(10000);
  // The car and its riders are described together and handed to the highway, which needs no edge
  // points or triggers from this recipe.
  b.HighwayChase({.strength = VehicleStrength::PoliceCar_Highway, .enemy = true, .model = 9},
                 {.side = Side::Enemy,
                  .strength = B::Strength{30, 0, NpcStrength::HighWayRider},
                  .warnedShots = true,
                  .notFriend = true,
                  .respawn = B::Respawn{8, 1, 4},
                  .look = B::Look{1, 1},
                  .coins = Coins::Fly,
                  .shown = true});
  return 4;
}

int32_t Drama31(const B& b) {
  b.City(4);
  b.Goal(K::ClearWayPoint);
  // The template's point builder lays out four pick-up points.
  if (MissionPointScript* mp = b.LoadMissionPoint(41)) {
    if (auto* points = mp->object().Get<RandomMissionScript>()) {
      // The points laid out replace the loaded mission point in the frame, before the loop below
      // fills them. If the builder returns null, the loaded one stays in use.
      if (MissionPointScript* laid = points->MakeRandomPickUpWalk(4)) b.frame().missionPoint = *laid;
    } else {
      B::Missing("mission point 41 has no point builder");
    }
  }
  b.PlacePlayer({.at = b.EdgePoint(), .warp = true, .onFoot = true, .arrow = Arrow::OnNearest});
  B::Music(5000);
  const SoldierDef def{.side = Side::Enemy,
                       .strength = B::Strength{25, 0, NpcStrength::Normal},
                       .chasesWhenDamaged = true,
                       .randomDirection = true,
                       .look = B::Look{2, B::kLookPerGroup},
                       .coins = Coins::Stay,
                       .shown = true};
  // The size is drawn for each point separately, so one point may hold 3 soldiers and the next 5.
  for (int32_t k = 0; k < b.PointCount(); ++k) b.WayPointGroup(k, Draw(3, 5), def, 12000001);
  b.CrowdEnding(15, 3);
  // One for each of the four pick-up points asked for above.
  return 4;
}

// One enemy car to stop, taken from the registry and driving around from the start, unlike
// ChaseCar's copies that come out of a trigger.
int32_t Drama32(const B& b) {
  b.City(4);
  b.Goal(K::Car);
  b.PlacePlayer({.at = b.MiddlePoint(), .arrow = Arrow::On});
  b.DriverCar();
  B::Music(5000);
  auto* c = EnemyCenter::GetInstance().get();
  // The prefab is checked before CreateVehicle is called, so without a registry or a prefab no
  // vehicle is created and `v` is null.
  VehicleScript* v = c && c->Vehicle_pf.get() ? c->GetVehicle(c->CreateVehicle()) : nullptr;
  if (!v) {
    B::Missing("no registry vehicle");
  } else {
    v->SetStatus(VehicleStrength::PoliceCar);
    Vec3 at = b.MiddlePoint();
    v->transform().SetPosition(at);
    // The agent is warped along with the transform, before the driving mode is switched on, so the
    // drive begins at the new place.
    if (auto* a = v->agent.get()) a->Warp(at);
    b.DressVehicle(*v, {.enemy = true, .model = 2});
    v->SetSmoothRunMode();
    b.ArrowOn(&v->object());
    const SoldierDef crew{.side = Side::Enemy,
                          .strength = B::Strength{30, 0, NpcStrength::SuperRider},
                          .hp = 99999,
                          .warnedShots = true,
                          .hpHidden = true,
                          .shown = true};
    SoldierDef driver = crew;
    driver.canRideShoot = true;
    // Finish is called once for the driver and once for the gunner, so each draws its own index
    // from 1 to 6. Crew can return null, hence the test.
    if (NPCScript* d = b.Crew(*v, true, driver, Order::Tower())) Finish(*d, LookEach(2, 1, 6));
    if (NPCScript* g = b.Crew(*v, false, crew, std::nullopt)) Finish(*g, LookEach(2, 1, 6));
  }
  b.CrowdEnding(15, 3);
  return 1;
}

int32_t Drama36(const B& b) {
  b.Highway();
  b.SkyDay();
  b.Goal(K::Boss);
  b.PlacePlayer({.arrow = Arrow::Off});
  b.HighwayCar();
  B::Music(20000);
  auto* run = FPSGameCanter::GetInstance().get();
  TheHighwayScript* road = run ? run->highway.get() : nullptr;
  // The run's own highway is preferred; the singleton is the fallback when there is no run or it
  // holds no road.
  if (!road) road = TheHighwayScript::GetInstance().get();
  if (road) road->Setup_Boss();
  else B::Missing("no highway for the road boss");
  return 1;
}

// Checkpoints by car as in CheckpointStage, but the car is set up here so that it can start at
// point 0's dummy and face the stop.
int32_t Drama37(const B& b) {
  b.City(5);
  b.SkyDay();
  b.Goal(K::ClearTriggerPoint);
  b.LoadMissionPoint(47);
  b.PlacePlayer({.at = b.MiddlePoint(), .warp = true, .arrow = Arrow::On, .arrowTarget = b.ArrowTarget(0)});
  // The car starts at dummy 0 of point 0, turned toward that point's stop.
  if (auto* car = CarController::GetInstance().get()) {
    car->object().SetActive(true);
    car->Setup();
    // Without the dummy the car keeps its present position, and the turn below starts from there.
    if (SceneObject* d = b.Dummy(0, 0)) {
      Vec3 at = B::At(d);
      car->transform().SetPosition(at);
      if (auto* a = car->navMeshAgent()) a->Warp(at);
    }
    car->SetMode(VehicleMode::Driving);
    if (SceneObject* stop = b.CarStop(0)) {
      Vec3 to = B::At(stop);
      car->SetStartGoPoint(to);
      // Flattened only after SetStartGoPoint has received the stop's real position. The copy is
      // then used for the turn alone, which keeps the car level.
      to.y = car->transform().position().y;
      if ((to - car->transform().position()).sqrMagnitude() > 1e-8f) car->transform().LookAt(to);
    }
    if (auto* hud = BattleUIManager::GetInstance().get()) hud->OpenCarHp();
  } else {
    B::Missing("no player car");
  }
  B::Music(5000);
  b.Walkers(20, {.coins = Coins::Fly});
  const SoldierDef def{.side = Side::Enemy,
                       .strength = B::Strength{30, 0, NpcStrength::Defender},
                       .warnedShots = true,
                       .look = B::Look{1, 1},
                       .coins = Coins::Fly};
  for (int32_t k = 0; k < b.PointCount(); ++k) b.HandOver(k, b.MakeGroup(5, def, Order::Tower()), false);
  return 1;
}

// A battle between two sides around a boss: enemies advance on point 7, allies on point 3, where
// the player starts.
int32_t Drama39(const B& b) {
  b.City(5);
  b.SkyBox(1);
  b.Goal(K::Boss);
  b.LoadMissionPoint(49);
  b.PlacePlayer({.at = PointAt(b, 3), .warp = true, .onFoot = true, .arrow = Arrow::On});
  // Both march goals are read once here, after the mission point is loaded, and shared by the
  // spawners and the squads below.
  const Vec3 front = PointAt(b, 7), home = PointAt(b, 3);
  const B::Status attacker{30, 2, 20, 1, 0};
  // Built by a lambda so that it can be const although noCoins is set after LookEach.
  const Extra enemyLook = [] {
    Extra x = LookEach(3, 4, 5);
    x.noCoins = true;
    return x;
  }();
  auto allyLook = [](bool shootsBoss) {
    Extra x = LookEach(3, 0, 2);
    x.noCoins = true;
    x.shootsBoss = shootsBoss;
    return x;
  };
  // Stronger reach than the enemies of point 2: the third Status value is the range, 35 here
  // against 20 there.
  SpawnMen(b, 1, Soldier(b, {.side = Side::Enemy, .status = B::Status{30, 2, 35, 1, 0}}, enemyLook, Order::AttackMove(front)),
           6, 30, 2, PointAt(b, 1));
  SpawnMen(b, 2, Soldier(b, {.side = Side::Enemy, .status = attacker}, enemyLook, Order::AttackMove(front)), 6, 30, 2,
           PointAt(b, 2));
  SpawnMen(b, 0, Soldier(b, {.side = Side::Ally, .status = attacker}, allyLook(false), Order::AttackMove(home)), 6, 45, 3,
           PointAt(b, 0));
  // Point 8's allies come out at point 0 too.
  SpawnMen(b, 8, Soldier(b, {.side = Side::Ally, .status = attacker}, allyLook(true), Order::AttackMove(home)), 6, 45, 1,
           PointAt(b, 0));
  for (int32_t k : {4, 5})
    b.HandOver(k,
               Squad(b, 3, {.side = Side::Enemy, .strength = B::Strength{20, 0, NpcStrength::Normal}, .coins = Coins::Stay, .shown = true},
                     LookEach(3, 4, 5), Order::AttackMove(front)),
               true);
  // Each ally of point 3 decides alone whether it shoots the boss.
  B::Group allies;
  for (int32_t i = 0; i < 6; ++i) {
    Extra x = LookEach(3, 0, 2);
    // Set to true or false for each soldier, never left empty, so SetShootBoss is called for all
    // six. A throw of 31 makes the soldier shoot the boss; 30 does not.
    x.shootsBoss = VelkUtils::Throw100D() > 30;
    if (NPCScript* npc = Soldier(b, {.side = Side::Ally, .status = attacker, .shown = true}, x, Order::AttackMove(home)))
      allies.emplace_back(*npc);
  }
  b.HandOver(3, allies, true);
  // The arrow was switched on without a target when the player was placed; it gets the boss as
  // target only if one was made.
  if (BossController* boss = MakeBossAt(b, "BossCon_D", PointAt(b, 6))) b.ArrowOn(&boss->object());
  return 1;
}

// A crowded way point stage: each point is held by 20 soldiers, who share one look per group.
int32_t Drama45(const B& b) {
  b.City(6);
  b.SkyDay();
  b.Goal(K::ClearWayPoint);
  b.LoadMissionPoint(55);
  b.PlacePlayer({.at = b.EdgePoint(), .warp = true, .onFoot = true, .arrow = Arrow::On, .arrowTarget = b.ArrowTarget(0)});
  B::Music(5000);
  const SoldierDef def{.side = Side::Enemy,
                       .strength = B::Strength{35, 0, NpcStrength::Normal},
                       .chasesWhenDamaged = true,
                       .randomDirection = true,
                       .look = B::Look{2, B::kLookPerGroup},
                       .coins = Coins::Stay,
                       .shown = true};
  for (int32_t k = 0; k < b.PointCount(); ++k) b.WayPointGroup(k, 20, def, 12000006);
  b.WalkersOnly(15);
  return 1;
}

// Way points guarded by groups of five; the target is the fixed number 3 and not taken from
// PointCount.
int32_t Drama47(const B& b) {
  b.City(2);
  b.SkyDay();
  b.Goal(K::ClearWayPoint);
  b.LoadMissionPoint(27);
  b.PlacePlayer({.at = b.EdgePoint(), .warp = true, .onFoot = true, .arrow = Arrow::OnNearest});
  B::Music(5000);
  b.CrowdEnding(20, 4);
  const SoldierDef def{.side = Side::Enemy,
                       .strength = B::Strength{35, 0, NpcStrength::Defender},
                       .look = B::Look{2, B::kLookPerGroup},
                       .coins = Coins::Stay,
                       .shown = true};
  for (int32_t k = 0; k < b.PointCount(); ++k) b.WayPointGroup(k, 5, def, 12000010);
  return 3;
}

// A face-off: the boss stands on point 0 and the player on that point's dummy. The boss is made
// first, and the player's placement is left unfinished for BossFacing.
int32_t Drama48(const B& b) {
  b.City(6);
  b.SkyNight();
  b.Goal(K::Boss);
  b.LoadMissionPoint(55);
  BossController* boss = MakeBossAt(b, "BossCon_J", PointAt(b, 0));
  SceneObject* dummy = b.Dummy(0, 0);
  // No dummy means no position, so the player is not moved to a made-up place.
  b.PlacePlayer({.at = dummy ? std::optional<Vec3>(B::At(dummy)) : std::nullopt,
                 .warp = true,
                 .yaw0 = false,
                 .onFoot = true,
                 .finish = false});
  // With a boss, BossFacing carries the stage on from here; the music is started directly only
  // when there is none.
  if (boss) b.BossFacing(*boss);
  else B::Music(20000);
  return 1;
}

// A shooting stage from the helicopter over the map's centre, with 30 enemies as the target.
int32_t Drama49(const B& b) {
  b.City(1);
  b.Goal(K::Enemy);
  b.PlacePlayer({.at = b.MiddlePoint(), .arrow = Arrow::Off});
  B::Music(5000);
  b.HeliOverCentre(false);
  // Uses an explicit Status instead of a strength class, with range 25 and a speed of 4, half that
  // of the chasers in dramas 25, 26, 33 and 41.
  NPCScript* tpl = Soldier(b,
                           {.side = Side::Enemy,
                            .status = B::Status{4, 3, 25, 3, 0},
                            .speed = 4,
                            .chaseType = B::ChaseType{0, 0},
                            .look = B::Look{1, 1}},
                           {}, Order::Chasing(b.PlayerObject()));
  if (tpl) b.AutoSpawn(*tpl, 1, 40);
  return 30;
}

// Helicopter stage above point 0, with squads of six holding the remaining trigger points.
int32_t Drama50(const B& b) {
  b.City(5);
  b.Goal(K::Enemy);
  b.LoadMissionPoint(60);
  b.PlacePlayer({.at = b.MiddlePoint(), .arrow = Arrow::Off});
  B::Music(5000);
  if (HeliController* heli = HeliOver(PointAt(b, 0), false)) {
    Vec3 to = MapCentre();
    // The helicopter looks at a spot level with itself, so it turns toward the centre without
    // tipping its nose down.
    to.y = heli->transform().position().y;
    if ((to - heli->transform().position()).sqrMagnitude() > 1e-8f) heli->transform().LookAt(to);
  }
  const SoldierDef def{.side = Side::Enemy,
                       .strength = B::Strength{50, 0, NpcStrength::Normal},
                       .chasesWhenDamaged = true,
                       .randomDirection = true,
                       .coins = Coins::Fly,
                       .shown = true};
  // Point 0 is the helicopter's; the squads hold the others.
  for (int32_t k = 1; k < b.PointCount(); ++k) b.HandOver(k, Squad(b, 6, def, LookEach(3, 0, 2), Order::Tower()), true);
  // 6 squads of 6, which is what points 1 to 6 supply; the target must follow if the squad size or
  // the number of points changes.
  return 36;
}

// Defend from the helicopter's side gun on the timer: spawners at points 1 to 3 send chasers, and
// forty more begin around point 4.
int32_t Drama51(const B& b) {
  b.City(7);
  b.Goal(K::Timer);
  b.LoadMissionPoint(61);
  b.PlacePlayer({.at = b.MiddlePoint(), .arrow = Arrow::Off});
  B::Music(5000);
  HeliOver(PointAt(b, 0), true);
  Extra x = LookEach(3, 0, 2);
  x.noCoins = true;
  for (int32_t k : {1, 2, 3}) {
    // Drawn once per spawner template, not per copy: point 1 may get range 22 and point 3 range
    // 47.
    const float range = static_cast<float>(Draw(20, 49));
    NPCScript* tpl = Soldier(b, {.side = Side::Enemy, .status = B::Status{30, 2, range, 1, 0}, .speed = 6}, x,
                             Order::Chasing(b.PlayerObject()));
    SpawnMen(b, k, tpl, 5, 60, 4, PointAt(b, k));
  }
  // Forty more inside point 4's spawn box.
  TriggerPointScript* field = b.Point(4);
  platform::BoxCollider* box = field ? field->spwanBox.get() : nullptr;
  // Reported only when the point exists but has no box. Without a box the forty are still dressed
  // and ordered, but stay where the pool has them.
  if (field && !box) B::Missing("trigger point 4 has no spawn box");
  for (int32_t i = 0; i < 40; ++i) {
    NPCScript* npc = b.PooledSoldier();
    if (!npc) break;
    b.Dress(*npc, {.side = Side::Enemy});
    if (box) {
      Vec3 at = VelkUtils::GetRandomPoint(*box);
      npc->transform().SetPosition(at);
      if (auto* a = npc->agent.get()) a->Warp(at);
    }
    b.Dress(*npc, {.status = B::Status{30, 2, static_cast<float>(Draw(20, 29)), 1, 0}, .speed = 8});
    // Applied after the second Dress, so the no-coins setting and the drawn look come last.
    Finish(*npc, x);
    b.GiveOrder(*npc, Order::Chasing(b.PlayerObject()));
  }
  return 80;
}

// The largest battle here: a table of seven endless spawners plus six standing squads, with the
// boss on point 8 and the player starting at point 1.
int32_t Drama54(const B& b) {
  b.City(7);
  b.SkyBox(1);
  b.Goal(K::Boss);
  b.LoadMissionPoint(64);
  b.PlacePlayer({.at = PointAt(b, 1), .warp = true, .onFoot = true, .arrow = Arrow::On});
  // Made before the table is read, because the spawners of points 9 and 10 order their men to
  // chase this object.
  BossController* boss = MakeBossAt(b, "BossCon_G", PointAt(b, 8));
  if (boss) {
    b.BossFaces(*boss, PointAt(b, 7));
    b.ArrowOn(&boss->object());
  }
  SceneObject* bossObj = boss ? &boss->object() : nullptr;
  struct Spawn {
    int32_t point;
    bool ally;
    B::Status status;
    bool fixedLook;      // look (2, 1); else look (3, each lo-hi)
    int32_t lookLo, lookHi;
    int32_t marchTo;     // AttackMove to this point; -1 chases the boss
    int32_t limit, perWave;
  };
  // Read by position like the struct above. The row for point 5, {5, false, {30, 2, 19, 1, 0},
  // false, 0, 2, 0, 15, 3}, means enemies with range 19, look type 3 with index 0 to 2, marching
  // to point 0, limit 15, three at a time.
  const Spawn spawns[] = {
      {3, false, {30, 2, 19, 1, 0}, false, 0, 2, 2, 15, 3},  {4, false, {30, 2, 19, 1, 0}, false, 0, 2, 1, 15, 3},
      {5, false, {30, 2, 19, 1, 0}, false, 0, 2, 0, 15, 3},  {0, true, {15, 2, 20, 1, 0}, false, 4, 5, 8, 20, 2},
      {9, true, {60, 4, 20, 1, 0}, true, 0, 0, -1, 20, 2},   {2, true, {15, 2, 20, 1, 0}, false, 4, 5, 8, 20, 2},
      {10, true, {60, 4, 20, 1, 0}, true, 0, 0, -1, 20, 2}};
  for (const Spawn& s : spawns) {
    SoldierDef def{.side = s.ally ? Side::Ally : Side::Enemy, .status = s.status, .hpHidden = s.ally};
    if (s.fixedLook) def.look = B::Look{2, 1};
    // Rows with a fixed look carry 0, 0 as bounds, which are not read; an empty Extra leaves look
    // (2, 1) from the SoldierDef in place.
    Extra x = s.fixedLook ? Extra{} : LookEach(3, s.lookLo, s.lookHi);
    x.noCoins = true;
    // Left empty for enemies, so their own setting is not touched.
    if (s.ally) x.shootsBoss = true;
    Order order = s.marchTo < 0 ? Order::Chasing(bossObj) : Order::AttackMove(PointAt(b, s.marchTo));
    SpawnMen(b, s.point, Soldier(b, def, x, order), 10, s.limit, s.perWave, PointAt(b, s.point));
  }
  // Only the boss-shooting flag is set: the allied squads keep their fixed look and their normal
  // coins, unlike the spawned allies.
  Extra shooter;
  shooter.shootsBoss = true;
  for (int32_t k : {0, 1, 2})
    b.HandOver(k,
               Squad(b, 5, {.side = Side::Ally, .status = B::Status{18, 2, 15, 1, 0}, .look = B::Look{2, 1}, .shown = true},
                     shooter, Order::AttackMove(PointAt(b, 8))),
               true);
  // These squads march on point 1, where the player starts, while the allied squads above head for
  // the boss's point 8.
  for (int32_t k : {3, 4, 5})
    b.HandOver(k,
               Squad(b, 5, {.side = Side::Enemy, .strength = B::Strength{15, 0, NpcStrength::Normal}, .coins = Coins::Stay, .shown = true},
                     LookEach(3, 4, 5), Order::AttackMove(PointAt(b, 1))),
               true);
  return 1;
}

}  // namespace

// Call once per stage with an id from 25 to 54. The result is the target for the goal the recipe
// stored: a count, or the timer's length for timer goals.
int32_t StoryDramasLate::Build(StageDramaScript& frame, StoryStageBuilder& b, int32_t dramaId) {
  (void)frame;  // the builder holds it
  // Lives for the whole call, which matters because drama 40 passes its address down to Guards.
  const B::Look oneOne{1, 1};
  switch (dramaId) {
    case 25: return Drama25(b);
    case 26: return Drama26(b);
    case 27: return ChaseStage(b, ChaseModel::None, B::Look{2, 4}, false, 4);
    case 28: return Drama28(b);
    case 29: return CheckpointStage(b, 4, 39, 5, 20, 4);
    case 30: return EscortStageBuild(b, {4, 40, 12000000, false, 25, oneOne, false, true});
    case 31: return Drama31(b);
    case 32: return Drama32(b);
    case 33: return SurviveStage(b, false, 2);
    case 34:
    // Dramas 34 and 42 are the same stage, so a change for one changes the other.
    case 42: return ChaseStage(b, ChaseModel::Car9, oneOne, false, 4);
    case 35: return ChaseStage(b, ChaseModel::Heli, oneOne, false, 4);
    case 36: return Drama36(b);
    case 37: return Drama37(b);
    case 38: return GuardsStage(b, 5, nullptr, LookEach(3, 4, 5));
    case 39: return Drama39(b);
    case 40: return GuardsStage(b, 4, &oneOne, {});
    case 41: return SurviveStage(b, true, 1);
    case 43: return EscortStageBuild(b, {6, 53, 12000012, false, 35, oneOne, false, true});
    case 44: return EscortStageBuild(b, {6, 54, 12000006, true, 35, oneOne, true, true});
    case 45: return Drama45(b);
    case 46: return CheckpointStage(b, 1, 13, 3, 15, 3);
    case 47: return Drama47(b);
    case 48: return Drama48(b);
    case 49: return Drama49(b);
    case 50: return Drama50(b);
    case 51: return Drama51(b);
    // The empty look makes each guard draw its own, and the last false leaves out the escort, so
    // reaching the stand at point 0 is the whole task.
    case 52: return EscortStageBuild(b, {7, 62, 12000012, false, 35, std::nullopt, false, false});
    case 53: return ChaseStage(b, ChaseModel::Car9, oneOne, true, 6);
    case 54: return Drama54(b);
    default:
      // Ids 1 to 24 land here as well. Nothing has been built at this point, and 0 tells the
      // caller so.
      platform::Log::Errorf("StoryDramasLate: drama {} is not a late story stage", dramaId);
      return 0;
  }
}

}  // namespace game
