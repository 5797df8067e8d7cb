#include "shooter/scenarios/StoryDramasLate.h"

#include <string>
#include <vector>

#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"
#include "rules/VelkFormula.h"
#include "rules/VelkUtils.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/NPCorder.h"
#include "shooter/actors/TheHighwayScript.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/actors/VehicleScript.h"
#include "shooter/actors/VillagerCarScript.h"
#include "shooter/actors/VillagerScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CarController.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/HeliController.h"
#include "shooter/run/PlayerController.h"
#include "shooter/scenarios/RandomMissionScript.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/town/MapDataHolder.h"
#include "shooter/worldmap/WorldMapScript.h"

namespace game {

namespace {

using K = UserKey::StageProgressType;
using platform::SceneObject;
using platform::Vec3;

// ---- the scene's singletons ----------------------------------------------------------------

FPSGameCanter* Run() { return FPSGameCanter::GetInstance().get(); }
PlayerController* Player() { return PlayerController::GetInstance().get(); }
EnemyCenter* Center() { return EnemyCenter::GetInstance().get(); }

MapDataHolder* Holder() {
  auto* h = MapDataHolder::GetInstance().get();
  if (!h) platform::Log::Error("story stage: the map has no point holder; points fall back to the origin");
  return h;
}

Vec3 EdgePoint() { return Holder() ? Holder()->GetRandomEdgeStartPoint() : Vec3{}; }
Vec3 MiddlePoint() { return Holder() ? Holder()->GetRandomMiddleStartPoint() : Vec3{}; }
Vec3 GroundPoint() { return Holder() ? Holder()->GetRandomGenPoint() : Vec3{}; }
Vec3 MapCenter() {
  auto* h = Holder();
  auto* c = h ? h->MapCenter.get() : nullptr;
  return c ? c->transform().position() : Vec3{};
}

// An integer from lo to hi, both included.
int32_t Draw(int32_t lo, int32_t hi) { return platform::Random::IntRange(lo, hi + 1); }

// ---- map, sky, music -------------------------------------------------------------------------

void City(int32_t k) {
  if (auto* r = Run()) r->CreateCity(k);
}
void Highway() {
  if (auto* r = Run()) r->CreateHighWay();
}
void Night() {
  if (auto* w = WorldMapScript::GetInstance().get()) w->SetSkyNight();
}
void Day() {
  if (auto* w = WorldMapScript::GetInstance().get()) w->SetSkyDay();
}
void SkyBox(int32_t n) {
  if (auto* w = WorldMapScript::GetInstance().get()) w->SetSkyBox(n);
}
void Music(int32_t id) { SoundHandler::PlayBackgroundMusic(id, 0.5f); }

// ---- the mission point -------------------------------------------------------------------------

std::string MissionPath(int32_t n) {
  std::string digits = std::to_string(n);
  return "Prefabs/Mission/MissionPoint_" + std::string(4 - digits.size(), '0') + digits;
}

MissionPointScript* Load(StageDramaScript& f, int32_t n) {
  f.LoadRandomMission(MissionPath(n), true);
  return f.missionPoint.get();
}

int32_t PointCount(StageDramaScript& f) {
  auto* mp = f.missionPoint.get();
  return mp ? mp->GetPointLength() : 0;
}

// Trigger point k of the held mission point; a template without it is logged.
TriggerPointScript* Point(StageDramaScript& f, int32_t k) {
  auto* mp = f.missionPoint.get();
  TriggerPointScript* p = mp && k >= 0 && k < mp->GetPointLength() ? mp->triggerPoint[static_cast<size_t>(k)].get() : nullptr;
  if (!p) platform::Log::Errorf("story stage {}: the mission point has no trigger point {}", StageDramaScript::GetStage(), k);
  return p;
}

Vec3 PointAt(StageDramaScript& f, int32_t k) {
  auto* p = Point(f, k);
  return p ? p->transform().position() : Vec3{};
}

SceneObject* ArrowTarget(StageDramaScript& f, int32_t k) {
  auto* mp = f.missionPoint.get();
  TriggerPointScript* p = mp && k >= 0 && k < static_cast<int32_t>(mp->ArrowTarget.size()) ? mp->ArrowTarget[static_cast<size_t>(k)].get() : nullptr;
  if (!p) platform::Log::Errorf("story stage {}: the mission point has no arrow target {}", StageDramaScript::GetStage(), k);
  return p ? &p->object() : nullptr;
}

SceneObject* CarStop(StageDramaScript& f, int32_t k) {
  auto* p = Point(f, k);
  auto* stop = p ? p->CarStopPoint.get() : nullptr;
  if (p && !stop) platform::Log::Errorf("story stage {}: trigger point {} has no car stop point", StageDramaScript::GetStage(), k);
  return stop;
}

SceneObject* Dummy(StageDramaScript& f, int32_t k, int32_t j) {
  auto* p = Point(f, k);
  auto* d = p ? p->GetDummyItem(j) : nullptr;
  if (p && !d) platform::Log::Errorf("story stage {}: trigger point {} has no dummy {}", StageDramaScript::GetStage(), k, j);
  return d;
}

// ---- trigger actions ----------------------------------------------------------------------------

// The two completion callbacks: plain functions, so each exists once.
void AddWayPoint() {
  if (auto* frame = StageDramaScript::GetInstance().get()) frame->AddProgress(K::ClearWayPoint, 1);
}
void Nothing() {}

void TimeAction(TriggerPointScript* p, void (*callback)(), int32_t textId) {
  if (p) p->SetTimeAction(callback, GameText::LangMap(textId), 5);
}

// Every point a stand that does nothing; one drawn point the one that counts.
void OneLuckyPoint(StageDramaScript& f, int32_t textId) {
  int32_t n = PointCount(f);
  for (int32_t i = 0; i < n; ++i) TimeAction(Point(f, i), Nothing, textId);
  if (n > 0) TimeAction(Point(f, platform::Random::IntRange(0, n)), AddWayPoint, textId);
}

// ---- the player ----------------------------------------------------------------------------------

SceneObject* Body() {
  auto* p = Player();
  if (!p) return nullptr;
  return p->MoveBody.get() ? p->MoveBody.get() : &p->object();
}

Vec3 PlayerPosition() {
  auto* b = Body();
  return b ? b->transform().position() : Vec3{};
}

void PlayerSetup() {
  if (auto* p = Player()) p->Setup();
}
void WalkMode() {
  if (auto* p = Player()) p->SetWalkMode(true);
}
void PutPlayer(Vec3 at, bool warp) {
  auto* b = Body();
  if (!b) return;
  b->transform().SetPosition(at);
  if (warp)
    if (auto* nma = Player()->nma.get()) nma->Warp(b->transform().position());
}
void Yaw0() {
  if (auto* b = Body()) b->transform().SetRotation(platform::Quat::identity());
}
// Turns `who` toward a point on its own level.
void Face(SceneObject& who, Vec3 at) {
  at.y = who.transform().position().y;
  if ((at - who.transform().position()).sqrMagnitude() > 1e-6f) who.transform().LookAt(at);
}
void BodyFaces(Vec3 at) {
  if (auto* b = Body()) Face(*b, at);
}
void Settle() {
  if (auto* p = Player()) {
    p->ResetCharacter();
    p->SwitchNavMesh(true);
  }
}
void Arrow(bool on) {
  if (auto* p = Player()) p->SwitchArrow(on);
}
void ArrowAt(SceneObject* target) {
  if (auto* p = Player()) {
    p->SwitchArrow(true);
    p->SetArrowTarget(target);
  }
}

// ---- the player's car and helicopter -------------------------------------------------------------

CarController* Car() {
  auto* car = CarController::GetInstance().get();
  if (car) car->object().SetActive(true);
  return car;
}
void CarHp() {
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->OpenCarHp();
}
void GunnerCar(VehicleMode mode, SceneObject* startGo = nullptr) {
  if (auto* car = Car()) {
    car->Setup();
    car->SetMode(mode);
    if (startGo) car->SetStartGoPoint(startGo->transform().position());
  }
  CarHp();
}
void DriverCar() {
  if (auto* car = Car()) {
    car->Setup_Drive();
    car->SetMode(VehicleMode::PlayerDriving);
  }
  CarHp();
}
void HighwayCar() {
  if (auto* car = Car()) car->Setup_Highway();
  CarHp();
}

// The helicopter hovers 15 over `at`; with the side gun the player sits in it.
HeliController* HeliOver(Vec3 at, bool sideGun) {
  auto* heli = HeliController::GetInstance().get();
  if (!heli) return nullptr;
  heli->object().SetActive(true);
  if (sideGun)
    heli->Setup_SideGun();
  else
    heli->Setup();
  heli->transform().SetLocalRotation(platform::Quat::identity());
  heli->transform().SetPosition(at + Vec3{0, 15, 0});
  return heli;
}

// ---- soldiers ------------------------------------------------------------------------------------

// One soldier being dressed, step by step as the recipe lists them; a missing
// soldier ignores every step.
class Man {
 public:
  Man(StageDramaScript& f, NPCScript* n) : f_(f), n_(n) {}
  NPCScript* get() const { return n_; }
  SceneObject* obj() const { return n_ ? &n_->object() : nullptr; }

