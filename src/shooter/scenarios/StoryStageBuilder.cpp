/*
 * Turns a drama id into a stage: a table maps the id to a recipe, and the recipe calls the shared
 * steps here to set up map, goal, player, soldiers, vehicles, bosses and civilians, then returns
 * the target number for the goal it chose. The steps work through the frame given to the builder
 * and through singletons looked up at call time. When one of these or a template is absent, a step
 * generally logs it or does nothing, and the recipe carries on with a thinner stage. Order
 * matters: the map comes before the copies parked on its ground, and the mission point before any
 * step that asks for its points.
 */
#include "shooter/scenarios/StoryStageBuilder.h"

#include <fmt/format.h>

#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/base/Quat.h"
#include "platform/base/Random.h"
#include "platform/core/Assets.h"
#include "platform/nav/NavAgent.h"
#include "profile/UserWeapon.h"
#include "rules/VelkFormula.h"
#include "shooter/actors/BossController.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/TheHighwayScript.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/actors/VehicleScript.h"
#include "shooter/actors/VillagerCarScript.h"
#include "shooter/actors/VillagerScript.h"
#include "shooter/base/TutorScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/HeliController.h"
#include "shooter/run/PlayerController.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/scenarios/StoryDramasEarly.h"
#include "shooter/scenarios/StoryDramasLate.h"
#include "shooter/town/MapDataHolder.h"
#include "shooter/worldmap/WorldMapScript.h"

