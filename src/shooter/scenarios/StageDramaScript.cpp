/*
 * Turns a stage number, a challenge or the arena into a playable scene and returns the amount the
 * player must reach. A stage goes either to the story builder or to SetUpRepeatArea, which clears
 * the old stage, builds the city, loads the point template and then places player, vehicles,
 * soldiers and civilians for the mission type. The run reaches this frame through FrameLink,
 * registered in OnCreate. During play, actors and way points report through AddProgress, which
 * passes on what matches currentProgressType. That same field chooses the target line on the HUD,
 * so each set-up has to fill it.
 */
#include "shooter/scenarios/StageDramaScript.h"

#include <memory>

#include "data/ResourcePaths.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Assets.h"
#include "platform/nav/NavAgent.h"
#include "rules/VelkFormula.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/PoliceCarController.h"
#include "shooter/actors/VehicleScript.h"
#include "shooter/actors/VillagerCarScript.h"
#include "shooter/actors/VillagerScript.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CarController.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/HeliController.h"
#include "shooter/run/PlayerController.h"
#include "shooter/scenarios/RandomMissionScript.h"
#include "shooter/scenarios/StoryStageBuilder.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/town/MapDataHolder.h"
#include "fx/SoundHandler.h"
#include "shooter/worldmap/WorldMapScript.h"

namespace game {

namespace {

// What the run asks of its scenario, answered by the scene's frame. The run
// holds this link; the frame stays owned by its scene.
class FrameLink : public RunScenario {
 public:
  // Holds the frame by Ref, since the run can keep the link longer than the scene keeps the frame.
  explicit FrameLink(StageDramaScript& s) : frame_(s) {}
  StageDramaScript* frame() const { return frame_.get(); }

  // Once the frame is gone, this and the calls below answer neutrally: target 0, mission type -1,
  // no triggers, and the hooks do nothing.
  float StageIdentifier(int32_t stage) override { return F() ? static_cast<float>(F()->StageIdentifier(stage)) : 0.0f; }
  float SetUpChallenge(int32_t c) override { return F() ? static_cast<float>(F()->SetUpChallenge(c)) : 0.0f; }
  float SetUpUnlimited() override { return F() ? static_cast<float>(F()->SetUpUnlimited()) : 0.0f; }
  int32_t GetStage() const override { return StageDramaScript::GetStage(); }
  int32_t GetInputStage() const override { return F() ? F()->GetInputStage() : 0; }
  int32_t GetRepeatType() const override { return F() ? F()->GetRepeatType() : -1; }
  int32_t GetChallengeId() const override { return F() ? F()->GetChallengeId() : 0; }
  UserKey::StageProgressType::Value GetProgressType() const override {
    return F() ? F()->GetProgressType() : UserKey::StageProgressType::Enemy;
  }
  void SetUpTargetSpeech(int32_t remaining) override {
    if (F()) F()->SetUpTargetSpeech(remaining);
  }
  void StartGame() override {
    if (F()) F()->StartGame();
  }
  void EndGame() override {
    if (F()) F()->EndGame();
  }
  void Clear() override {
    if (F()) F()->Clear();
  }
  std::vector<platform::Ref<TriggerPointScript>> GetMissionPointTriggers() const override {
    return F() ? F()->GetMissionPointTriggers() : std::vector<platform::Ref<TriggerPointScript>>{};
  }