  Man& Enemy() { return Do([](NPCScript& n) { n.Setup_Enemy(); }); }
  Man& Ally() { return Do([](NPCScript& n) { n.Setup_Freind(); }); }
  Man& Status(float h, float d, float r, float c, float t) {
    return Do([=](NPCScript& n) { n.SetStatus(h, d, r, c, t); });
  }
  Man& Strength(float r, float t, NpcStrength s) { return Do([=](NPCScript& n) { n.SetStatus(r, t, s); }); }
  Man& Hp(float v) { return Do([=](NPCScript& n) { n.SetHp(v); }); }
  Man& Look(int32_t a, int32_t b) { return Do([=](NPCScript& n) { n.SetOutLook(a, b); }); }
  // b drawn anew for this soldier, lo to hi included.
  Man& LookEach(int32_t a, int32_t lo, int32_t hi) {
    if (n_) n_->SetOutLook(a, Draw(lo, hi));
    return *this;
  }
  Man& RandomLook(int32_t a) { return Do([=](NPCScript& n) { n.SetWillRandomOutLook(a); }); }
  Man& BossIILook() { return Do([](NPCScript& n) { n.SetBossIIOutLook(); }); }
  Man& Coins(bool fly) { return Do([=](NPCScript& n) { n.SetDropCoin(fly); }); }
  Man& CoinAmount(float r) { return Do([=](NPCScript& n) { n.SetDropCoinAmount(r); }); }
  Man& NoCoins() { return Do([](NPCScript& n) { n.SetDropCoin(0, 0, false); }); }
  Man& ChasesWhenDamaged() { return Do([](NPCScript& n) { n.SetDamgedToChase(); }); }
  Man& RandomDirection() { return Do([](NPCScript& n) { n.SetRandomDirection(); }); }
  Man& WarnedShots() { return Do([](NPCScript& n) { n.SetTimeCrsis(); }); }
  Man& HpBarHidden() { return Do([](NPCScript& n) { n.SetDontDisplayHP(); }); }
  Man& ChaseType(int32_t i, float d) { return Do([=](NPCScript& n) { n.SetChaseType(i, d); }); }
  Man& Speed(float v) { return Do([=](NPCScript& n) { n.SetSpeed(v); }); }
  Man& NotFriend() { return Do([](NPCScript& n) { n.SetNotFriend(); }); }
  Man& Respawn(float b, float fa, float m) { return Do([=](NPCScript& n) { n.SetRepwanAble(b, fa, m); }); }
  Man& RideShoot() { return Do([](NPCScript& n) { n.SetCanRideShoot(true); }); }
  Man& DriverOf(VehicleScript* v) {
    if (n_ && v) n_->SetVehicleDriverMode(*v);
    return *this;
  }
  Man& TurretOf(VehicleScript* v) {
    if (n_ && v) n_->SetVehicleTurrntMode(*v);
    return *this;
  }
  Man& Protected() { return Do([](NPCScript& n) { n.SetProtectTarget(true); }); }
  Man& Untargetable() { return Do([](NPCScript& n) { n.SetCannotBeTargeted(); }); }
  Man& ShootsBoss(bool b) { return Do([=](NPCScript& n) { n.SetShootBoss(b); }); }
  Man& Shown() { return Do([](NPCScript& n) { n.object().SetActive(true); }); }
  // On the ground at `at`, its agent moved there.
  Man& WarpTo(Vec3 at) {
    return Do([=](NPCScript& n) {
      n.transform().SetPosition(at);
      if (auto* a = n.agent.get()) a->Warp(at);
    });
  }

