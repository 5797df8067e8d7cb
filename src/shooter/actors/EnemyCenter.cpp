/*
 * Holds the actors of a stage: soldiers, vehicles, bosses and civilians are cloned from templates
 * under this object and kept in lists. StartGame wakes what the lists hold and schedules the
 * repeating spawners, StopGame halts the fighting side, and the clears destroy the actors together
 * with some of the templates. The Create methods return list positions, which the Local, Look,
 * Rotate and Order methods take as ids. The searches build a fresh list on each call, and several
 * also draw on the trigger points of the run and the mission.
 */
#include "shooter/actors/EnemyCenter.h"

#include <algorithm>

#include "city/world/RespawningPointManager.h"
#include "platform/base/Random.h"
#include "platform/base/Log.h"
#include "platform/nav/NavAgent.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/PlayerController.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/town/MapDataHolder.h"

namespace game {

namespace {
using ObjList = std::vector<platform::Ref<platform::SceneObject>>;

// Calls f on each trigger point that still exists in the running game. Without a run nothing is
// called, so the searches then simply find less.
template <typename F>
void EachPoint(F&& f) {
  if (auto* run = FPSGameCanter::GetInstance().get())
    for (auto& t : run->GetTriggerPoint())
      if (auto* p = t.get()) f(*p);
}
// The same for the points of the stage script's current mission. Either a missing script or a
// missing mission point ends it quietly.
template <typename F>
void EachMissionPoint(F&& f) {
  auto* frame = StageDramaScript::GetInstance().get();
  auto* mp = frame ? frame->GetMissionPoint() : nullptr;
  if (!mp) return;
  for (auto& t : mp->triggerPoint)
    if (auto* p = t.get()) f(*p);
}
// No run counts as not started, which keeps ADDEnemy and ADDZombie idle.
bool Started() {
  auto* run = FPSGameCanter::GetInstance().get();
  return run && run->IsGameStarted();
}
}  // namespace

// Height counts towards the distance and the edge is included: an actor 3 away on the flat and 4
// higher is at distance 5, and so within a radius of 5.
bool EnemyCenter::Within(const platform::Component& c, platform::Vec3 center, float radius) {
  return platform::Vec3::Distance(c.transform().position(), center) <= radius;
}

// ---- life cycle ----------------------------------------------------------------------

void EnemyCenter::StartGame() {
  isSpawning = true;
  hasStageActors = true;
  hasCivilians = true;
  // The boss of MakeBossD lives in theBoss and those of MakeBoss in boss_list, so starting,
  // stopping and clearing each have to handle both.
  if (auto* boss = theBoss.get()) boss->StartAI();
  if (isAutoSpwan) {
    // The spawner scheduled next draws its places from these points.
    UseRespawnPoints();
    ScheduleRepeating(kEdgeSpawn, spwanInterval, spwanInterval, [this] { NewAutoSpwanEnemy_Edge(); });
  }
  for (auto& b : boss_list)
    if (auto* p = b.get()) p->StartAI();
  for (auto& n : enemy_list)
    if (auto* p = n.get()) p->StartGame();
  for (auto& v : vehicle_list)
    if (auto* p = v.get()) p->StartGame();
  // Set by SetVillager and reset by ClearVillager, so the civilian spawners run only in stages
  // that were given a template.
  if (haveVillager) StartVillager();
  if (haveVillagerCar) {
    ScheduleRepeating(kVillagerCarSpawn, kVillagerInterval, kVillagerInterval, [this] { AutoSpwanVillagerCar(); });
    for (auto& v : villagerCar_list)
      if (auto* p = v.get()) p->StartGame();
  }
}

void EnemyCenter::StartVillager() {
  ScheduleRepeating(kVillagerSpawn, kVillagerInterval, kVillagerInterval, [this] { AutoSpwanVillager(); });
  for (auto& v : villager_list)
    if (auto* p = v.get()) p->StartGame();
}

// Stops soldiers, vehicles and bosses but leaves them in the scene. Civilians and their spawners
// go on.
void EnemyCenter::StopGame() {
  isSpawning = false;
  Unschedule(kPoliceWave);
  Unschedule(kZombieWave);
  Unschedule(kEdgeSpawn);
  // A later StartGame schedules the edge spawner again only after another SetSpwanNPC.
  isAutoSpwan = false;
  for (auto& n : enemy_list)
    if (auto* p = n.get()) p->Stop();
  for (auto& v : vehicle_list)
    if (auto* p = v.get()) p->Stop();
  if (auto* boss = theBoss.get()) boss->Stop();
  for (auto& b : boss_list)
    if (auto* p = b.get()) p->Stop();
}

BossController* EnemyCenter::CopyBoss(platform::SceneObject& tpl, platform::SceneObject*& made) {
  platform::SceneObject& copy = platform::Clone(tpl, &transform());
  copy.transform().SetLocalScale({1, 1, 1});
  // Without a map holder or a first middle point, the copy stays where the clone put it.
  if (auto* holder = MapDataHolder::GetInstance().get(); holder && !holder->RandomStartPoint_Middle.empty())
    if (auto* p = holder->RandomStartPoint_Middle[0].get()) copy.transform().SetPosition(p->transform().position());
  // Handed back apart from the return value: a template without a BossController gives a null
  // boss, yet the copy exists and the caller still has to switch it on.
  made = &copy;
  BossController* boss = copy.Get<BossController>();
  if (boss) boss->SetStage(static_cast<float>(floor));
  return boss;
}

// Loads the boss template by name. An unknown name returns null and changes nothing; a template
// without a BossController is still shown and returned, but not put in boss_list.
platform::SceneObject* EnemyCenter::MakeBoss(const std::string& name) {
  platform::Ref<platform::SceneObject> pf = platform::Assets::LoadTemplate("Prefabs/Velk/Boss/" + name);
  platform::SceneObject* tpl = pf.get();
  if (!tpl) return nullptr;
  platform::SceneObject* copy = nullptr;
  BossController* boss = CopyBoss(*tpl, copy);
  if (boss) boss_list.emplace_back(boss);
  // The copy is switched on before Setup runs, the same order as in MakeBossD.
  copy->SetActive(true);
  if (boss) boss->Setup();
  return copy;
}

void EnemyCenter::MakeBossD() {
  // The former boss goes first, so a missing template leaves the stage with no boss in theBoss.
  if (auto* old = theBoss.get()) platform::Destroy(old->object());
  theBoss = nullptr;
  platform::SceneObject* tpl = BossD.get();
  if (!tpl) {
    platform::Log::Errorf("EnemyCenter: no BossD template in the scene; no boss made");
    return;
  }
  platform::SceneObject* copy = nullptr;
  BossController* boss = CopyBoss(*tpl, copy);
  if (!boss) platform::Log::Errorf("EnemyCenter: the BossD template '{}' carries no boss", tpl->name());
  theBoss = boss;
  copy->SetActive(true);
  if (boss) boss->Setup();
}

void EnemyCenter::ClearGame() {
  // Soldiers and vehicles go before the civilians; the rest is the second
  // clear's (whose own soldier and vehicle clears then find nothing).
  ClearNPC();
  ClearVehicle();
  ClearVillager();
  ClearVillagerCar();
  hasCivilians = false;
  ClearGameII();
}

// Ends the fighting side of a stage and leaves the civilians alone, which ClearGame removes
// beforehand.
void EnemyCenter::ClearGameII() {
  ClearNPC();
  ClearVehicle();
  // The soldier template given to SetSpwanNPC is destroyed too, so the next stage must supply its
  // own. An edge spawner still ticking finds no stageNpc and returns.
  if (auto* tpl = stageNpc.get()) platform::Destroy(*tpl);
  isAutoSpwan = false;
  stageNpc = nullptr;
  Unschedule(kUpgrade);
  if (auto* boss = theBoss.get()) platform::Destroy(boss->object());
  for (auto& b : boss_list)
    if (auto* p = b.get()) platform::Destroy(p->object());
  boss_list.clear();
  hasStageActors = false;
}

// ---- index handles ----------------------------------------------------------------------

int32_t EnemyCenter::CreateNPC() {
  auto& tpl = *EnemyChar_NPC;  // the scene's soldier template must exist
  // The template is switched on only while it is being copied and goes off again at the end, so it
  // does not stand in the scene as a soldier.
  tpl.SetActive(true);
  auto& copy = platform::Clone(tpl, &transform());
  copy.transform().SetLocalPosition({});
  copy.transform().SetLocalEulerAngles({});
  copy.transform().SetLocalScale({1, 1, 1});
  // Read before the new entry is added, so it is that entry's index: with three soldiers in the
  // list the new id is 3. It fits only as long as no earlier entry is removed.
  int32_t id = static_cast<int32_t>(enemy_list.size());
  auto* npc = copy.Get<NPCScript>();
  enemy_list.emplace_back(npc);
  npc->Setup_Enemy();
  tpl.SetActive(false);
  return id;
}

// Each order is written on a fresh clone of the paper, so soldiers do not share a card. Without a
// paper the result is null and the callers give no order.
NPCorder* EnemyCenter::MakeOrderCard() {
  auto* paper = OrderPaper.get();
  if (!paper) return nullptr;
  return platform::Clone(paper->object()).Get<NPCorder>();
}

void EnemyCenter::OrderNPC(int32_t id, const NPCorder& order) {
  NPCScript* npc = GetNPC(id);
  NPCorder* card = MakeOrderCard();
  if (!npc || !card) return;
  // The caller's order is copied onto the card, and the soldier is handed the card.
  card->Copy(order);
  npc->RunOrder(*card);
}

// These three need the id of an existing soldier. LookNPC sets local angles directly, while
// RotateNPC turns the soldier to face a point.
void EnemyCenter::LocalNPC(int32_t id, platform::Vec3 p) { GetNPC(id)->transform().SetPosition(p); }
void EnemyCenter::LookNPC(int32_t id, platform::Vec3 a) { GetNPC(id)->transform().SetLocalEulerAngles(a); }
void EnemyCenter::RotateNPC(int32_t id, platform::Vec3 p) { GetNPC(id)->transform().LookAt(p); }

void EnemyCenter::ClearNPC() {
  for (auto& n : enemy_list)
    if (auto* p = n.get()) platform::Destroy(p->object());
  // All ids handed out earlier are void from here on, and the next soldier gets 0 again.
  enemy_list.clear();
}

void EnemyCenter::RemoveEnemy(NPCScript& npc) {
  auto it = std::find_if(enemy_list.begin(), enemy_list.end(), [&](const platform::Ref<NPCScript>& r) { return r.get() == &npc; });
  // The entries behind the erased one move down by one position. The object itself is not
  // destroyed here.
  if (it != enemy_list.end()) enemy_list.erase(it);
}

// Follows the steps of CreateNPC. Vehicles are numbered apart from soldiers, so id 0 can name one
// of each.
int32_t EnemyCenter::CreateVehicle() {
  auto& tpl = *Vehicle_pf;  // the scene's vehicle template must exist
  tpl.SetActive(true);
  auto& copy = platform::Clone(tpl, &transform());
  copy.transform().SetLocalPosition({});
  copy.transform().SetLocalEulerAngles({});
  copy.transform().SetLocalScale({1, 1, 1});
  int32_t id = static_cast<int32_t>(vehicle_list.size());
  auto* v = copy.Get<VehicleScript>();
  vehicle_list.emplace_back(v);
  v->Setup_Enemy();
  tpl.SetActive(false);
  return id;
}

void EnemyCenter::LocalVehicle(int32_t id, platform::Vec3 p) { GetVehicle(id)->transform().SetPosition(p); }
void EnemyCenter::LookVehicle(int32_t id, platform::Vec3 a) { GetVehicle(id)->transform().SetLocalEulerAngles(a); }
void EnemyCenter::RotateVehicle(int32_t id, platform::Vec3 p) { GetVehicle(id)->transform().LookAt(p); }

void EnemyCenter::ClearVehicle() {
  for (auto& v : vehicle_list)
    if (auto* p = v.get()) platform::Destroy(p->object());
  vehicle_list.clear();
}

// ---- spawners ------------------------------------------------------------------------------

void EnemyCenter::SetSpwanNPC(platform::SceneObject& npc, float interval, int32_t limit) {
  stageNpc = npc;
  spwanInterval = interval;
  isAutoSpwan = true;
  spwanLimit = limit;
}

void EnemyCenter::UseRespawnPoints() {
  // Without a manager the points known so far are kept.
  if (auto* points = RespawningPointManager::instance.get()) spwanPoint = points->respawningPoints;
}

// Falls back to the center's own position when there are no points or the drawn one no longer
// exists.
platform::Vec3 EnemyCenter::RandomSpawnPoint() const {
  if (spwanPoint.empty()) return transform().position();
  // Relies on IntRange leaving out its upper bound: with 4 points the index runs from 0 to 3.
  auto* p = spwanPoint[static_cast<size_t>(platform::Random::IntRange(0, static_cast<int32_t>(spwanPoint.size())))].get();
  return p ? p->transform().position() : transform().position();
}

// Clones, places and registers a soldier but neither sets it up nor starts it, which is left to
// the caller. The template must carry an NPCScript, since the callers use the result directly.
NPCScript* EnemyCenter::SpawnFrom(platform::SceneObject& tpl, platform::Vec3 at, bool groundAndWarp) {
  auto& copy = platform::Clone(tpl, &transform());
  copy.transform().SetLocalScale({1, 1, 1});
  copy.transform().SetPosition(at);
  if (groundAndWarp) {
    // Puts the soldier at height 0 and warps its agent to the same spot, so that the agent and the
    // transform agree from the start.
    at.y = 0;
    copy.transform().SetPosition(at);
    if (auto* agent = copy.Get<platform::NavAgent>()) agent->Warp(at);
  }
  auto* npc = copy.Get<NPCScript>();
  enemy_list.emplace_back(npc);
  return npc;
}

void EnemyCenter::NewAutoSpwanEnemy_Edge() {
  auto* tpl = stageNpc.get();
  // The cap counts the entries of enemy_list, whichever method added them.
  if (!tpl || enemy_list.size() > kMaxNpcs) return;
  NPCScript* npc = SpawnFrom(*tpl, RandomSpawnPoint(), true);
  npc->Setup_Enemy();
  npc->object().SetActive(true);
  npc->StartGame();
}

// Places a soldier at a random point of the map without starting it. It waits in enemy_list until
// StartGame goes through the list or NewAutoSpwanEnemy_Middle starts it.
void EnemyCenter::NewAutoSpwanEnemy_Middle_NS() {
  auto* tpl = stageNpc.get();
  if (!tpl || enemy_list.size() > kMaxNpcs) return;
  auto* map = MapDataHolder::GetInstance().get();
  NPCScript* npc = SpawnFrom(*tpl, map ? map->GetRandomGenPoint() : platform::Vec3{}, true);
  npc->Setup_Enemy();
  npc->object().SetActive(true);
}

void EnemyCenter::NewAutoSpwanEnemy_Middle() {
  auto* tpl = stageNpc.get();
  // The same test as in the call below. It has to pass here first, because otherwise no soldier
  // would be added and back() would name an older one or an empty list.
  if (!tpl || enemy_list.size() > kMaxNpcs) return;
  NewAutoSpwanEnemy_Middle_NS();
  enemy_list.back().get()->StartGame();
}

// Fills the map before the game begins; StartGame then starts these soldiers. A count of zero or
// less makes none, and the cap may end the additions early.
void EnemyCenter::SetPreSpwanAutoNPC(int32_t count) {
  for (int32_t i = 0; i < count; ++i) NewAutoSpwanEnemy_Middle_NS();
}

void EnemyCenter::SetEnemyAction(int32_t type) {
  // CopyBoss passes floor to SetStage, so the next boss made after this gets stage 0.
  floor = 0;
  Unschedule(kPoliceWave);
  // Type 0 schedules the wave of ADDEnemy and type 2 that of ADDZombie. Type 1 only refreshes the
  // spawn points, and other values leave at this line.
  if (type < 0 || type > 2) return;
  UseRespawnPoints();
  if (type == 0) ScheduleRepeating(kPoliceWave, 5, 5, [this] { ADDEnemy(); });
  if (type == 2) ScheduleRepeating(kZombieWave, 0.3f, 0.3f, [this] { ADDZombie(); });
}

// Knows two kinds of order: Chasing aims at the player, and any other kind becomes a Tower order.
void EnemyCenter::GiveOrder(NPCScript& npc, NpcAiType kind) {
  NPCorder* card = MakeOrderCard();
  if (!card) return;
  if (kind == NpcAiType::Chasing) {
    auto* player = PlayerController::GetInstance().get();
    if (player) card->Chasing(player->object());
    else card->OrderType = kind;
  } else {
    card->Tower();
  }
  npc.RunOrder(*card);
}

// Adds one soldier at a random spawn point, with a Tower order. The timer may tick before the game
// has started, and such ticks do nothing.
void EnemyCenter::ADDEnemy() {
  auto* tpl = EnemyChar_NPC.get();
  if (!tpl || !Started()) return;
  NPCScript* npc = SpawnFrom(*tpl, RandomSpawnPoint(), false);
  npc->object().SetActive(true);
  npc->Setup_Enemy();
  npc->SetOutLook(1, 1);
  npc->SetStatus(40, 2, 30, 3, 40);
  npc->SetChaseType(1, 10);
  GiveOrder(*npc, NpcAiType::Tower);
}

void EnemyCenter::ADDZombie() {
  auto* tpl = EnemyChar_NPC.get();
  // With a tick every 0.3 s this wave would add 200 soldiers a minute if the cap did not hold it.
  if (!tpl || enemy_list.size() > kMaxNpcs || !Started()) return;
  NPCScript* npc = SpawnFrom(*tpl, RandomSpawnPoint(), false);
  npc->object().SetActive(true);
  npc->Setup_Enemy();
  npc->SetStatus(10, 1, 6, 1, 0);
  GiveOrder(*npc, NpcAiType::Chasing);
  npc->SetSpeed(6);
}

// Places one soldier at a random point of the map at height 0, with a Tower order. Unlike the
// waves it does not wait for the game to start.
void EnemyCenter::GenRanEnemy() {
  auto* tpl = EnemyChar_NPC.get();
  if (!tpl) return;
  auto* map = MapDataHolder::GetInstance().get();
  platform::Vec3 at = map ? map->GetRandomGenPoint() : platform::Vec3{};
  at.y = 0;
  NPCScript* npc = SpawnFrom(*tpl, at, false);
  npc->object().SetActive(true);
  npc->SetOutLook(1, 1);
  npc->Setup_Enemy();
  npc->SetStatus(40, 2, 30, 3, 0);
  npc->SetChaseType(0, 0);
  GiveOrder(*npc, NpcAiType::Tower);
}

void EnemyCenter::ArenaNPCUpgrade() {
  // Starting over also resets the count, so the upgrades begin again from the first step.
  arena_upgradeTime = 0;
  Unschedule(kUpgrade);
  ScheduleRepeating(kUpgrade, 10, 10, [this] { NPCUpgrade(); });
}

void EnemyCenter::NPCUpgrade() {
  ++arena_upgradeTime;
  // Only the template is changed, so the soldiers already on the map keep their status. The first
  // value grows by 1 with each tick: 11 after the first and 15 after the fifth.
  if (auto* tpl = stageNpc.get())
    if (auto* npc = tpl->Get<NPCScript>())
      npc->SetStatus((static_cast<float>(arena_upgradeTime) * 0.1f + 1.0f) * 10.0f, 2, 5, 3, 0);
}

// ---- civilians -----------------------------------------------------------------------------

platform::Vec3 EnemyCenter::CivilianPoint(bool edge) {
  auto* map = MapDataHolder::GetInstance().get();
  // Without a map holder civilians appear at the origin.
  if (!map) return {};
  return edge ? map->GetRandomEdgeStartPoint() : map->GetRandomGenPoint();
}

// Takes the given villager over as the template: it is moved under the center, switched off, and
// destroyed later by ClearVillager. The stage begins with upLimit copies spread over the map,
// which stay unstarted until StartVillager.
void EnemyCenter::SetVillager(int32_t upLimit, VillagerScript& villager) {
  villager.object().transform().SetParent(&transform());
  villager.object().SetActive(false);
  villagerLimit = upLimit;
  // Must be stored before the loop, since MakeVillager clones from it.
  village_pf = villager;
  haveVillager = true;
  for (int32_t i = 0; i < upLimit; ++i) MakeVillager(false, false);
}

// With edge set the copy appears at the border of the map, otherwise at a random point. The flag
// started is for villagers joining a running game, which StartVillager no longer reaches.
VillagerScript* EnemyCenter::MakeVillager(bool edge, bool started) {
  VillagerScript* tpl = village_pf.get();
  if (!tpl) return nullptr;
  platform::SceneObject& copy = platform::Clone(tpl->object(), &transform());
  platform::Vec3 at = CivilianPoint(edge);
  copy.transform().SetPosition(at);
  auto* v = copy.Get<VillagerScript>();
  villager_list.emplace_back(v);
  if (auto* a = v->agent.get()) a->Warp(at);
  v->Setup();
  v->SetRandomOutLook();
  v->SetRandomCareer();
  if (started) v->StartGame();
  // The template is kept switched off, so the copy gets its looks and career first and is switched
  // on last.
  copy.SetActive(true);
  return v;
}

void EnemyCenter::AutoSpwanVillager() {
  // Adds at most one villager per tick, coming in from the edge. With a limit of 10 and 8 in the
  // list, two ticks fill it up again.
  if (static_cast<int32_t>(villager_list.size()) < villagerLimit) MakeVillager(true, true);
}

void EnemyCenter::RemoveVillager(VillagerScript& v) {
  std::erase_if(villager_list, [&](const platform::Ref<VillagerScript>& r) { return r.get() == &v; });
}

void EnemyCenter::ClearVillager() {
  for (auto& v : villager_list)
    if (auto* p = v.get()) platform::Destroy(p->object());
  villager_list.clear();
  haveVillager = false;
  // The spawner goes together with its template; SetVillager and a new start are needed before
  // villagers appear again.
  Unschedule(kVillagerSpawn);
  if (auto* tpl = village_pf.get()) platform::Destroy(tpl->object());
  village_pf = nullptr;
}

// Works like SetVillager, with a template, limit and list of its own. The given car belongs to the
// center from here on.
void EnemyCenter::SetVillagerCar(int32_t upLimit, VillagerCarScript& villagerCar) {
  villagerCar.object().transform().SetParent(&transform());
  villagerCar.object().SetActive(false);
  villagerCarLimit = upLimit;
  villageCar_pf = villagerCar;
  haveVillagerCar = true;
  for (int32_t i = 0; i < upLimit; ++i) MakeVillagerCar(false, false);
}

// The counterpart of MakeVillager for cars: placed, warped, registered and dressed before it is
// switched on.
VillagerCarScript* EnemyCenter::MakeVillagerCar(bool edge, bool started) {
  VillagerCarScript* tpl = villageCar_pf.get();
  if (!tpl) return nullptr;
  platform::SceneObject& copy = platform::Clone(tpl->object(), &transform());
  platform::Vec3 at = CivilianPoint(edge);
  copy.transform().SetPosition(at);
  auto* c = copy.Get<VillagerCarScript>();
  if (auto* a = c->agent.get()) a->Warp(at);
  villagerCar_list.emplace_back(c);
  c->Setup();
  c->SetRandomOutLook();
  if (started) c->StartGame();
  copy.SetActive(true);
  return c;
}

void EnemyCenter::AutoSpwanVillagerCar() {
  // Replaces lost cars one per tick from the edge of the map.
  if (static_cast<int32_t>(villagerCar_list.size()) < villagerCarLimit) MakeVillagerCar(true, true);
}

void EnemyCenter::RemoveVillagerCar(VillagerCarScript& v) {
  std::erase_if(villagerCar_list, [&](const platform::Ref<VillagerCarScript>& r) { return r.get() == &v; });
}

// Destroys the cars and their template and stops their spawner, as ClearVillager does for people
// on foot.
void EnemyCenter::ClearVillagerCar() {
  for (auto& v : villagerCar_list)
    if (auto* p = v.get()) platform::Destroy(p->object());
  villagerCar_list.clear();
  haveVillagerCar = false;
  Unschedule(kVillagerCarSpawn);
  if (auto* tpl = villageCar_pf.get()) platform::Destroy(tpl->object());
  villageCar_pf = nullptr;
}

// ---- queries ----------------------------------------------------------------------------------

std::vector<platform::Ref<NPCScript>> EnemyCenter::FindAliveEnemy(platform::Vec3 center, float radius) const {
  std::vector<platform::Ref<NPCScript>> out;
  auto take = [&](NPCScript* n, bool needActive) {
    if (!n || !n->GetIsAlive()) return;
    // Asked only for soldiers of trigger points, which may hold some that are not switched on yet.
    if (needActive && !n->object().activeSelf()) return;
    if (Within(*n, center, radius)) out.emplace_back(n);
  };
  for (auto& n : enemy_list) take(n.get(), false);
  EachPoint([&](TriggerPointScript& p) {
    for (auto& n : p.GetNpc()) take(n.get(), true);
  });
  for (auto& v : vehicle_list) {
    auto* veh = v.get();
    // The crew of a destroyed vehicle is passed over along with it.
    if (!veh || !veh->GetIsAlive()) continue;
    take(veh->Driver.get(), false);
    for (auto& g : veh->Guest) take(g.get(), false);
  }
  EachMissionPoint([&](TriggerPointScript& p) {
    for (auto& n : p.GetNpc()) take(n.get(), true);
  });
  return out;
}

// Finds living vehicles of either side within the radius, from the center's list and the run's
// trigger points.
std::vector<platform::Ref<VehicleScript>> EnemyCenter::FindAliveVehicle(platform::Vec3 center, float radius) const {
  std::vector<platform::Ref<VehicleScript>> out;
  auto take = [&](VehicleScript* v) {
    if (v && v->GetIsAlive() && Within(*v, center, radius)) out.emplace_back(v);
  };
  for (auto& v : vehicle_list) take(v.get());
  EachPoint([&](TriggerPointScript& p) {
    for (auto& v : p.GetVehicle()) take(v.get());
  });
  return out;
}

// Uses the same four sources as FindAliveEnemy, but over any distance and for hostile soldiers
// only.
ObjList EnemyCenter::GetAliveEnemyList() const {
  ObjList out;
  auto hostile = [](NPCScript* n) { return n && n->GetIsAlive() && n->GetIsEnemy(); };
  for (auto& n : enemy_list)
    if (hostile(n.get())) out.emplace_back(n.get()->object());
  auto activeHostile = [&](TriggerPointScript& p) {
    for (auto& n : p.GetNpc())
      if (hostile(n.get()) && n.get()->object().activeSelf()) out.emplace_back(n.get()->object());
  };
  EachPoint(activeHostile);
  for (auto& v : vehicle_list) {
    auto* veh = v.get();
    if (!veh || !veh->GetIsAlive()) continue;
    if (hostile(veh->Driver.get())) out.emplace_back(veh->Driver.get()->object());
    for (auto& g : veh->Guest)
      if (hostile(g.get())) out.emplace_back(g.get()->object());
  }
  EachMissionPoint(activeHostile);
  return out;
}

// Vehicles must be alive and hostile to be listed, whereas the cars of car_list need only be
// alive.
ObjList EnemyCenter::GetAliveCarList() const {
  ObjList out;
  for (auto& v : vehicle_list)
    if (auto* p = v.get(); p && p->GetIsAlive() && p->isEnemy) out.emplace_back(p->object());
  EachPoint([&](TriggerPointScript& t) {
    for (auto& v : t.GetVehicle())
      if (auto* p = v.get(); p && p->GetIsAlive() && p->isEnemy) out.emplace_back(p->object());
  });
  for (auto& c : car_list)
    if (auto* p = c.get(); p && p->GetIsAlive()) out.emplace_back(p->object());
  return out;
}

std::vector<platform::Ref<BossController>> EnemyCenter::FindAliveBoss(platform::Vec3 center, float radius) const {
  auto out = AliveWithin(boss_list, center, radius);
  // theBoss is held outside boss_list, so it has to be tested separately.
  if (auto* b = theBoss.get(); b && b->GetIsAlive() && Within(*b, center, radius)) out.emplace_back(b);
  return out;
}

// Lists the living bosses of boss_list; the one in theBoss is not part of it.
ObjList EnemyCenter::GetAliveBossList() const {
  ObjList out;
  for (auto& b : boss_list)
    if (auto* p = b.get(); p && p->GetIsAlive()) out.emplace_back(p->object());
  return out;
}

// Covers enemy_list alone, without a test for the side; soldiers of trigger points and vehicle
// crews do not appear unless they are in that list too.
ObjList EnemyCenter::GetAliveNPCList() const {
  ObjList out;
  for (auto& n : enemy_list)
    if (auto* p = n.get(); p && p->GetIsAlive()) out.emplace_back(p->object());
  return out;
}

ObjList EnemyCenter::GetAliveVehicleList() const {
  ObjList out;
  for (auto& v : vehicle_list)
    if (auto* p = v.get(); p && p->GetIsAlive()) out.emplace_back(p->object());
  return out;
}

// Asks only whether the soldier still exists, so dead ones stay in the result until they are
// removed or destroyed.
ObjList EnemyCenter::GetEnemyList() const {
  ObjList out;
  for (auto& n : enemy_list)
    if (auto* p = n.get()) out.emplace_back(p->object());
  return out;
}

// Likewise keeps wrecked vehicles for as long as their objects exist.
ObjList EnemyCenter::GetVehicleList() const {
  ObjList out;
  for (auto& v : vehicle_list)
    if (auto* p = v.get()) out.emplace_back(p->object());
  return out;
}

}  // namespace game