 private:
  StageDramaScript* F() const { return frame_.get(); }
  platform::Ref<StageDramaScript> frame_;
};

void Hide(const platform::Ref<platform::SceneObject>& o) {
  if (auto* p = o.get()) p->SetActive(false);
}

}  // namespace

void StageDramaScript::OnCreate() {
  instance = *this;
  StageProgress::scenarioStage = 1;
  // Replaces whatever scenario was registered before; OnDestroyed takes this one back.
  FPSGameCanter::UseScenario(std::make_shared<FrameLink>(*this));
}

void StageDramaScript::OnStart() {
  // The templates stand in the scene as ordinary objects. They are hidden so that only their
  // clones take part in a stage.
  Hide(EnemyChar_NPC);
  Hide(Vehicle_pf);
  Hide(Trigger_pf);
  Hide(Villager_pf);
  Hide(VillagerCar_pf);
}

void StageDramaScript::OnDestroyed() {
  auto* link = dynamic_cast<FrameLink*>(FPSGameCanter::scenario());
  // Unregisters only this frame's link or one whose frame is already gone. If another frame has
  // registered in the meantime, its link must survive the end of this one.
  if (link && (link->frame() == this || !link->frame())) FPSGameCanter::UseScenario(nullptr);
}

// Also stores the difficulty in StageProgress, which is why the set-up methods call it and drop
// the result. Without a world map the difficulty is 0.
int32_t StageDramaScript::GetDiff() {
  auto* map = WorldMapScript::GetInstance().get();
  StageProgress::worldMapDifficulty = map ? map->GetDiff() : 0;
  return StageProgress::worldMapDifficulty;
}

// ---- dispatch -------------------------------------------------------------------------

int32_t StageDramaScript::StageIdentifier(int32_t id) {
  // Kept as given, before the shift below, because SetUpRepeatArea tests its early-stage limits
  // against the world-map number.
  inputStage = id;
  GetDiff();
  if (id == kTutorStage) return SetUpDrama(kTutorStage);
  // Every third stage is a story stage: 1, 4 and 7 leave remainder 0 and become dramas 1, 2 and 3.
  // Stages 2 and 3 leave 1 and 2 and are generated with the ids 1 and 2.
  int32_t r = (id - 1) % 3;  // sign of the dividend
  if (r != 0) return SmallStageGenerator(id - 1);
  return SetUpDrama((id - 1) / 3 + 1);
}

int32_t StageDramaScript::SetUpDrama(int32_t stage_Id) {
  CleanUp();
  SetStage(stage_Id);
  // Marks the stage as a story stage for GetRepeatType, clearing what a generated stage left
  // there.
  repeatMissionType = -1;
  isArena = false;
  return StoryStageBuilder::Build(*this, stage_Id);
}

std::vector<int32_t> StageDramaScript::MapList(int32_t id) {
  // The id is the shifted one, world-map stage minus 1. The order matters, because PickAt indexes
  // by remainder: id 34 has {1, 2, 3, 9}, and 34 % 4 = 2 gives map 3. At 35 map 9 drops out, and
  // the list becomes {1, 2, 3, 4, 8}. Adding an entry therefore moves the maps of all later
  // stages.
  std::vector<int32_t> maps{1, 2, 3};
  if (id <= 34) maps.push_back(9);
  if (id >= 35) maps.insert(maps.end(), {4, 8});
  if (id >= 71) maps.insert(maps.end(), {5, 6});
  if (id >= 106) maps.push_back(7);
  if (id >= 141) maps.push_back(10);
  return maps;
}

std::vector<int32_t> StageDramaScript::TypeList(int32_t id) {
  // A type listed twice comes up more often: 5 is doubled from id 26 and 7 from id 92, so the
  // repeats are not to be merged. For id 26 the list is {0, 2, 1, 3, 4, 5, 5}, and 26 % 7 = 5
  // gives type 5. Type 13 is in none of these lists.
  std::vector<int32_t> types{0, 2};
  if (id >= 5) types.insert(types.end(), {1, 3});
  if (id >= 14) types.insert(types.end(), {4, 5});
  if (id >= 26) types.push_back(5);
  if (id >= 71) types.push_back(7);
  if (id >= 77) types.push_back(12);
  if (id >= 92) types.push_back(7);
  if (id >= 98) types.push_back(6);
  if (id >= 107) types.push_back(8);
  if (id >= 108) types.push_back(11);
  if (id >= 148) types.insert(types.end(), {9, 10});
  return types;
}

namespace {
// Index id mod length; an index below 1 is never passed, but must not read
// outside the list.
int32_t PickAt(const std::vector<int32_t>& list, int32_t id) {
  int32_t n = static_cast<int32_t>(list.size());
  int32_t i = id % n;
  // The remainder takes the sign of id: -1 with four entries gives -1, which becomes 3.
  if (i < 0) i += n;
  return list[static_cast<size_t>(i)];
}
}  // namespace

// Map and type depend on the id alone, so a replayed stage has the same map and mission type; only
// its details are drawn anew.
int32_t StageDramaScript::GetMapId(int32_t id) { return PickAt(MapList(id), id); }
int32_t StageDramaScript::GetRepeatTypeFor(int32_t id) { return PickAt(TypeList(id), id); }

int32_t StageDramaScript::SmallStageGenerator(int32_t id) {
  SetStage(id);
  return SetUpRepeatArea(GetMapId(id), GetRepeatTypeFor(id));
}

int32_t StageDramaScript::SetUpChallenge(int32_t stage_Id) {
  GetDiff();
  // Here the number is used directly as the map, and -1 asks for a random mission type.
  return SetUpRepeatArea(stage_Id, -1);
}

// Must agree with what SetUpRepeatArea lets the player do and with the target it returns. The
// default covers types 0, 2, 7, 11, 12 and 13, whose points report ClearWayPoint through
// WayPointAction.
UserKey::StageProgressType::Value StageDramaScript::RepeatGoal(int32_t type) {
  using K = UserKey::StageProgressType;
  switch (type) {
    case 1:
    case 3:
      return K::ClearTriggerPoint;
    case 4:
    case 6:
    case 8:
      return K::Car;
    case 5:
    case 9:
    case 10:
      return K::Enemy;
    default:
      return K::ClearWayPoint;
  }
}

namespace {

enum class Start { Edge, Middle };

// The defaults describe a player on foot at the map's edge with the guide arrow on; each mission
// type names what differs.
struct Placement {
  Start start = Start::Edge;
  bool warp = true;
  bool onFoot = true;
  bool arrow = true;
  // Types 0 to 3 also turn the body's visible half.
  bool turnRotateBody = false;
};

// The player's set-up at the start of a generated stage or the arena.
void PlacePlayer(const Placement& how) {
  auto* player = PlayerController::GetInstance().get();
  if (!player) return;
  player->Setup();
  platform::Vec3 at{};
  if (auto* holder = MapDataHolder::GetInstance().get())
    at = how.start == Start::Edge ? holder->GetRandomEdgeStartPoint() : holder->GetRandomMiddleStartPoint();
  else
    platform::Log::Error("StageDramaScript: no map data; the player starts at the origin");
  if (auto* body = player->MoveBody.get()) {
    body->transform().SetPosition(at);
    // Reads the position just set, so it has to come after SetPosition; it brings the navigation
    // agent to the same place as the body.
    if (how.warp)
      if (auto* nma = player->nma.get()) nma->Warp(body->transform().position());
    body->transform().SetRotation(platform::Quat::identity());
  }
  if (how.turnRotateBody)
    if (auto* rb = player->RotateBody.get()) rb->transform().SetRotation(platform::Quat::identity());
  // Only ever turns walking on. For car and helicopter stages the walk mode is left as Setup put
  // it.
  if (how.onFoot) player->SetWalkMode(true);
  player->ResetCharacter();
  player->SwitchNavMesh(true);
  player->SwitchArrow(how.arrow);
}

// The player's car: shown, set up for its mode, its HP on the HUD.
void SetUpCar(VehicleMode mode, bool playerDrives) {
  auto* car = CarController::GetInstance().get();
  if (!car) return;
  // CleanUp hid the car at the start of the build, so it has to be shown again before it is set
  // up.
  car->object().SetActive(true);
  if (playerDrives)
    car->Setup_Drive();
  else
    car->Setup();
  car->SetMode(mode);
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->OpenCarHp();
}

// Null for a missing mission, an empty list or a first point that is gone, so callers need one
// test only.
TriggerPointScript* PointZero(const MissionPointScript* mp) {
  return mp && !mp->triggerPoint.empty() ? mp->triggerPoint[0].get() : nullptr;
}

// The guide arrow points at a mission point.
void ArrowTo(TriggerPointScript* point) {
  if (!point) return;
  if (auto* player = PlayerController::GetInstance().get()) player->SetArrowTarget(&point->object());
}

void StartCarAt(MissionPointScript* mp) {
  auto* car = CarController::GetInstance().get();
  auto* first = PointZero(mp);
  if (!car) return;
  auto* stop = first ? first->CarStopPoint.get() : nullptr;
  // Without a first point or a stop on it, the car keeps the start that its set-up gave it.
  if (stop) car->SetStartGoPoint(stop->transform().position());
}

void Music(int32_t id) { SoundHandler::PlayBackgroundMusic(id, 0.5f); }

// The world map keeps the sky materials; without one the sky stays.
template <typename F>
void Sky(F&& set) {
  if (auto* map = WorldMapScript::GetInstance().get()) set(*map);
}

}  // namespace

void StageDramaScript::UsePoints(MissionPointScript* mp) {
  if (!mp) return;
  missionPoint = *mp;
  // A mission without its own moive leaves the field alone; LoadRandomMission has already emptied
  // it through Clear.
  if (auto* m = mp->moive.get()) moive = *m;
}

void StageDramaScript::WayPointAction(TriggerPointScript& point, int32_t textId, bool counts) {
  std::function<void()> action;
  // A point that does not count still gets an action, an empty one, so the player can work it like
  // the others without moving the goal.
  if (counts)
    action = [] {
      // Looks the frame up when the action runs instead of capturing this, so a point that
      // outlives the frame does no harm.
      if (auto* frame = instance.get()) frame->AddProgress(UserKey::StageProgressType::ClearWayPoint, 1);
    };
  else
    action = [] {};
  point.SetTimeAction(std::move(action), GameText::LangMap(textId), 5);
}

// ---- actors of the generated stages -------------------------------------------------------

namespace {

// Falls back to the origin without a log line, as do the two helpers below.
platform::Vec3 GroundPoint() {
  auto* holder = MapDataHolder::GetInstance().get();
  return holder ? holder->GetRandomGenPoint() : platform::Vec3{};
}
platform::Vec3 EdgePoint() {
  auto* holder = MapDataHolder::GetInstance().get();
  return holder ? holder->GetRandomEdgeStartPoint() : platform::Vec3{};
}
platform::Vec3 MiddlePoint() {
  auto* holder = MapDataHolder::GetInstance().get();
  return holder ? holder->GetRandomMiddleStartPoint() : platform::Vec3{};
}

void Warp(platform::Component& actor, platform::Vec3 at, platform::NavAgent* agent) {
  actor.transform().SetPosition(at);
  // Moves the agent together with the transform, so both agree on where the actor stands. Actors
  // without an agent pass null.
  if (agent) agent->Warp(at);
}

platform::SceneObject* PlayerObject() {
  auto* player = PlayerController::GetInstance().get();
  return player ? &player->object() : nullptr;
}

platform::Vec3 PlayerPosition() {
  auto* player = PlayerController::GetInstance().get();
  if (!player) return {};
  // PlacePlayer moves the body and not the player's root, so the body tells where the player
  // stands; the root is the fallback.
  auto* body = player->MoveBody.get();
  return body ? body->transform().position() : player->transform().position();
}

// The player's body turns to look at `at`.
void TurnPlayerTo(platform::Vec3 at) {
  auto* player = PlayerController::GetInstance().get();
  auto* body = player ? player->MoveBody.get() : nullptr;
  if (body) body->transform().LookAt(at);
}

}  // namespace

NPCScript* StageDramaScript::CloneSoldier() {
  auto* tpl = EnemyChar_NPC.get();
  // Null both when the template is missing and when its clone has no NPCScript, so every caller
  // has to test the result.
  NPCScript* npc = tpl ? platform::Clone(*tpl).Get<NPCScript>() : nullptr;
  if (!npc) platform::Log::Error("StageDramaScript: no soldier template");
  return npc;
}

VehicleScript* StageDramaScript::CopyVehicle() {
  auto* tpl = Vehicle_pf.get();
  VehicleScript* v = tpl ? platform::Clone(*tpl).Get<VehicleScript>() : nullptr;
  if (!v) platform::Log::Error("StageDramaScript: no vehicle template");
  return v;
}

// Takes the soldier from the actor registry and its own template, unlike CloneSoldier, which
// copies this frame's template without registering the copy here.
NPCScript* StageDramaScript::PooledSoldier() {
  auto* center = EnemyCenter::GetInstance().get();
  if (!center || !center->EnemyChar_NPC.get()) {
    platform::Log::Error("StageDramaScript: no actor registry with a soldier template");
    return nullptr;
  }
  return center->GetNPC(center->CreateNPC());
}

// Creates the soldier in the stage run. The order card is needed only while OrderNPC reads it and
// is destroyed right after. Returns null without a run, soldier template or order paper, so
// callers must test before using the friend as a landmark or target.
NPCScript* StageDramaScript::ProtectedFriend(platform::Vec3 at, std::optional<platform::Vec3> face) {
  auto* run = FPSGameCanter::GetInstance().get();
  if (!run || !run->NPC_pf.get() || !run->OrderPaper.get()) {
    platform::Log::Error("StageDramaScript: no stage run to hold the protected soldier");
    return nullptr;
  }
  int32_t id = run->CreateNPC();
  run->LocalNPC(id, at.x, at.y, at.z);
  NPCScript* npc = run->GetNPC(id);
  if (!npc) return nullptr;
  NPCorder* card = run->MakeOrderCard();
  card->Tower();
  run->OrderNPC(id, *card);
  platform::Destroy(card->object());
  if (face) run->RotateNPC(id, face->x, face->y, face->z);
  npc->SetStatus(500, 0, 0, 99, 0);
  npc->Setup_Freind();
  npc->SetProtectTarget(true);
  npc->SetCannotBeTargeted();
  return npc;
}

void StageDramaScript::GiveOrder(NPCScript& npc, NpcAiType kind, platform::SceneObject* target) {
  auto* paper = OrderPaper.get();
  if (!paper) {
    // The frame's own paper comes first, then the registry's; if both are missing, a blank card is
    // created below, so an order can always be given.
    if (auto* center = EnemyCenter::GetInstance().get()) paper = center->OrderPaper.get();
  }
  // Works on a clone, because the paper is shared and writing the order on it would change the
  // pattern for the next soldier.
  NPCorder* card = paper ? platform::Clone(paper->object()).Get<NPCorder>()
                         : &platform::SceneObject::Create("OrderPaper").Add<NPCorder>();
  // Chasing needs someone to chase. Without a target the card only gets the order type.
  if (kind == NpcAiType::Chasing && target)
    card->Chasing(*target);
  else
    card->OrderType = kind;
  npc.RunOrder(*card);
}

void StageDramaScript::Crowd(int32_t walkers, int32_t cars, bool coinsFly, bool fixedCoins) {
  auto* center = EnemyCenter::GetInstance().get();
  if (!center) return;
  if (auto* tpl = Villager_pf.get()) {
    // One civilian is cloned and dressed as the pattern, then handed to the registry with the
    // wanted number. Cars below work the same way.
    auto* v = platform::Clone(*tpl).Get<VillagerScript>();
    if (v) {
      v->SetStatus(VelkFormula::GetVillHP(), 2, 20, 2);
      // fixedCoins wins over coinsFly; the arena uses it for both walkers and cars.
      if (fixedCoins)
        v->SetDropCoin(1, 1, true);
      else
        v->SetDropCoin(coinsFly);
      center->SetVillager(walkers, *v);
    }
  } else {
    platform::Log::Error("StageDramaScript: no civilian template");
  }
  // Type 12 passes 0 cars, so a missing car template is not reported for it.
  if (cars <= 0) return;
  if (auto* tpl = VillagerCar_pf.get()) {
    auto* c = platform::Clone(*tpl).Get<VillagerCarScript>();
    if (c) {
      c->SetStatus(VelkFormula::GetVillCarHP());
      if (fixedCoins)
        c->SetDropCoin(1, 1, true);
      else
        c->SetDropCoin(coinsFly);
      center->SetVillagerCar(cars, *c);
    }
  } else {
    platform::Log::Error("StageDramaScript: no civilian car template");
  }
}

NPCScript* StageDramaScript::Crewman(VehicleScript& vehicle, bool driver, const Crew& how) {
  NPCScript* npc = CloneSoldier();
  if (!npc) return nullptr;
  npc->Setup_Enemy();
  if (driver) {
    // Only the driver gets an order, as he decides where the vehicle goes; the other crewman is
    // just bound to the turret.
    npc->SetCanRideShoot(true);
    npc->SetVehicleDriverMode(vehicle);
    GiveOrder(*npc, how.order, PlayerObject());
  } else {
    npc->SetVehicleTurrntMode(vehicle);
  }
  npc->SetStatus(30, 0, how.strength);
  // Set after the status, so this value stands whatever the strength gives. It makes the crew all
  // but impossible to kill, so the fight is about the vehicle.
  npc->SetHp(99999);
  if (how.miss > 0) npc->SetMiss(how.miss);
  npc->object().SetActive(true);
  npc->SetTimeCrsis();
  npc->SetDontDisplayHP();
  // A negative index asks for a random look from 1 to 6.
  npc->SetOutLook(how.lookType, how.lookIndex < 0 ? platform::Random::IntRange(1, 7) : how.lookIndex);
  if (how.coins == Crew::Coins::Table) npc->SetDropCoin(true);
  if (how.coins == Crew::Coins::Arena) npc->SetDropCoin(3, 2, true);
  return npc;
}

// The trigger stands at `at`, while the car is to appear at spawnAt. The vehicle must be fully set
// up and manned before this call.
TriggerPointScript* StageDramaScript::CarSpawnPoint(VehicleScript& vehicle, platform::Vec3 at, platform::Vec3 spawnAt) {
  auto* run = FPSGameCanter::GetInstance().get();
  if (!run || !run->TriggerPoint_pf.get()) {
    platform::Log::Error("StageDramaScript: no stage run to hold the car spawn point");
    // Without a run nothing would ever bring the vehicle into play, so it is destroyed here. The
    // caller must not use it after a null result.
    platform::Destroy(vehicle.object());
    return nullptr;
  }
  int32_t id = run->CreateTriggerPoint();
  run->LocalTrigger(id, at.x, at.y, at.z);
  TriggerPointScript* point = run->GetTrigger(id);
  if (!point) return nullptr;
  point->SetSpwanCar(vehicle, 3, 1, spawnAt);
  point->SetSpwawnAtStart(true);
  point->SetCarArrowTarget();
  return point;
}

// Builds one group of soldiers per mission point. The size is drawn anew for each point, while the
// look, 1 to 8, is drawn once and shared, so that a group matches. dress prepares each soldier,
// and dress.after then prepares the point itself. Needs missionPoint, so UsePoints must have run.
template <typename Count, typename Dress>
void StageDramaScript::PointGroups(bool shown, Count count, Dress dress) {
  auto* mp = missionPoint.get();
  if (!mp) return;
  for (int32_t i = 0; i < mp->GetPointLength(); ++i) {
    const int32_t n = count();
    const int32_t look = platform::Random::IntRange(1, 9);
    std::vector<platform::Ref<NPCScript>> group;
    for (int32_t k = 0; k < n; ++k)
      if (NPCScript* npc = CloneSoldier()) {
        dress(*npc, look);
        group.emplace_back(npc);
      }
    mp->InputNpc(i, group, shown);
    if (auto* p = mp->triggerPoint[static_cast<size_t>(i)].get()) dress.after(*p);
  }
}

int32_t StageDramaScript::SetUpRepeatArea(int32_t map, int32_t type) {
  isArena = false;
  // Keeps the type as passed, so it stays -1 for a challenge; the type really played goes to
  // ChallengeId below.
  repeatMissionType = type;
  // Runs before anything is placed, since it hides the shared car and helicopter that some types
  // show again.
  CleanUp();
  Sky([](WorldMapScript& w) { w.SetSkyRand(); });
  int32_t drawn = platform::Random::IntRange(0, kMissionTypes);
  // Only -1 asks for the draw. Any other value is kept, and one outside the range ends below with
  // target 0.
  if (type == -1) type = drawn;
  ChallengeId = type;
  if (auto* run = FPSGameCanter::GetInstance().get()) run->CreateCity(map);
  // The template is loaded for every type, but points is set only when the type uses points and
  // the template has a builder. Loading clears the previous mission, so it has to come before any
  // UsePoints.
  RandomMissionScript* points = LoadRandomMission(ResourcePaths::RandomMissionPath(map), RepeatTypeUsesPoints(type));
  if (type < 0 || type >= kMissionTypes) return 0;
  currentProgressType = RepeatGoal(type);
  // A template without a point builder keeps the points it holds.
  auto build = [&](auto maker) {
    if (points) UsePoints(maker(*points));
  };
  auto everyPoint = [this](auto&& f) {
    auto* mp = missionPoint.get();
    if (!mp) return;
    for (int32_t i = 0; i < mp->GetPointLength(); ++i)
      if (auto* p = mp->triggerPoint[static_cast<size_t>(i)].get()) f(*p);
  };
  auto pointZero = [this] { return PointZero(missionPoint.get()); };
  auto* center = EnemyCenter::GetInstance().get();
  // Pooled soldiers of the squad, helicopter and search types: on the
  // ground, holding their place, chasing whoever hurts them.
  auto squad = [&](int32_t count, float range, int32_t lookType, int32_t lookIndex) {
    // Stops at the first null, since a missing registry or template would fail the same way for
    // every further soldier.
    for (int32_t i = 0; i < count; ++i) {
      NPCScript* npc = PooledSoldier();
      if (!npc) return;
      npc->SetStatus(range, 0, NpcStrength::Normal);
      Warp(*npc, GroundPoint(), npc->agent.get());
      npc->SetDamgedToChase();
      npc->SetDropCoin(false);
      npc->SetOutLook(lookType, lookIndex);
      GiveOrder(*npc, NpcAiType::Tower);
    }
  };
  // The per-point soldiers of the shop and pick-up types.
  struct WalkDress {
    StageDramaScript* frame;
    // Whether finishing the point counts toward the goal; passed on to WayPointAction once the
    // group is ready.
    bool counts;
    void operator()(NPCScript& npc, int32_t look) const {
      npc.Setup_Enemy();
      npc.SetStatus(25, 0, NpcStrength::Normal);
      npc.SetDamgedToChase();
      npc.SetRandomDirection();
      npc.SetOutLook(2, look);
      npc.SetDropCoin(false);
      frame->GiveOrder(npc, NpcAiType::Tower);
    }
    void after(TriggerPointScript& p) const { frame->WayPointAction(p, 12000010, counts); }
  };
  struct CarDress {
    StageDramaScript* frame;
    void operator()(NPCScript& npc, int32_t look) const {
      npc.Setup_Enemy();
      npc.SetStatus(30, 0, NpcStrength::Defender);
      npc.SetOutLook(2, look);
      npc.SetDropCoin(true);
      frame->GiveOrder(npc, NpcAiType::Tower);
      npc.SetTimeCrsis();
    }
    void after(TriggerPointScript&) const {}
  };
  // Draws 3, 4 or 5 soldiers, anew for each point.
  auto threeToFive = [] { return platform::Random::IntRange(3, 6); };
  switch (type) {
    case 0:
    case 2: {
      // The same n is the number of points asked for and the target. With n = 4, each finished
      // point adds 1 and the fourth completes the stage.
      int32_t n = platform::Random::IntRange(3, 5);
      if (points) UsePoints(type == 0 ? points->MakeRandomShopWalk(n) : points->MakeRandomPickUpWalk(n));
      PlacePlayer({.start = Start::Edge, .warp = true, .onFoot = true, .arrow = true, .turnRotateBody = true});
      Music(5000);
      PointGroups(true, threeToFive, WalkDress{this, true});
      // Comes after PlacePlayer, because the nearest point is measured from where the player now
      // is.
      MissionCloestArrowTarget();
      Crowd(15, 3, false);
      return n;
    }
    case 1:
    case 3:
      build([type](RandomMissionScript& r) { return type == 1 ? r.MakeRandomShopCar() : r.MakeRandomPickUpCar(); });
      PlacePlayer({.start = Start::Middle, .warp = true, .onFoot = false, .arrow = true, .turnRotateBody = true});
      SetUpCar(VehicleMode::Driving, false);
      // Needs both the points from build and a car that is already set up.
      StartCarAt(missionPoint.get());
      Music(5000);
      Crowd(15, 3, true);
      PointGroups(false, threeToFive, CarDress{this});
      ArrowTo(pointZero());
      // The target is 1, although the route has at least three points in the pick-up case: the
      // route counts as one goal, and the HUD line comes from SetUpSubTarget.
      return 1;
    case 4:
    case 8: {
      if (type == 8) Sky([](WorldMapScript& w) { w.SetSkyNight(); });
      int32_t t = platform::Random::IntRange(3, 5);
      // Early stages ask for less: 2 or 3 instead of 3 or 4. This applies to type 4 only.
      if (type == 4 && inputStage <= 25) t = platform::Random::IntRange(2, 4);
      if (VehicleScript* v = CopyVehicle()) {
        v->SetStatus(VehicleStrength::PoliceCar);
        v->Setup_Enemy();
        if (type == 4)
          v->SwitchCar(9);
        else
          v->SetupHeli();
        const Crew::Coins coins = type == 4 ? Crew::Coins::Table : Crew::Coins::None;
        // The crew boards before CarSpawnPoint, which takes the vehicle as it then stands.
        Crewman(*v, true, {.order = NpcAiType::Chasing, .strength = NpcStrength::SuperRider, .coins = coins});
        Crewman(*v, false,
                {.strength = type == 4 ? NpcStrength::Normal : NpcStrength::SuperRider, .coins = coins});
        // The car's trigger is at the origin and only the car gets an edge position. The
        // helicopter is moved to an edge itself, with its trigger at that same place, and a second
        // edge point is drawn for its spawn.
        if (type == 4) {
          CarSpawnPoint(*v, {}, EdgePoint());
        } else {
          const platform::Vec3 at = EdgePoint();
          Warp(*v, at, v->agent.get());
          CarSpawnPoint(*v, at, EdgePoint());
        }
      }
      PlacePlayer({.start = Start::Edge, .warp = type == 8, .onFoot = false, .arrow = true});
      SetUpCar(VehicleMode::AutoMapRun_Smooth, false);
      if (type == 4) Crowd(15, 3, true);
      Music(10000);
      if (type == 8) Crowd(20, 4, true);
      return t;
    }
    case 5: {
      // Number of soldiers and target are the same, so the stage ends with the last of the squad.
      // The limit uses the world-map stage: 25 still has 20, 26 has 30.
      int32_t m = inputStage > 25 ? 30 : 20;
      squad(m, 25, 1, 1);
      PlacePlayer({.start = Start::Edge, .warp = true, .onFoot = true, .arrow = false});
      Music(10000);
      Crowd(20, 4, false);
      return m;
    }
    case 6:
      PlacePlayer({.start = Start::Middle, .warp = false, .onFoot = false, .arrow = true});
      SetUpCar(VehicleMode::PlayerDriving, true);
      Music(5000);
      if (center && center->Vehicle_pf.get()) {
        VehicleScript* v = center->GetVehicle(center->CreateVehicle());
        v->SetStatus(VehicleStrength::PoliceCar);
        Warp(*v, MiddlePoint(), v->agent.get());
        v->Setup_Enemy();
        v->SwitchCar(2);
        v->SetSmoothRunMode();
        // This type has no mission points, so the arrow follows the vehicle itself.
        if (auto* player = PlayerController::GetInstance().get()) player->SetArrowTarget(&v->object());
        Crewman(*v, true, {.order = NpcAiType::Tower, .lookType = 2, .lookIndex = -1});
        Crewman(*v, false, {.lookType = 2, .lookIndex = -1});
      } else {
        platform::Log::Error("StageDramaScript: no actor registry with a vehicle template");
      }
      Crowd(15, 3, false);
      return 1;
    case 7:
    case 11: {
      Sky([](WorldMapScript& w) { w.SetSkyNight(); });
      if (type == 7) {
        build([](RandomMissionScript& r) { return r.MakeRandomSercetGuy(); });
        if (auto* p0 = pointZero()) WayPointAction(*p0, 12000000, true);
      } else {
        build([](RandomMissionScript& r) { return r.MakeResearchShop(); });
        // First every shop gets an action that does not count, then one shop drawn at random gets
        // the counting one in its place. The order matters: the other way round, the loop would
        // overwrite the lucky shop and the goal could not be reached.
        everyPoint([this](TriggerPointScript& p) { WayPointAction(p, 12000006, false); });
        if (auto* mp = missionPoint.get(); mp && mp->GetPointLength() > 0) {
          auto* lucky = mp->triggerPoint[static_cast<size_t>(platform::Random::IntRange(0, mp->GetPointLength()))].get();
          if (lucky) WayPointAction(*lucky, 12000006, true);
        }
      }
      // These soldiers only guard the place; the goal is the way point, so killing them earns
      // score but no progress.
      squad(type == 7 ? 30 : 40, 25, 1, 1);
      PlacePlayer({.start = Start::Edge, .warp = true, .onFoot = true, .arrow = true});
      if (type == 11) MissionCloestArrowTarget();
      Music(10000);
      if (auto* p0 = pointZero()) {
        // PlayerPosition is right only after PlacePlayer has moved the body, so the friend is
        // created afterwards. In type 11 he stands at the first shop in the list, which need not
        // be the lucky one.
        NPCScript* buddy = ProtectedFriend(p0->transform().position(), PlayerPosition());
        if (buddy) {
          if (type == 7)
            if (auto* player = PlayerController::GetInstance().get()) player->SetArrowTarget(&buddy->object());
          TurnPlayerTo(buddy->transform().position());
        }
      }
      Crowd(20, 4, false);
      return 1;
    }
    case 9:
    case 10:
      PlacePlayer({.start = Start::Middle, .warp = false, .onFoot = false, .arrow = false});
      Music(5000);
      if (auto* heli = HeliController::GetInstance().get()) {
        heli->Setup();
        heli->transform().SetLocalRotation(platform::Quat::identity());
        auto* holder = MapDataHolder::GetInstance().get();
        auto* mid = holder ? holder->MapCenter.get() : nullptr;
        // Starts 15 units above the map's centre, or above the origin when the map has no centre.
        heli->transform().SetPosition((mid ? mid->transform().position() : platform::Vec3{}) + platform::Vec3{0, 15, 0});
      }
      if (type == 9) {
        if (NPCScript* tpl = CloneSoldier()) {
          tpl->Setup_Enemy();
          tpl->SetOutLook(1, 1);
          tpl->SetStatus(4, 3, 25, 3, 0);
          tpl->SetChaseType(0, 0);
          tpl->SetSpeed(4);
          GiveOrder(*tpl, NpcAiType::Chasing, PlayerObject());
          // The dressed soldier is a pattern for the registry to spawn from, so he is not given a
          // place here.
          if (center) center->SetSpwanNPC(tpl->object(), 1, 40);
        }
      } else {
        squad(40, 35, 1, 1);
      }
      // Type 10 places 40 soldiers and asks for 30, so ten may be left over. Type 9 draws on the
      // spawner set above.
      return type == 9 ? 50 : 30;
    case 12: {
      Sky([](WorldMapScript& w) { w.SetSkyNight(); });
      build([](RandomMissionScript& r) { return r.MakeResearchCar(); });
      everyPoint([this](TriggerPointScript& p) { WayPointAction(p, 12000007, false); });
      // The same scheme as in type 11: all cars can be searched, and one drawn at random carries
      // the goal.
      if (auto* mp = missionPoint.get(); mp && mp->GetPointLength() > 0) {
        auto* lucky = mp->triggerPoint[static_cast<size_t>(platform::Random::IntRange(0, mp->GetPointLength()))].get();
        if (lucky) WayPointAction(*lucky, 12000007, true);
      }
      PlacePlayer({.start = Start::Edge, .warp = true, .onFoot = true, .arrow = true});
      MissionCloestArrowTarget();
      Music(5000);
      if (NPCScript* tpl = CloneSoldier()) {
        tpl->Setup_Enemy();
        tpl->SetStatus(25, 0, NpcStrength::Mob);
        tpl->SetOutLook(1, 1);
        tpl->SetChaseType(0, 0);
        tpl->SetSpeed(8);
        tpl->SetDropCoin(false);
        tpl->SetDropCoinAmount(0.34f);
        GiveOrder(*tpl, NpcAiType::Chasing, PlayerObject());
        if (center) center->SetSpwanNPC(tpl->object(), 4, 100);
      }
      Crowd(15, 0, false);
      return 1;
    }
    case 13: {
      Sky([](WorldMapScript& w) { w.SetSkyBox(1); });
      if (auto* hud = BattleUIManager::GetInstance().get()) hud->OpenBossHp(GameText::LangMap(12000016));
      build([](RandomMissionScript& r) { return r.MakeRescueMan(); });
      if (auto* p0 = pointZero()) WayPointAction(*p0, 12000011, true);
      PlacePlayer({.start = Start::Edge, .warp = true, .onFoot = true, .arrow = true});
      ArrowTo(pointZero());
      TriggerPointScript* p0 = pointZero();
      // Item 0 marks the place of the man, and items 1 to 5 those of his attackers.
      auto dummy = [p0](int32_t i) -> platform::SceneObject* { return p0 ? p0->GetDummyItem(i) : nullptr; };
      NPCScript* man = nullptr;
      if (auto* d0 = dummy(0)) man = ProtectedFriend(d0->transform().position(), std::nullopt);
      if (man) {
        // The rescue point must hold the man and his five attackers.
        for (int32_t i = 0; i < 5; ++i) {
          // Attacker i uses item i + 1, as item 0 is taken. At the first gap the loop ends, and
          // the attackers already placed stay.
          auto* spot = dummy(i + 1);
          if (!spot) {
            platform::Log::Errorf("StageDramaScript: the rescue point has no place for attacker {}", i + 1);
            break;
          }
          NPCScript* npc = PooledSoldier();
          if (!npc) break;
          npc->Setup_Enemy();
          npc->SetStatus(25, 0, NpcStrength::Normal);
          npc->SetOutLook(2, 4);
          npc->SetDropCoin(false);
          Warp(*npc, spot->transform().position(), npc->agent.get());
          npc->transform().LookAt(man->transform().position());
          // These five go for the man; the thirty below hold their place and turn on the player
          // only when hurt.
          GiveOrder(*npc, NpcAiType::Chasing, &man->object());
        }
      }
      for (int32_t i = 0; i < 30; ++i) {
        NPCScript* npc = PooledSoldier();
        if (!npc) break;
        npc->Setup_Enemy();
        npc->SetStatus(25, 0, NpcStrength::Normal);
        npc->SetOutLook(2, 4);
        npc->SetDropCoin(false);
        npc->SetRandomDirection();
        Warp(*npc, GroundPoint(), npc->agent.get());
        npc->SetDamgedToChasePlayer();
        GiveOrder(*npc, NpcAiType::Tower);
      }
      return 1;
    }
    default:
      return 1;
  }
}

int32_t StageDramaScript::SetUpUnlimited() {
  isArena = true;
  CleanUp();
  Sky([](WorldMapScript& w) { w.SetSkyRand(); });
  int32_t variant = platform::Random::IntRange(0, 3);
  // Draws 1 to 10, the same maps that MapList can name.
  int32_t map = platform::Random::IntRange(1, 11);
  if (auto* run = FPSGameCanter::GetInstance().get()) run->CreateCity(map);
  // Only variant 1, the car route, needs the template's points.
  RandomMissionScript* points = LoadRandomMission(ResourcePaths::RandomMissionPath(map), variant == 1);
  auto* center = EnemyCenter::GetInstance().get();
  using K = UserKey::StageProgressType;
  switch (variant) {
    case 0:
      currentProgressType = K::Timer;
      PlacePlayer({.start = Start::Middle, .warp = true, .onFoot = true, .arrow = false});
      Music(5000);
      if (NPCScript* tpl = CloneSoldier()) {
        tpl->Setup_Enemy();
        tpl->SetStatus(10, 2, 5, 3, 0);
        tpl->SetChaseType(0, 0);
        tpl->SetSpeed(8);
        tpl->SetDropCoin(1, 1, false);
        tpl->SetMiss(20);
        GiveOrder(*tpl, NpcAiType::Chasing, PlayerObject());
        if (center) {
          center->SetSpwanNPC(tpl->object(), 1, 40);
          center->ArenaNPCUpgrade();
        }
      }
      // A Timer goal, unlike the kill counts of the generated stages; the soldiers only put
      // pressure on the player.
      return 999;
    case 1: {
      currentProgressType = K::ClearTriggerPoint;
      if (points) UsePoints(points->MakeUnlimitedCar());
      PlacePlayer({.start = Start::Middle, .warp = true, .onFoot = false, .arrow = true});
      SetUpCar(VehicleMode::Driving, false);
      StartCarAt(missionPoint.get());
      Music(5000);
      Crowd(15, 3, true, true);
      // Defenders grow a tenth stronger at every checkpoint.
      if (auto* mp = missionPoint.get()) {
        for (int32_t i = 0; i < mp->GetPointLength(); ++i) {
          const int32_t look = platform::Random::IntRange(1, 9);
          // Grows in even steps from the first checkpoint's numbers and does not compound. At i =
          // 0 the first two values are 30 and 2; at i = 5, x is 1.5 and they are 45 and 3.
          const float x = 1.0f + 0.1f * static_cast<float>(i);
          std::vector<platform::Ref<NPCScript>> group;
          for (int32_t k = 0; k < 4; ++k) {
            NPCScript* npc = CloneSoldier();
            // Leaves only this group. The soldiers already made for the point are still handed
            // over below.
            if (!npc) break;
            npc->Setup_Enemy();
            npc->SetStatus(30 * x, 2 * x, 30, 1.5f, 0);
            npc->SetMiss(20);
            npc->SetOutLook(2, look);
            npc->SetDropCoin(2, 1, true);
            GiveOrder(*npc, NpcAiType::Tower);
            npc->SetTimeCrsis();
            group.emplace_back(npc);
          }
          mp->InputNpc(i, group, false);
        }
      }
      ArrowTo(PointZero(missionPoint.get()));
      return 1;
    }
    default: {
      if (VehicleScript* v = CopyVehicle()) {
        v->SetStatus(VehicleStrength::PoliceCar);
        v->Setup_Enemy();
        v->SwitchCar(9);
        Crewman(*v, true,
                {.order = NpcAiType::Chasing, .strength = NpcStrength::SuperRider, .miss = 20, .coins = Crew::Coins::Arena});
        Crewman(*v, false, {.strength = NpcStrength::Normal, .miss = 20, .coins = Crew::Coins::Arena});
        // The point is null when there is no run to hold it; the vehicle is then gone as well and
        // nothing is left to upgrade.
        if (TriggerPointScript* point = CarSpawnPoint(*v, {}, EdgePoint())) point->ArenaCarUpgrade();
      }
      PlacePlayer({.start = Start::Edge, .warp = false, .onFoot = false, .arrow = true});
      SetUpCar(VehicleMode::AutoMapRun_Smooth, false);
      Crowd(15, 3, true, true);
      Music(10000);
      currentProgressType = K::Car;
      return 100;
    }
  }
}

// Has to name every type whose branch in SetUpRepeatArea takes points from the builder. A type
// left out gets a null builder there, and its points are silently never made.
bool StageDramaScript::RepeatTypeUsesPoints(int32_t type) {
  switch (type) {
    case 0: case 1: case 2: case 3: case 7: case 11: case 12: case 13: return true;
    default: return false;
  }
}

// A null result is not always a failure: it also comes when hold is false, or when a template
// without a builder has its own mission point, which is then already in use. Only a builder that
// has a mission is returned.
RandomMissionScript* StageDramaScript::LoadRandomMission(const std::string& path, bool hold) {
  Clear();
  auto pf = platform::Assets::Load<platform::SceneObject>(path);
  auto* src = pf.get();
  if (!src) {
    platform::Log::Errorf("StageDramaScript: no mission template '{}'", path);
    return nullptr;
  }
  // The loaded asset is shared, so the stage changes and later destroys a copy.
  auto& copy = platform::Clone(*src);
  copy.SetActive(true);
  // Recorded before any of the early returns below, so that Clear can remove the copy in all
  // cases.
  missionTemplate = copy;
  if (!hold) return nullptr;
  if (auto* builder = copy.Get<RandomMissionScript>()) {
    if (!builder->mission.get()) {
      platform::Log::Errorf("StageDramaScript: '{}' holds no mission point", path);
      return nullptr;
    }
    return builder;
  }
  auto* mp = copy.Get<MissionPointScript>();
  if (!mp) {
    platform::Log::Errorf("StageDramaScript: '{}' holds no mission point", path);
    return nullptr;
  }
  UsePoints(mp);
  return nullptr;
}

// ---- progress ----------------------------------------------------------------------------

void StageDramaScript::AddProgress(ProgressType type, float value) {
  // The moive hears every report, even of a kind that is not the stage's goal.
  if (auto* m = moive.get()) m->AddProgress(type, value);
  auto* run = FPSGameCanter::GetInstance().get();
  if (type == currentProgressType && run) run->AddProgress(value);
  if (!run) return;
  using K = UserKey::StageProgressType;
  // Score is counted per report and regardless of the goal or of value: an enemy killed in a Car
  // stage adds 1 to the score and nothing to the progress.
  if (type == K::Enemy) run->AddScore(1);
  if (type == K::Car) run->AddScore(10);
  if (type == K::Boss) run->AddScore(100);
}

// The entry for actors, which do not know what kind of scene they are in. A report the town takes
// goes no further, so it is not counted twice.
void StageDramaScript::ReportActor(ProgressType type, float value) {
  // A town mission's director counts its own reports; a stage run counts
  // them toward its goal only while it has started.
  if (CityMissionScript::ReportTownProgress(type, value)) return;
  auto* run = FPSGameCanter::GetInstance().get();
  auto* frame = instance.get();
  if (!run || !frame || !run->isStageRun || !run->IsGameStarted()) return;
  frame->AddProgress(type, value);
}

std::string StageDramaScript::ReplaceTarget(std::string text, int32_t value) {
  static constexpr std::string_view kMark = "<Target>";
  std::string v = std::to_string(value);
  // Goes on searching behind the inserted number, so every mark is replaced and inserted text is
  // not read again. With 12, "Left: <Target>" becomes "Left: 12".
  for (size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + v.size()))
    text.replace(at, kMark.size(), v);
  return text;
}