  // Orders on a copy of the frame's order paper.
  Man& Tower() { return Give([](NPCorder& o) { o.Tower(); }); }
  Man& AttackMove(Vec3 to) { return Give([=](NPCorder& o) { o.AttackMove(to); }); }
  Man& Chasing(SceneObject* who) {
    if (!who) return *this;
    return Give([who](NPCorder& o) { o.Chasing(*who); });
  }
  Man& ChasingPlayer() { return Chasing(Player() ? &Player()->object() : nullptr); }
  Man& Protect(SceneObject* who) {
    if (!who) return *this;
    return Give([who](NPCorder& o) { o.Protect(*who); });
  }
  // A crew member's order, copied by the soldier itself.
  Man& CrewChasingPlayer() {
    auto* p = Player();
    if (!n_ || !p) return *this;
    NPCorder* card = Paper();
    if (!card) return *this;
    card->Chasing(p->object());
    n_->MakeOrder(*card);
    platform::Destroy(card->object());
    return *this;
  }
  Man& CrewTower() {
    if (!n_) return *this;
    NPCorder* card = Paper();
    if (!card) return *this;
    card->Tower();
    n_->MakeOrder(*card);
    platform::Destroy(card->object());
    return *this;
  }

 private:
  template <typename F>
  Man& Do(F&& step) {
    if (n_) step(*n_);
    return *this;
  }
  NPCorder* Paper() {
    auto* paper = f_.OrderPaper.get();
    if (!paper) {
      platform::Log::Error("story stage: the scene has no order paper");
      return nullptr;
    }
    return platform::Clone(paper->object()).Get<NPCorder>();
  }
  template <typename F>
  Man& Give(F&& fill) {
    if (!n_) return *this;
    if (NPCorder* card = Paper()) {
      fill(*card);
      n_->RunOrder(*card);
    }
    return *this;
  }