namespace game {

namespace {

using platform::Vec3;
using K = UserKey::StageProgressType;

// The three lookups below run afresh at each use and may give null, so every caller tests the
// result before using it.
FPSGameCanter* Run() { return FPSGameCanter::GetInstance().get(); }
EnemyCenter* Spawner() { return EnemyCenter::GetInstance().get(); }
MapDataHolder* Holder() { return MapDataHolder::GetInstance().get(); }

// Turns about the vertical only, so nobody tilts toward a point above or below.
void FaceFlat(platform::Transform& t, Vec3 target) {
  // Giving the target the object's own height leaves only a horizontal direction: from (0, 1, 0),
  // a target of (3, 5, 4) becomes (3, 1, 4).
  Vec3 from = t.position();
  target.y = from.y;
  // The limit is on the squared distance, so anything closer than 0.0001 counts as the same spot.
  // There is no direction to look in then, and the old rotation stays.
  if ((target - from).sqrMagnitude() < 1e-8f) return;
  t.LookAt(target);
}

// The agent may sit on a child of the object. Without one nothing happens, so callers also set the
// transform themselves.
void WarpAgentOf(platform::SceneObject& o, Vec3 at) {
  if (auto* agent = o.GetInChildren<platform::NavAgent>(true)) agent->Warp(at);
}

}  // namespace

// ---- dispatch ---------------------------------------------------------------------------

const std::array<StoryStageBuilder::Entry, StoryStageBuilder::kTableSize>& StoryStageBuilder::Table() {
  // Built once, on first use. Slots that no set call reaches, such as -10 and 0, keep a null
  // recipe, which RecipeOf and Build both treat as an unknown drama.
  static const std::array<Entry, kTableSize> table = [] {
    std::array<Entry, kTableSize> t{};
    // The index is the id shifted by kFirstId, which is how negative ids fit in an array. There is
    // no range check, so an id below kFirstId would wrap to a huge index.
    auto set = [&t](int32_t id, Recipe r, int32_t runs) { t[static_cast<size_t>(id - kFirstId)] = {r, runs}; };
    set(-11, &StoryStageBuilder::Negative, -11);
    // The range starts at -9 because -10 has no recipe; -11 is therefore set on its own.
    for (int32_t id = -9; id <= -2; ++id) set(id, &StoryStageBuilder::Negative, id);
    for (int32_t id = 1; id <= kLastEarly; ++id) set(id, &StoryDramasEarly::Build, id);
    // This loop also gives 42 an entry of its own, which the next set replaces, so the replacement
    // has to stay after the loop.
    for (int32_t id = kLastEarly + 1; id <= kLastId; ++id) set(id, &StoryDramasLate::Build, id);
    // Drama 42 replays drama 34.
    set(42, &StoryDramasLate::Build, 34);
    return t;
  }();
  return table;
}

// Tells which drama really runs for an id: 7 gives 7, 42 gives 34, and 0 gives nothing. The
// tutorial is tested before the range, so it needs no slot in the table.
std::optional<int32_t> StoryStageBuilder::RecipeOf(int32_t dramaId) {
  if (dramaId == kTutorStage) return kTutorStage;
  if (dramaId < kFirstId || dramaId > kLastId) return std::nullopt;
  const Entry& e = Table()[static_cast<size_t>(dramaId - kFirstId)];
  if (!e.recipe) return std::nullopt;
  return e.runs;
}

// The builder lives only for this call, so nothing a recipe leaves behind, such as a trigger
// action, may hold a reference to it.
int32_t StoryStageBuilder::Build(StageDramaScript& frame, int32_t dramaId) {
  StoryStageBuilder b(frame);
  if (dramaId == kTutorStage) return Tutorial(frame, b, dramaId);
  if (dramaId < kFirstId || dramaId > kLastId) return 0;
  const Entry& e = Table()[static_cast<size_t>(dramaId - kFirstId)];
  if (!e.recipe) return 0;
  // The recipe receives the stored id and not the requested one. For drama 42 it sees 34 and
  // builds that stage without knowing about the replay.
  return e.recipe(frame, b, e.runs);
}

// Only logs; the caller still has to return or fall back by itself. Being static, it also serves
// the helpers in this file that have no builder.
void StoryStageBuilder::Missing(const std::string& what) {
  platform::Log::Errorf("story stage {}: {}", StageDramaScript::GetStage(), what);
}

// Null until a city exists. The cloning steps then create their copies without a parent instead of
// failing.
platform::SceneObject* StoryStageBuilder::Ground() const {
  auto* run = Run();
  return run ? run->CurrentCity.get() : nullptr;
}

// ---- map, sky, music, goal ---------------------------------------------------------------------

void StoryStageBuilder::City(int32_t k) const {
  if (auto* run = Run()) run->CreateCity(k);
  else Missing("no stage run for the map");
}

void StoryStageBuilder::Highway() const {
  if (auto* run = Run()) run->CreateHighWay();
  else Missing("no stage run for the highway");
}

// The world map keeps the sky materials; without one the sky stays.
void StoryStageBuilder::SkyDay() const {
  if (auto* w = WorldMapScript::GetInstance().get()) w->SetSkyDay();
}
void StoryStageBuilder::SkyNight() const {
  if (auto* w = WorldMapScript::GetInstance().get()) w->SetSkyNight();
}
void StoryStageBuilder::SkyBox(int32_t n) const {
  if (auto* w = WorldMapScript::GetInstance().get()) w->SetSkyBox(n);
}

void StoryStageBuilder::Music(int32_t id) { SoundHandler::PlayBackgroundMusic(id, 0.5f); }

// The kind set here decides what the recipe's return value is measured against: drama -9 sets
// Enemy and returns 20.
void StoryStageBuilder::Goal(ProgressType kind) const { frame_.currentProgressType = kind; }

// ---- mission point ---------------------------------------------------------------------------------

std::string StoryStageBuilder::MissionPointPath(int32_t number) {
  // The number is padded to four digits, so 2 gives "Prefabs/Mission/MissionPoint_0002".
  return fmt::format("Prefabs/Mission/MissionPoint_{:04d}", number);
}

// Null means the stage has no mission point: the frame is cleared before loading, so a failed load
// does not fall back on the earlier one.
MissionPointScript* StoryStageBuilder::LoadMissionPoint(int32_t number) const {
  // The previous stage's object goes first, whatever left it.
  frame_.Clear();
  const std::string path = MissionPointPath(number);
  platform::Ref<platform::SceneObject> pf = platform::Assets::LoadTemplate(path);
  platform::SceneObject* tpl = pf.get();
  if (!tpl) return nullptr;  // the loader logs the missing template
  platform::SceneObject& copy = platform::Clone(*tpl);
  // Switched on explicitly, so the result does not depend on whether the template was stored
  // active.
  copy.SetActive(true);
  auto* mp = copy.Get<MissionPointScript>();
  if (!mp) {
    Missing(fmt::format("'{}' holds no mission point", path));
    // The copy is already in the scene and active at this point, so it has to be removed before
    // giving up.
    platform::Destroy(copy);
    return nullptr;
  }
  // From here on Mission, and through it Point, ArrowTarget, CarStop and Dummy, find the object by
  // way of the frame.
  frame_.missionPoint = *mp;
  return mp;
}

MissionPointScript* StoryStageBuilder::Mission() const { return frame_.GetMissionPoint(); }

// Zero without a mission point, so a recipe can loop over the points without a check and simply do
// nothing.
int32_t StoryStageBuilder::PointCount() const {
  auto* mp = Mission();
  return mp ? mp->GetPointLength() : 0;
}

// Points count from 0. An absent mission point, an index out of range and an empty slot all give
// null, and each is logged here, so callers need not log again.
TriggerPointScript* StoryStageBuilder::Point(int32_t k) const {
  auto* mp = Mission();
  if (!mp) {
    Missing(fmt::format("no mission point for trigger point {}", k));
    return nullptr;
  }
  // The sign test comes before the cast, since a negative index turned into size_t would become a
  // huge one.
  TriggerPointScript* p = k >= 0 && k < mp->GetPointLength() ? mp->triggerPoint[static_cast<size_t>(k)].get() : nullptr;
  if (!p) Missing(fmt::format("the mission point has no trigger point {}", k));
  return p;
}

platform::SceneObject* StoryStageBuilder::PointObject(int32_t k) const {
  auto* p = Point(k);
  return p ? &p->object() : nullptr;
}

// Arrow targets are a separate list from the trigger points, with its own length, so an index
// valid for Point may not be valid here.
platform::SceneObject* StoryStageBuilder::ArrowTarget(int32_t k) const {
  auto* mp = Mission();
  TriggerPointScript* p =
      mp && k >= 0 && static_cast<size_t>(k) < mp->ArrowTarget.size() ? mp->ArrowTarget[static_cast<size_t>(k)].get() : nullptr;
  if (!p) Missing(fmt::format("the mission point has no arrow target {}", k));
  return p ? &p->object() : nullptr;
}

// A null point has already been logged by Point, so only a missing stop on an existing point is
// reported here.
platform::SceneObject* StoryStageBuilder::CarStop(int32_t k) const {
  auto* p = Point(k);
  if (!p) return nullptr;
  auto* stop = p->CarStopPoint.get();
  if (!stop) Missing(fmt::format("trigger point {} has no car stop point", k));
  return stop;
}

// k picks the trigger point and j the item in that point's own list, both from 0.
platform::SceneObject* StoryStageBuilder::Dummy(int32_t k, int32_t j) const {
  auto* p = Point(k);
  if (!p) return nullptr;
  platform::SceneObject* d =
      j >= 0 && static_cast<size_t>(j) < p->DummyItem.size() ? p->DummyItem[static_cast<size_t>(j)].get() : nullptr;
  if (!d) Missing(fmt::format("trigger point {} has no dummy {}", k, j));
  return d;
}

// Null gives the origin, so a recipe can pass on a failed lookup directly; what was to stand there
// ends up at (0, 0, 0).
Vec3 StoryStageBuilder::At(const platform::SceneObject* o) { return o ? o->transform().position() : Vec3{}; }

void StoryStageBuilder::Turn(platform::SceneObject& o, Vec3 target) { FaceFlat(o.transform(), target); }

// ---- the player ----------------------------------------------------------------------------------------

PlayerController* StoryStageBuilder::Player() const { return PlayerController::GetInstance().get(); }

platform::SceneObject* StoryStageBuilder::PlayerObject() const {
  auto* p = Player();
  return p ? &p->object() : nullptr;
}

// PlacePlayer moves the body and not the controller's own object, so the body is asked first. The
// controller's position is only the fallback.
Vec3 StoryStageBuilder::PlayerPosition() const {
  auto* p = Player();
  if (!p) return {};
  if (auto* body = p->MoveBody.get()) return body->transform().position();
  return p->transform().position();
}

// Each call asks for a new random point. A recipe that needs the same spot twice has to keep the
// result. Without map data it gives the origin.
Vec3 StoryStageBuilder::EdgePoint() const {
  if (auto* h = Holder()) return h->GetRandomEdgeStartPoint();
  Missing("no map data for an edge point");
  return {};
}

Vec3 StoryStageBuilder::MiddlePoint() const {
  if (auto* h = Holder()) return h->GetRandomMiddleStartPoint();
  Missing("no map data for a middle point");
  return {};
}

Vec3 StoryStageBuilder::GenPoint() const {
  if (auto* h = Holder()) return h->GetRandomGenPoint();
  Missing("no map data for a ground point");
  return {};
}

// Turns the same object that PlayerPosition reads, so position and facing stay in step. Call it
// after the player is placed, because the direction is measured from where the body stands now.
void StoryStageBuilder::FacePlayerTo(Vec3 target) const {
  auto* p = Player();
  if (!p) return;
  platform::SceneObject* body = p->MoveBody.get();
  FaceFlat(body ? body->transform() : p->transform(), target);
}

// The target is handed on even when it is null, whereas PlacePlayer leaves the arrow's target
// alone in that case.
void StoryStageBuilder::ArrowOn(platform::SceneObject* target) const {
  auto* p = Player();
  if (!p) return;
  p->SwitchArrow(true);
  p->SetArrowTarget(target);
}

// Applies the fields in a fixed order: set-up, position, rotation, facing, walk mode, reset,
// arrow. Facing depends on the position, and the arrow comes last, once the player stands where
// the stage wants him.
void StoryStageBuilder::PlacePlayer(const Placement& how) const {
  auto* p = Player();
  if (!p) {
    Missing("no player");
    return;
  }
  if (how.setup) p->Setup();
  platform::SceneObject* body = p->MoveBody.get();
  // A requested position has no effect without a body; the controller's own object is not moved in
  // its place.
  if (how.at && body) {
    body->transform().SetPosition(*how.at);
    if (how.warp)
      if (auto* nma = p->nma.get()) nma->Warp(body->transform().position());
  }
  // Runs before the facing step, so when both are asked for, the turn toward the target wins.
  if (how.yaw0 && body) body->transform().SetRotation(platform::Quat::identity());
  if (how.faces) FacePlayerTo(At(how.faces));
  if (how.onFoot) p->SetWalkMode(true);
  if (how.finish) {
    p->ResetCharacter();
    p->SwitchNavMesh(true);
  }
  // Untouched keeps whatever an earlier step chose. On without a target shows the arrow but keeps
  // its present target, and OnNearest lets the frame choose one.
  switch (how.arrow) {
    case Arrow::Untouched:
      break;
    case Arrow::Off:
      p->SwitchArrow(false);
      break;
    case Arrow::On:
      p->SwitchArrow(true);
      if (how.arrowTarget) p->SetArrowTarget(how.arrowTarget);
      break;
    case Arrow::OnNearest:
      p->SwitchArrow(true);
      frame_.MissionCloestArrowTarget();
      break;
  }
}

// ---- the player's car and helicopter ---------------------------------------------------------------------

namespace {
// Switches the car's object on before the caller sets it up. Null has already been logged, so the
// three car steps just return.
CarController* ShownCar() {
  auto* car = CarController::GetInstance().get();
  if (!car) {
    StoryStageBuilder::Missing("no player car");
    return nullptr;
  }
  car->object().SetActive(true);
  return car;
}
void CarHpOnHud() {
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->OpenCarHp();
}
}  // namespace

void StoryStageBuilder::GunnerCar(VehicleMode mode, std::optional<Vec3> startAndGo) const {
  auto* car = ShownCar();
  if (!car) return;
  car->Setup();
  car->SetMode(mode);
  // Without a point the car keeps the start that its set-up gave it.
  if (startAndGo) car->SetStartGoPoint(*startAndGo);
  CarHpOnHud();
}

void StoryStageBuilder::DriverCar() const {
  auto* car = ShownCar();
  if (!car) return;
  car->Setup_Drive();
  car->SetMode(VehicleMode::PlayerDriving);
  CarHpOnHud();
}

// Unlike the other two car steps this one sets no mode; the highway set-up is all the car gets.
void StoryStageBuilder::HighwayCar() const {
  auto* car = ShownCar();
  if (!car) return;
  car->Setup_Highway();
  CarHpOnHud();
}

// Puts the helicopter 15 units above the map centre, so the map must be built first. A centre of
// (10, 0, 20) gives (10, 15, 20); without a centre it hovers at (0, 15, 0).
void StoryStageBuilder::HeliOverCentre(bool sideGun) const {
  auto* heli = HeliController::GetInstance().get();
  if (!heli) {
    Missing("no player helicopter");
    return;
  }
  if (sideGun)
    heli->Setup_SideGun();
  else
    heli->Setup();
  Vec3 centre{};
  if (auto* h = Holder(); h && h->MapCenter.get())
    centre = h->MapCenter->transform().position();
  else
    Missing("no map centre for the helicopter");
  heli->transform().SetLocalRotation(platform::Quat::identity());
  heli->transform().SetPosition(centre + Vec3{0, 15, 0});
}

// ---- soldiers ----------------------------------------------------------------------------------------------

NPCScript* StoryStageBuilder::CloneSoldier() const {
  // Uses the frame's own template, and the stage run keeps no id for the copy. Such soldiers are
  // reached by pointer, unlike those of RegisteredSoldier.
  platform::SceneObject* tpl = frame_.EnemyChar_NPC.get();
  if (!tpl) {
    Missing("no soldier template");
    return nullptr;
  }
  // Parked on the ground, so copies used only as templates go with it.
  platform::SceneObject* ground = Ground();
  auto& copy = platform::Clone(*tpl, ground ? &ground->transform() : nullptr);
  // Copies start switched off so they can be dressed, ordered and seated first. They appear when
  // Dress is told to show them or when something else switches them on.
  copy.SetActive(false);
  return copy.Get<NPCScript>();
}

// Gives an id and not a pointer. The -1 for failure can go straight into Registered and
// OrderRegistered, which both ignore negative ids.
int32_t StoryStageBuilder::RegisteredSoldier() const {
  auto* run = Run();
  if (!run || !run->NPC_pf.get()) {
    Missing("no stage run soldier template");
    return -1;
  }
  return run->CreateNPC();
}

NPCScript* StoryStageBuilder::Registered(int32_t id) const {
  auto* run = Run();
  return run && id >= 0 ? run->GetNPC(id) : nullptr;
}

// Places and orders the soldier by id, then dresses him through the pointer.
NPCScript* StoryStageBuilder::RegisteredSoldierAt(Vec3 at, const Order& order, const SoldierDef& def) const {
  int32_t id = RegisteredSoldier();
  NPCScript* npc = Registered(id);
  if (!npc) return nullptr;
  // Run needs no check here, because Registered gives a soldier only when the run exists.
  Run()->LocalNPC(id, at.x, at.y, at.z);
  OrderRegistered(id, order);
  Dress(*npc, def);
  return npc;
}

// Takes the soldier from the enemy registry, which has its own template apart from the frame's and
// the stage run's.
NPCScript* StoryStageBuilder::PooledSoldier() const {
  auto* spawner = Spawner();
  if (!spawner || !spawner->EnemyChar_NPC.get()) {
    Missing("no registry soldier template");
    return nullptr;
  }
  return spawner->GetNPC(spawner->CreateNPC());
}

// Applies only what the definition sets; the rest stays as the template has it. The order of the
// calls counts, so put a new setting where nothing later undoes it.
void StoryStageBuilder::Dress(NPCScript& npc, const SoldierDef& def) const {
  // A random look is worn at the enemy set-up, so it comes first.
  if (def.randomLookType) npc.SetWillRandomOutLook(*def.randomLookType);
  if (def.closeCombat) npc.SetCqWeapon();
  // Enemy set-up comes before the status calls and ally set-up after them. Keep both on their own
  // side of the status when changing this.
  if (def.side == Side::Enemy) npc.Setup_Enemy();
  if (def.status) {
    const Status& s = *def.status;
    npc.SetStatus(s.hp, s.gunDamage, s.attackRange, s.attackCooldown, s.detectRange);
  }
  // Runs after the full status, so when a definition carries both, this call comes last for the
  // two ranges.
  if (def.strength) npc.SetStatus(def.strength->attackRange, def.strength->detectRange, def.strength->kind);
  if (def.side == Side::Ally) {
    if (def.allyId)
      npc.Setup_Freind(*def.allyId);
    else
      npc.Setup_Freind();
  }
  // Follows both the status and the side's set-up, so a separate hit point value is the last one
  // applied.
  if (def.hp) npc.SetHp(*def.hp);
  if (def.chasesWhenDamaged) npc.SetDamgedToChase();
  if (def.chasesPlayerWhenDamaged) npc.SetDamgedToChasePlayer();
  if (def.randomDirection) npc.SetRandomDirection();
  if (def.warnedShots) npc.SetTimeCrsis();
  if (def.hpHidden) npc.SetDontDisplayHP();
  if (def.notFriend) npc.SetNotFriend();
  if (def.canRideShoot) npc.SetCanRideShoot(true);
  if (def.untargetable) npc.SetCannotBeTargeted();
  if (def.protect) npc.SetProtectTarget(true);
  if (def.bossTwoLook) npc.SetBossIIOutLook();
  if (def.speed) npc.SetSpeed(*def.speed);
  if (def.chaseType) npc.SetChaseType(def.chaseType->type, def.chaseType->distance);
  if (def.respawn) npc.SetRepwanAble(def.respawn->base, def.respawn->factor, def.respawn->multiple);
  // kLookPerGroup is a marker and not a real index. The group steps replace it before dressing, so
  // a draw happens here only for a soldier dressed on his own.
  if (def.look) npc.SetOutLook(def.look->type, def.look->index == kLookPerGroup ? DrawGroupLook() : def.look->index);
  // Unset makes no call and keeps the soldier's own setting, Stay passes false and Fly passes
  // true.
  if (def.coins != Coins::Unset) npc.SetDropCoin(def.coins == Coins::Fly);
  if (def.coinAmount) npc.SetDropCoinAmount(*def.coinAmount);
  // Comes last so that the soldier is switched on with all his settings in place.
  if (def.shown) npc.object().SetActive(true);
}

namespace {
// Overwrites all three fields, so a cloned order paper keeps none of its old kind, position or
// target.
void Fill(NPCorder& card, const StoryStageBuilder::Order& order) {
  card.OrderType = order.kind;
  card.MovePos = order.at;
  card.Target = order.target;
}
}  // namespace

// The card is a scene object of its own, cloned from the order paper or created when there is
// none, so it outlives this call. The two steps below use a card on the stack instead.
void StoryStageBuilder::GiveOrder(NPCScript& npc, const Order& order) const {
  NPCorder* paper = frame_.OrderPaper.get();
  NPCorder* card = paper ? platform::Clone(paper->object()).Get<NPCorder>()
                         : &platform::SceneObject::Create("Order").Add<NPCorder>();
  Fill(*card, order);
  npc.RunOrder(*card);
}

void StoryStageBuilder::OrderRegistered(int32_t id, const Order& order) const {
  auto* run = Run();
  if (!run || id < 0) return;
  // This card is gone when the function returns, so OrderNPC must not hold on to its address.
  NPCorder card;
  Fill(card, order);
  run->OrderNPC(id, card);
}

// For soldiers in a vehicle: the order goes through MakeOrder with a short-lived card, not through
// RunOrder.
void StoryStageBuilder::GiveCrewOrder(NPCScript& npc, const Order& order) const {
  NPCorder card;
  Fill(card, order);
  npc.MakeOrder(card);
}

int32_t StoryStageBuilder::DrawGroupLook() { return platform::Random::IntRange(1, 9); }

// The definition is taken by value, so the look drawn for this group does not leak into the
// caller's copy. The result may be shorter than count, or empty.
StoryStageBuilder::Group StoryStageBuilder::MakeGroup(int32_t count, SoldierDef def, const Order& order) const {
  // One draw for the whole group, so its soldiers look alike. Left to Dress, each soldier would
  // draw his own.
  if (def.look && def.look->index == kLookPerGroup) def.look->index = DrawGroupLook();
  Group group;
  for (int32_t i = 0; i < count; ++i) {
    NPCScript* npc = CloneSoldier();
    // If one copy fails the next would too, so the loop stops after a single log entry.
    if (!npc) break;
    Dress(*npc, def);
    GiveOrder(*npc, order);
    group.emplace_back(npc);
  }
  return group;
}

void StoryStageBuilder::HandOver(int32_t k, const Group& group, bool shown) const {
  // Besides logging a bad index, this proves that the mission point exists, so the next line can
  // use it unchecked.
  if (!Point(k)) return;
  Mission()->InputNpc(k, group, shown);
}

// Standing at the point then adds one to the ClearWayPoint progress, so this suits stages with
// that goal. Drama -11 puts five guards on each point and asks for 3.
void StoryStageBuilder::WayPointGroup(int32_t k, int32_t count, const SoldierDef& def, int32_t textId) const {
  HandOver(k, MakeGroup(count, def, Order::Tower()), true);
  PointAction(k, textId, true);
}

const std::function<void()>& StoryStageBuilder::AddWayPoint() {
  // The action runs long after the builder is gone, so it captures nothing and looks the frame up
  // when it fires. If no frame exists by then, nothing is counted.
  static const std::function<void()> add = [] {
    if (auto* frame = StageDramaScript::GetInstance().get()) frame->AddProgress(K::ClearWayPoint, 1);
  };
  return add;
}

// A real function that does nothing, because calling an empty std::function throws.
const std::function<void()>& StoryStageBuilder::DoNothing() {
  static const std::function<void()> nothing = [] {};
  return nothing;
}

// The text is looked up now, while the stage is built, and not when the player reaches the point.
// With counts false the point still shows its action but adds no progress.
void StoryStageBuilder::PointAction(int32_t k, int32_t textId, bool counts) const {
  if (auto* p = Point(k)) p->SetTimeAction(counts ? AddWayPoint() : DoNothing(), GameText::LangMap(textId), kStandSeconds);
}

// Dresses the soldier, then seats him, then gives the order, so the order reaches someone already
// in his seat. Without an order he is only seated.
NPCScript* StoryStageBuilder::Crew(VehicleScript& v, bool driver, const SoldierDef& def,
                                   std::optional<Order> order) const {
  NPCScript* npc = CloneSoldier();
  if (!npc) return nullptr;
  Dress(*npc, def);
  if (driver)
    npc->SetVehicleDriverMode(v);
  else
    npc->SetVehicleTurrntMode(v);
  if (order) GiveCrewOrder(*npc, *order);
  return npc;
}

// ---- spawning -----------------------------------------------------------------------------------------------

void StoryStageBuilder::AutoSpawn(NPCScript& tpl, float interval, int32_t limit) const {
  // The soldier passed in serves as the template, so dress him and give his order before this
  // call. Drama -8 uses an interval of 1 and a limit of 40.
  if (auto* s = Spawner()) s->SetSpwanNPC(tpl.object(), interval, limit);
  else Missing("no registry for the auto spawn");
}

void StoryStageBuilder::PreSpawn(int32_t n) const {
  if (auto* s = Spawner()) s->SetPreSpwanAutoNPC(n);
}

void StoryStageBuilder::RandomEnemies(int32_t n) const {
  auto* s = Spawner();
  if (!s) {
    Missing("no registry for random enemies");
    return;
  }
  for (int32_t i = 0; i < n; ++i) s->GenRanEnemy();
}

void StoryStageBuilder::EnemyAction(int32_t a) const {
  if (auto* s = Spawner()) s->SetEnemyAction(a);
}

// The chase order is written to the template before it is handed to the registry. The limit is
// fixed at 100, and the boss bar on the HUD is opened with its own label.
void StoryStageBuilder::EscortChase(NPCScript& tpl, VehicleScript& protectedVehicle, float interval) const {
  GiveOrder(tpl, Order::Chasing(&protectedVehicle.object()));
  AutoSpawn(tpl, interval, 100);
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->OpenBossHp(GameText::LangMap(12000017));
}

// Like MakeGroup, but from the registry, with a separate random ground point for each soldier. It
// also shares one drawn look and stops at the first failure.
StoryStageBuilder::Group StoryStageBuilder::PooledAtRandom(int32_t n, SoldierDef def, const Order& order) const {
  if (def.look && def.look->index == kLookPerGroup) def.look->index = DrawGroupLook();
  Group group;
  for (int32_t i = 0; i < n; ++i) {
    NPCScript* npc = PooledSoldier();
    if (!npc) break;
    Dress(*npc, def);
    // Drawn once and kept, because the body and its agent must be sent to the same point.
    Vec3 at = GenPoint();
    npc->transform().SetPosition(at);
    WarpAgentOf(npc->object(), at);
    GiveOrder(*npc, order);
    group.emplace_back(npc);
  }
  return group;
}

// ---- vehicles -------------------------------------------------------------------------------------------------

void StoryStageBuilder::DressVehicle(VehicleScript& v, const VehicleDef& def) const {
  if (def.hpDefence) v.SetStatus(def.hpDefence->first, def.hpDefence->second);
  // Comes after the pair of hit points and defence, so if a definition has both, this status is
  // applied last.
  if (def.strength) v.SetStatus(*def.strength);
  if (def.enemy) v.Setup_Enemy();
  if (def.model) v.SwitchCar(*def.model);
  // Every status call clears the protection, so it comes last.
  if (def.protect) v.SetProtectTarget(true);
}

// Hangs the copy on the ground and leaves its active state as the template has it. Its crew is
// added separately.
VehicleScript* StoryStageBuilder::VehicleCopy(const VehicleDef& def) const {
  platform::SceneObject* tpl = frame_.Vehicle_pf.get();
  if (!tpl) {
    Missing("no vehicle template");
    return nullptr;
  }
  platform::SceneObject* ground = Ground();
  auto& copy = platform::Clone(*tpl, ground ? &ground->transform() : nullptr);
  auto* v = copy.Get<VehicleScript>();
  if (!v) {
    Missing("the vehicle template has no vehicle");
    return nullptr;
  }
  DressVehicle(*v, def);
  return v;
}

// Placed first and dressed afterwards. As with soldiers, -1 stands for failure and is accepted by
// RegisteredVehicleAt, which gives null for it.
int32_t StoryStageBuilder::RegisteredVehicle(const VehicleDef& def, Vec3 at) const {
  auto* run = Run();
  if (!run || !run->Vehicle_pf.get()) {
    Missing("no stage run vehicle template");
    return -1;
  }
  int32_t id = run->CreateVehicle();
  run->LocalVehicle(id, at.x, at.y, at.z);
  if (auto* v = run->GetVehicle(id)) DressVehicle(*v, def);
  return id;
}

VehicleScript* StoryStageBuilder::RegisteredVehicleAt(int32_t id) const {
  auto* run = Run();
  return run && id >= 0 ? run->GetVehicle(id) : nullptr;
}

// Creates a new trigger point through the stage run, apart from those of the mission point, so it
// also works on stages that load none. The vehicle passed in is the one to spawn, and should have
// its crew first.
TriggerPointScript* StoryStageBuilder::CarSpawnTrigger(Vec3 at, VehicleScript& v, float interval, int32_t limit,
                                                       Vec3 spawnAt, bool carArrow) const {
  auto* run = Run();
  if (!run || !run->TriggerPoint_pf.get()) {
    Missing("no stage run trigger point template");
    return nullptr;
  }
  int32_t id = run->CreateTriggerPoint();
  run->LocalTrigger(id, at.x, at.y, at.z);
  TriggerPointScript* tp = run->GetTrigger(id);
  if (!tp) return nullptr;
  tp->SetSpwanCar(v, interval, limit, spawnAt);
  // Makes the spawning begin with the stage, so the trigger's own position matters little to
  // recipes that pass the origin.
  tp->SetSpwawnAtStart(true);
  if (carArrow) tp->SetCarArrowTarget();
  return tp;
}

void StoryStageBuilder::HighwayChaser(VehicleScript& v) const {
  auto* run = Run();
  TheHighwayScript* road = run ? run->highway.get() : nullptr;
  // The stage run's road is preferred; the singleton is only asked when the run has none.
  if (!road) road = TheHighwayScript::GetInstance().get();
  if (!road) {
    Missing("no highway for the chase car");
    return;
  }
  road->Setup(v.object());
}

// The driver is ordered to chase the player, while the gunner is seated without an order. Call it
// once the player exists, since the target is looked up here.
VehicleScript* StoryStageBuilder::MakeChaseCar(const ChaseCar& def) const {
  VehicleScript* v = VehicleCopy(def.vehicle);
  if (!v) return nullptr;
  Crew(*v, true, def.driver, Order::Chasing(PlayerObject()));
  if (def.gunner) Crew(*v, false, *def.gunner, std::nullopt);
  return v;
}

// Seats two gunners and no driver, then gives the car to the road. Highway must have run before,
// or there is no road to take it.
void StoryStageBuilder::HighwayChase(const VehicleDef& vehicle, const SoldierDef& gunner) const {
  VehicleScript* v = VehicleCopy(vehicle);
  if (!v) return;
  for (int i = 0; i < 2; ++i) Crew(*v, false, gunner, std::nullopt);
  HighwayChaser(*v);
}

// ---- bosses ------------------------------------------------------------------------------------------------------

BossController* StoryStageBuilder::MakeBoss(const std::string& name) const {
  auto* s = Spawner();
  if (!s) {
    Missing("no registry for boss " + name);
    return nullptr;
  }
  platform::SceneObject* o = s->MakeBoss(name);
  if (!o) return nullptr;  // the loader logs the missing template
  // The controller may sit on a child of the spawned object, so the children are searched as well.
  auto* boss = o->GetInChildren<BossController>(true);
  if (!boss) Missing(fmt::format("boss template '{}' has no boss", name));
  return boss;
}

// Moves the transform and the agent together. The boss's own agent reference is used first, and
// the search through the children is the fallback.
void StoryStageBuilder::PutBoss(BossController& boss, Vec3 at) const {
  boss.transform().SetPosition(at);
  if (auto* agent = boss.agent.get())
    agent->Warp(at);
  else
    WarpAgentOf(boss.object(), at);
}

void StoryStageBuilder::BossFaces(BossController& boss, Vec3 target) const { FaceFlat(boss.transform(), target); }

// Turns player and boss toward each other, so both must be in place before this call. It also
// resets the player, points the arrow at the boss and starts the boss music.
void StoryStageBuilder::BossFacing(BossController& boss) const {
  FacePlayerTo(boss.transform().position());
  if (auto* p = Player()) {
    p->ResetCharacter();
    p->SwitchNavMesh(true);
  }
  ArrowOn(&boss.object());
  BossFaces(boss, PlayerPosition());
  Music(20000);
}

BossController* StoryStageBuilder::BossAt(const std::string& name, Vec3 at) const {
  BossController* boss = MakeBoss(name);
  if (!boss) return nullptr;
  PutBoss(*boss, at);
  return boss;
}

// ---- time limit, civilians ------------------------------------------------------------------------------------------

void StoryStageBuilder::TimeLimit(float seconds, int32_t textId) const {
  if (auto* run = Run()) run->SetTimeLimit(seconds, GameText::LangMap(textId));
}

// Builds one civilian as a template and registers it with a limit; the returned pointer is that
// template.
VillagerScript* StoryStageBuilder::Walkers(int32_t limit, const WalkerDef& def) const {
  platform::SceneObject* tpl = frame_.Villager_pf.get();
  auto* s = Spawner();
  if (!tpl || !s) {
    Missing("no civilian template or registry");
    return nullptr;
  }
  platform::SceneObject* ground = Ground();
  auto* v = platform::Clone(*tpl, ground ? &ground->transform() : nullptr).Get<VillagerScript>();
  if (!v) return nullptr;
  // Without a status the hit points come from the formula and the rest is 2, 20 and 2. The
  // tutorial passes the same three numbers but fixes the hit points at 10.
  if (def.status)
    v->SetStatus(def.status->hp, def.status->gunDamage, def.status->attackRange, def.status->attackCooldown);
  else
    v->SetStatus(VelkFormula::GetVillHP(), 2, 20, 2);
  if (def.fixedLook) {
    v->FixedOutlookType = def.fixedLook->type;
    v->FixedOutlookIndex = def.fixedLook->index;
  }
  if (def.closeCombat) v->SetHaveCqWeapon();
  if (def.coins != Coins::Unset) v->SetDropCoin(def.coins == Coins::Fly);
  // Registered last, so the registry receives a template that already has its status, look and
  // coins.
  s->SetVillager(limit, *v);
  return v;
}

// Works like Walkers, except that the hit points always come from the formula and cannot be
// overridden.
VillagerCarScript* StoryStageBuilder::CivilianCars(int32_t limit, Coins coins) const {
  platform::SceneObject* tpl = frame_.VillagerCar_pf.get();
  auto* s = Spawner();
  if (!tpl || !s) {
    Missing("no civilian car template or registry");
    return nullptr;
  }
  platform::SceneObject* ground = Ground();
  auto* v = platform::Clone(*tpl, ground ? &ground->transform() : nullptr).Get<VillagerCarScript>();
  if (!v) return nullptr;
  v->SetStatus(VelkFormula::GetVillCarHP());
  if (coins != Coins::Unset) v->SetDropCoin(coins == Coins::Fly);
  s->SetVillagerCar(limit, *v);
  return v;
}

// Ends a recipe with both kinds of civilians whose coins stay put; the next step is the same with
// flying coins.
void StoryStageBuilder::CrowdEnding(int32_t walkers, int32_t cars) const {
  Walkers(walkers, {.coins = Coins::Stay});
  CivilianCars(cars, Coins::Stay);
}

void StoryStageBuilder::CrowdEndingFlyingCoins(int32_t walkers, int32_t cars) const {
  Walkers(walkers, {.coins = Coins::Fly});
  CivilianCars(cars, Coins::Fly);
}

void StoryStageBuilder::WalkersOnly(int32_t walkers) const { Walkers(walkers, {.coins = Coins::Stay}); }

// ---- the tutorial stage -------------------------------------------------------------------------------------------------

int32_t StoryStageBuilder::Tutorial(StageDramaScript&, StoryStageBuilder& b, int32_t) {
  b.City(1);
  b.Goal(K::KillVillager);
  b.LoadMissionPoint(0);
  // Point 0 is the player's start, 1 and 2 are for the gangsters and 3 is for the ally. The player
  // is placed first because the others are turned toward him.
  platform::SceneObject* start = b.PointObject(0);
  platform::SceneObject* tobrinPoint = b.PointObject(3);
  b.PlacePlayer({.at = At(start), .warp = true, .faces = tobrinPoint, .onFoot = true, .arrow = Arrow::Off});
  if (auto* p = b.Player())
    if (const auto& gun = p->GetWeapon1()) gun->setShotRange(15);
  auto* tutor = TutorScript::GetInstance().get();
  if (!tutor) Missing("no tutorial script for the tutorial stage");
  // This soldier is registered and so is handled by id, while the two gangsters below are plain
  // copies handled by pointer.
  int32_t id = b.RegisteredSoldier();
  if (NPCScript* tobrin = b.Registered(id)) {
    if (auto* run = Run()) {
      Vec3 at = At(tobrinPoint);
      run->LocalNPC(id, at.x, at.y, at.z);
    }
    b.OrderRegistered(id, Order::Tower());
    FaceFlat(tobrin->transform(), b.PlayerPosition());
    b.Dress(*tobrin, {.side = Side::Ally, .allyId = 1, .status = Status{9999, 5, 0, 1.5f, 0}});
    // The tutorial script is given the soldiers by reference. Without that script they are still
    // built, but nothing is linked.
    if (tutor) tutor->Tobrin = tobrin->object();
  }
  Music(5000);
  // The tutorial switches the two gangsters on one at a time.
  for (int32_t k : {1, 2}) {
    NPCScript* npc = b.CloneSoldier();
    if (!npc) break;
    b.Dress(*npc, {.side = Side::Enemy, .status = Status{5, 1, 0, 1, 0}, .chasesWhenDamaged = true});
    npc->transform().SetPosition(At(b.PointObject(k)));
    FaceFlat(npc->transform(), b.PlayerPosition());
    b.GiveOrder(*npc, Order::Tower());
    // Point 1 fills npc1 and point 2 fills npc2, so the order in which the tutorial meets them
    // follows the point numbers.
    if (tutor) (k == 1 ? tutor->npc1 : tutor->npc2) = npc->object();
  }
  b.Walkers(15, {.coins = Coins::Stay, .status = WalkerStatus{10, 2, 20, 2}});
  return kTutorTarget;
}

// ---- the negative dramas ---------------------------------------------------------------------------------------------------

int32_t StoryStageBuilder::Negative(StageDramaScript&, StoryStageBuilder& b, int32_t dramaId) {
  // Shared by the driver and the gunner of drama -6; the other cases write their own definitions.
  const SoldierDef crew{.side = Side::Enemy,
                        .status = Status{9999, 5, 30, 1.5f, 0},
                        .warnedShots = true,
                        .hpHidden = true,
                        .look = Look{1, 1},
                        .shown = true};
  switch (dramaId) {
    case -11: {
      b.City(1);
      b.Goal(K::ClearWayPoint);
      b.LoadMissionPoint(2);
      b.PlacePlayer({.at = b.EdgePoint()});
      Music(5000);
      const SoldierDef guard{.side = Side::Enemy, .status = Status{30, 2, 35, 1.5f, 0}, .shown = true};
      for (int32_t k = 0; k < b.PointCount(); ++k) b.WayPointGroup(k, 5, guard, 12000010);
      return 3;
    }
    case -9:
      b.City(1);
      b.Goal(K::Enemy);
      // As many enemies are requested as the goal asks for, 20 of each.
      b.RandomEnemies(20);
      b.PlacePlayer({.at = b.EdgePoint(), .onFoot = true});
      Music(10000);
      b.EnemyAction(1);
      b.Walkers(15, {});
      b.CivilianCars(3, Coins::Unset);
      return 20;
    case -8: {
      b.City(1);
      b.Goal(K::Timer);
      b.PlacePlayer({.at = b.MiddlePoint(), .onFoot = true});
      Music(5000);
      if (NPCScript* tpl = b.CloneSoldier()) {
        b.Dress(*tpl, {.status = Status{10, 2, 5, 3, 0}, .speed = 8, .chaseType = ChaseType{0, 0}});
        b.GiveOrder(*tpl, Order::Chasing(b.PlayerObject()));
        b.AutoSpawn(*tpl, 1, 40);
      }
      return 60;
    }
    case -7: {
      b.City(1);
      b.Goal(K::Boss);
      // The boss stays where the registry creates it, since this recipe does not position it.
      b.MakeBoss("BossCon_B");
      b.PlacePlayer({.at = b.EdgePoint(), .onFoot = true});
      Music(20000);
      return 1;
    }
    case -6: {
      b.City(1);
      b.Goal(K::Car);
      // A copy, so that only the driver gets the riding shot and the gunner keeps the plain
      // definition.
      SoldierDef driver = crew;
      driver.canRideShoot = true;
      if (VehicleScript* v = b.MakeChaseCar({.vehicle = {.hpDefence = std::pair{200.0f, 0.0f}, .enemy = true, .model = 9},
                                             .driver = driver,
                                             .gunner = crew}))
        b.CarSpawnTrigger({}, *v, 3, 1, b.EdgePoint(), false);
      b.PlacePlayer({.at = b.EdgePoint()});
      b.GunnerCar(VehicleMode::AutoMapRun_Smooth);
      Music(10000);
      return 5;
    }
    case -5: {
      b.Highway();
      b.Goal(K::Car);
      b.PlacePlayer({});
      b.HighwayCar();
      Music(10000);
      // Needs the road from the Highway call at the top of this case. The gunners have a respawn
      // setting, which the crew of drama -6 lacks.
      b.HighwayChase({.hpDefence = std::pair{200.0f, 0.0f}, .enemy = true, .model = 9},
                     {.side = Side::Enemy,
                      .status = Status{30, 5, 30, 1.5f, 0},
                      .warnedShots = true,
                      .notFriend = true,
                      .respawn = Respawn{8, 1, 4},
                      .look = Look{1, 1},
                      .shown = true});
      return 5;
    }
    case -4: {
      b.City(1);
      b.Goal(K::Enemy);
      b.PlacePlayer({.at = b.MiddlePoint()});
      b.HeliOverCentre(false);
      Music(5000);
      if (NPCScript* tpl = b.CloneSoldier()) {
        b.Dress(*tpl, {.status = Status{4, 3, 25, 3, 0}, .speed = 4, .chaseType = ChaseType{0, 0}, .look = Look{1, 1}});
        b.GiveOrder(*tpl, Order::Chasing(b.PlayerObject()));
        // Up to 40 soldiers may come while the goal asks for 15, so the supply does not run out
        // early.
        b.AutoSpawn(*tpl, 1, 40);
      }
      return 15;
    }
    case -3: {
      b.City(1);
      b.Goal(K::Timer);
      b.PlacePlayer({.at = b.MiddlePoint()});
      b.HeliOverCentre(true);
      Music(5000);
      // The escorted car is registered at the origin, so each of the three allies stands 5 units
      // from it.
      const Vec3 posts[] = {{5, 0, 0}, {-5, 0, 0}, {0, 0, 5}};
      for (int32_t i = 0; i < 3; ++i)
        b.RegisteredSoldierAt(posts[i], Order::Tower(),
                              {.side = Side::Ally, .allyId = i + 1, .status = Status{9999, 20, 25, 1.5f, 0}});
      // The hit points follow the player's current car shield, with a defence of 0. Protection is
      // requested here and applied last by DressVehicle.
      int32_t car = b.RegisteredVehicle(
          {.hpDefence = std::pair{VelkFormula::GetCurrentCarShield(), 0.0f}, .protect = true}, {});
      // Without the car there is nothing to chase, so the attackers are not set up either.
      if (VehicleScript* v = b.RegisteredVehicleAt(car))
        if (NPCScript* tpl = b.CloneSoldier()) {
          b.Dress(*tpl, {.status = Status{10, 1, 10, 3, 0}, .speed = 6, .chaseType = ChaseType{0, 0}});
          b.EscortChase(*tpl, *v, 0.3f);
        }
      return 90;
    }
    case -2: {
      b.City(1);
      b.Goal(K::ClearTriggerPoint);
      b.LoadMissionPoint(1);
      b.PlacePlayer({.at = b.MiddlePoint()});
      b.DriverCar();
      Music(5000);
      const SoldierDef guard{
          .side = Side::Enemy, .status = Status{100, 5, 30, 1.5f, 0}, .warnedShots = true};
      // Shown is false here, whereas the way point groups pass true, and the guard definition does
      // not switch the soldiers on either.
      for (int32_t k = 0; k < b.PointCount(); ++k) b.HandOver(k, b.MakeGroup(5, guard, Order::Tower()), false);
      return 1;
    }
    // Reached for an id without a case, such as -10; 0 is also what Build returns for an unknown
    // drama.
    default:
      return 0;
  }
}

}  // namespace game