void StageDramaScript::SetUpTargetSpeech(int32_t remain) {
  // Progress can overshoot the target, for instance to -1; the line then shows 0.
  int32_t shown = remain < 0 ? 0 : remain;
  using K = UserKey::StageProgressType;
  int32_t id = 0;
  switch (currentProgressType) {
    case K::Enemy: id = kTextEnemy; break;
    case K::Car: id = kTextCar; break;
    case K::Timer: id = kTextTimer; break;
    case K::Boss: id = kTextBoss; break;
    case K::ClearTriggerPoint: return;  // the sub-target line stays
    case K::KillVillager: id = kTextVillager; break;
    case K::ClearWayPoint: id = kTextWayPoint; break;
    default: break;
  }
  auto* hud = BattleUIManager::GetInstance().get();
  if (!hud) return;
  // A kind without a text leaves id at 0, which empties the line instead of keeping one from an
  // earlier stage.
  hud->SetProgress(id ? ReplaceTarget(GameText::LangMap(id), shown) : std::string());
}

// The counterpart of SetUpTargetSpeech: it writes the line for just the one kind that method
// leaves alone, so the two never overwrite each other.
void StageDramaScript::SetUpSubTarget(int32_t remain) {
  if (currentProgressType != UserKey::StageProgressType::ClearTriggerPoint) return;
  if (auto* hud = BattleUIManager::GetInstance().get())
    hud->SetProgress(ReplaceTarget(GameText::LangMap(kTextSubTarget), remain));
}