  StageDramaScript& f_;
  NPCScript* n_;
};

// A copy of the frame's soldier template, inactive, beside it.
Man Clone(StageDramaScript& f) {
  auto* tpl = f.EnemyChar_NPC.get();
  if (!tpl) {
    platform::Log::Error("story stage: the scene has no soldier template");
    return Man(f, nullptr);
  }
  SceneObject& copy = platform::Clone(*tpl, tpl->transform().parent());
  return Man(f, copy.Get<NPCScript>());
}

// A soldier of the stage run's own list, placed at `at` (agent warped).
struct Registered {
  int32_t id = -1;
  Man man;
};
Registered Register(StageDramaScript& f, Vec3 at) {
  auto* run = Run();
  if (!run) return {-1, Man(f, nullptr)};
  int32_t id = run->CreateNPC();
  run->LocalNPC(id, at.x, at.y, at.z);
  return {id, Man(f, run->GetNPC(id))};
}
// A registered soldier's order, handed through the run.
template <typename F>
void OrderRegistered(int32_t id, F&& fill) {
  auto* run = Run();
  if (!run || id < 0) return;
  NPCorder* card = run->MakeOrderCard();
  if (!card) return;
  fill(*card);
  run->OrderNPC(id, *card);
  platform::Destroy(card->object());
}

// A soldier of the registry's pool (already an enemy).
Man Pooled(StageDramaScript& f) {
  auto* c = Center();
  if (!c) return Man(f, nullptr);
  return Man(f, c->GetNPC(c->CreateNPC()));
}

void HandOver(StageDramaScript& f, int32_t point, const std::vector<platform::Ref<NPCScript>>& group, bool shown) {
  if (auto* mp = f.missionPoint.get()) mp->InputNpc(point, group, shown);
}

// The auto-spawn template and the spawners' settings.
void AutoSpawn(const Man& tpl, float interval, int32_t limit) {
  auto* c = Center();
  if (c && tpl.obj()) c->SetSpwanNPC(*tpl.obj(), interval, limit);
}
void PreSpawn(int32_t n) {
  if (auto* c = Center()) c->SetPreSpwanAutoNPC(n);
}

// A soldier spawn point on trigger point k of the mission point.
void SpawnMen(StageDramaScript& f, int32_t k, const Man& tpl, float interval, int32_t limit, int32_t perWave, Vec3 at) {
  auto* p = Point(f, k);
  if (!p || !tpl.get()) return;
  p->SetSpwanMan(*tpl.get(), interval, limit, at);
  p->SetSpwawnAtStart(true);
  p->SetNumbOfSpwan(perWave);
}

// ---- civilians -----------------------------------------------------------------------------------

enum class CoinCall { Stay, Fly, Unset };

void Walkers(StageDramaScript& f, int32_t limit, CoinCall coins) {
  auto* tpl = f.Villager_pf.get();
  auto* c = Center();
  if (!tpl || !c) {
    if (!tpl) platform::Log::Error("story stage: the scene has no civilian template");
    return;
  }
  auto* v = platform::Clone(*tpl, tpl->transform().parent()).Get<VillagerScript>();
  if (!v) return;
  v->SetStatus(VelkFormula::GetVillHP(), 2, 20, 2);
  if (coins != CoinCall::Unset) v->SetDropCoin(coins == CoinCall::Fly);
  c->SetVillager(limit, *v);
}

void CivilianCars(StageDramaScript& f, int32_t limit, CoinCall coins) {
  auto* tpl = f.VillagerCar_pf.get();
  auto* c = Center();
  if (!tpl || !c) {
    if (!tpl) platform::Log::Error("story stage: the scene has no civilian car template");
    return;
  }
  auto* v = platform::Clone(*tpl, tpl->transform().parent()).Get<VillagerCarScript>();
  if (!v) return;
  v->SetStatus(VelkFormula::GetVillCarHP());
  if (coins != CoinCall::Unset) v->SetDropCoin(coins == CoinCall::Fly);
  c->SetVillagerCar(limit, *v);
}

void Crowd(StageDramaScript& f, int32_t walkers, int32_t cars, bool coinsFly = false) {
  CoinCall coins = coinsFly ? CoinCall::Fly : CoinCall::Stay;
  Walkers(f, walkers, coins);
  CivilianCars(f, cars, coins);
}

// ---- vehicles ------------------------------------------------------------------------------------

VehicleScript* VehicleCopy(StageDramaScript& f) {
  auto* tpl = f.Vehicle_pf.get();
  if (!tpl) {
    platform::Log::Error("story stage: the scene has no vehicle template");
    return nullptr;
  }
  return platform::Clone(*tpl, tpl->transform().parent()).Get<VehicleScript>();
}

void PutVehicle(VehicleScript* v, Vec3 at) {
  if (!v) return;
  v->transform().SetPosition(at);
  if (auto* a = v->agent.get()) a->Warp(at);
}

// A police car with a driver who chases the player and a gunner, both hard
// to kill, arriving one at a time from a spawn trigger at an edge point; the
// guide arrow follows each arriving car. Used by the car-chase dramas.
enum class ChaseCarModel { Car9, None, Heli };
void ChaseCar(StageDramaScript& f, ChaseCarModel model, int32_t crewLook) {
  VehicleScript* v = VehicleCopy(f);
  if (v) {
    v->SetStatus(VehicleStrength::PoliceCar);
    v->Setup_Enemy();
    if (model == ChaseCarModel::Car9) v->SwitchCar(9);
    if (model == ChaseCarModel::Heli) v->SetupHeli();
  }
  auto crew = [&](bool driver) {
    Man m = Clone(f);
    m.Enemy();
    if (driver) m.RideShoot().DriverOf(v).CrewChasingPlayer();
    else m.TurretOf(v);
    m.Strength(30, 0, NpcStrength::SuperRider).Hp(99999).Shown().WarnedShots().HpBarHidden();
    if (crewLook == 1) m.Look(1, 1);
    else m.Look(2, 4);
  };
  crew(true);
  crew(false);
  auto* run = Run();
  if (!run || !v) return;
  int32_t id = run->CreateTriggerPoint();
  Vec3 at = EdgePoint();
  run->LocalTrigger(id, at.x, at.y, at.z);
  TriggerPointScript* t = run->GetTrigger(id);
  PutVehicle(v, t->transform().position());
  t->SetSpwanCar(*v, 3, 1, EdgePoint());
  t->SetSpwawnAtStart(true);
  t->SetCarArrowTarget();
}

// ---- bosses ----------------------------------------------------------------------------------------

// The first boss of the registry's list: put at `at`, its agent warped there.
BossController* FirstBoss() {
  auto* c = Center();
  if (!c) return nullptr;
  const auto& list = c->GetTheBossList();
  return list.empty() ? nullptr : list.front().get();
}

SceneObject* MakeBoss(const char* name) {
  auto* c = Center();
  return c ? c->MakeBoss(name) : nullptr;
}

void PutBoss(BossController* boss, Vec3 at) {
  if (!boss) return;
  boss->transform().SetPosition(at);
  if (auto* a = boss->object().Get<platform::NavAgent>()) a->Warp(at);
}

// ---- the recipes ---------------------------------------------------------------------------------

int32_t Drama25(StageDramaScript& f) {
  City(4);
  Night();
  f.currentProgressType = K::ClearWayPoint;
  Load(f, 35);
  OneLuckyPoint(f, 12000007);
  PlayerSetup();
  PutPlayer(EdgePoint(), true);
  Yaw0();
  WalkMode();
  Settle();
  Arrow(true);
  f.MissionCloestArrowTarget();
  Music(5000);
  Man tpl = Clone(f);
  tpl.Enemy().Strength(35, 0, NpcStrength::Mob).Look(1, 1).ChaseType(0, 0).Speed(8).Coins(false).CoinAmount(0.34f)
      .ChasesWhenDamaged().ChasingPlayer();
  AutoSpawn(tpl, 4, 100);
  Walkers(f, 15, CoinCall::Stay);
  return 1;
}

int32_t Drama26(StageDramaScript& f) {
  City(3);
  Day();
  f.currentProgressType = K::Timer;
  PlayerSetup();
  WalkMode();
  PutPlayer(MiddlePoint(), true);
  Yaw0();
  Settle();
  Arrow(false);
  Music(5000);
  SceneObject* player = Player() ? &Player()->object() : nullptr;
  for (int32_t i = 0; i < 3; ++i) {
    Registered r = Register(f, PlayerPosition());
    if (player) OrderRegistered(r.id, [player](NPCorder& o) { o.Protect(*player); });
    r.man.Status(9999, 10, 40, 1, 0).Ally().HpBarHidden();
    if (i == 0) r.man.BossIILook();
    else r.man.Look(2, 1);
  }
  Man tpl = Clone(f);
  tpl.Enemy().Look(2, 4).Strength(5, 0, NpcStrength::Mob).ChaseType(0, 0).Speed(8).Coins(false).CoinAmount(0.34f)
      .ChasingPlayer();
  AutoSpawn(tpl, 1, 40);
  PreSpawn(20);
  return 70;
}

// The car chase on the map: 27, 34 (and 42), 35; and 53 in the tank cart.
int32_t ChaseDrama(StageDramaScript& f, ChaseCarModel model, int32_t crewLook, bool tankCart, int32_t target) {
  City(tankCart ? 7 : 4);
  Night();
  ChaseCar(f, model, crewLook);
  PlayerSetup();
  PutPlayer(EdgePoint(), true);
  Yaw0();
  Settle();
  Arrow(true);
  if (tankCart) {
    if (auto* car = Car()) {
      car->Setup_TankCart();
      car->SetMode(VehicleMode::AutoMapRun_Smooth);
    }
    CarHp();
  } else {
    GunnerCar(VehicleMode::AutoMapRun_Smooth);
  }
  Music(10000);
  Crowd(f, 20, 4, true);
  // Stored last: while the actors are made the previous goal still holds.
  f.currentProgressType = K::Car;
  return target;
}

int32_t Drama28(StageDramaScript& f) {
  Highway();
  Night();
  f.currentProgressType = K::Car;
  // No Setup: the highway seats the player itself.
  Yaw0();
  Settle();
  Arrow(false);
  HighwayCar();
  Music(10000);
  VehicleScript* v = VehicleCopy(f);
  if (v) {
    v->SetStatus(VehicleStrength::PoliceCar_Highway);
    v->Setup_Enemy();
    v->SwitchCar(9);
  }
  for (int32_t i = 0; i < 2; ++i)
    Clone(f).Enemy().TurretOf(v).Strength(30, 0, NpcStrength::HighWayRider).Shown().WarnedShots().NotFriend().Look(1, 1)
        .Respawn(8, 1, 4).Coins(true);
  if (auto* h = TheHighwayScript::GetInstance().get(); h && v) h->Setup(v->object());
  return 4;
}

// Checkpoints by car: the player rides as gunner from a middle point toward
// trigger point 0's stop; every point holds a hidden squad.
int32_t CheckpointDrama(StageDramaScript& f, int32_t city, int32_t mission, int32_t perPoint, int32_t walkers,
                        int32_t cars) {
  City(city);
  Day();
  f.currentProgressType = K::ClearTriggerPoint;
  Load(f, mission);
  PlayerSetup();
  PutPlayer(MiddlePoint(), true);
  Yaw0();
  Settle();
  ArrowAt(ArrowTarget(f, 0));
  GunnerCar(VehicleMode::Driving, CarStop(f, 0));
  Music(5000);
  Crowd(f, walkers, cars, true);
  for (int32_t i = 0; i < PointCount(f); ++i) {
    int32_t look = Draw(1, 8);
    std::vector<platform::Ref<NPCScript>> group;
    for (int32_t j = 0; j < perPoint; ++j) {
      Man m = Clone(f);
      m.Enemy().Strength(30, 0, NpcStrength::Defender).Look(2, look).Coins(true).Tower().WarnedShots();
      if (m.get()) group.emplace_back(*m.get());
    }
    HandOver(f, i, group, false);
  }
  return 1;
}

// The escort on trigger point 0 that must survive; the player faces it.
void Escort(StageDramaScript& f) {
  Registered r = Register(f, PointAt(f, 0));
  OrderRegistered(r.id, [](NPCorder& o) { o.Tower(); });
  if (auto* run = Run(); run && r.man.obj()) {
    Vec3 p = PlayerPosition();
    run->RotateNPC(r.id, p.x, r.man.obj()->transform().position().y, p.z);
  }
  r.man.Status(500, 0, 0, 99, 0).Ally().Protected().Untargetable();
  if (r.man.obj()) BodyFaces(r.man.obj()->transform().position());
}

// n enemies spread over the map's ground, each holding its place.
void PooledGuards(StageDramaScript& f, int32_t n, NpcStrength s, float range, int32_t lookType, int32_t lo, int32_t hi) {
  for (int32_t i = 0; i < n; ++i) {
    Man m = Pooled(f);
    m.Strength(range, 0, s).WarpTo(GroundPoint()).ChasesWhenDamaged();
    if (lo == hi) m.Look(lookType, lo);
    else m.LookEach(lookType, lo, hi);
    m.Coins(false).Tower();
  }
}

// Walk to trigger point 0 through a map full of guards: 30, 43, 44 (with
// the escort there) and 52.
struct EscortStage {
  int32_t city, mission, textId;
  bool luckyPoint;  // every point a stand, one drawn point counts
  float range;
  int32_t lookType, lookLo, lookHi;
  bool fromEdge;  // else from trigger point 1, the arrow on point 0
  bool escort;
};
int32_t EscortDrama(StageDramaScript& f, const EscortStage& s) {
  City(s.city);
  Night();
  f.currentProgressType = K::ClearWayPoint;
  Load(f, s.mission);
  if (s.luckyPoint) OneLuckyPoint(f, s.textId);
  else TimeAction(Point(f, 0), AddWayPoint, s.textId);
  PooledGuards(f, 40, NpcStrength::Normal, s.range, s.lookType, s.lookLo, s.lookHi);
  PlayerSetup();
  WalkMode();
  PutPlayer(s.fromEdge ? EdgePoint() : PointAt(f, 1), true);
  Yaw0();
  Settle();
  if (s.fromEdge) {
    Arrow(true);
    f.MissionCloestArrowTarget();
  } else {
    TriggerPointScript* p0 = Point(f, 0);
    ArrowAt(p0 ? &p0->object() : nullptr);
  }
  Music(10000);
  if (s.escort) Escort(f);
  Crowd(f, 20, 4);
  return 1;
}

// Way-point groups of `size(point)` soldiers; each point's stand counts.
template <typename Size, typename Dress>
void WayPointGroups(StageDramaScript& f, int32_t textId, Size&& size, Dress&& dress) {
  for (int32_t i = 0; i < PointCount(f); ++i) {
    int32_t look = Draw(1, 8);
    int32_t n = size();
    std::vector<platform::Ref<NPCScript>> group;
    for (int32_t j = 0; j < n; ++j) {
      Man m = Clone(f);
      dress(m, look);
      if (m.get()) group.emplace_back(*m.get());
    }
    HandOver(f, i, group, true);
    TimeAction(Point(f, i), AddWayPoint, textId);
  }
}

int32_t Drama31(StageDramaScript& f) {
  City(4);
  f.currentProgressType = K::ClearWayPoint;
  if (RandomMissionScript* points = f.LoadRandomMission(MissionPath(41), true))
    if (MissionPointScript* mp = points->MakeRandomPickUpWalk(4)) f.missionPoint = *mp;
  PlayerSetup();
  PutPlayer(EdgePoint(), true);
  Yaw0();
  WalkMode();
  Settle();
  Arrow(true);
  f.MissionCloestArrowTarget();
  Music(5000);
  WayPointGroups(f, 12000001, [] { return Draw(3, 5); }, [](Man& m, int32_t look) {
    m.Enemy().Strength(25, 0, NpcStrength::Normal).ChasesWhenDamaged().RandomDirection().Look(2, look).Coins(false)
        .Tower().Shown();
  });
  Crowd(f, 15, 3);
  return 4;
}

int32_t Drama32(StageDramaScript& f) {
  City(4);
  f.currentProgressType = K::Car;
  PlayerSetup();
  PutPlayer(MiddlePoint(), false);
  Yaw0();
  Settle();
  Arrow(true);
  DriverCar();
  Music(5000);
  auto* c = Center();
  VehicleScript* v = c ? c->GetVehicle(c->CreateVehicle()) : nullptr;
  if (v) {
    v->SetStatus(VehicleStrength::PoliceCar);
    PutVehicle(v, MiddlePoint());
    v->Setup_Enemy();
    v->SwitchCar(2);
    v->SetSmoothRunMode();
    if (auto* p = Player()) p->SetArrowTarget(&v->object());
  }
  Clone(f).Enemy().RideShoot().DriverOf(v).CrewTower().Strength(30, 0, NpcStrength::SuperRider).Hp(99999).Shown()
      .WarnedShots().HpBarHidden().LookEach(2, 1, 6);
  Clone(f).Enemy().TurretOf(v).Strength(30, 0, NpcStrength::SuperRider).Hp(99999).Shown().WarnedShots().HpBarHidden()
      .LookEach(2, 1, 6);
  Crowd(f, 15, 3);
  return 1;
}

// Survive the endless crowd: 33 and 41.
int32_t SurviveDrama(StageDramaScript& f, bool night, int32_t randomLook) {
  City(4);
  if (night) Night();
  else Day();
  f.currentProgressType = K::Timer;
  PlayerSetup();
  WalkMode();
  PutPlayer(MiddlePoint(), true);
  Yaw0();
  Settle();
  Arrow(false);
  Music(5000);
  Man tpl = Clone(f);
  tpl.Enemy().Strength(5, 0, NpcStrength::Mob).ChaseType(0, 0);
  if (night) tpl.RandomLook(randomLook).Speed(8).Coins(false).CoinAmount(0.34f);
  else tpl.Speed(8).Coins(false).CoinAmount(0.34f).RandomLook(randomLook);
  tpl.ChasingPlayer();
  AutoSpawn(tpl, 1, 40);
  PreSpawn(20);
  return 70;
}

int32_t Drama36(StageDramaScript& f) {
  Highway();
  Day();
  f.currentProgressType = K::Boss;
  PlayerSetup();
  Yaw0();
  Settle();
  Arrow(false);
  HighwayCar();
  Music(20000);
  if (auto* h = TheHighwayScript::GetInstance().get()) h->Setup_Boss();
  return 1;
}

int32_t Drama37(StageDramaScript& f) {
  City(5);
  Day();
  f.currentProgressType = K::ClearTriggerPoint;
  Load(f, 47);
  PlayerSetup();
  PutPlayer(MiddlePoint(), true);
  Yaw0();
  Settle();
  ArrowAt(ArrowTarget(f, 0));
  if (auto* car = Car()) {
    car->Setup();
    if (SceneObject* d = Dummy(f, 0, 0)) {
      Vec3 at = d->transform().position();
      car->transform().SetPosition(at);
      if (auto* a = car->navMeshAgent()) a->Warp(at);
    }
    car->SetMode(VehicleMode::Driving);
    if (SceneObject* stop = CarStop(f, 0)) {
      car->SetStartGoPoint(stop->transform().position());
      Face(car->object(), stop->transform().position());
    }
  }
  CarHp();
  Music(5000);
  Walkers(f, 20, CoinCall::Fly);
  for (int32_t i = 0; i < PointCount(f); ++i) {
    std::vector<platform::Ref<NPCScript>> group;
    for (int32_t j = 0; j < 5; ++j) {
      Man m = Clone(f);
      m.Enemy().Strength(30, 0, NpcStrength::Defender).Look(1, 1).Coins(true).Tower().WarnedShots();
      if (m.get()) group.emplace_back(*m.get());
    }
    HandOver(f, i, group, false);
  }
  return 1;
}

// Clear the map of its spread guards: 38 and 40.
int32_t GuardsDrama(StageDramaScript& f, int32_t city, int32_t lookType, int32_t lo, int32_t hi) {
  City(city);
  Night();
  f.currentProgressType = K::Enemy;
  PooledGuards(f, 40, NpcStrength::Normal, 35, lookType, lo, hi);
  PlayerSetup();
  WalkMode();
  PutPlayer(EdgePoint(), true);
  Yaw0();
  Settle();
  Arrow(false);
  Music(10000);
  Crowd(f, 20, 4);
  return 40;
}

int32_t Drama39(StageDramaScript& f) {
  City(5);
  SkyBox(1);
  f.currentProgressType = K::Boss;
  Load(f, 49);
  PlayerSetup();
  WalkMode();
  PutPlayer(PointAt(f, 3), true);
  Yaw0();
  Settle();
  Arrow(true);
  const Vec3 front = PointAt(f, 7), home = PointAt(f, 3);
  SpawnMen(f, 1, Clone(f).Enemy().NoCoins().Status(30, 2, 35, 1, 0).LookEach(3, 4, 5).AttackMove(front), 6, 30, 2, PointAt(f, 1));
  SpawnMen(f, 2, Clone(f).Enemy().NoCoins().Status(30, 2, 20, 1, 0).LookEach(3, 4, 5).AttackMove(front), 6, 30, 2, PointAt(f, 2));
  SpawnMen(f, 0, Clone(f).Ally().NoCoins().ShootsBoss(false).Status(30, 2, 20, 1, 0).LookEach(3, 0, 2).AttackMove(home), 6, 45, 3,
           PointAt(f, 0));
  SpawnMen(f, 8, Clone(f).Ally().NoCoins().ShootsBoss(true).Status(30, 2, 20, 1, 0).LookEach(3, 0, 2).AttackMove(home), 6, 45, 1,
           PointAt(f, 0));
  for (int32_t k : {4, 5}) {
    std::vector<platform::Ref<NPCScript>> group;
    for (int32_t j = 0; j < 3; ++j) {
      Man m = Clone(f);
      m.Enemy().Strength(20, 0, NpcStrength::Normal).LookEach(3, 4, 5).Coins(false).AttackMove(front).Shown();
      if (m.get()) group.emplace_back(*m.get());
    }
    HandOver(f, k, group, true);
  }
  std::vector<platform::Ref<NPCScript>> allies;
  for (int32_t j = 0; j < 6; ++j) {
    Man m = Clone(f);
    m.Ally().Status(30, 2, 20, 1, 0).LookEach(3, 0, 2).ShootsBoss(VelkUtils::Throw100D() > 30).AttackMove(home).Shown();
    if (m.get()) allies.emplace_back(*m.get());
  }
  HandOver(f, 3, allies, true);
  MakeBoss("BossCon_D");
  BossController* boss = FirstBoss();
  PutBoss(boss, PointAt(f, 6));
  if (auto* p = Player(); p && boss) p->SetArrowTarget(&boss->object());
  return 1;
}

int32_t Drama45(StageDramaScript& f) {
  City(6);
  Day();
  f.currentProgressType = K::ClearWayPoint;
  Load(f, 55);
  PlayerSetup();
  PutPlayer(EdgePoint(), true);
  Yaw0();
  WalkMode();
  Settle();
  ArrowAt(ArrowTarget(f, 0));
  Music(5000);
  WayPointGroups(f, 12000006, [] { return 20; }, [](Man& m, int32_t look) {
    m.Enemy().Strength(35, 0, NpcStrength::Normal).ChasesWhenDamaged().RandomDirection().Look(2, look).Coins(false)
        .Tower().Shown();
  });
  Walkers(f, 15, CoinCall::Stay);
  return 1;
}

int32_t Drama47(StageDramaScript& f) {
  City(2);
  Day();
  f.currentProgressType = K::ClearWayPoint;
  Load(f, 27);
  PlayerSetup();
  PutPlayer(EdgePoint(), true);
  Yaw0();
  WalkMode();
  Settle();
  Arrow(true);
  f.MissionCloestArrowTarget();
  Music(5000);
  Crowd(f, 20, 4);
  WayPointGroups(f, 12000010, [] { return 5; }, [](Man& m, int32_t look) {
    m.Enemy().Strength(35, 0, NpcStrength::Defender).Look(2, look).Coins(false).Tower().Shown();
  });
  return 3;
}

int32_t Drama48(StageDramaScript& f) {
  City(6);
  Night();
  f.currentProgressType = K::Boss;
  Load(f, 55);
  MakeBoss("BossCon_J");
  BossController* boss = FirstBoss();
  PutBoss(boss, PointAt(f, 0));
  PlayerSetup();
  WalkMode();
  if (SceneObject* d = Dummy(f, 0, 0)) PutPlayer(d->transform().position(), true);
  // Boss facing: the player toward trigger point 0 where the boss stands.
  BodyFaces(PointAt(f, 0));
  Settle();
  if (boss) {
    ArrowAt(&boss->object());
    Face(boss->object(), PlayerPosition());
  }
  Music(20000);
  return 1;
}

int32_t Drama49(StageDramaScript& f) {
  City(1);
  f.currentProgressType = K::Enemy;
  PlayerSetup();
  PutPlayer(MiddlePoint(), false);
  Yaw0();
  Settle();
  Arrow(false);
  Music(5000);
  HeliOver(MapCenter(), false);
  Man tpl = Clone(f);
  tpl.Enemy().Look(1, 1).Status(4, 3, 25, 3, 0).ChaseType(0, 0).Speed(4).ChasingPlayer();
  AutoSpawn(tpl, 1, 40);
  return 30;
}

int32_t Drama50(StageDramaScript& f) {
  City(5);
  f.currentProgressType = K::Enemy;
  Load(f, 60);
  PlayerSetup();
  PutPlayer(MiddlePoint(), false);
  Yaw0();
  Settle();
  Arrow(false);
  Music(5000);
  if (HeliController* heli = HeliOver(PointAt(f, 0), false)) Face(heli->object(), MapCenter());
  for (int32_t i = 1; i < PointCount(f); ++i) {
    std::vector<platform::Ref<NPCScript>> group;
    for (int32_t j = 0; j < 6; ++j) {
      Man m = Clone(f);
      m.Enemy().Strength(50, 0, NpcStrength::Normal).ChasesWhenDamaged().RandomDirection().LookEach(3, 0, 2).Coins(true)
          .Tower().Shown();
      if (m.get()) group.emplace_back(*m.get());
    }
    HandOver(f, i, group, true);
  }
  return 36;
}

int32_t Drama51(StageDramaScript& f) {
  City(7);
  f.currentProgressType = K::Timer;
  Load(f, 61);
  PlayerSetup();
  PutPlayer(MiddlePoint(), false);
  Yaw0();
  Settle();
  Arrow(false);
  Music(5000);
  HeliOver(PointAt(f, 0), true);
  for (int32_t k : {1, 2, 3}) {
    Man tpl = Clone(f);
    tpl.Enemy().Status(30, 2, static_cast<float>(Draw(20, 49)), 1, 0).Speed(6).LookEach(3, 0, 2).NoCoins().ChasingPlayer();
    SpawnMen(f, k, tpl, 5, 60, 4, PointAt(f, k));
  }
  TriggerPointScript* field = Point(f, 4);
  platform::BoxCollider* box = field ? field->spwanBox.get() : nullptr;
  if (field && !box) platform::Log::Errorf("story stage {}: trigger point 4 has no spawn box", StageDramaScript::GetStage());
  for (int32_t i = 0; i < 40; ++i) {
    Man m = Pooled(f);
    m.Enemy();
    if (box) m.WarpTo(VelkUtils::GetRandomPoint(*box));
    m.Status(30, 2, static_cast<float>(Draw(20, 29)), 1, 0).Speed(8).LookEach(3, 0, 2).NoCoins().ChasingPlayer();
  }
  return 80;
}

int32_t Drama54(StageDramaScript& f) {
  City(7);
  SkyBox(1);
  f.currentProgressType = K::Boss;
  Load(f, 64);
  PlayerSetup();
  WalkMode();
  PutPlayer(PointAt(f, 1), true);
  Yaw0();
  Settle();
  Arrow(true);
  MakeBoss("BossCon_G");
  BossController* boss = FirstBoss();
  if (boss) {
    PutBoss(boss, PointAt(f, 8));
    Face(boss->object(), PointAt(f, 7));
    if (auto* p = Player()) p->SetArrowTarget(&boss->object());
  }
  SceneObject* bossObj = boss ? &boss->object() : nullptr;
  struct Spawn {
    int32_t point;
    bool ally;
    float hp, dam;
    int32_t lookLo, lookHi;  // look (3, each lo-hi); lookLo < 0: look (2, 1)
    int32_t orderTo;         // AttackMove to this point; -1: chase the boss
    int32_t limit, perWave;
  };
  const Spawn spawns[] = {
      {3, false, 30, 2, 0, 2, 2, 15, 3},  {4, false, 30, 2, 0, 2, 1, 15, 3},  {5, false, 30, 2, 0, 2, 0, 15, 3},
      {0, true, 15, 2, 4, 5, 8, 20, 2},   {9, true, 60, 4, -1, -1, -1, 20, 2}, {2, true, 15, 2, 4, 5, 8, 20, 2},
      {10, true, 60, 4, -1, -1, -1, 20, 2}};
  for (const Spawn& s : spawns) {
    Man m = Clone(f);
    if (s.ally) m.Ally().NoCoins().ShootsBoss(true).HpBarHidden();
    else m.Enemy().NoCoins();
    m.Status(s.hp, s.dam, s.ally ? 20.0f : 19.0f, 1, 0);
    if (s.lookLo < 0) m.Look(2, 1);
    else m.LookEach(3, s.lookLo, s.lookHi);
    if (s.orderTo < 0) m.Chasing(bossObj);
    else m.AttackMove(PointAt(f, s.orderTo));
    SpawnMen(f, s.point, m, 10, s.limit, s.perWave, PointAt(f, s.point));
  }
  for (int32_t k : {0, 1, 2}) {
    std::vector<platform::Ref<NPCScript>> group;
    for (int32_t j = 0; j < 5; ++j) {
      Man m = Clone(f);
      m.Ally().Status(18, 2, 15, 1, 0).Look(2, 1).ShootsBoss(true).AttackMove(PointAt(f, 8)).Shown();
      if (m.get()) group.emplace_back(*m.get());
    }
    HandOver(f, k, group, true);
  }
  for (int32_t k : {3, 4, 5}) {
    std::vector<platform::Ref<NPCScript>> group;
    for (int32_t j = 0; j < 5; ++j) {
      Man m = Clone(f);
      m.Enemy().Strength(15, 0, NpcStrength::Normal).LookEach(3, 4, 5).Coins(false).AttackMove(PointAt(f, 1)).Shown();
      if (m.get()) group.emplace_back(*m.get());
    }
    HandOver(f, k, group, true);
  }
  return 1;
}

}  // namespace

int32_t StoryDramasLate::Build(StageDramaScript& f, StoryStageBuilder& /*builder*/, int32_t dramaId) {
  switch (dramaId) {
    case 25: return Drama25(f);
    case 26: return Drama26(f);
    case 27: return ChaseDrama(f, ChaseCarModel::None, 2, false, 4);
    case 28: return Drama28(f);
    case 29: return CheckpointDrama(f, 4, 39, 5, 20, 4);
    case 30: return EscortDrama(f, {4, 40, 12000000, false, 25, 1, 1, 1, false, true});
    case 31: return Drama31(f);
    case 32: return Drama32(f);
    case 33: return SurviveDrama(f, false, 2);
    case 34:
    case 42: return ChaseDrama(f, ChaseCarModel::Car9, 1, false, 4);
    case 35: return ChaseDrama(f, ChaseCarModel::Heli, 1, false, 4);
    case 36: return Drama36(f);
    case 37: return Drama37(f);
    case 38: return GuardsDrama(f, 5, 3, 4, 5);
    case 39: return Drama39(f);
    case 40: return GuardsDrama(f, 4, 1, 1, 1);
    case 41: return SurviveDrama(f, true, 1);
    case 43: return EscortDrama(f, {6, 53, 12000012, false, 35, 1, 1, 1, false, true});
    case 44: return EscortDrama(f, {6, 54, 12000006, true, 35, 1, 1, 1, true, true});
    case 45: return Drama45(f);
    case 46: return CheckpointDrama(f, 1, 13, 3, 15, 3);
    case 47: return Drama47(f);
    case 48: return Drama48(f);
    case 49: return Drama49(f);
    case 50: return Drama50(f);
    case 51: return Drama51(f);
    case 52: return EscortDrama(f, {7, 62, 12000012, false, 35, 3, 0, 2, false, false});
    case 53: return ChaseDrama(f, ChaseCarModel::Car9, 1, true, 6);
    case 54: return Drama54(f);
    default:
      platform::Log::Errorf("StoryDramasLate: drama {} is not a late story stage", dramaId);
      return 0;
  }
}

}  // namespace game