// ---- run hooks -----------------------------------------------------------------------------

void StageDramaScript::StartGame() {
  if (auto* mp = missionPoint.get()) mp->StartGame();
}

void StageDramaScript::EndGame() {
  if (auto* mp = missionPoint.get()) mp->EndGame();
}

void StageDramaScript::Clear() {
  // The mission point usually sits on the template copy itself.
  if (auto* mp = missionPoint.get(); mp && &mp->object() != missionTemplate.get()) platform::Destroy(mp->object());
  missionPoint = nullptr;
  moive = nullptr;
  if (auto* t = missionTemplate.get()) platform::Destroy(*t);
  // All references are emptied, so a second Clear finds nothing to do.
  missionTemplate = nullptr;
}

// Only puts the shared vehicles away; mission points are removed by Clear. A stage that needs one
// of the vehicles must bring it back after this call.
void StageDramaScript::CleanUp() {
  if (auto* car = CarController::GetInstance().get()) car->object().SetActive(false);
  if (auto* police = PoliceCarController::GetInstance().get()) police->object().SetActive(false);
  if (auto* heli = HeliController::GetInstance().get()) {
    // A pilot still aboard (a stage won in the air) is set down first: put
    // away with the helicopter he would stay its pilot, and every later
    // stage would steer the hidden helicopter instead of walking.
    if (auto* player = PlayerController::GetInstance().get(); player && player->GetIsDrivingHeli()) heli->ExitHeliNow();
    heli->object().SetActive(false);
  }
}

void StageDramaScript::MissionCloestArrowTarget() {
  auto* player = PlayerController::GetInstance().get();
  auto* mp = missionPoint.get();
  if (!player || !mp) return;
  // Chosen once, at the time of the call; this method does not follow the player as he moves on.
  player->SetArrowTarget(mp->GetClosestPoint(player->transform().position()));
}

std::vector<platform::Ref<TriggerPointScript>> StageDramaScript::GetMissionPointTriggers() const {
  // Hands out a copy of the list, so the caller can change it without touching the mission, though
  // the references still lead to the same points.
  if (auto* mp = missionPoint.get()) return mp->triggerPoint;
  return {};
}

}  // namespace game
